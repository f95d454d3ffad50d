<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppWindow</name>
    <message>
        <source>Show Orvanto</source>
        <translation>Orvanto anzeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Wird gewechselt</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Läuft weiter im Infobereich</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Klicke mit der rechten Maustaste auf das Tray-Symbol, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>Quit Orvanto</source>
        <translation>Orvanto beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Möchtest du das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bleiben</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>Der Cache konnte nicht geleert werden. Er wird eventuell noch verwendet. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Cache löschen</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>Den lokalen Cache dieser Playlist löschen?&lt;br&gt;Dabei werden Sender, Filme, Serien und der Programmführer (EPG) entfernt; sie werden beim nächsten Öffnen neu heruntergeladen. Deine Favoriten und Einstellungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>Der Cache dieser Playlist wurde geleert. Öffne sie, um aktuelle Daten vom Server zu laden.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Einstellungen löschen</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>Deine gespeicherten Einstellungen für diese Playlist löschen?&lt;br&gt;Dabei werden Favoriten, Wiedergabeverlauf, Kindersicherungen sowie Player-, EPG- und Verbindungseinstellungen entfernt. Der zwischengespeicherte Inhalt bleibt erhalten. EPG- und Stream-Einstellungen können nicht vom Server wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Deine Einstellungen für diese Playlist wurden entfernt.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>Die Einstellungen konnten nicht entfernt werden. Der Cache wird eventuell noch verwendet. Versuche es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Lokaler Callback-Listener konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Ungültige Anmelde-Callback-Anfrage.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>Im Anmelde-Callback fehlen Abfrageparameter.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Anmeldung abgebrochen</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Orvanto.</source>
        <translation>Es wurden keine Änderungen vorgenommen. Schließe diesen Tab und kehre zu Orvanto zurück.</translation>
    </message>
    <message>
        <source>Sign-in state mismatch.</source>
        <translation>Anmeldestatus stimmt nicht überein.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>Im Callback fehlt der Anmeldecode.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Du bist angemeldet</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Orvanto and continue.</source>
        <translation>Willkommen zurück. Du kannst zu Orvanto zurückkehren und weitermachen.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Zeitüberschreitung bei der Anmeldung. Bitte versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Not available in offline mode.</source>
        <translation>Im Offlinemodus nicht verfügbar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>„%1“ wurde deiner Liste hinzugefügt.</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>bearbeiten</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Playlist löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;This will remove the playlist and its local cache.</source>
        <translation>Möchtest du &lt;b&gt;%1&lt;/b&gt; wirklich löschen?&lt;br&gt;Dadurch werden die Playlist und ihr lokaler Cache entfernt.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>Wartungsarbeiten</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Der Dienst ist wegen Wartungsarbeiten kurz nicht erreichbar. Bitte versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>Server nicht erreichbar</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Prüfe deine Verbindung und versuche es erneut.</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Auf dem Server ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Bitte versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>Deine Playlists konnten nicht geladen werden</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Verwalte deine gespeicherten Quellen und wechsle zwischen ihnen.</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Offlinemodus. Deine gespeicherten Playlists werden aus dem Cache angezeigt.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>öffnen</translation>
    </message>
    <message>
        <source>&lt;p&gt;This playlist is password-protected.&lt;/p&gt;&lt;p&gt;Enter the password to %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Diese Playlist ist passwortgeschützt.&lt;/p&gt;&lt;p&gt;Gib das Passwort ein, um &lt;b&gt;%2&lt;/b&gt; zu %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Playlist entsperren</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>Das Passwort ist falsch. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Ungültige Playlist</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>In der URL dieser Playlist fehlen der Benutzername oder das Passwort für die Anmeldung beim Anbieter.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Server nicht erreichbar</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.</source>
        <translation>Das Konto dieser Playlist konnte nicht überprüft werden, weil der Server nicht geantwortet hat. Prüfe dein Netzwerk und versuche es erneut.</translation>
    </message>
    <message>
        <source>Unexpected answer</source>
        <translation>Unerwartete Antwort</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server&apos;s answer is not a panel&apos;s (an error or sign-in page, for example). Try again later.</source>
        <translation>Das Konto dieser Playlist konnte nicht überprüft werden, weil die Antwort des Servers nicht von einem Panel stammt (z. B. eine Fehler- oder Anmeldeseite). Versuche es später erneut.</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Serverfehler</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server answered with an error (HTTP %1). Try again later.</source>
        <translation>Das Konto dieser Playlist konnte nicht überprüft werden, weil der Server mit einem Fehler geantwortet hat (HTTP %1). Versuche es später erneut.</translation>
    </message>
    <message>
        <source>

A saved copy of this playlist is on this computer; you can open it without the server.</source>
        <translation>

Auf diesem Computer ist eine gespeicherte Kopie dieser Playlist vorhanden; du kannst sie ohne den Server öffnen.</translation>
    </message>
    <message>
        <source>Open saved copy</source>
        <translation>Kopie öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Credentials rejected</source>
        <translation>Zugangsdaten abgelehnt</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>Der Anbieter hat Benutzername und Passwort dieser Playlist abgelehnt.

Öffne das Bearbeiten-Menü der Playlist und prüfe die Zugangsdaten, oder wende dich an deinen Anbieter, wenn sie eigentlich noch funktionieren sollten.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Abo abgelaufen</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Dein Abo ist am %1 abgelaufen.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Verlängere es bei deinem Anbieter und versuche es dann erneut.</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Konto gesperrt</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>Der Anbieter hat dieses Konto dauerhaft gesperrt.

Wende dich an deinen Anbieter, um den Grund zu erfahren. Solange das Konto in diesem Zustand ist, können wir die Playlist nicht öffnen.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Konto deaktiviert</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>Der Anbieter hat dieses Konto vorübergehend deaktiviert.

Das erledigt sich meist, sobald der Anbieter es wieder aktiviert. Versuche es später erneut oder wende dich an ihn, wenn das Problem bestehen bleibt.</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Konto nicht aktiv</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status%1 for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Der Anbieter hat für dieses Konto einen unerwarteten Status%1 gemeldet, daher können wir die Playlist gerade nicht öffnen.</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Nachricht des Anbieters: %1</translation>
    </message>
    <message>
        <source>No playlists yet.</source>
        <translation>Noch keine Playlists.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Füge deine erste Playlist hinzu, um loszulegen.</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Playlist hinzufügen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Offline fortfahren</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Neue Playlist</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Playlists werden geladen…</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Deine</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 playlist(s) in total.</source>
        <translation>
            <numerusform>Du hast insgesamt %1 Playlist.</numerusform>
            <numerusform>Du hast insgesamt %1 Playlists.</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Verbindung getrennt</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the connection closed before the server&apos;s answer was complete. Try again.</source>
        <translation>Wir konnten das Konto dieser Playlist nicht prüfen, weil die Verbindung getrennt wurde, bevor die Antwort des Servers vollständig war. Versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Lokaler Callback-Listener konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open your browser to sign in.</source>
        <translation>Dein Browser konnte für die Anmeldung nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Ungültige OAuth-Callback-Anfrage.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>Im OAuth-Callback fehlen Abfrageparameter.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Anmeldung abgebrochen</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Orvanto.</source>
        <translation>Es wurden keine Änderungen vorgenommen. Schließe diesen Tab und kehre zu Orvanto zurück.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Du bist angemeldet</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Orvanto and continue.</source>
        <translation>Willkommen zurück. Du kannst zu Orvanto zurückkehren und weitermachen.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Zeitüberschreitung bei der Anmeldung. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Token-Austausch fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google hat kein id_token zurückgegeben.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Deine Playlists,</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>überall.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>In der Cloud gespeicherte M3U-Playlists, die du von all deinen Geräten aus erreichst. Kein Exportieren, kein erneutes Einfügen von Links.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Eine Cloud, jedes Gerät</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Einmal speichern, überall anmelden. Kein erneutes Einfügen, keine Einrichtung.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Integrierte Sicherheit</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Zwei-Faktor-Authentifizierung, OAuth und aktive Geräteverwaltung.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Schnell, übersichtlich, privat</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Keine Werbung, kein Tracking. Nur deine Playlists.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Noch kein Konto?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Mit Google anmelden</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Mit Apple anmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>oder mit E-Mail fortfahren</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>du@beispiel.de</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Dein Passwort</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Passwort ein-/ausblenden</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Zur Website</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Anmeldung läuft…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Schließe die Anmeldung in deinem Browser ab.</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>E-Mail ist erforderlich.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Eine gültige E-Mail-Adresse ist erforderlich.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Passwort ist erforderlich.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>Das Passwort muss mindestens 6 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Verbindungsproblem</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Serverproblem</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>E-Mail nicht bestätigt</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Anmeldung mit Apple fehlgeschlagen</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Anmeldung mit Google fehlgeschlagen</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>PlayerActionMenu</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salbei</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized Light</translation>
    </message>
    <message>
        <source>Latte</source>
        <translation>Latte</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Morgenrot</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox Light</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Mitternacht</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Fjord</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Mocha</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Abgrund</translation>
    </message>
    <message>
        <source>Dracula</source>
        <translation>Dracula</translation>
    </message>
    <message>
        <source>Tokyo Night</source>
        <translation>Tokyo Night</translation>
    </message>
    <message>
        <source>Catppuccin</source>
        <translation>Catppuccin</translation>
    </message>
    <message>
        <source>Gruvbox</source>
        <translation>Gruvbox</translation>
    </message>
    <message>
        <source>Solarized Dark</source>
        <translation>Solarized Dark</translation>
    </message>
