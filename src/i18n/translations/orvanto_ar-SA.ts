<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>human</name>
    <message>
        <source>Network request failed.</source>
        <translation>فشل طلب الشبكة.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>حدث خطأ غير معروف في الشبكة.</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>رفض الخادم الطلب (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>خطأ في الخادم (HTTP %1). حاول مرة أخرى لاحقًا.</translation>
    </message>
</context>
<context>
    <name>ovui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>التقاط النافذة</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>تم الحفظ: %1</translation>
    </message>
</context>
</TS>
