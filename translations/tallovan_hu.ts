<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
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
</context>
</TS>
