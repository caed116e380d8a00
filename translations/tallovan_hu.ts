<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>lesson::ArabicKeyboard</name>
    <message>
        <source>Arabic keyboard</source>
        <translation>Arab billentyűzet</translation>
    </message>
    <message>
        <source>Delete the last letter</source>
        <translation>Az utolsó betű törlése</translation>
    </message>
    <message>
        <source>Delete the last letter (Backspace)</source>
        <translation>Az utolsó betű törlése (Backspace)</translation>
    </message>
</context>
<context>
    <name>lesson::CommandLine</name>
    <message>
        <source>Tallovan (lesson 5): the Arabic alphabet for Hungarian speakers.
Without options the lesson window opens.</source>
        <translation>Tallovan (5. lecke): az arab ábécé magyarul tanulóknak.
Kapcsolók nélkül a lecke ablaka nyílik meg.</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Kiírja ezt a súgót.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Kiírja a verziót.</translation>
    </message>
    <message>
        <source>Check the word list FILE (without FILE: the list the lesson uses, the teacher&apos;s files/m.txt when there is one, else the one beside the program) the way the dictation reads it: both pictures of every entry are decoded and its recording is opened, silently. Prints which list it checks, one line per problem and a summary. Exit status 0 when every entry works, 1 when any does not, 2 when the list cannot be read.</source>
        <translation>Ellenőrzi a FÁJL szólistát (FÁJL nélkül azt, amelyet a lecke használ: a tanár files/m.txt fájlját, ha van, különben a program mellettit) úgy, ahogy a diktálás olvassa: minden bejegyzés mindkét képét dekódolja, a hangfelvételét hangtalanul megnyitja. Kiírja, melyik listát ellenőrzi, minden hibát külön sorban és egy összegzést. Kilépési kód: 0, ha minden bejegyzés jó, 1, ha valamelyik nem, 2, ha a lista nem olvasható.</translation>
    </message>
    <message>
        <source>Make the teacher&apos;s own folder (files/, images/, voice/ in the user&apos;s data folder) with a copy of the lesson&apos;s word list, and print its path. A word list already there is never overwritten.</source>
        <translation>Létrehozza a tanár saját mappáját (files/, images/, voice/ a felhasználó adatmappájában) a lecke szólistájának másolatával, és kiírja az útvonalát. A már ott lévő szólistát sosem írja felül.</translation>
    </message>
    <message>
        <source>The word list to check.</source>
        <translation>Az ellenőrizendő szólista.</translation>
    </message>
    <message>
        <source>a FILE is read only with --check-list</source>
        <translation>FÁJL csak a --check-list kapcsolóval adható meg</translation>
    </message>
    <message>
        <source>--check-list takes one FILE</source>
        <translation>a --check-list egyetlen FÁJLT fogad</translation>
    </message>
    <message>
        <source>There is no user data folder (no home folder) to make it in.</source>
        <translation>Nincs felhasználói adatmappa (nincs saját mappa), amelyben létrehozható lenne.</translation>
    </message>
    <message>
        <source>The lesson&apos;s word list was copied to %1: edit it there, and put your pictures in images/ and recordings in voice/ beside it.</source>
        <translation>A lecke szólistája ide került: %1. Ott szerkeszd, a képeidet pedig mellé, az images/, a hangfelvételeidet a voice/ mappába tedd.</translation>
    </message>
    <message>
        <source>%1 was there already and is kept as it is.</source>
        <translation>%1 már megvolt, változatlanul marad.</translation>
    </message>
    <message>
        <source>Project1: cannot open the lesson window: there is no display to show it on</source>
        <translation>Project1: a lecke ablaka nem nyitható meg: nincs kijelző, amelyen megjelenhetne</translation>
    </message>
    <message>
        <source>Print the learner&apos;s results kept by the lesson: per word and per letter, the attempts, the right answers and when last seen. Exit status 0, or 2 when the results cannot be read.</source>
        <translation>Kiírja a tanuló lecke által megőrzött eredményeit szavanként és betűnként: a próbálkozásokat, a helyes válaszokat és azt, mikor szerepeltek utoljára. Kilépési kód 0, vagy 2, ha az eredmények nem olvashatók.</translation>
    </message>
    <message>
        <source>With --progress, comma-separated values for a spreadsheet.</source>
        <translation>A --progress mellett: vesszővel tagolt értékek táblázatkezelőhöz.</translation>
    </message>
    <message>
        <source>--progress goes alone, without --check-list or --teacher-folder</source>
        <translation>a --progress egymagában adható meg, --check-list és --teacher-folder nélkül</translation>
    </message>
    <message>
        <source>--progress takes no FILE</source>
        <translation>a --progress nem fogad FÁJLT</translation>
    </message>
    <message>
        <source>--csv is read only with --progress</source>
        <translation>a --csv csak a --progress mellett érvényes</translation>
    </message>
    <message>
        <source>nothing to do: give --check-list, --progress or --teacher-folder</source>
        <translation>nincs teendő: a --check-list, a --progress vagy a --teacher-folder kapcsoló kell</translation>
    </message>
