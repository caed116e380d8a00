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
        <source>Number of Words</source>
        <translation>Szavak száma</translation>
    </message>
    <message>
        <source>Time to Finish</source>
        <translation>Hátralévő idő</translation>
    </message>
    <message>
        <source>Check each word</source>
        <translation>Minden szó ellenőrzése</translation>
    </message>
    <message>
        <source>After each word, its written form is shown and you mark whether you wrote it right</source>
        <translation>Minden szó után megjelenik az írott alakja, és te jelölöd, hogy jól írtad-e</translation>
    </message>
    <message>
        <source>Show the answer</source>
        <translation>Mutasd a választ</translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation>Szóköz vagy Enter</translation>
    </message>
    <message>
        <source>R</source>
        <comment>key of I wrote it right</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>W</source>
        <comment>key of I got it wrong</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>I wrote it right</source>
        <translation>Jól írtam</translation>
    </message>
    <message>
        <source>I got it wrong</source>
        <translation>Hibáztam</translation>
    </message>
    <message>
        <source>Words written wrong: choose one to hear it again and see it</source>
        <translation>Hibásan írt szavak: válassz egyet, hogy újra halld és lásd</translation>
    </message>
    <message>
        <source>Click a word to hear it again and see it written</source>
        <translation>Kattints egy szóra, hogy újra halld és leírva lásd</translation>
    </message>
    <message>
        <source>Practise only the wrong ones</source>
        <translation>Csak a hibásak gyakorlása</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Újrakezdés</translation>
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
    <message>
        <source>Begin</source>
        <translation>Kezdés</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Állj</translation>
    </message>
    <message>
        <source>Go on</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Next word</source>
        <translation>Következő szó</translation>
    </message>
    <message>
        <source>By hand: each press of Next word (or Enter) shows the next word</source>
        <translation>Kézi léptetés: a Következő szó gomb (vagy az Enter) minden megnyomása a következő szót mutatja</translation>
    </message>
    <message>
        <source>End of the list: starting again</source>
        <translation>A lista végére értünk: kezdjük elölről</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%2 szóból %1 helyes</translation>
    </message>
    <message>
        <source>No written answer in the list for this word</source>
        <translation>A listában nincs írott válasz ehhez a szóhoz</translation>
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
        <source>The name %1 leads outside the folder %2</source>
        <translation>A(z) %1 név kivezet a(z) %2 mappából</translation>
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
<context>
    <name>lesson::ProgressTexts</name>
    <message>
        <source>Progress cannot be saved: %1: %2</source>
        <translation>Az eredmények nem menthetők: %1: %2</translation>
    </message>
    <message>
        <source>Progress cannot be saved: %1 was written by a newer version of the lesson (version %2)</source>
        <translation>Az eredmények nem menthetők: a(z) %1 fájlt a lecke egy újabb változata írta (%2. változat)</translation>
    </message>
    <message>
        <source>Progress cannot be saved: %1 cannot be read, and it cannot be kept aside: %2</source>
        <translation>Az eredmények nem menthetők: a(z) %1 nem olvasható, és félre sem tehető: %2</translation>
    </message>
    <message>
        <source>The progress in %1 could not be read. It is kept as %2, and a new progress file is started.</source>
        <translation>A(z) %1 eredményei nem olvashatók. A fájl %2 néven megmarad, és új eredményfájl indul.</translation>
    </message>
    <message>
        <source>Progress cannot be read: %1: %2</source>
        <translation>Az eredmények nem olvashatók: %1: %2</translation>
    </message>
    <message>
        <source>Progress cannot be read: %1 was written by a newer version of the lesson (version %2)</source>
        <translation>Az eredmények nem olvashatók: a(z) %1 fájlt a lecke egy újabb változata írta (%2. változat)</translation>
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
