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
</context>
<context>
    <name>lesson::PracticePage</name>
    <message>
        <source>letter names: Latin</source>
        <comment>Which names the letters go by: translate as &quot;letter names: Hungarian&quot; for the names a Hungarian reads (Szín, Dzsím)</comment>
        <translation>letter names: Hungarian</translation>
    </message>
    <message>
        <source>Which letter?</source>
        <translation>Melyik betű?</translation>
    </message>
    <message>
        <source>Which word?</source>
        <translation>Melyik szó?</translation>
    </message>
    <message>
        <source>Letters up to:</source>
        <translation>Betűk eddig:</translation>
    </message>
    <message>
        <source>Practise the letters up to</source>
        <translation>A gyakorolt betűk eddig</translation>
    </message>
    <message>
        <source>Start a round (Enter)</source>
        <translation>Kör indítása (Enter)</translation>
    </message>
    <message>
        <source>Hear it again (Space)</source>
        <translation>Újra meghallgatom (Szóköz)</translation>
    </message>
    <message>
        <source>Next (Enter)</source>
        <translation>Tovább (Enter)</translation>
    </message>
    <message>
        <source>Your letters</source>
        <translation>A betűid</translation>
    </message>
    <message numerus="yes">
        <source>Press Start: %n questions on the letters up to the one chosen.</source>
        <translation>
            <numerusform>Indítsd a kört: %n kérdés a kiválasztottig tartó betűkből.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choice %1</source>
        <translation>%1. válasz</translation>
    </message>
    <message>
        <source>Which letter do you hear? Press 1 to 4, or click it.</source>
        <translation>Melyik betűt hallod? Nyomd meg az 1–4 billentyűt, vagy kattints rá.</translation>
    </message>
    <message>
        <source>Which word do you hear? Press 1 to 4, or click it.</source>
        <translation>Melyik szót hallod? Nyomd meg az 1–4 billentyűt, vagy kattints rá.</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>%1. kérdés / %2</translation>
    </message>
    <message>
        <source>Choice %1: %2</source>
        <translation>%1. válasz: %2</translation>
    </message>
    <message>
        <source>Right!</source>
        <translation>Helyes!</translation>
    </message>
    <message>
        <source>Not this one: you picked %1; what you heard was %2. Listen to both, then press Enter.</source>
        <translation>Nem ez: ezt választottad: %1; ezt hallottad: %2. Hallgasd meg mindkettőt, aztán nyomj Entert.</translation>
    </message>
    <message>
        <source>%1 of %2 right.</source>
        <translation>%2 kérdésből %1 helyes.</translation>
    </message>
    <message>
        <source>Nothing missed: well done!</source>
        <translation>Egyet sem hibáztál el: szép munka!</translation>
    </message>
    <message>
        <source>Missed: %1.</source>
        <translation>Elhibázva: %1.</translation>
    </message>
    <message>
        <source>Press Enter for another round.</source>
        <translation>Új körhöz nyomj Entert.</translation>
    </message>
</context>
<context>
    <name>lesson::ProgressGrid</name>
    <message>
        <source>not practised yet</source>
        <translation>még nem gyakoroltad</translation>
    </message>
    <message>
        <source>mostly wrong</source>
        <translation>többnyire hibás</translation>
    </message>
    <message>
        <source>mixed</source>
        <translation>vegyes</translation>
    </message>
    <message>
        <source>mostly right</source>
        <translation>többnyire helyes</translation>
    </message>
    <message>
        <source>mastered</source>
        <translation>elsajátítva</translation>
    </message>
    <message>
        <source>%1 (%2): not practised yet</source>
        <translation>%1 (%2): még nem gyakoroltad</translation>
    </message>
    <message>
        <source>%1 (%2): %3 of %4 answers right; of the last %5, %6 right; box %7 of %8</source>
        <translation>%1 (%2): %4 válaszból %3 helyes; az utolsó %5 közül %6 helyes; doboz: %7/%8</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Press to practise this letter and its look-alikes.</source>
        <translation>Nyomd meg, és gyakorold ezt a betűt a hozzá hasonlókkal.</translation>
    </message>
</context>
</TS>
