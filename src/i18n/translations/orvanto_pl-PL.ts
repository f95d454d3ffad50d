<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>human</name>
    <message>
        <source>Network request failed.</source>
        <translation>Żądanie sieciowe nie powiodło się.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Wystąpił nieznany błąd sieci.</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>Serwer odrzucił żądanie (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Błąd serwera (HTTP %1). Spróbuj ponownie później.</translation>
    </message>
</context>
<context>
    <name>ovui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Zrzut okna</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Zapisano: %1</translation>
    </message>
</context>
</TS>
