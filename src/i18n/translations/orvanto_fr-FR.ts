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
<context>
    <name>ovui::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Contrôle parental</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Cache d’images</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Moteur de lecture</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Couleur d’accent</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Instance unique</translation>
    </message>
    <message>
        <source>Only allow one Orvanto window at a time.</source>
        <translation>N’autoriser qu’une seule fenêtre Orvanto à la fois.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Fermer dans la zone de notification</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Masquer dans la zone de notification au lieu de quitter.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Confirmer avant de quitter</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Demander avant de fermer l’application depuis le tableau de bord ou une playlist.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Bouton de capture</translation>
    </message>
    <message>
        <source>Show a small capture button in the bottom-right corner.</source>
        <translation>Afficher un petit bouton de capture en bas à droite.</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Détail du journal</translation>
    </message>
    <message>
        <source>How much the app records in its own diagnostics log.</source>
        <translation>Ce que l’application consigne dans son journal de diagnostic.</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Erreurs uniquement</translation>
    </message>
    <message>
        <source>Warnings and errors</source>
        <translation>Avertissements et erreurs</translation>
    </message>
    <message>
        <source>Info, warnings and errors</source>
        <translation>Infos, avertissements et erreurs</translation>
    </message>
    <message>
        <source>Everything (debug)</source>
        <translation>Tout (débogage)</translation>
    </message>
    <message>
        <source>Verbose (full diagnostics)</source>
        <translation>Détaillé (diagnostic complet)</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Afficher l’info</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Personnalisation</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Mot de passe parental</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Définir un mot de passe</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
</context>
</TS>
