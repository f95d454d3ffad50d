<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>human</name>
    <message>
        <source>Network request failed.</source>
        <translation>Сетевой запрос не выполнен.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Произошла неизвестная сетевая ошибка.</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>Сервер отклонил запрос (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Ошибка сервера (HTTP %1). Повторите попытку позже.</translation>
    </message>
</context>
<context>
    <name>ovui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Снимок окна</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Сохранено: %1</translation>
    </message>
</context>
</TS>