</context>
<context>
    <name>lesson::DictationPage</name>
    <message>
        <source>Click to hear the word again</source>
        <translation>Kattints, és újra hallod a szót</translation>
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
        <translation>Teljes idő</translation>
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
    <message>
        <source>Word picture</source>
        <translation>A szó képe</translation>
    </message>
    <message>
        <source>Plays the word again</source>
        <translation>Újra lejátssza a szót</translation>
    </message>
    <message>
        <source>I write on paper</source>
        <translation>Papírra írok</translation>
    </message>
    <message>
        <source>Write each word on paper and mark it yourself, instead of typing it</source>
        <translation>Minden szót papírra írsz, és magad jelölöd meg, ahelyett hogy begépelnéd</translation>
    </message>
    <message>
        <source>Type the word you heard</source>
        <translation>Írd be a hallott szót</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Ellenőrzés</translation>
    </message>
    <message>
        <source>Check the word (Enter)</source>
        <translation>A szó ellenőrzése (Enter)</translation>
    </message>
    <message>
        <source>With vowel signs</source>
        <translation>Magánhangzójelekkel</translation>
    </message>
    <message>
        <source>The check compares the vowel signs too</source>
        <translation>Az ellenőrzés a magánhangzójeleket is összeveti</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Billentyűzet</translation>
    </message>
    <message>
        <source>Show the Arabic keyboard on the screen</source>
        <translation>Az arab billentyűzet megjelenítése a képernyőn</translation>
    </message>
    <message>
        <source>Next word</source>
        <translation>Következő szó</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Words:</source>
        <translation>Szavak:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>Letters met so far</source>
        <translation>Eddig tanult betűk</translation>
    </message>
    <message>
        <source>The teacher&apos;s words</source>
        <translation>A tanár szavai</translation>
    </message>
    <message>
        <source>Words to practise</source>
        <translation>Gyakorolandó szavak</translation>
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
        <translation>Teljes idő: %1 másodperc</translation>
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
        <translation>%1. szó (összesen %2)</translation>
    </message>
    <message>
        <source>Next: word %1 of %2</source>
        <translation>Következik: %1. szó (összesen %2)</translation>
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
        <translation>Kézi léptetés: a Következő szó gomb (vagy az Enter) hozza a következő szót</translation>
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
    <message>
        <source>The list has no words of the teacher&apos;s own</source>
        <translation>A listában nincs a tanár saját szava</translation>
    </message>
    <message>
        <source>No word of the list is written with only the letters met so far</source>
        <translation>A lista egyetlen szava sem írható le csak az eddig tanult betűkkel</translation>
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
    <message>
        <source>Cannot make the folder %1: %2</source>
        <translation>Nem hozható létre a mappa: %1: %2</translation>
    </message>
    <message>
        <source>Cannot copy the word list %1 to %2: %3</source>
        <translation>A szólista nem másolható (%1 → %2): %3</translation>
    </message>
    <message>
        <source>The sound device cannot be opened: %1</source>
        <translation>A hangeszköz nem nyitható meg: %1</translation>
    </message>
