<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>human</name>
    <message>
        <source>Network request failed.</source>
        <translation>Richiesta di rete non riuscita.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Si è verificato un errore di rete sconosciuto.</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>Il server ha rifiutato la richiesta (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Errore del server (HTTP %1). Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>ovui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Cattura finestra</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Salvato: %1</translation>
    </message>
</context>
</TS>
