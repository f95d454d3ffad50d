<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>human</name>
    <message>
        <source>Network request failed.</source>
        <translation>Ağ isteği başarısız oldu.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Bilinmeyen bir ağ hatası oluştu.</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>Sunucu isteği reddetti (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Sunucu hatası (HTTP %1). Daha sonra tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>ovui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Pencereyi yakala</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Kaydedildi: %1</translation>
    </message>
</context>
</TS>