</context>
<context>
    <name>lesson::HelpTexts</name>
    <message>
        <source>&lt;h2&gt;Tallovan, lesson 5: the Arabic alphabet&lt;/h2&gt;&lt;h3&gt;The pages&lt;/h3&gt;&lt;p&gt;Each tab at the top is a page. Pages 1 to 29 teach the 28 letters (alif has two pages): the letter&apos;s forms and words that use it, each with its Hungarian and English meaning. Click a picture to hear it.&lt;/p&gt;&lt;p&gt;The &lt;b&gt;Dictation&lt;/b&gt; page says the words of the word list one after the other: pick the seconds between two words, press &lt;b&gt;Begin&lt;/b&gt;, and write down each word you hear. Press &lt;b&gt;Stop&lt;/b&gt; to end. Click the word picture to hear the word again. With &lt;b&gt;Check each word&lt;/b&gt; ticked, the picture shows the thing without its word: type the word you hear, on the keys on the screen or your own Arabic keyboard, and press &lt;b&gt;Check&lt;/b&gt; (or &lt;b&gt;Enter&lt;/b&gt;): each letter is shown right or wrong, with the word written. With &lt;b&gt;I write on paper&lt;/b&gt; ticked, write it on paper and mark whether you wrote it right. At the end hear again the ones you got wrong.&lt;/p&gt;&lt;p&gt;The &lt;b&gt;Practice&lt;/b&gt; page says a syllable or a word: pick which of the four it was (keys &lt;b&gt;1&lt;/b&gt; to &lt;b&gt;4&lt;/b&gt;, &lt;b&gt;Space&lt;/b&gt; to hear it again). It mixes letters that look or sound alike, and brings back the ones you miss, over the days. Once you have opened a letter&apos;s page, its letter is also asked in its joined forms.&lt;/p&gt;&lt;p&gt;The &lt;b&gt;Writing&lt;/b&gt; page shows how each form of a letter is written, stroke by stroke. Trace it over the grey letter with the mouse, a pen or a finger, beginning at the green dot, then write it from memory in the empty box. Each stroke is checked: where it begins, which way it goes, its shape, and its turn (the dots come last). &lt;b&gt;Ctrl+Z&lt;/b&gt; takes back a stroke, &lt;b&gt;Del&lt;/b&gt; clears, &lt;b&gt;F5&lt;/b&gt; shows the strokes again.&lt;/p&gt;&lt;p&gt;The &lt;b&gt;Signs&lt;/b&gt; page teaches the signs written over and under the letters: the short and long vowels, sukūn, shadda, tanwīn, ة, hamza on its seats, lām-alif and alif maqṣūra. Click an example to hear it.&lt;/p&gt;&lt;h3&gt;Keys&lt;/h3&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Tab&lt;/b&gt;, &lt;b&gt;Ctrl+Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;next, previous page&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;next, previous picture or control&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Space&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;hear the picture that has the focus, press the button&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Left&lt;/b&gt;, &lt;b&gt;Right&lt;/b&gt;&lt;/td&gt;&lt;td&gt;on the tabs: change page; on the slider: fewer, more seconds&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;this help&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;h3&gt;For teachers&lt;/h3&gt;&lt;p&gt;Your own word list, pictures and recordings go in your folder:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;&lt;tt&gt;files/m.txt&lt;/tt&gt; there replaces the lesson&apos;s word list, and &lt;tt&gt;images/&lt;/tt&gt; and &lt;tt&gt;voice/&lt;/tt&gt; there are searched before the lesson&apos;s own. &lt;tt&gt;tallovan-lesson5 --teacher-folder&lt;/tt&gt; makes the folder with a copy of the list; &lt;tt&gt;tallovan-lesson5 --check-list&lt;/tt&gt; checks the list before a class.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Tallovan, 5. lecke: az arab ábécé&lt;/h2&gt;&lt;h3&gt;Az oldalak&lt;/h3&gt;&lt;p&gt;Fent minden fül egy oldal. Az 1–29. oldal a 28 betűt tanítja (az alifnak két oldala van): a betű alakjait és olyan szavakat, amelyekben szerepel, mindegyiket magyar és angol jelentésével. Kattints egy képre, és meghallod.&lt;/p&gt;&lt;p&gt;A &lt;b&gt;Diktálás&lt;/b&gt; oldal egymás után mondja a szólista szavait: válaszd ki, hány másodperc legyen két szó között, nyomd meg a &lt;b&gt;Kezdés&lt;/b&gt; gombot, és írd le a hallott szavakat. Az &lt;b&gt;Állj&lt;/b&gt; gombbal fejezed be. A szóképre kattintva újra hallod a szót. Ha bejelölöd a &lt;b&gt;Minden szó ellenőrzése&lt;/b&gt; négyzetet, a kép a dolgot a szó nélkül mutatja: írd be a hallott szót a képernyő billentyűivel vagy a saját arab billentyűzeteddel, és nyomd meg az &lt;b&gt;Ellenőrzés&lt;/b&gt; gombot (vagy az &lt;b&gt;Enter&lt;/b&gt;t): minden betűről látod, jó-e, és a szót leírva is. Ha a &lt;b&gt;Papírra írok&lt;/b&gt; is be van jelölve, papírra írd, és jelöld meg, jól írtad-e. A végén újra meghallgathatod azokat, amelyeket elrontottál.&lt;/p&gt;&lt;p&gt;A &lt;b&gt;Gyakorlás&lt;/b&gt; oldal kimond egy szótagot vagy szót: válaszd ki, melyik volt a négy közül (&lt;b&gt;1&lt;/b&gt;–&lt;b&gt;4&lt;/b&gt; billentyű, a &lt;b&gt;Szóköz&lt;/b&gt; újra lejátssza). A hasonló alakú vagy hangzású betűket keveri, és napokon át visszahozza azokat, amelyeket eltévesztesz. Ha már megnyitottad egy betű oldalát, a betűt kapcsolt alakjaiban is kérdezi.&lt;/p&gt;&lt;p&gt;Az &lt;b&gt;Írás&lt;/b&gt; oldal megmutatja, hogyan írjuk vonásról vonásra a betű egyes alakjait. Rajzold át a szürke betűt egérrel, tollal vagy ujjal, a zöld pontnál kezdve, majd írd le emlékezetből az üres keretbe. Minden vonást ellenőriz: hol kezdődik, merre halad, milyen az alakja, és hányadik (a pontok a végén jönnek). A &lt;b&gt;Ctrl+Z&lt;/b&gt; visszavon egy vonást, a &lt;b&gt;Del&lt;/b&gt; töröl, az &lt;b&gt;F5&lt;/b&gt; újra megmutatja a vonásokat.&lt;/p&gt;&lt;p&gt;A &lt;b&gt;Jelek&lt;/b&gt; oldal a betűk fölé és alá írt jeleket tanítja: a rövid és hosszú magánhangzókat, a szukúnt, a saddát, a tanwínt, a ة-t, a hamzát a hordozóin, a lám-alifot és az alif makszúrát. Kattints egy példára, és meghallod.&lt;/p&gt;&lt;h3&gt;Billentyűk&lt;/h3&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Tab&lt;/b&gt;, &lt;b&gt;Ctrl+Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;következő, előző oldal&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Tab&lt;/b&gt;, &lt;b&gt;Shift+Tab&lt;/b&gt;&lt;/td&gt;&lt;td&gt;következő, előző kép vagy vezérlő&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Szóköz&lt;/b&gt;, &lt;b&gt;Enter&lt;/b&gt;&lt;/td&gt;&lt;td&gt;a kijelölt kép meghallgatása, a gomb megnyomása&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;Balra&lt;/b&gt;, &lt;b&gt;Jobbra&lt;/b&gt;&lt;/td&gt;&lt;td&gt;a füleken: oldalváltás; a csúszkán: kevesebb, több másodperc&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;ez a súgó&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;h3&gt;Tanároknak&lt;/h3&gt;&lt;p&gt;A saját szólistád, képeid és hangfelvételeid a saját mappádba kerülnek:&lt;br&gt;&lt;tt&gt;%1&lt;/tt&gt;&lt;br&gt;Az ott lévő &lt;tt&gt;files/m.txt&lt;/tt&gt; a lecke szólistáját váltja fel, az ottani &lt;tt&gt;images/&lt;/tt&gt; és &lt;tt&gt;voice/&lt;/tt&gt; mappában pedig a program a sajátjai előtt keres. A &lt;tt&gt;tallovan-lesson5 --teacher-folder&lt;/tt&gt; parancs létrehozza a mappát a lista másolatával; a &lt;tt&gt;tallovan-lesson5 --check-list&lt;/tt&gt; óra előtt ellenőrzi a listát.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Tallovan, lesson 5&lt;/h3&gt;&lt;p&gt;The Arabic alphabet for Hungarian speakers. Version %1.&lt;/p&gt;&lt;p&gt;This program is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Credits&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Arabic letters and words: the Noto Naskh Arabic font (Google, SIL Open Font License 1.1).&lt;/li&gt;&lt;li&gt;Latin text on the pictures: the Noto Sans font (Google, SIL Open Font License 1.1).&lt;/li&gt;&lt;li&gt;Word pictures: emoji art of Noto Color Emoji (Google, Apache License 2.0).&lt;/li&gt;&lt;li&gt;The voice: espeak-ng&apos;s Arabic voice (the eSpeak NG developers, GPL-3.0-or-later).&lt;/li&gt;&lt;li&gt;The window: Qt; the sound: SDL and SDL_mixer; the pictures: libjpeg-turbo.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;Tallovan, 5. lecke&lt;/h3&gt;&lt;p&gt;Az arab ábécé magyarul tanulóknak. Verzió: %1.&lt;/p&gt;&lt;p&gt;Ez a program szabad szoftver, a GNU General Public License 3. vagy későbbi változata (GPL-3.0-or-later) szerint terjeszthető. Semmilyen garancia nem jár hozzá.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Köszönet&lt;/b&gt;&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Arab betűk és szavak: a Noto Naskh Arabic betűtípus (Google, SIL Open Font License 1.1).&lt;/li&gt;&lt;li&gt;Latin betűs szöveg a képeken: a Noto Sans betűtípus (Google, SIL Open Font License 1.1).&lt;/li&gt;&lt;li&gt;Szóképek: a Noto Color Emoji emojirajzai (Google, Apache License 2.0).&lt;/li&gt;&lt;li&gt;A hang: az espeak-ng arab hangja (az eSpeak NG fejlesztői, GPL-3.0-or-later).&lt;/li&gt;&lt;li&gt;Az ablak: Qt; a hang: SDL és SDL_mixer; a képek: libjpeg-turbo.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Help: Tallovan, lesson 5</source>
        <translation>Súgó: Tallovan, 5. lecke</translation>
    </message>
    <message>
        <source>About Tallovan, lesson 5</source>
        <translation>A Tallovan 5. leckéről</translation>
    </message>
