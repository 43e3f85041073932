<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Write RTL in a language written right to left, LTR in any other; nothing else.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
</TS>
