<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>lesson::DictationPage</name>
    <message>
        <source>Click to hear the word again</source>
        <translation>Kattints, és újra hallod a szót</translation>
    </message>
    <message>
        <source>Word picture: play the word again</source>
        <translation>A szó képe: a szó újbóli lejátszása</translation>
    </message>
    <message>
        <source>Seconds between two words</source>
        <translation>Másodperc két szó között</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Kezdés</translation>
    </message>
    <message>
        <source>Number of Words</source>
        <translation>Szavak száma</translation>
    </message>
    <message>
        <source>Time to Finish</source>
        <translation>Hátralévő idő</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Állj</translation>
    </message>
</context>
<context>
    <name>lesson::DictationTexts</name>
    <message>
        <source>%1 Words</source>
        <translation>%1 szó</translation>
    </message>
    <message>
        <source>Time to Finish : %1 secondes</source>
        <translation>Egy kör ideje: %1 másodperc</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 mp</translation>
    </message>
    <message>
        <source>No words in the list</source>
        <translation>Nincs szó a listában</translation>
    </message>
    <message>
        <source>Word %1 of %2</source>
        <translation>%1. szó / %2</translation>
    </message>
    <message>
        <source>Next: word %1 of %2</source>
        <translation>Következik: %1. szó / %2</translation>
    </message>
</context>
<context>
    <name>lesson::ErrorTexts</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nem nyitható meg a fájl: %1</translation>
    </message>
    <message>
        <source>Unknown picture file extension (.%1)</source>
        <translation>Ismeretlen képfájl-kiterjesztés (.%1)</translation>
    </message>
    <message>
        <source>Cannot decode %1: %2</source>
        <translation>Nem olvasható be a kép: %1: %2</translation>
    </message>
    <message>
        <source>Cannot decode %1: the picture is too large</source>
        <translation>Nem olvasható be a kép: %1: túl nagy a kép</translation>
    </message>
    <message>
        <source>Cannot decode %1: the file is cut short</source>
        <translation>Nem olvasható be a kép: %1: a fájl csonka</translation>
    </message>
    <message>
        <source>Cannot decode %1: Windows metafile pictures cannot be shown on this system</source>
        <translation>Nem olvasható be a kép: %1: Windows-metafájl képet ez a rendszer nem tud megjeleníteni</translation>
    </message>
    <message>
        <source>Cannot open file %1: the word list is too large (more than %2 MB)</source>
        <translation>Nem nyitható meg a fájl: %1: túl nagy a szólista (több mint %2 MB)</translation>
    </message>
    <message>
        <source>Cannot open file %1: the picture is too large (more than %2 MB)</source>
        <translation>Nem nyitható meg a fájl: %1: túl nagy a kép (több mint %2 MB)</translation>
    </message>
    <message>
        <source>Cannot open file %1: the recording is too large (more than %2 MB)</source>
        <translation>Nem nyitható meg a fájl: %1: túl nagy a hangfelvétel (több mint %2 MB)</translation>
    </message>
    <message>
        <source>Cannot open file %1: the file is too large (more than %2 MB)</source>
        <translation>Nem nyitható meg a fájl: %1: túl nagy a fájl (több mint %2 MB)</translation>
    </message>
    <message>
        <source>Cannot open file %1: not enough memory</source>
        <translation>Nem nyitható meg a fájl: %1: nincs elég memória</translation>
    </message>
    <message>
        <source>Cannot decode %1: not enough memory</source>
        <translation>Nem olvasható be a kép: %1: nincs elég memória</translation>
    </message>
    <message>
        <source>%1, line %2: the name %3 leads outside the folder %4</source>
        <translation>%1, %2. sor: a(z) %3 név kivezet a(z) %4 mappából</translation>
    </message>
    <message>
        <source>Cannot play %1: the lesson plays MP3, WAV and AIFF recordings only</source>
        <translation>Nem játszható le: %1: a lecke csak MP3, WAV és AIFF hangfelvételeket játszik le</translation>
    </message>
    <message>
        <source>The sound device does not answer (%1)</source>
        <translation>A hangeszköz nem válaszol (%1)</translation>
    </message>
</context>
</TS>