</context>
<context>
    <name>lesson::LetterFeedbackView</name>
    <message>
        <source>Right: every letter.</source>
        <translation>Helyes: minden betű jó.</translation>
    </message>
    <message>
        <source>%1 of %2 letters right.</source>
        <translation>%2 betűből %1 jó.</translation>
    </message>
    <message>
        <source>Letter %1: %2 written, %3 is right.</source>
        <translation>%1. betű: ezt írtad: %2, a helyes: %3.</translation>
    </message>
    <message>
        <source>Letter %1: %2 is missing.</source>
        <translation>%1. betű: kimaradt: %2.</translation>
    </message>
    <message>
        <source>%1 written in excess after letter %2.</source>
        <translation>Fölösleges betű a %2. betű után: %1.</translation>
    </message>
</context>
<context>
    <name>lesson::LetterPage</name>
    <message>
        <source>Plays the examples in Arabic, one by one</source>
        <translation>Egymás után lejátssza a példákat arabul</translation>
    </message>
    <message>
        <source>Plays the letter&apos;s name and its sounds with a, i and u</source>
        <translation>Lejátssza a betű nevét és hangjait a, i és u magánhangzóval</translation>
    </message>
    <message>
        <source>Plays the word in Arabic</source>
        <translation>Lejátssza a szót arabul</translation>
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
        <translation>%1. kérdés (összesen %2)</translation>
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
        <translation>Nem ez. Ezt választottad: %1, de ezt hallottad: %2. Hallgasd meg mindkettőt, aztán nyomd meg az Entert.</translation>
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
        <translation>Ezeket tévesztetted el: %1.</translation>
    </message>
    <message>
        <source>Press Enter for another round.</source>
        <translation>Új körhöz nyomd meg az Entert.</translation>
    </message>
    <message>
        <source>a form written right</source>
        <translation>helyesen leírt alak</translation>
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
    <message>
        <source>writing: %1 of %2 forms written right</source>
        <translation>írás: %2 alakjából %1 helyesen leírva</translation>
    </message>
