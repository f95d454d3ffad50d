<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>ovui::LogsDialog</name>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n new log</numerusform>
            <numerusform>%n new logs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::PlayerSettingsPanel</name>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n attempt</numerusform>
            <numerusform>%n attempts</numerusform>
        </translation>
    </message>
</context>
</TS>
