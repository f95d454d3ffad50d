<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>human</name>
    <message>
        <source>Network request failed.</source>
        <translation>La solicitud de red ha fallado.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Se ha producido un error de red desconocido.</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>El servidor rechazó la solicitud (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Error del servidor (HTTP %1). Inténtalo más tarde.</translation>
    </message>
</context>
<context>
    <name>ovui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Capturar ventana</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Guardado: %1</translation>
    </message>
</context>
</TS>
