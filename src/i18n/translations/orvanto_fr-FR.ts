<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>human</name>
    <message>
        <source>Network request failed.</source>
        <translation>La requête réseau a échoué.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Une erreur réseau inconnue s'est produite.</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>Le serveur a refusé la requête (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Erreur du serveur (HTTP %1). Réessayez plus tard.</translation>
    </message>
</context>
<context>
    <name>ovui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Capturer la fenêtre</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Enregistré : %1</translation>
    </message>
</context>
</TS>