</context>
<context>
    <name>UpdateGatePage</name>
    <message>
        <source>Critical update required</source>
        <translation>Wichtiges Update erforderlich</translation>
    </message>
    <message>
        <source>Orvanto needs to install a critical update before you can continue.</source>
        <translation>Orvanto muss ein wichtiges Update installieren, bevor du fortfahren kannst.</translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>The connection closed before the panel&apos;s answer was complete. Try again.</source>
        <translation>Die Verbindung wurde geschlossen, bevor die Antwort des Panels vollständig war. Versuche es erneut.</translation>
    </message>
    <message>
        <source>The panel answered with an error (HTTP %1). Try again later.</source>
        <translation>Das Panel hat mit einem Fehler geantwortet (HTTP %1). Versuche es später erneut.</translation>
    </message>
    <message>
        <source>The panel stopped answering or could not be reached. Check your connection or try again.</source>
        <translation>Das Panel antwortet nicht mehr oder ist nicht erreichbar. Prüfe deine Verbindung oder versuche es erneut.</translation>
    </message>
    <message>
        <source>The panel sent something other than its answer (an error or sign-in page, for example). Try again later.</source>
        <translation>Das Panel hat etwas anderes als seine Antwort gesendet (z. B. eine Fehler- oder Anmeldeseite). Versuche es später erneut.</translation>
    </message>
    <message>
        <source>The panel&apos;s answer was not the list that was asked for. Try again later.</source>
        <translation>Die Antwort des Panels war nicht die angeforderte Liste. Versuche es später erneut.</translation>
    </message>
    <message>
        <source>The panel&apos;s answer was cut off before its end. Try again.</source>
        <translation>Die Antwort des Panels brach vor ihrem Ende ab. Versuche es erneut.</translation>
    </message>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Dieser Playlist fehlt eine öffentliche Kennung vom Server. Aktualisiere die Playlist-Liste und versuche es erneut.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>Der lokale Cache dieser Playlist konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Diese Playlist hat noch keine Offline-Inhalte.
Verbinde dich einmal, um sie herunterzuladen; danach ist sie offline verfügbar.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>Diese Playlist-URL ist ungültig.</translation>
    </message>
    <message>
        <source>The playlist URL does not contain Xtream credentials.
Username and password query parameters are required.</source>
        <translation>Die Playlist-URL enthält keine Xtream-Zugangsdaten.
