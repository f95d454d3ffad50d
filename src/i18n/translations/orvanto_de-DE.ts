<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>human</name>
    <message>
        <source>Network request failed.</source>
        <translation>Netzwerkanfrage fehlgeschlagen.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Ein unbekannter Netzwerkfehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>Der Server hat die Anfrage abgelehnt (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Serverfehler (HTTP %1). Versuche es später erneut.</translation>
    </message>
</context>
<context>
    <name>ovui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Fenster aufnehmen</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
</context>
</TS>