</context>
<context>
    <name>lesson::ProgressReport</name>
    <message>
        <source>Word</source>
        <translation>Szó</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>Írásmód</translation>
    </message>
    <message>
        <source>Typed</source>
        <translation>Begépelve</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Helyes</translation>
    </message>
    <message>
        <source>Last typed</source>
        <translation>Utoljára begépelve</translation>
    </message>
    <message>
        <source>Typed answers</source>
        <translation>Begépelt válaszok</translation>
    </message>
    <message>
        <source>Heard</source>
        <translation>Hallott</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Hányszor</translation>
    </message>
    <message>
        <source>Letters typed wrong</source>
        <translation>Rosszul begépelt betűk</translation>
    </message>
    <message>
        <source>isolated</source>
        <translation>önálló</translation>
    </message>
    <message>
        <source>initial</source>
        <translation>kezdő</translation>
    </message>
    <message>
        <source>medial</source>
        <translation>középső</translation>
    </message>
    <message>
        <source>final</source>
        <translation>záró</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Betű</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Alak</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Próbálkozás</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Doboz</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Esedékes</translation>
    </message>
    <message>
        <source>Last written</source>
        <translation>Utoljára írva</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Írás</translation>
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
    <name>lesson::TForm1</name>
    <message>
        <source>The signs written over and under the letters: click an example to hear it.</source>
        <translation>A betűk fölé és alá írt jelek: kattints egy példára, és hallgasd meg!</translation>
    </message>
    <message>
        <source>The computer voice says %1 like %2: listen for the deep vowel beside it. A teacher&apos;s own recording (voice/%3 in the teacher&apos;s folder) can say it truly.</source>
        <translation>A gépi hang a %1 betűt ugyanúgy ejti, mint a %2 betűt: figyeld a mellette álló mély magánhangzót. A tanár saját felvétele (a tanári mappában: voice/%3) pontosan ejtheti.</translation>
    </message>
    <message>
        <source>Watch a letter being written, trace it, then write it from memory.</source>
        <translation>Nézd meg, hogyan írjuk a betűt, rajzold át, majd írd le emlékezetből.</translation>
    </message>
    <message>
        <source>Click a picture to hear it.</source>
        <translation>Kattints egy képre, és hallgasd meg!</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Help and About</source>
        <translation>Súgó és névjegy</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;About Tallovan, lesson 5</source>
        <translation>&amp;Névjegy (Tallovan, 5. lecke)</translation>
    </message>
    <message>
        <source>(no user data folder)</source>
        <translation>(nincs felhasználói adatmappa)</translation>
    </message>
    <message>
        <source>Pick the pace, press Begin, and write down each word you hear.</source>
        <translation>Válaszd ki a tempót, nyomd meg a Kezdés gombot, és írd le a hallott szavakat!</translation>
    </message>
    <message>
        <source>Listen, then pick the letter or the word you heard.</source>
        <translation>Hallgasd meg, aztán válaszd ki a hallott betűt vagy szót!</translation>
    </message>