Die Abfrageparameter für Benutzername und Passwort sind erforderlich.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Verbindung zum Server wird hergestellt…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>Der Server hat die Zugangsdaten dieser Playlist abgelehnt.</translation>
    </message>
    <message>
        <source>%1  ·  %2 received</source>
        <translation>%1  ·  %2 empfangen</translation>
    </message>
    <message>
        <source>The panel refused this playlist&apos;s account while syncing. The saved catalogue is kept.</source>
        <translation>Das Panel hat das Konto dieser Playlist beim Synchronisieren abgelehnt. Der gespeicherte Katalog bleibt erhalten.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>Kategorien für %1 konnten nicht im Cache gespeichert werden.</translation>
    </message>
    <message>
        <source>0 / %1  ·  0%</source>
        <translation>0 / %1  ·  0 %</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Live-TV wird geladen</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Live-TV</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Sender werden geladen</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>Live-TV-Sender konnten nicht im Cache gespeichert werden. Die Cache-Datei ist eventuell gesperrt.</translation>
    </message>
    <message>
        <source>The panel sent no channels; the saved ones are kept.</source>
        <translation>Das Panel hat keine Sender gesendet; die gespeicherten bleiben erhalten.</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Filme werden geladen</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Filme werden geladen</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>Filme konnten nicht im Cache gespeichert werden. Die Cache-Datei ist eventuell gesperrt.</translation>
    </message>
    <message>
        <source>The panel sent no movies; the saved ones are kept.</source>
        <translation>Das Panel hat keine Filme gesendet; die gespeicherten bleiben erhalten.</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Serien werden geladen</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Serien werden geladen</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>Serien konnten nicht im Cache gespeichert werden. Die Cache-Datei ist eventuell gesperrt.</translation>
    </message>
    <message>
        <source>The panel sent no series; the saved ones are kept.</source>
        <translation>Das Panel hat keine Serien gesendet; die gespeicherten bleiben erhalten.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Wird abgeschlossen</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Wird im lokalen Cache gespeichert</translation>
    </message>
    <message>
        <source>The server didn&apos;t respond within 30 seconds. Check your connection or try again.</source>
        <translation>Der Server hat nicht innerhalb von 30 Sekunden geantwortet. Prüfe deine Verbindung oder versuche es erneut.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Playlist wird heruntergeladen</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3 %</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 and was not imported.</source>
        <translation>Die Playlist ist größer als %1 und wurde nicht importiert.</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>Der Server hat eine leere Playlist zurückgegeben.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Playlist wird verarbeitet</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>%1 wird verarbeitet  ·  0,0 s</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Diese URL scheint keine gültige M3U-Playlist zu sein.</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>Playlist heruntergeladen, enthält aber keine Einträge.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>Die Playlist konnte nicht importiert werden. Die Cache-Datei ist eventuell gesperrt oder der Datenträger ist voll.</translation>
    </message>
    <message numerus="yes">
        <source>Saving %1 category(ies)</source>
        <translation>
            <numerusform>%1 Kategorie wird gespeichert</numerusform>
            <numerusform>%1 Kategorien werden gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full, so the catalogue could not be saved. Free some space and try again.</source>
        <translation>Der Datenträger ist voll, daher konnte der Katalog nicht gespeichert werden. Geben Sie Speicherplatz frei und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>Die Downloaddatei konnte nicht erstellt werden (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>Die heruntergeladene Datei ist unvollständig (%1 von %2 Bytes).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>Der Download konnte nicht auf den Datenträger geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>Der Download ist fehlgeschlagen (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>Der Downloadserver hat mit HTTP %1 geantwortet.</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>Die heruntergeladene Datei hat die Integritätsprüfung nicht bestanden.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>Das Installationsprogramm konnte nicht gespeichert werden (%1).</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>The program guide could not be read: %1</source>
        <translation>Der Programmführer konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Could not open local cache.</source>
        <translation>Der lokale Cache konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>Ungültige EPG-URL.</translation>
    </message>
    <message>
        <source>Could not store the downloaded guide.</source>
        <translation>Der heruntergeladene Programmführer konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>Der lokale Cache konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>The program guide is larger than %1.</source>
        <translation>Der Programmführer ist größer als %1.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>Der Programmführer konnte nicht verarbeitet werden.</translation>
    </message>
    <message>
        <source>Empty EPG response.</source>
        <translation>Leere EPG-Antwort.</translation>
    </message>
    <message>
        <source>The provider&apos;s guide is broken (%1) and was not used; the stored guide is kept.</source>
        <translation>Der Programmführer des Anbieters ist fehlerhaft (%1) und wurde nicht verwendet; der gespeicherte Programmführer bleibt erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>The provider&apos;s guide is broken (%1); only the %n programme(s) before it are stored.</source>
        <translation>
            <numerusform>Der Programmführer des Anbieters ist fehlerhaft (%1); nur die %n Sendung davor ist gespeichert.</numerusform>
            <numerusform>Der Programmführer des Anbieters ist fehlerhaft (%1); nur die %n Sendungen davor sind gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The provider&apos;s guide lists no programmes; the stored guide is kept.</source>
        <translation>Der Programmführer des Anbieters enthält keine Sendungen; der gespeicherte Programmführer bleibt erhalten.</translation>
    </message>
    <message>
        <source>The provider&apos;s guide lists no programmes.</source>
        <translation>Der Programmführer des Anbieters enthält keine Sendungen.</translation>
    </message>
    <message>
        <source>The disk is full: %1 free, about %2 needed to store the program guide. The stored guide is kept.</source>
        <translation>Der Datenträger ist voll: %1 frei, etwa %2 nötig, um den Programmführer zu speichern. Der gespeicherte Programmführer bleibt erhalten.</translation>
    </message>
    <message>
        <source>The program guide is larger than %1 once unpacked.</source>
        <translation>Der Programmführer ist entpackt größer als %1.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Network request failed.</source>
        <translation>Netzwerkanfrage fehlgeschlagen.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Ein unbekannter Netzwerkfehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Ungültiges Anfrageformat (HTTP 400). Der Server hat die Anfrage nicht verstanden.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Authentifizierung fehlgeschlagen (HTTP 401). Prüfe deinen Benutzernamen und dein Passwort.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Zahlung erforderlich (HTTP 402). Dein Abo ist eventuell nicht aktiv.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Zugriff verweigert (HTTP 403). Dein Konto ist eventuell abgelaufen oder deine IP-Adresse gesperrt.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>Die Playlist-URL wurde auf dem Server nicht gefunden (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>Der Server lässt diese Methode nicht zu (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>Der Server kann die Playlist nicht in einem verwendbaren Format liefern (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Proxy-Authentifizierung erforderlich (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Zeitüberschreitung beim Warten des Servers auf die Anfrage (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>Die Anfrage steht im Konflikt mit dem Zustand des Servers (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>Die Playlist ist dauerhaft vom Server entfernt (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>Der Server verlangt eine Inhaltslänge (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Eine Vorbedingung ist fehlgeschlagen (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>Die Anfrage ist zu groß (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>Die Anfrage-URL ist zu lang (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Nicht unterstützter Inhaltstyp (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>Der angeforderte Bereich kann nicht geliefert werden (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>Der Server konnte die Erwartungen der Anfrage nicht erfüllen (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>Die Anfrage wurde an den falschen Server gesendet (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>Der Server hat die Anfrage verstanden, kann sie aber nicht verarbeiten (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>Die Ressource ist gesperrt (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>Der Server verarbeitet keine verfrühte Anfrage (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>Der Server verlangt ein neueres Protokoll (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>Der Server verlangt eine Vorbedingung (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Zu viele Anfragen. Warte einen Moment und versuche es erneut (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>Die Anfrage-Header sind zu groß (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>Der Inhalt ist aus rechtlichen Gründen nicht verfügbar (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>Der Server ist beim Verarbeiten der Anfrage abgestürzt (HTTP 500). Versuche es später erneut.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>Der Server unterstützt diesen Vorgang nicht (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Ungültiges Gateway. Der Server hat eine fehlerhafte Antwort vom Upstream erhalten (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>Der Server ist vorübergehend nicht verfügbar (HTTP 503). Versuche es später erneut.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Zeitüberschreitung beim Gateway (HTTP 504). Versuche es später erneut.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>Die HTTP-Version wird vom Server nicht unterstützt (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>Der Server hat eine Schleife bei der Variantenaushandlung (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>Der Server hat keinen Speicherplatz mehr (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>Der Server hat eine Anfrageschleife erkannt (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>Der Server verlangt weitere Anfrageerweiterungen (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Netzwerkauthentifizierung erforderlich (HTTP 511).</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>Der Server hat eine unerwartete Antwort zurückgegeben.</translation>
    </message>
    <message>
        <source>The server refused the connection. It may be down or blocking your IP.</source>
        <translation>Der Server hat die Verbindung abgelehnt. Er ist eventuell ausgefallen oder blockiert deine IP-Adresse.</translation>
    </message>
    <message>
        <source>The server closed the connection before the response was complete.</source>
        <translation>Der Server hat die Verbindung geschlossen, bevor die Antwort vollständig war.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the server. The URL may be wrong or you may be offline.</source>
        <translation>Der Server wurde nicht gefunden. Die URL ist eventuell falsch oder du bist offline.</translation>
    </message>
    <message>
        <source>Download timed out. The server didn&apos;t respond within 30 seconds.</source>
        <translation>Zeitüberschreitung beim Download. Der Server hat nicht innerhalb von 30 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Sichere Verbindung (HTTPS) fehlgeschlagen. Das Zertifikat ist eventuell ungültig oder abgelaufen.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Deine Netzwerkverbindung fällt aus.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>Netzwerkanfragen im Hintergrund sind nicht erlaubt.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>Der Server hat zu oft weitergeleitet.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>Der Server hat von HTTPS auf HTTP weitergeleitet; das ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Proxyserver-Fehler. Prüfe deine Proxy-Einstellungen.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>Der angeforderte Vorgang ist für diesen Inhalt nicht zulässig.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>Der Server hat verlangt, die Anfrage erneut zu senden; das ist nicht sicher möglich.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Protokollfehler. Die Antwort des Servers ist fehlerhaft.</translation>
    </message>
    <message>
        <source>Unexpected HTTP response: %1</source>
        <translation>Unerwartete HTTP-Antwort: %1</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>Der Server hat die Anfrage abgelehnt (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Serverfehler (HTTP %1). Versuche es später erneut.</translation>
    </message>
    <message numerus="yes">
        <source>Download timed out. The server didn&apos;t respond within %1 second(s).</source>
        <translation>
            <numerusform>Zeitüberschreitung beim Download. Der Server hat nicht innerhalb von %1 Sekunde geantwortet.</numerusform>
            <numerusform>Zeitüberschreitung beim Download. Der Server hat nicht innerhalb von %1 Sekunden geantwortet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>Der Speedtest-Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>Die Speedtest-Verbindung ist abgebrochen.</translation>
    </message>
</context>
<context>
    <name>ovui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
<context>
    <name>ovui::AppChromeBar</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Your playlist is updating</source>
        <translation>Deine Playlist wird aktualisiert</translation>
    </message>
</context>
<context>
    <name>ovui::CategoryBrowserView</name>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Alle Filme</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Alle Serien</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Alle Sender</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>In Kategorie suchen</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Kategorie sperren</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Kategorie entsperren</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Kategorie ausblenden</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Remove protection in Settings, under Parental control.</source>
        <translation>Das Kindersicherungspasswort kann auf diesem Gerät nicht gelesen werden. Entferne den Schutz in den Einstellungen unter Kindersicherung.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Kindersicherungspasswort erforderlich</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Lege in den Einstellungen unter Kindersicherung ein Passwort fest, bevor du Kategorien sperrst.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 category(ies)</source>
        <translation>
            <numerusform>In %1 Kategorie suchen</numerusform>
            <numerusform>In %1 Kategorien suchen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Farbe auswählen</translation>
    </message>
</context>
<context>
    <name>ovui::ConnectionsPanel</name>
    <message>
        <source>Playlist API</source>
        <translation>Playlist-API</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Wird gesendet, wenn diese App deinen Anbieter kontaktiert, einschließlich Playlist-Download und API-Aufrufen.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>HTTP-User-Agent-Header, der beim Herunterladen der Playlist und bei API-Aufrufen gesendet wird (Live-URLs, Anmeldung, Katalog). Manche Anbieter blockieren unbekannte Agents; leer lassen, um den App-Standard zu verwenden.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Playlist- oder API-Anfrage abbrechen, wenn nicht rechtzeitig Daten ankommen.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Wie lange auf das erste Byte einer Playlist- oder API-Anfrage gewartet wird, bevor sie als fehlgeschlagen gilt. In langsamen Netzwerken erhöhen; null verwendet den integrierten Standard.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Wird beim Herunterladen des Programmführers für diese Playlist gesendet.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent für Downloads des Programmführers. Nur manche externe XMLTV-Hosts prüfen diesen Header.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Download des Programmführers abbrechen, wenn er ohne Daten hängen bleibt.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>Dasselbe Limit für Downloads des Programmführers, die bei ausgelasteten Anbietern groß und langsam sein können.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Wird beim Abrufen von Senderlogos und Postern gesendet.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent für Anfragen nach Postern und Senderlogos. Nützlich, wenn ein CDN den Standard-Agent ablehnt.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Bild-Download abbrechen, wenn er ohne Daten hängen bleibt.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>Dasselbe Limit für Bild-Downloads. Niedrigere Werte scheitern bei toten Bildlinks schneller.</translation>
    </message>
    <message>
        <source>MPEG-TS</source>
        <translation>MPEG-TS</translation>
    </message>
    <message>
        <source>HLS (M3U8)</source>
        <translation>HLS (M3U8)</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Kompatibel</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Endpunkt, mit dem sich der Player beim Streamen verbindet. Der eingegebene Host und der von der API gemeldete können sich unterscheiden; dann sind beide gültig.</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Manche Anbieter stellen für Streams einen anderen Host bereit als den API-Server, bei dem du angemeldet bist. Wähle den Endpunkt, der bei dir tatsächlich abspielt. Ein Hostwechsel betrifft nur Live-Streams, nicht die Katalogsynchronisierung.</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS und HLS verwenden den Standardpfad /live/ mit passender Endung. Kompatibel verzichtet auf /live/ und die Endung; nützlich, wenn ein Internetanbieter die Route /live/ blockiert.</translation>
    </message>
    <message>
        <source>Stream host</source>
        <translation>Stream-Host</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Stream-Format</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Live-Streaming</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>User-Agents</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Verbindungs-Zeitlimits</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Leer lassen, um den Standard zu verwenden.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>Standard · %1 s</translation>
    </message>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>aus Playlist-URL (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>aus Playlist-URL</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>vom Server</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>vom Server (HTTPS)</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(kein Endpunkt verfügbar)</translation>
    </message>
</context>
<context>
    <name>ovui::CustomizePanel</name>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Dialoge</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Wiedergabeverlauf</translation>
    </message>
    <message>
        <source>Search result limit</source>
        <translation>Limit für Suchergebnisse</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Wie viele Treffer jede Kategorie bei einer Suche anzeigt.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Begrenzt, wie viele Ergebnisse pro Kategorie (Live, Filme, Serien) bei einer Suche erscheinen. Höhere Werte oder Unbegrenzt können die Suche in sehr großen Playlists verlangsamen. Gilt ab deiner nächsten Suche.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Vor dem Schließen des Players nachfragen</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Nachfragen, bevor ein laufender Stream beendet wird.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Wenn aktiviert, fragt das Schließen eines laufenden Films oder einer Serie erst nach einer Bestätigung. Deaktiviere es, um sofort zu schließen.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Nächste Folge automatisch abspielen</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Automatisch zur nächsten Folge springen, wenn die aktuelle endet.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Wenn aktiviert, startet die nächste Folge von selbst kurz bevor die aktuelle endet. Gilt für Serien, nicht für Filme oder Live.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Vor dem Ende wechseln</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>Wie viele Sekunden vor dem Ende die nächste Folge übernimmt.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>Die nächste Folge übernimmt so viele Sekunden vor dem Ende der aktuellen, damit keine Lücke entsteht.</translation>
    </message>
    <message>
        <source>Minimum watch time</source>
        <translation>Mindest-Wiedergabezeit</translation>
    </message>
    <message>
        <source>How long you must watch before it is added to your history.</source>
        <translation>Wie lange du etwas ansehen musst, bevor es in deinen Verlauf kommt.</translation>
    </message>
    <message>
        <source>Anything you watch for less than this many seconds is not saved to your history. Applies to live channels, movies, and episodes.</source>
        <translation>Alles, was du kürzer als so viele Sekunden ansiehst, wird nicht im Verlauf gespeichert. Gilt für Live-Sender, Filme und Folgen.</translation>
    </message>
    <message>
        <source>Entries to keep</source>
        <translation>Einträge behalten</translation>
    </message>
    <message>
        <source>How many recent entries each category keeps.</source>
        <translation>Wie viele der letzten Einträge jede Kategorie behält.</translation>
    </message>
    <message>
        <source>Live, Movies, and Episodes each keep up to this many recent entries. Older entries drop off as you watch more.</source>
        <translation>Live, Filme und Folgen behalten jeweils bis zu so viele der letzten Einträge. Ältere Einträge fallen weg, je mehr du ansiehst.</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 Ergebnisse</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
</context>
<context>
    <name>ovui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>Besetzung: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Regie: %1</translation>
    </message>
</context>
<context>
    <name>ovui::DetailPage</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Infos werden geladen</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Trailer ansehen</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Szenenvorschau</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Stream-Info</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Filmdetails können gerade nicht geladen werden.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Nicht verbunden.</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Player schließen</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Dadurch wird der laufende Stream beendet. Bist du sicher?</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Weiterschauen</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>Fortsetzungspositionen für alle Folgen von „%1“ vergessen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>Fortsetzungsposition für „%1“ vergessen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Verlauf gelöscht.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>Der Verlauf konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Sleep-Timer · stoppt in %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Sleep-Timer</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Wiedergabe gestoppt</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Dein Stream wurde vom Sleep-Timer gestoppt.</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Für „%1“ konnte keine URL erstellt werden.</translation>
    </message>
    <message>
        <source>%1 · S%2 E%3</source>
        <translation>%1 · S%2 E%3</translation>
    </message>
    <message>
        <source>The disk is full: the watch position is not being saved.</source>
        <translation>Der Datenträger ist voll: Die Wiedergabeposition wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>The watch position could not be saved.</source>
        <translation>Die Wiedergabeposition konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ovui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 Min./Folge</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>Besetzung: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Regie: %1</translation>
    </message>
</context>
<context>
    <name>ovui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Folge · %1</translation>
    </message>
</context>
<context>
    <name>ovui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ovui::EpgGuideDrawer</name>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>Dieser Sender hat keine EPG-Kennung, daher sind keine Programmdaten verfügbar.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>Der Programmführer ist noch nicht verfügbar. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>Keine Sendungen an diesem Tag.</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>PROGRAMMFÜHRER</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>ddd, d. MMM</translation>
    </message>
</context>
<context>
    <name>ovui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <translation>Danach</translation>
    </message>
</context>
<context>
    <name>ovui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Manuell aktualisieren</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Jetzt neu herunterladen.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Den Programmführer für diese Playlist sofort neu herunterladen, auch wenn der Cache noch nicht abgelaufen ist.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>EPG-Abruf aktivieren</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Programmführer-Daten für diese Playlist herunterladen.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Hauptschalter für diese Playlist. Wenn deaktiviert, lädt die App keine neuen Programmführer-Daten mehr herunter, behält aber alles bereits Zwischengespeicherte.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>EPG-Quelle</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>Woher der Programmführer dieser Playlist stammt.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>Anbieter-EPG verwendet den Programmführer deines Anbieters. XMLTV-URL lädt die Daten aus einer separaten Datei, die du angibst. Beim Wechsel der Quelle wird der veraltete Cache bei der nächsten Aktualisierung verworfen.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Wird verwendet, wenn die Quelle XMLTV-URL ist.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Wie oft dieses Gerät den Programmführer neu herunterlädt.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Mindestwartezeit, bevor dieses Gerät den Programmführer automatisch im Hintergrund neu herunterlädt. Manuelles Aktualisieren ist jederzeit früher möglich.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Zeitverschiebung</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Alle Sendezeiten um so viele Stunden verschieben.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Verschiebt Beginn und Ende jeder Sendung um den gewählten Wert. Nutze das, wenn die Zeiten im Programmführer immer zu früh oder zu spät sind.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Aktuelle Sendung auf Senderkarten anzeigen</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Aktuelle Sendung unter jedem Titel.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Zeigt den Namen der aktuellen Sendung und einen dünnen Fortschrittsbalken unter dem Titel jedes Live-Senders an.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>EPG-Zeitanzeige</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Zeitzone für Sendezeiten.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>Automatisch folgt der Zeitzone deines Systems. Ändere das nur, wenn der Anbieter Zeiten in einer festen Zeitzone veröffentlicht, die von deiner abweicht.</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Letzte Aktualisierung</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Nächste Aktualisierung</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>Im Cache</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>Eigene XMLTV-URL</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <translation>%1%2 h</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Programmführer</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>Anbieter-EPG</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>XMLTV-URL</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <translation>%1 Sender  /  %2 Sendungen</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>Failed · %1</source>
        <translation>Fehlgeschlagen · %1</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Noch nicht heruntergeladen</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <translation>Jetzt fällig · %1</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Cache-Synchronisierung deaktiviert</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>Warte auf eine EPG-Quelle</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Programmführer-Daten werden heruntergeladen…</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Wird in den lokalen Cache geschrieben…</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1 min</source>
        <translation>Letzte Synchronisierung fehlgeschlagen · neuer Versuch in %1 Min.</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Letzte Synchronisierung fehlgeschlagen · neuer Versuch in %1 s</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Cache ist aktuell</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Wird heruntergeladen…</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>Anbieter-EPG-URL</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Unterstützte Formate: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Schreibgeschützt, von deinem Anbieter bereitgestellt.</translation>
    </message>
    <message>
        <source>https://guide.example.com/epg.xml.gz</source>
        <translation>https://guide.example.com/epg.xml.gz</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Wird heruntergeladen…  ·  %1 MB</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Wird heruntergeladen… %1 %  ·  %2 / %3 MB</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Sendungen werden gespeichert…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Wird geschrieben… %1 %  ·  %2 / %3 Sendungen</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Geräteuhr: %1  (%2)</translation>
    </message>
</context>
<context>
    <name>ovui::FavoriteButton</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source> Saved</source>
        <translation> Gespeichert</translation>
    </message>
    <message>
        <source> Favorite</source>
        <translation> Favorit</translation>
    </message>
</context>
<context>
    <name>ovui::FavoritesView</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Noch nichts hier</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>%1 leeren?</translation>
    </message>
    <message>
        <source>This will remove all your saved %1 favorites. This cannot be undone.</source>
        <translation>Dadurch werden alle deine gespeicherten Favoriten unter %1 entfernt. Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>Live-Sender</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>series</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Search your favorites</source>
        <translation>Favoriten durchsuchen</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Noch keine Favoriten</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Tippe bei einem Sender, Film oder einer Serie auf das Herz, um sie hier zu speichern.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>SENDER</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILME</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIEN</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle leeren</translation>
    </message>
    <message numerus="yes">
        <source>%1 favorite(s)</source>
        <translation>
            <numerusform>%1 Favorit</numerusform>
            <numerusform>%1 Favoriten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Abo läuft ab</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Testkonto</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Max. Verbindungen</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>Erlaubte Formate</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port (HTTP)</source>
        <translation>Port (HTTP)</translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation>Port (HTTPS)</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Serverzeit</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Nachricht des Anbieters</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>M3U-Playlist</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
</context>
<context>
    <name>ovui::GridPane</name>
    <message>
        <source>A-Z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Z–A</translation>
    </message>
    <message>
        <source>Rating: high</source>
        <translation>Bewertung: hoch</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Bewertung: niedrig</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Zuletzt hinzugefügt</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Zuerst hinzugefügt</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>series</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Search in %1</source>
        <translation>%1 durchsuchen</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Die ersten %1 von vielen</translation>
    </message>
    <message>
        <source>No movies</source>
        <translation>Keine Filme</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>Keine Serien</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>Diese Playlist enthält keine Filme.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>Diese Playlist enthält keine Serien.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 movie(s)</source>
        <translation>
            <numerusform>%1 Film durchsuchen</numerusform>
            <numerusform>%1 Filme durchsuchen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 series</source>
        <translation>
            <numerusform>%1 Serie durchsuchen</numerusform>
            <numerusform>%1 Serien durchsuchen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Nach links scrollen</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Nach rechts scrollen</translation>
    </message>
</context>
<context>
    <name>ovui::HiddenCategoriesPanel</name>
    <message>
        <source>No categories</source>
        <translation>Keine Kategorien</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>Diese Playlist hat noch keine Live-, Film- oder Serienkategorien zum Verwalten.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>KATEGORIEN</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILME</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIEN</translation>
    </message>
    <message>
        <source>%1/%2 categories</source>
        <translation>%1/%2 Kategorien</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle einblenden</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Alle ausblenden</translation>
    </message>
</context>
<context>
    <name>ovui::HistoryView</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Noch nichts hier</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Clear %1 history?</source>
        <translation>Verlauf für %1 leeren?</translation>
    </message>
    <message>
        <source>This will remove your watch history for %1. This cannot be undone.</source>
        <translation>Dadurch wird dein Wiedergabeverlauf für %1 entfernt. Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>Live-Sender</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>episodes</source>
        <translation>Folgen</translation>
    </message>
    <message>
        <source>Search your history</source>
        <translation>Verlauf durchsuchen</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Noch kein Verlauf</translation>
    </message>
    <message>
        <source>Channels, movies, and episodes you watch will show up here.</source>
        <translation>Sender, Filme und Folgen, die du ansiehst, erscheinen hier.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>SENDER</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILME</translation>
    </message>
    <message>
        <source>EPISODES</source>
        <translation>FOLGEN</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle leeren</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s)</source>
        <translation>
            <numerusform>%1 Eintrag</numerusform>
            <numerusform>%1 Einträge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Parameter hinzufügen</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Parameter entfernen</translation>
    </message>
</context>
<context>
    <name>ovui::LegacyImportDialog</name>
    <message>
        <source>Import from Fernhollow</source>
        <translation>Aus Fernhollow importieren</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Wir haben diese Konten aus deiner bisherigen App gefunden. Wähle aus, welche du deiner Bibliothek hinzufügen möchtest.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Wird hinzugefügt...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ovui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Direkte Quelle (externer Link)</translation>
    </message>
</context>
<context>
    <name>ovui::LiveChannelOverlay</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Vorherige Kategorie</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Nächste Kategorie</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Kategorien durchsuchen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
</context>
<context>
    <name>ovui::LivePane</name>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Im Multiscreen abspielen</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Stream-Info</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Programmführer</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>A–Z sortieren</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Z–A sortieren</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Sleep-Timer · stoppt in %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Sleep-Timer</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Stream gestoppt</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Dein Stream wurde vom Sleep-Timer gestoppt.</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Wähle einen Sender</translation>
    </message>
    <message>
        <source>Search live channels</source>
        <translation>Live-Sender durchsuchen</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>Keine Live-Sender</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>Diese Playlist enthält keine Live-Sender.</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Catch-up</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 live channel(s)</source>
        <translation>
            <numerusform>%1 Live-Sender durchsuchen</numerusform>
            <numerusform>%1 Live-Sender durchsuchen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Ausführlich</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>App-Protokolle</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Protokolle durchsuchen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alle kopieren</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n neuer Eintrag</numerusform>
            <numerusform>%n neue Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Protokolle speichern</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>Protokolldateien (*.log);;Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The logs could not be saved</source>
        <translation>Die Protokolle konnten nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>ovui::M3uGeneratorDialog</name>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Playlist-URL erstellen</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Playlist-URL erstellen</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>Server-URL</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter the server URL.</source>
        <translation>Gib die Server-URL ein.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Gib den Benutzernamen ein.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Gib das Passwort ein.</translation>
    </message>
</context>
<context>
    <name>ovui::MessageDialog</name>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>ovui::ParentalGate</name>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Gib dein Kindersicherungspasswort ein, um diese Kategorie anzusehen.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Gib dein Kindersicherungspasswort ein, um „%1“ anzusehen.</translation>
    </message>
    <message>
        <source>Locked category</source>
        <translation>Gesperrte Kategorie</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Kindersicherungspasswort</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
</context>
<context>
    <name>ovui::PlaceholderLayer</name>
    <message>
        <source>Not available in this version.</source>
        <translation>In dieser Version nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>ovui::PlayerSettingsPanel</name>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Dünn</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Dick</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Use custom styling</source>
        <translation>Eigene Gestaltung verwenden</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>VLC-Standards mit Schriftart, Größe, Farbe, Kontur und Hintergrund überschreiben.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Deaktiviert behält die integrierte Untertitelgestaltung von VLC bei. Aktiviere es nur, wenn du Text-Untertitel (SRT, ASS usw.) anpassen möchtest. Die gespeicherte Gestaltung gilt ab dem nächsten Start der App.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Schriftart für textbasierte Untertitel.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Relative Untertitelgröße im Video.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Vordergrundfarbe des dargestellten Untertiteltexts.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Textkontur</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Rand um die Buchstaben für bessere Lesbarkeit in hellen Szenen.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Konturfarbe</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Farbe des Buchstabenrands.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Hintergrundfeld</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Halbtransparentes Feld hinter der Untertitelzeile.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Füllfarbe, wenn ein Hintergrundfeld aktiviert ist.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Optionen pro Stream</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>libvlc-Optionen, die auf jeden Stream dieser Playlist angewendet werden, ein :key=value pro Zeile (Wert für ein Flag leer lassen). Gilt ab dem nächsten Öffnen eines Streams, ohne Neustart.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Erweiterte libVLC-Medienoptionen, die an jeden aus dieser Playlist geöffneten Stream übergeben werden. Ein :key=value pro Zeile oder ein Flag-Name ohne Wert. Falsche Werte können die Wiedergabe stören; stelle im Zweifel die Standards wieder her.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Live-Streams automatisch neu verbinden</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Wenn ein Live-Stream unterbrochen wird, vor einer Fehlermeldung automatisch erneut öffnen.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Wenn der Anbieter einen Live-Stream abbricht, öffnet der Player denselben Sender einige Male neu, statt das Bild einzufrieren. Schlagen alle Versuche fehl, wird ein Fehler angezeigt, damit du nicht vergeblich wartest.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Verbindungsversuche</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Wie oft es erneut versucht wird, bevor aufgegeben wird.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Pause zwischen Versuchen</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Wie lange vor jedem neuen Versuch gewartet wird.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Eigenes Untertitel-Aussehen</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Wiedergabeparameter</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Live-Wiederverbindung</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n Versuch</numerusform>
            <numerusform>%n Versuche</numerusform>
        </translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Die Untertitelgestaltung wurde geändert. Die App muss neu gestartet werden, damit sie bei der Wiedergabe gilt. Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Bitte schließe die App und öffne sie manuell neu.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Einstellungen für die Live-Wiederverbindung gespeichert.</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistCard</name>
    <message>
        <source>More options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Password-protected</source>
        <translation>Passwortgeschützt</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Wird gelöscht</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>Öffnet über die Anbieter-API</translation>
    </message>
    <message>
        <source>M3U</source>
        <translation>M3U</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>Öffnet als reine M3U-Playlist</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Never synced</source>
        <translation>Nie synchronisiert</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Gerade synchronisiert</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Vor %1 Min. synchronisiert</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Vor %1 Std. synchronisiert</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Vor %1 T. synchronisiert</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Synchronisiert am %1</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d. MMM yyyy</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Nach links scrollen</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Nach rechts scrollen</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistDetailPage</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Etwas ist schiefgelaufen</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>Zurück zu Playlists</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>App-Protokolle anzeigen</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Playlist aktualisiert</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Updating your &amp;ldquo;%1&amp;rdquo; playlist…</source>
        <translation>Deine Playlist &amp;ldquo;%1&amp;rdquo; wird aktualisiert…</translation>
    </message>
    <message>
        <source>Parsing %1  ·  %2s</source>
        <translation>%1 wird verarbeitet  ·  %2 s</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Server wird kontaktiert</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Playlist im Hintergrund aktualisiert</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>Deine Playlist ist bereits aktuell</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Für „%1“ konnte keine URL erstellt werden.</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>„%1“ wird im Multiscreen abgespielt (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>„%1“ läuft bereits im Multiscreen.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>, and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Live-TV</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%1 total).</source>
        <translation>Zu viele Änderungen, um sie einzeln aufzulisten (insgesamt %1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 entries without an address were skipped.</source>
        <translation>
            <numerusform>%1 Eintrag ohne Adresse wurde übersprungen.</numerusform>
            <numerusform>%1 Einträge ohne Adresse wurden übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Since the last update, %1.</source>
        <translation>Seit der letzten Aktualisierung: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%1 stream(s)). Close one there first.</source>
        <translation>
            <numerusform>Multiscreen ist voll (%1 Stream). Schließe dort zuerst einen.</numerusform>
            <numerusform>Multiscreen ist voll (%1 Streams). Schließe dort zuerst einen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 Sender</numerusform>
            <numerusform>%1 Sender</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s)</source>
        <translation>
            <numerusform>%1 Film</numerusform>
            <numerusform>%1 Filme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <translation>
            <numerusform>%1 Serie</numerusform>
            <numerusform>%1 Serien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 category(ies)</source>
        <translation>
            <numerusform>%1 Kategorie</numerusform>
            <numerusform>%1 Kategorien</numerusform>
        </translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Showing the catalogue saved on %1.</source>
        <translation>Angezeigt wird der am %1 gespeicherte Katalog.</translation>
    </message>
    <message>
        <source>The update failed: %1</source>
        <translation>Die Aktualisierung ist fehlgeschlagen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) added</source>
        <translation>
            <numerusform>%1 Sender hinzugefügt</numerusform>
            <numerusform>%1 Sender hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) removed</source>
        <translation>
            <numerusform>%1 Sender entfernt</numerusform>
            <numerusform>%1 Sender entfernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) added</source>
        <translation>
            <numerusform>%1 Film hinzugefügt</numerusform>
            <numerusform>%1 Filme hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) removed</source>
        <translation>
            <numerusform>%1 Film entfernt</numerusform>
            <numerusform>%1 Filme entfernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series added</source>
        <translation>
            <numerusform>%1 Serie hinzugefügt</numerusform>
            <numerusform>%1 Serien hinzugefügt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series removed</source>
        <translation>
            <numerusform>%1 Serie entfernt</numerusform>
            <numerusform>%1 Serien entfernt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistFormDialog</name>
    <message>
        <source>Add Playlist</source>
        <translation>Playlist hinzufügen</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Playlist bearbeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>Meine Playlist</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>Playlist-URL</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Sperrpasswort</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Zusätzliches Passwort in der Oberfläche, das beim Öffnen dieser Playlist in einem nativen Player abgefragt wird. Leer lassen für keine Sperre.</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Anbieter-API-Unterstützung</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Aktivieren, wenn dein Anbieter eine Playlist-API unterstützt. Für einfache M3U-URLs deaktivieren.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Erweiterte Optionen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Erfolgreich hinzugefügt</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Wird hinzugefügt…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Der Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>Die Playlist-URL darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>Playlist konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>Playlist konnte nicht aktualisiert werden</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Cache neu laden</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Cache löschen</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Einstellungen löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Playlist verlassen</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Aktualisierungsintervall</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Wie lange der lokale Katalog als aktuell gilt.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Live-Sender, Filme und Serien bleiben für den gewählten Zeitraum auf diesem Gerät zwischengespeichert. Danach lädt das nächste Öffnen der Playlist neu vom Server.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Bei jedem Öffnen aktualisieren</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Beim Öffnen dieser Playlist immer neu laden.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Umgeht den Cache-Zeitraum. Für kleine Playlists, bei denen Aktualität wichtiger ist als Ladezeit.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Im Hintergrund aktualisieren</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Sofort aus dem Cache öffnen, dann still aktualisieren.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Wenn bereits ein Cache existiert, öffnet sich die Playlist sofort und der Katalog wird im Hintergrund aktualisiert. Ein kleiner Spinner in der Kopfzeile zeigt das an. Nicht verfügbar, wenn „Bei jedem Öffnen aktualisieren“ aktiviert ist.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Weiterschauen</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Merken, wo du bei Filmen und Folgen aufgehört hast, und Fortsetzen anbieten.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Wenn aktiviert, merkt sich diese Playlist deine Position in Filmen und Folgen, zeigt Fortschrittsbalken und bietet das Weiterschauen an. Beim Deaktivieren werden die gespeicherten Positionen dieser Playlist gelöscht.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Fortsetzungspositionen</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Vergessen, wo du bei allen Filmen und Folgen dieser Playlist aufgehört hast. Fortschrittsbalken und Fortsetzen-Abfrage werden zurückgesetzt.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Löscht den gespeicherten Wiedergabefortschritt nur für diese Playlist. Filme und Folgen vergessen, wo du aufgehört hast; Weiterschauen-Abfrage und Fortschrittsbalken werden zurückgesetzt. Katalog-Cache und Favoriten bleiben unberührt.</translation>
    </message>
    <message>
        <source>Remember unlock for</source>
        <translation>Entsperrung merken für</translation>
    </message>
    <message>
        <source>How long a locked category stays open before the password is asked again.</source>
        <translation>Wie lange eine gesperrte Kategorie offen bleibt, bevor erneut nach dem Passwort gefragt wird.</translation>
    </message>
    <message>
        <source>After you enter the parental password, locked categories in this playlist stay open for this long without asking again. Leaving the playlist always resets it. Choose &quot;Always ask&quot; to require the password on every locked category.</source>
        <translation>Nachdem du das Kindersicherungspasswort eingegeben hast, bleiben gesperrte Kategorien dieser Playlist so lange offen, ohne erneut zu fragen. Beim Verlassen der Playlist wird das immer zurückgesetzt. Wähle „Immer fragen“, um das Passwort bei jeder gesperrten Kategorie zu verlangen.</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Playlist-Daten</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Wiedergabeverlauf</translation>
    </message>
    <message>
        <source>Parental controls</source>
        <translation>Kindersicherung</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>Immer fragen</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Weiterschauen deaktivieren</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Nicht mehr merken, wo du aufgehört hast, und die gespeicherten Positionen aller Filme und Folgen dieser Playlist löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>Weiterschauen deaktiviert.</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>Weiterschauen deaktiviert, aber die gespeicherten Positionen konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Fortsetzungspositionen für alle Filme und Folgen dieser Playlist vergessen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Verlauf gelöscht.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>Der Verlauf konnte nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>ovui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Kurze Zusammenfassung des Problems</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Beschreibe, was passiert ist und wie es sich reproduzieren lässt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>App-Screenshot anhängen</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Zum Anzeigen klicken</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Screenshot entfernen</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Dieses Formular ist nur für Probleme mit der App. Meldungen gehen an %1, nicht an deinen Playlist-Anbieter. Deine app.log-Datei wird angehängt, damit wir das Problem untersuchen können.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Danke. Deine Meldung wurde gesendet.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>Meldung konnte nicht gesendet werden</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %1 character(s)</source>
        <translation>
            <numerusform>Mindestens %1 Zeichen</numerusform>
            <numerusform>Mindestens %1 Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ResultListModel</name>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 T.</translation>
    </message>
</context>
<context>
    <name>ovui::ReviewDialog</name>
    <message>
        <source>Enjoying Orvanto?</source>
        <translation>Gefällt dir Orvanto?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Bewerte deine Erfahrung</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Dein Feedback hilft uns, die App zu verbessern.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Erzähl uns mehr (optional)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>Was gefällt dir, oder was könnte besser sein?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Deine Bewertung (%1/%2)</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>Deine Bewertung</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Danke für dein Feedback.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>Feedback konnte nicht gesendet werden</translation>
    </message>
</context>
<context>
    <name>ovui::SceneCell</name>
    <message>
        <source>Play from %1</source>
        <translation>Ab %1 abspielen</translation>
    </message>
</context>
<context>
    <name>ovui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Szenenvorschau</translation>
    </message>
    <message numerus="yes">
        <source>%1 scene(s)</source>
        <translation>
            <numerusform>%1 Szene</numerusform>
            <numerusform>%1 Szenen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Szenenvorschau</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Aufnahme %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>Für diesen Titel konnte keine Vorschau geladen werden.</translation>
    </message>
</context>
<context>
    <name>ovui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Fenster aufnehmen</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>ovui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Sender suchen</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Film suchen</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Serie suchen</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Die ersten %1 von vielen</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Live, Filme und Serien durchsuchen</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILME</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIEN</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle leeren</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 Ergebnis</numerusform>
            <numerusform>%1 Ergebnisse</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::SettingsDialog</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Kindersicherung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standards wiederherstellen</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Bild-Cache</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Wiedergabe-Engine</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Nur Fehler</translation>
    </message>
    <message>
        <source>Warnings and errors</source>
        <translation>Warnungen und Fehler</translation>
    </message>
    <message>
        <source>Info, warnings and errors</source>
        <translation>Infos, Warnungen und Fehler</translation>
    </message>
    <message>
        <source>Everything (debug)</source>
        <translation>Alles (Debug)</translation>
    </message>
    <message>
        <source>Verbose (full diagnostics)</source>
        <translation>Ausführlich (Diagnose)</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Einzelinstanz</translation>
    </message>
    <message>
        <source>Only allow one Orvanto window at a time.</source>
        <translation>Nur ein Orvanto-Fenster gleichzeitig zulassen.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Wenn aktiviert, holt ein erneuter Start der App das vorhandene Fenster nach vorn, statt eine zweite Instanz zu öffnen.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>In den Infobereich schließen</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>In den Infobereich ausblenden statt beenden.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Orvanto to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Wenn aktiviert, minimiert die X-Schaltfläche Orvanto in den Infobereich. Verwende das Menü des Tray-Symbols, um das Programm vollständig zu beenden.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Vor dem Beenden nachfragen</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Nachfragen, bevor die App aus dem Dashboard oder der Playlist geschlossen wird.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Automatisch deaktiviert, wenn „In den Infobereich schließen“ aktiv ist, da die X-Schaltfläche dann nicht wirklich beendet und keine Bestätigung nötig ist.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Screenshot-Schaltfläche</translation>
    </message>
    <message>
        <source>Show a small capture button in the bottom-right corner.</source>
        <translation>Eine kleine Aufnahme-Schaltfläche unten rechts anzeigen.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/Orvanto, then restores the button.</source>
        <translation>Ein Klick blendet die Schaltfläche aus, speichert ein PNG des Fensters unter Bilder/Orvanto und zeigt die Schaltfläche wieder an.</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Protokolldetail</translation>
    </message>
    <message>
        <source>How much the app records in its own diagnostics log.</source>
        <translation>Wie viel die App in ihrem eigenen Diagnoseprotokoll aufzeichnet.</translation>
    </message>
    <message>
        <source>Info, warnings and errors is the default. Everything adds debug tracing for troubleshooting; Verbose also captures the deepest backend diagnostics and makes the log largest. Applies immediately.</source>
        <translation>Infos, Warnungen und Fehler ist der Standard. Alles ergänzt Debug-Tracing zur Fehlersuche; Ausführlich erfasst zusätzlich die tiefsten Backend-Diagnosen und macht das Protokoll am größten. Gilt sofort.</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>System-Design, empfohlene Fenstergröße und Akzentfarbe Coral.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Setzt das Design auf System und die Akzentfarbe auf Coral und löscht die gespeicherte Fenstergröße. Änderungen gelten, wenn du auf Anwenden klickst.</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Größe des Bild-Caches</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>RAM für Bilder.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Wie viel RAM für Bilder im Speicher reserviert wird, damit sie sofort angezeigt werden. Höher = weniger Festplattenzugriffe beim erneuten Besuch von Kategorien.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Limit für den Festplatten-Cache</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Max. Speicherplatz für Bilder.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Maximaler Speicherplatz für heruntergeladene Bilder. Die ältesten Dateien werden entfernt, wenn das Limit erreicht ist.</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Kindersicherungspasswort</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Kategorien mit einem Passwort sperren. Es wird nur auf diesem Gerät gespeichert und gilt für jede Playlist.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>Passwort per E-Mail senden</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Sende das Passwort an die E-Mail-Adresse deines Kontos, falls du es vergisst.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Schutz entfernen</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Passwort löschen und alle Kategorien entsperren.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Neues Passwort bestätigen</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Remove protection to set a new one.</source>
        <translation>Das Kindersicherungspasswort kann auf diesem Gerät nicht gelesen werden. Entferne den Schutz, um ein neues festzulegen.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Aktuelles Passwort falsch</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Gib ein Passwort ein</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>The password could not be stored on this device.</source>
        <translation>Das Passwort konnte auf diesem Gerät nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Kindersicherungspasswort aktualisiert</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Kindersicherungspasswort festgelegt</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Kindersicherung entfernen</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Gib dein Kindersicherungspasswort ein, um es zu entfernen und alle Kategorien zu entsperren.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Das Passwort ist falsch.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Kindersicherung entfernt</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Removing protection clears it and unlocks every category. Continue?</source>
        <translation>Das Kindersicherungspasswort kann auf diesem Gerät nicht gelesen werden. Beim Entfernen des Schutzes wird es gelöscht und alle Kategorien werden entsperrt. Fortfahren?</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Dafür musst du angemeldet sein.</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Gesendet. Dein Kindersicherungspasswort ist in deinem E-Mail-Postfach.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Dein Kindersicherungspasswort wird an deine E-Mail-Adresse gesendet...</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Rec. 709</source>
        <translation>Rec. 709</translation>
    </message>
    <message>
        <source>Rec. 601</source>
        <translation>Rec. 601</translation>
    </message>
    <message>
        <source>Rec. 2020</source>
        <translation>Rec. 2020</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Begrenzt</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Video-Engine</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Welche libVLC-Generation Video dekodiert und darstellt.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Wähle die Engine, die Video dekodiert und darstellt. Der Standard passt für die meisten Systeme. Gilt nach einem Neustart der App.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Chromecast-Geräte im Netzwerk finden und dorthin streamen. Untertitel werden beim Casten nicht unterstützt, Tonspuren schon.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>Casten funktioniert nur mit der Engine VLC 3.0. Unter VLC 2.x ist es nicht möglich, und unter VLC 4.0 ist es deaktiviert, weil dieser Build noch nicht stabil ist. Das ist eine Einschränkung von VLC, nicht der App; die Unterstützung für VLC 4.0 kommt mit der stabilen Version zurück. Standardmäßig deaktiviert; gilt nach einem Neustart der App.</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Protokollstufe</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Wie detailliert der Player in das Diagnoseprotokoll schreibt.</translation>
    </message>
    <message>
        <source>Warnings and errors is the default. Everything (debug) captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>Warnungen und Fehler ist der Standard. Alles (Debug) erfasst den vollständigen VLC-Trace zur Fehlersuche; Aus deaktiviert die Player-Protokollierung. Gilt ab dem nächsten Sender.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderer</translation>
    </message>
    <message>
        <source>GPU API used to present decoded video frames.</source>
        <translation>GPU-API zur Ausgabe dekodierter Videoframes.</translation>
    </message>
    <message>
        <source>NV12 (8-bit, 4:2:0)</source>
        <translation>NV12 (8 Bit, 4:2:0)</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Farbformat</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Pixelformat, in dem der Decoder Frames liefert.</translation>
    </message>
    <message>
        <source>Fixed at NV12 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Fest auf NV12 (8 Bit 4:2:0). Höhere Farbtiefen erfordern ein 10-Bit-Display und eine passende Pipeline.</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>YUV-zu-RGB-Umrechnungsmatrix des Renderers.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 passt für die meisten HD-Inhalte. Nur die Engines 2.2 und 3.0 wenden das an; bei 4.0 entscheidet die GPU. Gilt ab dem nächsten Sender.</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Farbbereich</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Wie Luma- und Chroma-Pegel auf Anzeigewerte abgebildet werden.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Begrenzt (16–235) entspricht Broadcast-Video. Nur die Engines 2.2 und 3.0 wenden das an; bei 4.0 entscheidet die GPU. Gilt ab dem nächsten Sender.</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Globale Parameter</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>libvlc-Optionen, die beim Start der Engine übergeben werden, ein --key=value pro Zeile (Wert für ein Flag leer lassen). Gilt nach einem Neustart der App für jede Playlist.</translation>
    </message>
    <message>
        <source>Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying it through system memory, lowering latency and CPU load.</source>
        <translation>Zero-Copy-Rendering: VLC 4.0 behält jeden dekodierten Frame auf der GPU, statt ihn über den Arbeitsspeicher zu kopieren; das senkt Latenz und CPU-Last.</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Liste auf die Standardparameter der Engine zurücksetzen, dann zum Übernehmen speichern</translation>
    </message>
    <message>
        <source>Allow casting through Windows Firewall</source>
        <translation>Casten durch die Windows-Firewall erlauben</translation>
    </message>
    <message>
        <source>To let casting work without repeated prompts, Windows needs to allow Orvanto through the firewall. You will see a permission request. Continue?</source>
        <translation>Damit Casten ohne wiederholte Abfragen funktioniert, muss Windows Orvanto durch die Firewall lassen. Du siehst gleich eine Berechtigungsanfrage. Fortfahren?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Casting is on. If Windows asks for firewall access the first time you cast, choose Allow.</source>
        <translation>Casten ist aktiviert. Wenn Windows beim ersten Casten nach Firewall-Zugriff fragt, wähle „Zulassen“.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>Die Einstellungen der VLC-Engine wurden geändert. Die App muss neu gestartet werden, damit sie wirksam werden. Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Bitte schließe die App und öffne sie manuell neu.</translation>
    </message>
</context>
<context>
    <name>ovui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Menü schließen</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Speedtest</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multiscreen</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>App bewerten</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Problem melden</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>App-Version: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>ovui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Sleep-Timer</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Stoppt in %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>Die Wiedergabe stoppt, wenn der Timer abläuft.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>Die Wiedergabe stoppt in %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Sleep-Timer ausgeschaltet.</translation>
    </message>
</context>
<context>
    <name>ovui::SpeedTestDialog</name>
    <message>
        <source>Server: EU-Central · Frankfurt</source>
        <translation>Server: EU-Mitte · Frankfurt</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Speedtest</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Bereit, wenn du es bist</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DOWNLOAD</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>UPLOAD</translation>
    </message>
    <message>
        <source>PING</source>
        <translation>PING</translation>
    </message>
    <message>
        <source>JITTER</source>
        <translation>JITTER</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Test stoppen</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Latenz wird gemessen…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Download wird getestet…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Upload wird getestet…</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Erneut testen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ovui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Stream-Info</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>Die Stream-Informationen für diesen Sender konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Stream-Informationen für „%1“ werden gelesen…</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Stream-Info in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>ovui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>Das ist eine Untertitelvorschau</translation>
    </message>
</context>
<context>
    <name>ovui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>Live-TV</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serien</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Synchronisierungsänderungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Nichts hinzugefügt</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Nichts entfernt</translation>
    </message>
</context>
<context>
    <name>ovui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <translation>Modus %1</translation>
    </message>
</context>
<context>
    <name>ovui::TotpDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Zwei-Faktor-Authentifizierung</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Zwei-Faktor-Authentifizierung</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-stelliger Code</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Wird überprüft…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>Gib den 6-stelligen Code ein.</translation>
    </message>
</context>
<context>
    <name>ovui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message>
        <source>The trailer opened in your web browser.</source>
        <translation>Der Trailer wurde in Ihrem Webbrowser geöffnet.</translation>
    </message>
    <message>
        <source>The trailer could not be played here or opened in a web browser.</source>
        <translation>Der Trailer konnte weder hier abgespielt noch in einem Webbrowser geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>ovui::UpdateDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Update erforderlich</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Update wird heruntergeladen...</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>Das Update konnte nicht installiert werden</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Downloadseite öffnen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Jetzt aktualisieren</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3 %</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Download wird überprüft...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Installationsprogramm wird gestartet...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>Das Installationsprogramm wurde heruntergeladen, konnte aber nicht gestartet werden. Du kannst das Update manuell von unserer Website herunterladen.</translation>
    </message>
</context>
<context>
    <name>ovui::WelcomeDialog</name>
    <message>
        <source>Welcome to Orvanto</source>
        <translation>Willkommen bei Orvanto</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Wähle deine Sprache und Darstellung. Du kannst sie jederzeit in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>ovui::account</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 Stunden</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 Stunden</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 Tage</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Stündlich</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Alle 3 Stunden</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Alle 6 Stunden</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Alle 12 Stunden</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>Alle 24 Stunden (täglich)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Alle 2 Tage</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Alle 3 Tage</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Automatisch (Systemzeitzone)</translation>
    </message>
    <message>
        <source>UTC -12:00</source>
        <translation>UTC -12:00</translation>
    </message>
    <message>
        <source>UTC -11:00</source>
        <translation>UTC -11:00</translation>
    </message>
    <message>
        <source>UTC -10:00</source>
        <translation>UTC -10:00</translation>
    </message>
    <message>
        <source>UTC -09:00</source>
        <translation>UTC -09:00</translation>
    </message>
    <message>
        <source>UTC -08:00</source>
        <translation>UTC -08:00</translation>
    </message>
    <message>
        <source>UTC -07:00</source>
        <translation>UTC -07:00</translation>
    </message>
    <message>
        <source>UTC -06:00</source>
        <translation>UTC -06:00</translation>
    </message>
    <message>
        <source>UTC -05:00</source>
        <translation>UTC -05:00</translation>
    </message>
    <message>
        <source>UTC -04:00</source>
        <translation>UTC -04:00</translation>
    </message>
    <message>
        <source>UTC -03:00</source>
        <translation>UTC -03:00</translation>
    </message>
    <message>
        <source>UTC -02:00</source>
        <translation>UTC -02:00</translation>
    </message>
    <message>
        <source>UTC -01:00</source>
        <translation>UTC -01:00</translation>
    </message>
    <message>
        <source>UTC +/-00:00</source>
        <translation>UTC +/-00:00</translation>
    </message>
    <message>
        <source>UTC +01:00</source>
        <translation>UTC +01:00</translation>
    </message>
    <message>
        <source>UTC +02:00</source>
        <translation>UTC +02:00</translation>
    </message>
    <message>
        <source>UTC +03:00</source>
        <translation>UTC +03:00</translation>
    </message>
    <message>
        <source>UTC +04:00</source>
        <translation>UTC +04:00</translation>
    </message>
    <message>
        <source>UTC +05:00</source>
        <translation>UTC +05:00</translation>
    </message>
    <message>
        <source>UTC +05:30</source>
        <translation>UTC +05:30</translation>
    </message>
    <message>
        <source>UTC +05:45</source>
        <translation>UTC +05:45</translation>
    </message>
    <message>
        <source>UTC +06:00</source>
        <translation>UTC +06:00</translation>
    </message>
    <message>
        <source>UTC +07:00</source>
        <translation>UTC +07:00</translation>
    </message>
    <message>
        <source>UTC +08:00</source>
        <translation>UTC +08:00</translation>
    </message>
    <message>
        <source>UTC +09:00</source>
        <translation>UTC +09:00</translation>
    </message>
    <message>
        <source>UTC +10:00</source>
        <translation>UTC +10:00</translation>
    </message>
    <message>
        <source>UTC +11:00</source>
        <translation>UTC +11:00</translation>
    </message>
    <message>
        <source>UTC +12:00</source>
        <translation>UTC +12:00</translation>
    </message>
    <message>
        <source>UTC +13:00</source>
        <translation>UTC +13:00</translation>
    </message>
    <message>
        <source>UTC +14:00</source>
        <translation>UTC +14:00</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Ungespeicherte Änderungen · zum Übernehmen speichern</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standards wiederherstellen</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Diese Felder auf ihre Standards zurücksetzen, dann zum Übernehmen speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>ovui::detail</name>
    <message>
        <source>Episode %1</source>
        <translation>Folge %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>E%1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Staffel %1</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbit/s</translation>
    </message>
</context>
<context>
    <name>ovui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation>Alle leeren</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Cast to TV</source>
        <translation>Auf TV streamen</translation>
    </message>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Suche läuft noch. Achte darauf, dass dein Fernseher und dieses Gerät im selben Netzwerk sind.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Suche nach Cast-Geräten...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Vorherige Staffel</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Nächste Staffel</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Staffeln durchsuchen</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Staffeln</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Folgen</translation>
    </message>
    <message>
        <source>B%1</source>
        <translation>E%1</translation>
    </message>
</context>
<context>
    <name>player::EqualizerPanel</name>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>No Streams Yet</source>
        <translation>Noch keine Streams</translation>
    </message>
    <message>
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %1 streams can play at once.</source>
        <translation>Klicke mit der rechten Maustaste auf einen Live-Sender und wähle „Im Multiscreen abspielen“. Bis zu %1 Streams können gleichzeitig laufen.</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multiscreen</translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Wird im Bild-im-Bild abgespielt</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Bild im Bild</translation>
    </message>
</context>
<context>
    <name>player::PlaybackBadgeRow</name>
    <message>
        <source>%1%2 ms</source>
        <translation>%1%2 ms</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 s</translation>
    </message>
</context>
<context>
    <name>player::Player</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Player schließen</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>Casten ist deaktiviert</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Aktiviere Chromecast in den Einstellungen und starte die App dann neu.</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Starte zuerst die Wiedergabe</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>Beim Casten wird das, was du gerade ansiehst, an deinen Fernseher gesendet. Öffne zuerst einen Sender oder ein Video und caste es dann. Geräte im Netzwerk werden gefunden, sobald die Wiedergabe startet.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Casten nicht verfügbar</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast ist in der Engine VLC 4.0 deaktiviert, weil dieser Build noch nicht stabil ist. Das ist eine Einschränkung von VLC, nicht der App. Wechsle in den Einstellungen zu VLC 3.0; die Unterstützung für VLC 4.0 kommt mit der stabilen Version zurück.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast ist in der Engine VLC 2.x nicht verfügbar. Wechsle in den Einstellungen zur Engine VLC 3.0, um zu casten.</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Casten an %1</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Casten fehlgeschlagen</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>Das Gerät ist nicht erreichbar. Zurück zur lokalen Wiedergabe.</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Nächste Folge %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Nächste Folge</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Folge %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>The stream ended before it could be played.</source>
        <translation>Der Stream endete, bevor er abgespielt werden konnte.</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>Die Live-Quelle hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>Stream konnte nicht abgespielt werden</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>Stream wurde nicht gestartet</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Zeitüberschreitung beim Warten auf den Stream</translation>
    </message>
</context>
<context>
    <name>player::PlayerActionMenu</name>
    <message>
        <source>0 ms</source>
        <translation>0 ms</translation>
    </message>
    <message>
        <source>%1%2 ms</source>
        <translation>%1%2 ms</translation>
    </message>
    <message>
        <source>0 s</source>
        <translation>0 s</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 s</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Spurverzögerung</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Restart stream</source>
        <translation>Stream neu starten</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Wiedergabe / Pause</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Ton aus / an</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Auf Gerät streamen</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Wiedergabegeschwindigkeit</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Stream-Info</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Folgen</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Senderliste</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Vollbild umschalten</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Tonspuren</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Keine Tonspuren</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Keine Untertitel</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Bild im Bild beenden</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Bild im Bild</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Zu Live</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>Möchtest du es noch einmal ansehen?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Erneut ansehen</translation>
    </message>
</context>
<context>
    <name>player::PlayerErrorOverlay</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Spuren</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Keine Tonspuren</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Keine Untertitel</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Spur %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>You left off at %1.</source>
        <translation>Du hast bei %1 aufgehört.</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Weiter · %1</translation>
    </message>
    <message>
        <source>Continue watching?</source>
        <translation>Weiterschauen?</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>Stream type</source>
        <translation>Stream-Typ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Video-Codec</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Audio-Codec</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Eingangsbitrate</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Demux-Bitrate</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Puffer</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Verworfene Frames</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Angezeigte Frames</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Verlorene Audiopuffer</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>Stream-Zustand</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Dekodiert</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Gelesene Daten</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Wird geöffnet</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Puffern</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Stream-Info</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>QUELL-URL</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation>Timeshift</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 Kan.</translation>
    </message>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation>%1 beschäd. · %2 Unterbr.</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>V %1 / A %2</translation>
    </message>
</context>
<context>
    <name>player::VlcControllerBase</name>
    <message>
        <source>This is not a network stream address, so it was not opened.</source>
        <translation>Dies ist keine Netzwerkstream-Adresse und wurde daher nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standards wiederherstellen</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>In Playlist speichern</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deinterlacing</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>player::VlcController</name>
    <message>
        <source>Could not load libvlc from %1</source>
        <translation>libvlc konnte nicht aus %1 geladen werden</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new hat null zurückgegeben</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new hat null zurückgegeben</translation>
    </message>
    <message>
        <source>The stream ended before it could be played.</source>
        <translation>Der Stream endete, bevor er abgespielt werden konnte.</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>VLC-Wiedergabefehler</translation>
    </message>
</context>
<context>
    <name>player::vlc4::Vlc4Controller</name>
    <message>
        <source>VLC playback error</source>
        <translation>VLC-Wiedergabefehler</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Alter Cache wird geleert</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Kategorien werden gespeichert</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Sender werden gespeichert</translation>
    </message>
</context>
<context>
    <name>ovui::Favourites</name>
    <message>
        <source>The disk is full: the favourite could not be removed.</source>
        <translation>Der Datenträger ist voll: Der Favorit konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The disk is full: the favourite could not be saved.</source>
        <translation>Der Datenträger ist voll: Der Favorit konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The favourite could not be removed.</source>
        <translation>Der Favorit konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The favourite could not be saved.</source>
        <translation>Der Favorit konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>ovui::WatchHistory</name>
    <message>
        <source>The disk is full: the watch history is not being saved.</source>
        <translation>Der Datenträger ist voll: Der Verlauf wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>The watch history could not be saved.</source>
        <translation>Der Verlauf konnte nicht gespeichert werden.</translation>
    </message>
</context>
</TS>
