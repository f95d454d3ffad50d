<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>human</name>
    <message>
        <source>Network request failed.</source>
        <translation>A solicitação de rede falhou.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Ocorreu um erro de rede desconhecido.</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>O servidor recusou a solicitação (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Erro do servidor (HTTP %1). Tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>ovui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Capturar janela</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Salvo: %1</translation>
    </message>
</context>
</TS>