</context>
<context>
    <name>lesson::WordListCheckTexts</name>
    <message>
        <source>Checking %1</source>
        <translation>Ellenőrzött lista: %1</translation>
    </message>
    <message>
        <source>caption</source>
        <translation>felirat</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>kép</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>hangfelvétel</translation>
    </message>
    <message>
        <source>picture without the word</source>
        <translation>szó nélküli kép</translation>
    </message>
    <message>
        <source>no [caption] (picture) {recording} names on this line</source>
        <translation>ebben a sorban nincs [felirat] (kép) {hangfelvétel} név</translation>
    </message>
    <message>
        <source>%1: no file named between %2 and %3</source>
        <translation>%1: nincs fájlnév a(z) %2 és %3 között</translation>
    </message>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>nincs ilyen fájl</translation>
    </message>
    <message>
        <source>no such file; did you mean %1?</source>
        <translation>nincs ilyen fájl; talán erre gondoltál: %1?</translation>
    </message>
    <message>
        <source>%1×%2; the page shows the top-left %3×%4</source>
        <translation>%1×%2; az oldal a bal felső %3×%4 részét mutatja</translation>
    </message>
    <message>
        <source>%1:%2: no picture without the word between | and |: the check shows only the caption</source>
        <translation>%1:%2: nincs szó nélküli kép a | és a | között: az ellenőrzés csak a feliratot mutatja</translation>
    </message>
    <message>
        <source>%1: lines %2: no picture without the word between | and |: the check shows only the caption</source>
        <translation>%1: %2. sor: nincs szó nélküli kép a | és a | között: az ellenőrzés csak a feliratot mutatja</translation>
    </message>
    <message>
        <source>%1: no entries: the dictation would have no word to show</source>
        <translation>%1: nincs bejegyzés: a diktálásnak nem lenne mit mutatnia</translation>
    </message>
    <message>
        <source>%1 entry, %2 with problems</source>
        <translation>%1 bejegyzés, %2 hibás</translation>
    </message>
    <message>
        <source>%1 entries, %2 with problems</source>
        <translation>%1 bejegyzés, %2 hibás</translation>
    </message>
    <message>
        <source>answer: no written word between &lt; and &gt;</source>
        <translation>válasz: nincs leírt szó a &lt; és a &gt; között</translation>
    </message>
    <message>
        <source>answer: the written word has no closing &gt;</source>
        <translation>válasz: a leírt szó után nincs záró &gt;</translation>
    </message>
    <message>
        <source>answer (&lt;%1&gt;): no Arabic letter in the written word</source>
        <translation>válasz (&lt;%1&gt;): a leírt szóban nincs arab betű</translation>
    </message>
