<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>DashboardPage</name>
    <message numerus="yes">
        <source>You have %1 playlist(s) in total.</source>
        <translation>
            <numerusform>You have %1 playlist in total.</numerusform>
            <numerusform>You have %1 playlists in total.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message numerus="yes">
        <source>Saving %1 category(ies)</source>
        <translation>
            <numerusform>Saving %1 category</numerusform>
            <numerusform>Saving %1 categories</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::CategoryBrowserView</name>
    <message numerus="yes">
        <source>Search in %1 category(ies)</source>
        <translation>
            <numerusform>Search in %1 category</numerusform>
            <numerusform>Search in %1 categories</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::FavoritesView</name>
    <message numerus="yes">
        <source>%1 favorite(s)</source>
        <translation>
            <numerusform>%1 favorite</numerusform>
            <numerusform>%1 favorites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::GridPane</name>
    <message numerus="yes">
        <source>Search in %1 movie(s)</source>
        <translation>
            <numerusform>Search in %1 movie</numerusform>
            <numerusform>Search in %1 movies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 series</source>
        <translation>
            <numerusform>Search in %1 series</numerusform>
            <numerusform>Search in %1 series</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::HistoryView</name>
    <message numerus="yes">
        <source>%1 item(s)</source>
        <translation>
            <numerusform>%1 item</numerusform>
            <numerusform>%1 items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::LivePane</name>
    <message numerus="yes">
        <source>Search in %1 live channel(s)</source>
        <translation>
            <numerusform>Search in %1 live channel</numerusform>
            <numerusform>Search in %1 live channels</numerusform>
        </translation>
    </message>
</context>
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
<context>
    <name>ovui::PlaylistDetailPage</name>
    <message numerus="yes">
        <source>Multi Screen is full (%1 stream(s)). Close one there first.</source>
        <translation>
            <numerusform>Multi Screen is full (%1 stream). Close one there first.</numerusform>
            <numerusform>Multi Screen is full (%1 streams). Close one there first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 channel</numerusform>
            <numerusform>%1 channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s)</source>
        <translation>
            <numerusform>%1 movie</numerusform>
            <numerusform>%1 movies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <translation>
            <numerusform>%1 series</numerusform>
            <numerusform>%1 series</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 category(ies)</source>
        <translation>
            <numerusform>%1 category</numerusform>
            <numerusform>%1 categories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 entries without an address were skipped.</source>
        <translation>
            <numerusform>%1 entry without an address was skipped.</numerusform>
            <numerusform>%1 entries without an address were skipped.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) added</source>
        <translation>
            <numerusform>%1 channel added</numerusform>
            <numerusform>%1 channels added</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) removed</source>
        <translation>
            <numerusform>%1 channel removed</numerusform>
            <numerusform>%1 channels removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) added</source>
        <translation>
            <numerusform>%1 movie added</numerusform>
            <numerusform>%1 movies added</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) removed</source>
        <translation>
            <numerusform>%1 movie removed</numerusform>
            <numerusform>%1 movies removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series added</source>
        <translation>
            <numerusform>%1 series added</numerusform>
            <numerusform>%1 series added</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series removed</source>
        <translation>
            <numerusform>%1 series removed</numerusform>
            <numerusform>%1 series removed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ReportIssueDialog</name>
    <message numerus="yes">
        <source>Minimum %1 character(s)</source>
        <translation>
            <numerusform>Minimum %1 character</numerusform>
            <numerusform>Minimum %1 characters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::SceneCountMenu</name>
    <message numerus="yes">
        <source>%1 scene(s)</source>
        <translation>
            <numerusform>%1 scene</numerusform>
            <numerusform>%1 scenes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::SearchView</name>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 result</numerusform>
            <numerusform>%1 results</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message numerus="yes">
        <source>The provider&apos;s guide is broken (%1); only the %n programme(s) before it are stored.</source>
        <translation>
            <numerusform>The provider&apos;s guide is broken (%1); only the %n programme before it is stored.</numerusform>
            <numerusform>The provider&apos;s guide is broken (%1); only the %n programmes before it are stored.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>human</name>
    <message numerus="yes">
        <source>Download timed out. The server didn&apos;t respond within %1 second(s).</source>
        <translation>
            <numerusform>Download timed out. The server didn&apos;t respond within %1 second.</numerusform>
            <numerusform>Download timed out. The server didn&apos;t respond within %1 seconds.</numerusform>
        </translation>
    </message>
</context>
</TS>