</context>
<context>
    <name>lesson::WritingPage</name>
    <message>
        <source>Strokes in order: %1.</source>
        <translation>A vonások sorrendben: %1.</translation>
    </message>
    <message>
        <source>the body</source>
        <translation>a törzs</translation>
    </message>
    <message>
        <source>a dot</source>
        <translation>egy pont</translation>
    </message>
    <message>
        <source>the bar</source>
        <translation>a felső vonás</translation>
    </message>
    <message>
        <source>the upright</source>
        <translation>a függőleges szár</translation>
    </message>
    <message>
        <source>Alone</source>
        <translation>Önállóan</translation>
    </message>
    <message>
        <source>At the start</source>
        <translation>A szó elején</translation>
    </message>
    <message>
        <source>In the middle</source>
        <translation>A szó közepén</translation>
    </message>
    <message>
        <source>At the end</source>
        <translation>A szó végén</translation>
    </message>
    <message>
        <source>Start at the right</source>
        <translation>Jobbról kezdd</translation>
    </message>
    <message>
        <source>Start at the left</source>
        <translation>Balról kezdd</translation>
    </message>
    <message>
        <source>Start at the top</source>
        <translation>Felül kezdd</translation>
    </message>
    <message>
        <source>Start at the bottom</source>
        <translation>Alul kezdd</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Jó.</translation>
    </message>
    <message>
        <source>Follow the curve</source>
        <translation>Kövesd az ívet</translation>
    </message>
    <message>
        <source>The dots come last</source>
        <translation>A pontok a végén jönnek</translation>
    </message>
    <message>
        <source>Now the dot: a tap in its place</source>
        <translation>Most a pont jön: koppints a helyére</translation>
    </message>
    <message>
        <source>Put the dot in its place</source>
        <translation>Tedd a pontot a helyére</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Írás</translation>
    </message>
    <message>
        <source>Writing pad</source>
        <translation>Íráslap</translation>
    </message>
    <message>
        <source>Watch again</source>
        <translation>Nézd meg újra</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Next form</source>
        <translation>Következő alak</translation>
    </message>
    <message>
        <source>Watch how %1 is written, stroke by stroke. Then trace it.</source>
        <translation>Nézd meg vonásról vonásra, hogyan írjuk: %1. Aztán rajzold át.</translation>
    </message>
    <message>
        <source>Trace %1 over the grey letter. Begin at the green dot.</source>
        <translation>Rajzold át a szürke betűt: %1. A zöld pontnál kezdd.</translation>
    </message>
    <message>
        <source>Now write %1 (%2) from memory, in the box.</source>
        <translation>Most írd le emlékezetből a keretbe: %1 (%2).</translation>
    </message>
    <message>
        <source>Written right from memory: %1</source>
        <translation>Hibátlanul leírtad emlékezetből: %1</translation>
    </message>
    <message>
        <source>Written with some help: %1. It comes back for practice.</source>
        <translation>Leírtad, egy kis segítséggel: %1. Később újra gyakorolod.</translation>
    </message>
    <message>
        <source>Traced right. Now from memory.</source>
        <translation>Jól rajzoltad át. Most emlékezetből.</translation>
    </message>
</context>
</TS>
