<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AppWindow</name>
    <message>
        <source>Show Orvanto</source>
        <translation>Pokaż Orvanto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Przełączanie</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Aplikacja nadal działa w obszarze powiadomień</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Aby zakończyć, kliknij prawym przyciskiem ikonę w zasobniku.</translation>
    </message>
    <message>
        <source>Quit Orvanto</source>
        <translation>Zakończ Orvanto</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Czy na pewno chcesz zakończyć?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Zostań</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>Nie udało się wyczyścić pamięci podręcznej. Może być nadal używana. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Usuń pamięć podręczną</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>Usunąć lokalną pamięć podręczną tej playlisty?&lt;br&gt;Zostaną usunięte kanały, filmy, seriale i przewodnik TV (EPG), które zostaną pobrane ponownie przy następnym otwarciu. Ulubione i ustawienia zostaną zachowane.</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>Pamięć podręczna tej playlisty została wyczyszczona. Otwórz ją, aby pobrać aktualne dane z serwera.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Usuń ustawienia</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>Usunąć zapisane ustawienia tej playlisty?&lt;br&gt;Zostaną usunięte ulubione, historia oglądania, blokady rodzicielskie oraz preferencje odtwarzacza, EPG i połączenia. Zawartość w pamięci podręcznej zostanie zachowana. Ustawień EPG i strumieni nie można przywrócić z serwera.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Twoje ustawienia tej playlisty zostały usunięte.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>Nie udało się usunąć ustawień. Pamięć podręczna może być nadal używana. Spróbuj ponownie za chwilę.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Nie udało się uruchomić lokalnego odbiornika wywołania zwrotnego: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Nieprawidłowe żądanie zwrotne logowania.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>W wywołaniu zwrotnym logowania brakuje parametrów zapytania.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Logowanie anulowane</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Orvanto.</source>
        <translation>Nie wprowadzono żadnych zmian. Zamknij tę kartę i wróć do Orvanto.</translation>
    </message>
    <message>
        <source>Sign-in state mismatch.</source>
        <translation>Niezgodność stanu logowania.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>W wywołaniu zwrotnym brakuje kodu logowania.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Zalogowano</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Zalogowano pomyślnie</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Orvanto and continue.</source>
        <translation>Witaj ponownie. Możesz wrócić do Orvanto i kontynuować.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Upłynął limit czasu logowania. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Not available in offline mode.</source>
        <translation>Niedostępne w trybie offline.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>„%1” dodano do listy.</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>edytować</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>usunąć</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Usuń playlistę</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;This will remove the playlist and its local cache.</source>
        <translation>Czy na pewno chcesz usunąć &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;Playlista i jej lokalna pamięć podręczna zostaną usunięte.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Usuwanie nie powiodło się</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>Trwa konserwacja</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Usługa jest chwilowo niedostępna z powodu konserwacji. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>Nie udało się połączyć z serwerem</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Coś poszło nie tak po stronie serwera</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>Nie udało się wczytać playlist</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Zarządzaj zapisanymi źródłami i przełączaj się między nimi.</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Tryb offline. Wyświetlane są playlisty zapisane w pamięci podręcznej.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>otworzyć</translation>
    </message>
    <message>
        <source>&lt;p&gt;This playlist is password-protected.&lt;/p&gt;&lt;p&gt;Enter the password to %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ta playlista jest chroniona hasłem.&lt;/p&gt;&lt;p&gt;Wpisz hasło, aby %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Odblokuj playlistę</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>Hasło jest nieprawidłowe. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Nieprawidłowa playlista</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>W adresie URL tej playlisty brakuje nazwy użytkownika lub hasła potrzebnych do uwierzytelnienia u dostawcy.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Brak połączenia z serwerem</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.</source>
        <translation>Nie udało się zweryfikować konta tej playlisty, ponieważ serwer nie odpowiedział. Sprawdź połączenie sieciowe i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Unexpected answer</source>
        <translation>Nieoczekiwana odpowiedź</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server&apos;s answer is not a panel&apos;s (an error or sign-in page, for example). Try again later.</source>
        <translation>Nie udało się zweryfikować konta tej playlisty, ponieważ odpowiedź serwera nie pochodzi z panelu (to np. strona błędu lub logowania). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Błąd serwera</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server answered with an error (HTTP %1). Try again later.</source>
        <translation>Nie udało się zweryfikować konta tej playlisty, ponieważ serwer zwrócił błąd (HTTP %1). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>

A saved copy of this playlist is on this computer; you can open it without the server.</source>
        <translation>

Na tym komputerze jest zapisana kopia tej playlisty; możesz ją otworzyć bez serwera.</translation>
    </message>
    <message>
        <source>Open saved copy</source>
        <translation>Otwórz kopię</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Credentials rejected</source>
        <translation>Dane logowania odrzucone</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>Dostawca odrzucił nazwę użytkownika i hasło tej playlisty.

Otwórz menu edycji playlisty i sprawdź dane logowania albo skontaktuj się z dostawcą, jeśli uważasz, że powinny nadal działać.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Subskrypcja wygasła</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Twoja subskrypcja wygasła %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Odnów subskrypcję u dostawcy, a następnie wróć i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Konto zablokowane</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>Dostawca trwale zablokował to konto.

Skontaktuj się z dostawcą, aby poznać przyczynę. Nie możemy otworzyć playlisty, dopóki konto jest w tym stanie.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Konto wyłączone</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>Dostawca tymczasowo wyłączył to konto.

Zwykle problem znika, gdy dostawca ponownie je włączy. Spróbuj ponownie później lub skontaktuj się z dostawcą, jeśli problem nie ustąpi.</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Konto nieaktywne</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status%1 for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Dostawca zwrócił nieoczekiwany status%1 dla tego konta, więc nie możemy teraz otworzyć playlisty.</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Wiadomość od dostawcy: %1</translation>
    </message>
    <message>
        <source>No playlists yet.</source>
        <translation>Nie ma jeszcze playlist.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Dodaj pierwszą playlistę, aby zacząć.</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Dodaj playlistę</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Kontynuuj offline</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Nowa playlista</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Wczytywanie playlist…</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Twoje</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>playlisty</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 playlist(s) in total.</source>
        <translation>
            <numerusform>Masz łącznie %1 playlistę.</numerusform>
            <numerusform>Masz łącznie %1 playlisty.</numerusform>
            <numerusform>Masz łącznie %1 playlist.</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Połączenie zamknięte</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the connection closed before the server&apos;s answer was complete. Try again.</source>
        <translation>Nie udało się sprawdzić konta tej playlisty, ponieważ połączenie zostało zamknięte, zanim odpowiedź serwera była kompletna. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Nie udało się uruchomić lokalnego odbiornika wywołania zwrotnego: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open your browser to sign in.</source>
        <translation>Nie udało się otworzyć przeglądarki do logowania.</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Nieprawidłowe żądanie zwrotne OAuth.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>W wywołaniu zwrotnym OAuth brakuje parametrów zapytania.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Logowanie anulowane</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Orvanto.</source>
        <translation>Nie wprowadzono żadnych zmian. Zamknij tę kartę i wróć do Orvanto.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Zalogowano</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Zalogowano pomyślnie</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Orvanto and continue.</source>
        <translation>Witaj ponownie. Możesz wrócić do Orvanto i kontynuować.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Upłynął limit czasu logowania. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Wymiana tokenu nie powiodła się: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google nie zwrócił id_token.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Twoje playlisty,</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>wszędzie.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>Playlisty M3U w chmurze, dostępne z każdego twojego urządzenia. Bez eksportowania i ponownego wklejania linków.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Jedna chmura, każde urządzenie</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Zapisz raz, loguj się wszędzie. Bez ponownego wklejania i konfiguracji.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Wbudowane bezpieczeństwo</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Uwierzytelnianie dwuskładnikowe, OAuth i kontrola aktywnych urządzeń.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Szybko, czysto, prywatnie</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Bez reklam i śledzenia. Tylko twoje playlisty.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Nie masz konta?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Zarejestruj się</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Zaloguj się przez Google</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Zaloguj się przez Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>lub kontynuuj przez e-mail</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>ty@example.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Twoje hasło</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Pokaż / ukryj hasło</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Nie pamiętasz hasła?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Przejdź do strony głównej</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Logowanie…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Dokończ logowanie w przeglądarce.</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>Adres e-mail jest wymagany.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Wymagany jest prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Hasło jest wymagane.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>Hasło musi mieć co najmniej 6 znaków.</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Problem z połączeniem</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Problem z serwerem</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>Adres e-mail niezweryfikowany</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Logowanie przez Apple nie powiodło się</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Logowanie przez Google nie powiodło się</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Logowanie nie powiodło się</translation>
    </message>
</context>
<context>
    <name>PlayerActionMenu</name>
    <message>
        <source>Normal</source>
        <translation>Normalna</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Mgła</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Szałwia</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Irys</translation>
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
        <translation>Świt</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox Light</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Śnieg</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Północ</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Fiord</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Mokka</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Otchłań</translation>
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
        <translation>Wymagana krytyczna aktualizacja</translation>
    </message>
    <message>
        <source>Orvanto needs to install a critical update before you can continue.</source>
        <translation>Zanim przejdziesz dalej, Orvanto musi zainstalować krytyczną aktualizację.</translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>The connection closed before the panel&apos;s answer was complete. Try again.</source>
        <translation>Połączenie zostało zamknięte, zanim panel przesłał pełną odpowiedź. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The panel answered with an error (HTTP %1). Try again later.</source>
        <translation>Panel zwrócił błąd (HTTP %1). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The panel stopped answering or could not be reached. Check your connection or try again.</source>
        <translation>Panel przestał odpowiadać lub jest nieosiągalny. Sprawdź połączenie lub spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The panel sent something other than its answer (an error or sign-in page, for example). Try again later.</source>
        <translation>Panel przesłał coś innego niż odpowiedź (np. stronę błędu lub logowania). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The panel&apos;s answer was not the list that was asked for. Try again later.</source>
        <translation>Odpowiedź panelu nie zawierała żądanej listy. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The panel&apos;s answer was cut off before its end. Try again.</source>
        <translation>Odpowiedź panelu urwała się przed końcem. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Ta playlista nie ma publicznego identyfikatora z serwera. Odśwież listę playlist i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>Nie udało się otworzyć lokalnej pamięci podręcznej tej playlisty.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Ta playlista nie ma jeszcze zawartości offline.
Połącz się raz, aby ją pobrać; potem będzie dostępna offline.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>Ten adres URL playlisty jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The playlist URL does not contain Xtream credentials.
Username and password query parameters are required.</source>
        <translation>Adres URL playlisty nie zawiera danych logowania Xtream.
Wymagane są parametry zapytania username i password.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Łączenie z serwerem…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>Serwer odrzucił dane logowania tej playlisty.</translation>
    </message>
    <message>
        <source>%1  ·  %2 received</source>
        <translation>%1  ·  odebrano %2</translation>
    </message>
    <message>
        <source>The panel refused this playlist&apos;s account while syncing. The saved catalogue is kept.</source>
        <translation>Panel odrzucił konto tej playlisty podczas synchronizacji. Zapisany katalog został zachowany.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>Nie udało się zapisać kategorii sekcji „%1” w pamięci podręcznej.</translation>
    </message>
    <message>
        <source>0 / %1  ·  0%</source>
        <translation>0 / %1  ·  0%</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Wczytywanie TV na żywo</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV na żywo</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Wczytywanie kanałów</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>Nie udało się zapisać kanałów TV na żywo w pamięci podręcznej. Plik pamięci podręcznej może być zablokowany.</translation>
    </message>
    <message>
        <source>The panel sent no channels; the saved ones are kept.</source>
        <translation>Panel nie przesłał żadnych kanałów; zapisane zostały zachowane.</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Wczytywanie filmów</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Wczytywanie filmów</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>Nie udało się zapisać filmów w pamięci podręcznej. Plik pamięci podręcznej może być zablokowany.</translation>
    </message>
    <message>
        <source>The panel sent no movies; the saved ones are kept.</source>
        <translation>Panel nie przesłał żadnych filmów; zapisane zostały zachowane.</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Wczytywanie seriali</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Wczytywanie seriali</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>Nie udało się zapisać seriali w pamięci podręcznej. Plik pamięci podręcznej może być zablokowany.</translation>
    </message>
    <message>
        <source>The panel sent no series; the saved ones are kept.</source>
        <translation>Panel nie przesłał żadnych seriali; zapisane zostały zachowane.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Kończenie</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Zapisywanie w lokalnej pamięci podręcznej</translation>
    </message>
    <message>
        <source>The server didn&apos;t respond within 30 seconds. Check your connection or try again.</source>
        <translation>Serwer nie odpowiedział w ciągu 30 sekund. Sprawdź połączenie lub spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Pobieranie playlisty</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3%</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 and was not imported.</source>
        <translation>Playlista jest większa niż %1 i nie została zaimportowana.</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>Serwer zwrócił pustą playlistę.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Analizowanie playlisty</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>Analizowanie %1  ·  0.0 s</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Ten adres URL nie wygląda na prawidłową playlistę M3U.</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>Playlista została pobrana, ale nie zawiera żadnych pozycji.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>Nie udało się zaimportować playlisty. Plik pamięci podręcznej może być zablokowany lub dysk może być pełny.</translation>
    </message>
    <message numerus="yes">
        <source>Saving %1 category(ies)</source>
        <translation>
            <numerusform>Zapisywanie kategorii: %1</numerusform>
            <numerusform>Zapisywanie kategorii: %1</numerusform>
            <numerusform>Zapisywanie kategorii: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full, so the catalogue could not be saved. Free some space and try again.</source>
        <translation>Dysk jest pełny, więc nie udało się zapisać katalogu. Zwolnij trochę miejsca i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>Nie udało się utworzyć pliku pobierania (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>Pobrany plik jest niekompletny (%1 z %2 bajtów).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>Nie udało się zapisać pobranego pliku na dysku (%1).</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>Pobieranie nie powiodło się (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>Serwer pobierania odpowiedział kodem HTTP %1.</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>Pobrany plik nie przeszedł kontroli integralności.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>Nie udało się zapisać instalatora (%1).</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>The program guide could not be read: %1</source>
        <translation>Nie udało się odczytać przewodnika TV: %1</translation>
    </message>
    <message>
        <source>Could not open local cache.</source>
        <translation>Nie udało się otworzyć lokalnej pamięci podręcznej.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>Nieprawidłowy adres URL EPG.</translation>
    </message>
    <message>
        <source>Could not store the downloaded guide.</source>
        <translation>Nie udało się zapisać pobranego przewodnika TV.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>Nie udało się zaktualizować lokalnej pamięci podręcznej.</translation>
    </message>
    <message>
        <source>The program guide is larger than %1.</source>
        <translation>Przewodnik TV jest większy niż %1.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>Nie udało się przetworzyć przewodnika TV.</translation>
    </message>
    <message>
        <source>Empty EPG response.</source>
        <translation>Pusta odpowiedź EPG.</translation>
    </message>
    <message>
        <source>The provider&apos;s guide is broken (%1) and was not used; the stored guide is kept.</source>
        <translation>Przewodnik TV dostawcy jest uszkodzony (%1) i nie został użyty; zapisany przewodnik zostaje zachowany.</translation>
    </message>
    <message numerus="yes">
        <source>The provider&apos;s guide is broken (%1); only the %n programme(s) before it are stored.</source>
        <translation>
            <numerusform>Przewodnik TV dostawcy jest uszkodzony (%1); zapisano tylko %n wcześniejszy program.</numerusform>
            <numerusform>Przewodnik TV dostawcy jest uszkodzony (%1); zapisano tylko %n wcześniejsze programy.</numerusform>
            <numerusform>Przewodnik TV dostawcy jest uszkodzony (%1); zapisano tylko %n wcześniejszych programów.</numerusform>
        </translation>
    </message>
    <message>
        <source>The provider&apos;s guide lists no programmes; the stored guide is kept.</source>
        <translation>Przewodnik TV dostawcy nie zawiera żadnych programów; zapisany przewodnik zostaje zachowany.</translation>
    </message>
    <message>
        <source>The provider&apos;s guide lists no programmes.</source>
        <translation>Przewodnik TV dostawcy nie zawiera żadnych programów.</translation>
    </message>
    <message>
        <source>The disk is full: %1 free, about %2 needed to store the program guide. The stored guide is kept.</source>
        <translation>Dysk jest pełny: wolne %1, do zapisania przewodnika TV potrzeba około %2. Zapisany przewodnik zostaje zachowany.</translation>
    </message>
    <message>
        <source>The program guide is larger than %1 once unpacked.</source>
        <translation>Po rozpakowaniu przewodnik TV jest większy niż %1.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Network request failed.</source>
        <translation>Żądanie sieciowe nie powiodło się.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Wystąpił nieznany błąd sieci.</translation>
    </message>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Nieprawidłowy format żądania (HTTP 400). Serwer nie zrozumiał żądania.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Uwierzytelnianie nie powiodło się (HTTP 401). Sprawdź nazwę użytkownika i hasło.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Wymagana płatność (HTTP 402). Twoja subskrypcja może być nieaktywna.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Odmowa dostępu (HTTP 403). Twoje konto mogło wygasnąć lub twój adres IP może być zablokowany.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>Nie znaleziono adresu URL playlisty na serwerze (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>Serwer nie zezwala na tę metodę (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>Serwer nie może zwrócić playlisty w użytecznym formacie (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Wymagane uwierzytelnienie na serwerze proxy (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Upłynął limit czasu oczekiwania serwera na żądanie (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>Żądanie jest sprzeczne ze stanem serwera (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>Playlista została trwale usunięta z serwera (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>Serwer wymaga podania długości treści (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Warunek wstępny nie został spełniony (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>Żądanie jest zbyt duże (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>Adres URL żądania jest zbyt długi (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Nieobsługiwany typ treści (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>Nie można zrealizować żądanego zakresu (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>Serwer nie mógł spełnić oczekiwań żądania (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>Żądanie zostało wysłane do niewłaściwego serwera (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>Serwer zrozumiał żądanie, ale nie może go przetworzyć (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>Zasób jest zablokowany (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>Serwer nie przetworzy przedwczesnego żądania (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>Serwer wymaga nowszego protokołu (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>Serwer wymaga warunku wstępnego (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Zbyt wiele żądań. Odczekaj chwilę i spróbuj ponownie (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>Nagłówki żądania są zbyt duże (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>Treść jest niedostępna z przyczyn prawnych (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>Serwer uległ awarii podczas przetwarzania żądania (HTTP 500). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>Serwer nie obsługuje tej operacji (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Błędna brama. Serwer otrzymał błędną odpowiedź od serwera nadrzędnego (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>Serwer jest tymczasowo niedostępny (HTTP 503). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Upłynął limit czasu bramy (HTTP 504). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>Serwer nie obsługuje tej wersji HTTP (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>Na serwerze wystąpiła pętla negocjacji wariantów (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>Na serwerze zabrakło miejsca (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>Serwer wykrył pętlę żądań (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>Serwer wymaga dodatkowych rozszerzeń żądania (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Wymagane uwierzytelnienie sieciowe (HTTP 511).</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>Serwer zwrócił nieoczekiwaną odpowiedź.</translation>
    </message>
    <message>
        <source>The server refused the connection. It may be down or blocking your IP.</source>
        <translation>Serwer odmówił połączenia. Może nie działać lub blokować twój adres IP.</translation>
    </message>
    <message>
        <source>The server closed the connection before the response was complete.</source>
        <translation>Serwer zamknął połączenie przed zakończeniem odpowiedzi.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the server. The URL may be wrong or you may be offline.</source>
        <translation>Nie znaleziono serwera. Adres URL może być błędny lub jesteś offline.</translation>
    </message>
    <message>
        <source>Download timed out. The server didn&apos;t respond within 30 seconds.</source>
        <translation>Upłynął limit czasu pobierania. Serwer nie odpowiedział w ciągu 30 sekund.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Nie udało się nawiązać bezpiecznego połączenia (HTTPS). Certyfikat może być nieprawidłowy lub wygasły.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Połączenie sieciowe zawodzi.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>Żądania sieciowe w tle są niedozwolone.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>Serwer wykonał zbyt wiele przekierowań.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>Serwer przekierował z HTTPS na HTTP, co jest niedozwolone.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Błąd serwera proxy. Sprawdź ustawienia proxy.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>Żądana operacja jest niedozwolona dla tej treści.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>Serwer poprosił o ponowne wysłanie żądania, czego nie można bezpiecznie zrobić.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Błąd protokołu. Odpowiedź serwera jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>Unexpected HTTP response: %1</source>
        <translation>Nieoczekiwana odpowiedź HTTP: %1</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>Serwer odrzucił żądanie (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Błąd serwera (HTTP %1). Spróbuj ponownie później.</translation>
    </message>
    <message numerus="yes">
        <source>Download timed out. The server didn&apos;t respond within %1 second(s).</source>
        <translation>
            <numerusform>Przekroczono czas pobierania. Serwer nie odpowiedział w ciągu %1 sekundy.</numerusform>
            <numerusform>Przekroczono czas pobierania. Serwer nie odpowiedział w ciągu %1 sekund.</numerusform>
            <numerusform>Przekroczono czas pobierania. Serwer nie odpowiedział w ciągu %1 sekund.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>Nie udało się połączyć z serwerem testu prędkości.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>Połączenie testu prędkości zostało przerwane.</translation>
    </message>
</context>
<context>
    <name>ovui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Playlista</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Odtwarzacz</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Połączenia</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Dostosuj</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Proszę czekać...</translation>
    </message>
</context>
<context>
    <name>ovui::AppChromeBar</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Your playlist is updating</source>
        <translation>Playlista jest aktualizowana</translation>
    </message>
</context>
<context>
    <name>ovui::CategoryBrowserView</name>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Wszystkie filmy</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Wszystkie seriale</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Wszystkie kanały</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Szukaj w kategorii</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Zablokuj kategorię</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Odblokuj kategorię</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Ukryj kategorię</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Remove protection in Settings, under Parental control.</source>
        <translation>Nie można odczytać hasła rodzicielskiego na tym urządzeniu. Usuń ochronę w Ustawieniach, w sekcji Kontrola rodzicielska.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Wymagane hasło rodzicielskie</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Przed zablokowaniem kategorii ustaw hasło rodzicielskie w Ustawieniach, w sekcji Kontrola rodzicielska.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 category(ies)</source>
        <translation>
            <numerusform>Szukaj w kategoriach (%1)</numerusform>
            <numerusform>Szukaj w kategoriach (%1)</numerusform>
            <numerusform>Szukaj w kategoriach (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Wybierz kolor</translation>
    </message>
</context>
<context>
    <name>ovui::ConnectionsPanel</name>
    <message>
        <source>Playlist API</source>
        <translation>API playlisty</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Wysyłany, gdy aplikacja łączy się z dostawcą, w tym przy pobieraniu playlisty i wywołaniach API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>Nagłówek HTTP User-Agent wysyłany przy pobieraniu playlisty i wywołaniach API (adresy URL na żywo, uwierzytelnianie, katalog). Niektórzy dostawcy blokują nieznane agenty; pozostaw puste, aby użyć domyślnej wartości aplikacji.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Przerwij żądanie playlisty lub API, jeśli dane nie nadejdą na czas.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Jak długo czekać na pierwszy bajt z żądania playlisty lub API, zanim zostanie uznane za nieudane. Zwiększ w wolnych sieciach; zero oznacza wbudowaną wartość domyślną.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Wysyłany przy pobieraniu przewodnika TV dla tej playlisty.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent dla pobierania przewodnika TV. Tylko niektóre zewnętrzne serwery XMLTV sprawdzają ten nagłówek.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Przerwij pobieranie przewodnika, jeśli utknie bez danych.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>Ten sam limit dla pobierania przewodnika, który może być duży i wolny u obciążonych dostawców.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Wysyłany przy pobieraniu logo kanałów i plakatów.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent dla żądań plakatów i logo kanałów. Przydatny, gdy CDN odrzuca domyślnego agenta.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Przerwij pobieranie grafiki, jeśli utknie bez danych.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>Ten sam limit dla pobierania grafik. Niższe wartości szybciej kończą się błędem przy martwych linkach.</translation>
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
        <translation>Zgodność</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Punkt końcowy, z którym łączy się odtwarzacz podczas strumieniowania. Wpisany host i host zgłaszany przez API mogą się różnić; wtedy oba są prawidłowe.</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Niektórzy dostawcy udostępniają dla strumieni inny host niż serwer API, do którego się logujesz. Wybierz punkt końcowy, który faktycznie u ciebie działa. Zmiana hosta dotyczy tylko strumieni na żywo, nie synchronizacji katalogu.</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS i HLS używają standardowej ścieżki /live/ z odpowiednim rozszerzeniem. Tryb Zgodność pomija /live/ i rozszerzenie, co pomaga, gdy dostawca internetu blokuje ścieżkę /live/.</translation>
    </message>
    <message>
        <source>Stream host</source>
        <translation>Host strumienia</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Format strumienia</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Strumienie na żywo</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>User-Agent</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Limity czasu połączenia</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Pozostaw puste, aby użyć wartości domyślnej.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>Domyślnie · %1 s</translation>
    </message>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>z adresu URL playlisty (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>z adresu URL playlisty</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>z serwera</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>z serwera (HTTPS)</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(brak dostępnego punktu końcowego)</translation>
    </message>
</context>
<context>
    <name>ovui::CustomizePanel</name>
    <message>
        <source>Search</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Okna dialogowe</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Historia oglądania</translation>
    </message>
    <message>
        <source>Search result limit</source>
        <translation>Limit wyników wyszukiwania</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Ile dopasowań pokazuje każda kategoria podczas wyszukiwania.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Ogranicza liczbę wyników w każdej kategorii (Na żywo, Filmy, Seriale) podczas wyszukiwania. Wyższe wartości lub Bez limitu mogą spowolnić wyszukiwanie w bardzo dużych playlistach. Zmiana zadziała przy następnym wyszukiwaniu.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Potwierdzaj zamknięcie odtwarzacza</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Pytaj przed zatrzymaniem oglądanego strumienia.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Gdy włączone, zamknięcie filmu lub serialu w trakcie odtwarzania wymaga najpierw potwierdzenia. Wyłącz, aby zamykać od razu.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Automatycznie odtwarzaj następny odcinek</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Przechodź automatycznie do następnego odcinka, gdy bieżący się kończy.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Gdy włączone, następny odcinek startuje sam tuż przed końcem bieżącego. Dotyczy seriali, nie filmów ani kanałów na żywo.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Przełącz przed końcem</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>Ile sekund przed końcem włącza się następny odcinek.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>Następny odcinek włącza się tyle sekund przed końcem bieżącego, więc nie ma między nimi przerwy.</translation>
    </message>
    <message>
        <source>Minimum watch time</source>
        <translation>Minimalny czas oglądania</translation>
    </message>
    <message>
        <source>How long you must watch before it is added to your history.</source>
        <translation>Jak długo trzeba oglądać, zanim pozycja trafi do historii.</translation>
    </message>
    <message>
        <source>Anything you watch for less than this many seconds is not saved to your history. Applies to live channels, movies, and episodes.</source>
        <translation>Wszystko, co oglądasz krócej niż tyle sekund, nie jest zapisywane w historii. Dotyczy kanałów na żywo, filmów i odcinków.</translation>
    </message>
    <message>
        <source>Entries to keep</source>
        <translation>Liczba wpisów</translation>
    </message>
    <message>
        <source>How many recent entries each category keeps.</source>
        <translation>Ile ostatnich wpisów przechowuje każda kategoria.</translation>
    </message>
    <message>
        <source>Live, Movies, and Episodes each keep up to this many recent entries. Older entries drop off as you watch more.</source>
        <translation>Na żywo, Filmy i Odcinki przechowują maksymalnie tyle ostatnich wpisów. Starsze wpisy znikają w miarę oglądania.</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 wyników</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 wpisów</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Bez limitu</translation>
    </message>
</context>
<context>
    <name>ovui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>Obsada: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Reżyseria: %1</translation>
    </message>
</context>
<context>
    <name>ovui::DetailPage</name>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Pobieranie informacji</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Zwiastun</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Podgląd scen</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Nie można teraz wczytać szczegółów filmu.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Brak połączenia.</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Zamknij odtwarzacz</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Spowoduje to zatrzymanie oglądanego strumienia. Czy na pewno?</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Oglądaj dalej</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>Zapomnieć miejsca wznowienia dla wszystkich odcinków „%1”? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>Zapomnieć miejsce wznowienia dla „%1”? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Historia oglądania wyczyszczona.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>Nie udało się wyczyścić historii oglądania.</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Wyłącznik czasowy · stop za %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Odtwarzanie zatrzymane</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Strumień został zatrzymany przez wyłącznik czasowy.</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Nie udało się utworzyć adresu URL dla „%1”.</translation>
    </message>
    <message>
        <source>%1 · S%2 E%3</source>
        <translation>%1 · S%2 E%3</translation>
    </message>
    <message>
        <source>The disk is full: the watch position is not being saved.</source>
        <translation>Dysk jest pełny: pozycja odtwarzania nie jest zapisywana.</translation>
    </message>
    <message>
        <source>The watch position could not be saved.</source>
        <translation>Nie udało się zapisać pozycji odtwarzania.</translation>
    </message>
</context>
<context>
    <name>ovui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 min/odc.</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>Obsada: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Reżyseria: %1</translation>
    </message>
</context>
<context>
    <name>ovui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Odcinki · %1</translation>
    </message>
</context>
<context>
    <name>ovui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ovui::EpgGuideDrawer</name>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>Ten kanał nie ma identyfikatora EPG, więc dane o programach są niedostępne.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>Przewodnik TV nie jest jeszcze dostępny. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>Brak programów na ten dzień.</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>PRZEWODNIK TV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dziś</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Jutro</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Wczoraj</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>ddd, d MMM</translation>
    </message>
</context>
<context>
    <name>ovui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <translation>Następnie</translation>
    </message>
</context>
<context>
    <name>ovui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Ręczne odświeżanie</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Wymuś ponowne pobranie teraz.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Wymusza ponowne pobranie przewodnika TV dla tej playlisty, nawet jeśli pamięć podręczna jeszcze nie wygasła.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>Pobieraj EPG</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Pobieraj dane przewodnika TV dla tej playlisty.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Główny przełącznik dla tej playlisty. Gdy jest wyłączony, aplikacja przestaje pobierać nowe dane przewodnika, ale zachowuje to, co już jest w pamięci podręcznej.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>Źródło EPG</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>Skąd pochodzi przewodnik TV tej playlisty.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>EPG dostawcy używa przewodnika udostępnianego przez twojego dostawcę. Adres URL XMLTV pobiera dane przewodnika z osobnego wskazanego pliku. Zmiana źródła usuwa nieaktualną pamięć podręczną przy następnym odświeżeniu.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Używany, gdy źródłem jest adres URL XMLTV.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Interwał odświeżania</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Jak często to urządzenie ponownie pobiera przewodnik.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Minimalny czas, po którym to urządzenie automatycznie pobiera przewodnik ponownie w tle. Ręczne odświeżenie zawsze może pobrać go wcześniej.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Przesunięcie czasu</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Przesuń czas każdego programu o tyle godzin.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Przesuwa godzinę rozpoczęcia i zakończenia każdego programu o wybraną wartość. Użyj, gdy godziny w przewodniku są stale wcześniejsze lub późniejsze niż faktyczna emisja.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Bieżący program na kartach kanałów</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Bieżący program pod każdym tytułem.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Wyświetla nazwę bieżącego programu i cienki pasek postępu pod nazwą każdego kanału na żywo.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>Wyświetlanie czasu EPG</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Strefa czasowa dla godzin programów.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>Tryb Auto używa strefy czasowej systemu. Zmieniaj tylko wtedy, gdy dostawca publikuje godziny w stałej strefie czasowej innej niż twoja.</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Ostatnia aktualizacja</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Następna aktualizacja</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>W pamięci podręcznej</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Odśwież teraz</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>Własny adres URL XMLTV</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <translation>%1%2 h</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Przewodnik TV</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>EPG dostawcy</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>Adres URL XMLTV</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Anulowano</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <translation>%1 kan.  /  %2 progr.</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Aktualizowanie…</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message>
        <source>Failed · %1</source>
        <translation>Niepowodzenie · %1</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Jeszcze nie pobrano</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <translation>Zaplanowano na teraz · %1</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Synchronizacja pamięci podręcznej wyłączona</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>Oczekiwanie na źródło EPG</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Pobieranie danych przewodnika…</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Zapisywanie w lokalnej pamięci podręcznej…</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1 min</source>
        <translation>Ostatnia synchronizacja nieudana · ponowienie za %1 min</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Ostatnia synchronizacja nieudana · ponowienie za %1 s</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Pamięć podręczna aktualna</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Pobieranie…</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>Adres URL EPG dostawcy</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Obsługiwane formaty: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Tylko do odczytu, podany przez twojego dostawcę.</translation>
    </message>
    <message>
        <source>https://guide.example.com/epg.xml.gz</source>
        <translation>https://guide.example.com/epg.xml.gz</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Pobieranie…  ·  %1 MB</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Pobieranie… %1%  ·  %2 / %3 MB</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Zapisywanie programów…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Zapisywanie… %1%  ·  %2 / %3 programów</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Zegar urządzenia: %1  (%2)</translation>
    </message>
</context>
<context>
    <name>ovui::FavoriteButton</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
    <message>
        <source> Saved</source>
        <translation> W ulubionych</translation>
    </message>
    <message>
        <source> Favorite</source>
        <translation> Do ulubionych</translation>
    </message>
</context>
<context>
    <name>ovui::FavoritesView</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Na razie nic tu nie ma</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Wyczyścić %1?</translation>
    </message>
    <message>
        <source>This will remove all your saved %1 favorites. This cannot be undone.</source>
        <translation>Wszystkie twoje %1 zostaną usunięte z ulubionych. Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>kanały na żywo</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>kanały</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>filmy</translation>
    </message>
    <message>
        <source>series</source>
        <translation>seriale</translation>
    </message>
    <message>
        <source>Search your favorites</source>
        <translation>Szukaj w ulubionych</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Brak ulubionych</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Dotknij serca przy kanale, filmie lub serialu, aby go tu zapisać.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NA ŻYWO</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>KANAŁY</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMY</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIALE</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message numerus="yes">
        <source>%1 favorite(s)</source>
        <translation>
            <numerusform>Ulubione: %1</numerusform>
            <numerusform>Ulubione: %1</numerusform>
            <numerusform>Ulubione: %1</numerusform>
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
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Subskrypcja wygasa</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Konto próbne</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Maks. połączeń</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>Dozwolone formaty</translation>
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
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Czas serwera</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Wiadomość od dostawcy</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>Playlista M3U</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ukryj hasło</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Pokaż hasło</translation>
    </message>
</context>
<context>
    <name>ovui::GridPane</name>
    <message>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Z-A</translation>
    </message>
    <message>
        <source>Rating: high</source>
        <translation>Ocena: najwyższa</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Ocena: najniższa</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Ostatnio dodane</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Najdawniej dodane</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>filmów</translation>
    </message>
    <message>
        <source>series</source>
        <translation>seriali</translation>
    </message>
    <message>
        <source>Search in %1</source>
        <translation>Szukaj wśród %1</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Pierwsze %1 z wielu</translation>
    </message>
    <message>
        <source>No movies</source>
        <translation>Brak filmów</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>Brak seriali</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>Ta playlista nie zawiera filmów.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>Ta playlista nie zawiera seriali.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 movie(s)</source>
        <translation>
            <numerusform>Szukaj wśród filmów (%1)</numerusform>
            <numerusform>Szukaj wśród filmów (%1)</numerusform>
            <numerusform>Szukaj wśród filmów (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 series</source>
        <translation>
            <numerusform>Szukaj wśród seriali (%1)</numerusform>
            <numerusform>Szukaj wśród seriali (%1)</numerusform>
            <numerusform>Szukaj wśród seriali (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Przewiń w lewo</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Przewiń w prawo</translation>
    </message>
</context>
<context>
    <name>ovui::HiddenCategoriesPanel</name>
    <message>
        <source>No categories</source>
        <translation>Brak kategorii</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>Ta playlista nie ma jeszcze kategorii Na żywo, Filmy ani Seriale do zarządzania.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NA ŻYWO</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>KATEGORIE</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMY</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIALE</translation>
    </message>
    <message>
        <source>%1/%2 categories</source>
        <translation>Kategorie: %1/%2</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Pokaż wszystkie</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Ukryj wszystkie</translation>
    </message>
</context>
<context>
    <name>ovui::HistoryView</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Na razie nic tu nie ma</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>Clear %1 history?</source>
        <translation>Wyczyścić historię %1?</translation>
    </message>
    <message>
        <source>This will remove your watch history for %1. This cannot be undone.</source>
        <translation>Spowoduje to usunięcie historii oglądania %1. Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>kanałów na żywo</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>kanałów</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>filmów</translation>
    </message>
    <message>
        <source>episodes</source>
        <translation>odcinków</translation>
    </message>
    <message>
        <source>Search your history</source>
        <translation>Szukaj w historii</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Historia jest pusta</translation>
    </message>
    <message>
        <source>Channels, movies, and episodes you watch will show up here.</source>
        <translation>Tutaj pojawią się oglądane kanały, filmy i odcinki.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NA ŻYWO</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>KANAŁY</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMY</translation>
    </message>
    <message>
        <source>EPISODES</source>
        <translation>ODCINKI</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s)</source>
        <translation>
            <numerusform>%1 pozycja</numerusform>
            <numerusform>%1 pozycje</numerusform>
            <numerusform>%1 pozycji</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Dodaj parametr</translation>
    </message>
    <message>
        <source>key</source>
        <translation>klucz</translation>
    </message>
    <message>
        <source>value</source>
        <translation>wartość</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Usuń parametr</translation>
    </message>
</context>
<context>
    <name>ovui::LegacyImportDialog</name>
    <message>
        <source>Import from Fernhollow</source>
        <translation>Import z Fernhollow</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Znaleźliśmy te konta z twojej poprzedniej aplikacji. Wybierz, które dodać do biblioteki.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Dodawanie...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>ovui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Bezpośrednie źródło (link zewnętrzny)</translation>
    </message>
</context>
<context>
    <name>ovui::LiveChannelOverlay</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Poprzednia kategoria</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Następna kategoria</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Przeglądaj kategorie</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
</context>
<context>
    <name>ovui::LivePane</name>
    <message>
        <source>Restart</source>
        <translation>Uruchom od nowa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Odtwórz w Multiekranie</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Przewodnik TV</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Sortuj A-Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Sortuj Z-A</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Wyłącznik czasowy · stop za %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Strumień zatrzymany</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Strumień został zatrzymany przez wyłącznik czasowy.</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Wybierz kanał</translation>
    </message>
    <message>
        <source>Search live channels</source>
        <translation>Szukaj kanałów na żywo</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>Brak kanałów na żywo</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>Ta playlista nie zawiera kanałów na żywo.</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Archiwum</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 live channel(s)</source>
        <translation>
            <numerusform>Szukaj wśród kanałów na żywo (%1)</numerusform>
            <numerusform>Szukaj wśród kanałów na żywo (%1)</numerusform>
            <numerusform>Szukaj wśród kanałów na żywo (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Debugowanie</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Szczegółowe</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Dziennik aplikacji</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Szukaj w dzienniku</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopiuj wszystko</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n nowy wpis</numerusform>
            <numerusform>%n nowe wpisy</numerusform>
            <numerusform>%n nowych wpisów</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Skopiowano do schowka</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Zapisz dziennik</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>Pliki dziennika (*.log);;Pliki tekstowe (*.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The logs could not be saved</source>
        <translation>Nie udało się zapisać dziennika</translation>
    </message>
</context>
<context>
    <name>ovui::M3uGeneratorDialog</name>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Generuj adres URL playlisty</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Generuj adres URL playlisty</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>Adres URL serwera</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter the server URL.</source>
        <translation>Wpisz adres URL serwera.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Wpisz nazwę użytkownika.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Wpisz hasło.</translation>
    </message>
</context>
<context>
    <name>ovui::MessageDialog</name>
    <message>
        <source>Success</source>
        <translation>Sukces</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
</context>
<context>
    <name>ovui::ParentalGate</name>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Wpisz hasło rodzicielskie, aby wyświetlić tę kategorię.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Wpisz hasło rodzicielskie, aby wyświetlić „%1”.</translation>
    </message>
    <message>
        <source>Locked category</source>
        <translation>Zablokowana kategoria</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Hasło rodzicielskie</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
</context>
<context>
    <name>ovui::PlaceholderLayer</name>
    <message>
        <source>Not available in this version.</source>
        <translation>Niedostępne w tej wersji.</translation>
    </message>
</context>
<context>
    <name>ovui::PlayerSettingsPanel</name>
    <message>
        <source>Smaller</source>
        <translation>Mniejszy</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Większy</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Cienki</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Gruby</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lekkie</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średnie</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Mocne</translation>
    </message>
    <message>
        <source>Use custom styling</source>
        <translation>Własny styl</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>Zastąp domyślne ustawienia VLC czcionką, rozmiarem, kolorem, konturem i tłem.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Gdy wyłączone, używany jest wbudowany styl napisów VLC. Włącz tylko wtedy, gdy chcesz dostosować napisy tekstowe (SRT, ASS itp.). Zapisany styl zostanie zastosowany przy następnym uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Krój pisma używany w napisach tekstowych.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Względny rozmiar napisów na obrazie.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Kolor pierwszoplanowy tekstu napisów.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Kontur tekstu</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Obramowanie liter poprawiające czytelność w jasnych scenach.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Kolor konturu</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Kolor obramowania liter.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Półprzezroczysty prostokąt za wierszem napisów.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Kolor wypełnienia, gdy tło jest włączone.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Opcje strumienia</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Opcje libvlc stosowane do każdego strumienia otwieranego z tej playlisty, jedna para :key=value w wierszu (dla flagi pozostaw wartość pustą). Działają przy następnym otwarciu strumienia, bez ponownego uruchamiania.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Zaawansowane opcje multimediów libVLC przekazywane do każdego strumienia otwieranego z tej playlisty. Wpisz jedną parę :key=value w wierszu lub nazwę flagi bez wartości. Błędne wartości mogą zakłócić odtwarzanie; w razie wątpliwości przywróć ustawienia domyślne.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Automatycznie wznawiaj transmisje na żywo</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Gdy transmisja na żywo zostanie przerwana, spróbuj automatycznie otworzyć ją ponownie, zanim pojawi się błąd.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Gdy dostawca zerwie transmisję na żywo, odtwarzacz kilka razy ponownie otwiera ten sam kanał zamiast zamrażać obraz. Jeśli każda próba się nie powiedzie, pojawi się błąd, więc nie musisz czekać.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Próby ponownego połączenia</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Ile razy ponawiać, zanim nastąpi rezygnacja.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Odstęp między próbami</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Jak długo czekać przed każdą kolejną próbą.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Własny wygląd napisów</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Parametry odtwarzania</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Wznawianie transmisji na żywo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n próba</numerusform>
            <numerusform>%n próby</numerusform>
            <numerusform>%n prób</numerusform>
        </translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Domyślny systemowy</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Wymagane ponowne uruchomienie</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Styl napisów został zmieniony. Aby zaczął działać podczas odtwarzania, aplikacja musi zostać uruchomiona ponownie. Uruchomić ponownie teraz?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Zamknij i ponownie otwórz aplikację ręcznie.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Ustawienia wznawiania transmisji na żywo zostały zapisane.</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistCard</name>
    <message>
        <source>More options</source>
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <source>Password-protected</source>
        <translation>Chroniona hasłem</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Usuwanie</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>Otwierana przez API dostawcy</translation>
    </message>
    <message>
        <source>M3U</source>
        <translation>M3U</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>Otwierana jako zwykła playlista M3U</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Dodaj notatki</translation>
    </message>
    <message>
        <source>Never synced</source>
        <translation>Nigdy nie synchronizowano</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Zsynchronizowano przed chwilą</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Zsynchronizowano %1 min temu</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Zsynchronizowano %1 godz. temu</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Zsynchronizowano %1 dn. temu</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Zsynchronizowano %1</translation>
    </message>
    <message>
        <source>MMM d, yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Przewiń w lewo</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Przewiń w prawo</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistDetailPage</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Coś poszło nie tak</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>Wróć do playlist</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Pokaż dziennik</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Playlista zaktualizowana</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Updating your &amp;ldquo;%1&amp;rdquo; playlist…</source>
        <translation>Aktualizowanie playlisty &amp;bdquo;%1&amp;rdquo;…</translation>
    </message>
    <message>
        <source>Parsing %1  ·  %2s</source>
        <translation>Analizowanie %1  ·  %2 s</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Łączenie z serwerem</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Playlista zaktualizowana w tle</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>Playlista jest już aktualna</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Nie udało się utworzyć adresu URL dla „%1”.</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>Odtwarzanie „%1” w trybie Multiekran (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>„%1” jest już odtwarzany w trybie Multiekran.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>, and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV na żywo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%1 total).</source>
        <translation>Zbyt wiele zmian, by wymienić je osobno (łącznie %1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 entries without an address were skipped.</source>
        <translation>
            <numerusform>Pominięto %1 pozycję bez adresu.</numerusform>
            <numerusform>Pominięto %1 pozycje bez adresu.</numerusform>
            <numerusform>Pominięto %1 pozycji bez adresu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Since the last update, %1.</source>
        <translation>Od ostatniej aktualizacji: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%1 stream(s)). Close one there first.</source>
        <translation>
            <numerusform>Multiekran jest pełny (%1 strumień). Najpierw zamknij jeden z nich.</numerusform>
            <numerusform>Multiekran jest pełny (%1 strumienie). Najpierw zamknij jeden z nich.</numerusform>
            <numerusform>Multiekran jest pełny (%1 strumieni). Najpierw zamknij jeden z nich.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 kanał</numerusform>
            <numerusform>%1 kanały</numerusform>
            <numerusform>%1 kanałów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s)</source>
        <translation>
            <numerusform>%1 film</numerusform>
            <numerusform>%1 filmy</numerusform>
            <numerusform>%1 filmów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <translation>
            <numerusform>%1 serial</numerusform>
            <numerusform>%1 seriale</numerusform>
            <numerusform>%1 seriali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 category(ies)</source>
        <translation>
            <numerusform>%1 kategoria</numerusform>
            <numerusform>%1 kategorie</numerusform>
            <numerusform>%1 kategorii</numerusform>
        </translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Showing the catalogue saved on %1.</source>
        <translation>Wyświetlany jest katalog zapisany %1.</translation>
    </message>
    <message>
        <source>The update failed: %1</source>
        <translation>Aktualizacja nie powiodła się: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) added</source>
        <translation>
            <numerusform>dodano %1 kanał</numerusform>
            <numerusform>dodano %1 kanały</numerusform>
            <numerusform>dodano %1 kanałów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) removed</source>
        <translation>
            <numerusform>usunięto %1 kanał</numerusform>
            <numerusform>usunięto %1 kanały</numerusform>
            <numerusform>usunięto %1 kanałów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) added</source>
        <translation>
            <numerusform>dodano %1 film</numerusform>
            <numerusform>dodano %1 filmy</numerusform>
            <numerusform>dodano %1 filmów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) removed</source>
        <translation>
            <numerusform>usunięto %1 film</numerusform>
            <numerusform>usunięto %1 filmy</numerusform>
            <numerusform>usunięto %1 filmów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series added</source>
        <translation>
            <numerusform>dodano %1 serial</numerusform>
            <numerusform>dodano %1 seriale</numerusform>
            <numerusform>dodano %1 seriali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series removed</source>
        <translation>
            <numerusform>usunięto %1 serial</numerusform>
            <numerusform>usunięto %1 seriale</numerusform>
            <numerusform>usunięto %1 seriali</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistFormDialog</name>
    <message>
        <source>Add Playlist</source>
        <translation>Dodaj playlistę</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Edytuj playlistę</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>Moja playlista</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>Adres URL playlisty</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalnie</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Hasło blokady</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Dodatkowe hasło na poziomie interfejsu, wymagane przy otwieraniu tej playlisty w aplikacji. Pozostaw puste, aby nie blokować.</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Obsługa API dostawcy</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Włącz, jeśli twój dostawca obsługuje API playlist. Wyłącz dla zwykłych adresów URL M3U.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opcje zaawansowane</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Dodano pomyślnie</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Zaktualizowano pomyślnie</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Dodawanie…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Aktualizowanie…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Nazwa nie może być pusta.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>Adres URL playlisty nie może być pusty.</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>Nie udało się dodać playlisty</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>Nie udało się zaktualizować playlisty</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Przeładuj pamięć podręczną</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Usuń pamięć podręczną</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Usuń ustawienia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Zamknij playlistę</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Interwał odświeżania</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Jak długo lokalny katalog jest uznawany za aktualny.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Kanały na żywo, filmy i seriale pozostają w pamięci podręcznej tego urządzenia przez wybrany czas. Po jego upływie następne otwarcie playlisty pobiera dane ponownie z serwera.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Odświeżaj przy każdym otwarciu</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Zawsze pobieraj ponownie po wejściu do tej playlisty.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Pomija okres ważności pamięci podręcznej. Używaj przy małych playlistach, gdy aktualność jest ważniejsza niż czas wczytywania.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Aktualizuj w tle</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Otwieraj od razu z pamięci podręcznej, potem odświeżaj po cichu.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Gdy pamięć podręczna już istnieje, playlista otwiera się od razu, a katalog aktualizuje się w tle. W tym czasie w nagłówku widać mały wskaźnik. Niedostępne, gdy włączono „Odświeżaj przy każdym otwarciu”.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Kontynuuj oglądanie</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Zapamiętuj, gdzie skończono oglądać filmy i odcinki, i proponuj wznowienie.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Gdy włączone, ta playlista śledzi miejsce w filmach i odcinkach, pokazuje paski postępu i proponuje kontynuację. Wyłączenie usuwa zapisane miejsca dla tej playlisty.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Miejsca wznowienia</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Zapomnij, gdzie skończono oglądać każdy film i odcinek w tej playliście. Paski postępu i monit o wznowienie zostaną zresetowane.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Usuwa zapisany postęp oglądania tylko dla tej playlisty. Filmy i odcinki zapominają, gdzie przerwano; monit o kontynuację i paski postępu zostaną zresetowane. Nie wpływa na pamięć podręczną katalogu ani ulubione.</translation>
    </message>
    <message>
        <source>Remember unlock for</source>
        <translation>Pamiętaj odblokowanie przez</translation>
    </message>
    <message>
        <source>How long a locked category stays open before the password is asked again.</source>
        <translation>Jak długo zablokowana kategoria pozostaje otwarta, zanim hasło zostanie zażądane ponownie.</translation>
    </message>
    <message>
        <source>After you enter the parental password, locked categories in this playlist stay open for this long without asking again. Leaving the playlist always resets it. Choose &quot;Always ask&quot; to require the password on every locked category.</source>
        <translation>Po wpisaniu hasła rodzicielskiego zablokowane kategorie tej playlisty pozostają otwarte przez ten czas bez ponownego pytania. Opuszczenie playlisty zawsze to resetuje. Wybierz „Zawsze pytaj”, aby wymagać hasła przy każdej zablokowanej kategorii.</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Dane playlisty</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Historia oglądania</translation>
    </message>
    <message>
        <source>Parental controls</source>
        <translation>Kontrola rodzicielska</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>Zawsze pytaj</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Wyłącz kontynuowanie oglądania</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Przestać zapamiętywać miejsca przerwania i usunąć zapisane miejsca dla wszystkich filmów i odcinków tej playlisty? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>Kontynuowanie oglądania wyłączone.</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>Kontynuowanie oglądania wyłączone, ale nie udało się usunąć zapisanych miejsc.</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Zapomnieć miejsca wznowienia dla wszystkich filmów i odcinków tej playlisty? Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Historia oglądania wyczyszczona.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>Nie udało się wyczyścić historii oglądania.</translation>
    </message>
</context>
<context>
    <name>ovui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Krótkie podsumowanie problemu</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Opisz, co się stało, i kroki, które prowadzą do problemu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>Dołącz zrzut ekranu aplikacji</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Kliknij, aby wyświetlić podgląd</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Usuń zrzut ekranu</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Ten formularz służy wyłącznie do zgłaszania problemów z aplikacją. Zgłoszenia trafiają do %1, a nie do dostawcy playlisty. Do zgłoszenia dołączany jest plik app.log, aby ułatwić nam analizę.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Dziękujemy. Zgłoszenie zostało wysłane.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>Nie udało się wysłać zgłoszenia</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %1 character(s)</source>
        <translation>
            <numerusform>Minimum %1 znak</numerusform>
            <numerusform>Minimum %1 znaki</numerusform>
            <numerusform>Minimum %1 znaków</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ResultListModel</name>
    <message>
        <source>just now</source>
        <translation>przed chwilą</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 godz.</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 d</translation>
    </message>
</context>
<context>
    <name>ovui::ReviewDialog</name>
    <message>
        <source>Enjoying Orvanto?</source>
        <translation>Podoba ci się Orvanto?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Oceń swoje wrażenia</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Twoja opinia pomaga nam ulepszać aplikację.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Powiedz nam więcej (opcjonalnie)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>Co ci się podoba, a co można poprawić?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Twoja ocena (%1/%2)</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>Twoja ocena</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Dziękujemy za opinię.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>Nie udało się wysłać opinii</translation>
    </message>
</context>
<context>
    <name>ovui::SceneCell</name>
    <message>
        <source>Play from %1</source>
        <translation>Odtwórz od %1</translation>
    </message>
</context>
<context>
    <name>ovui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Podgląd scen</translation>
    </message>
    <message numerus="yes">
        <source>%1 scene(s)</source>
        <translation>
            <numerusform>%1 scena</numerusform>
            <numerusform>%1 sceny</numerusform>
            <numerusform>%1 scen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Podgląd scen</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Przechwytywanie %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>Nie udało się wczytać podglądu tego tytułu.</translation>
    </message>
</context>
<context>
    <name>ovui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Zrzut okna</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Zapisano: %1</translation>
    </message>
</context>
<context>
    <name>ovui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Znajdź kanał</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Znajdź film</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Znajdź serial</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Pierwsze %1 z wielu</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Szukaj w Na żywo, Filmach i Serialach</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>NA ŻYWO</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMY</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIALE</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 wynik</numerusform>
            <numerusform>%1 wyniki</numerusform>
            <numerusform>%1 wyników</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::SettingsDialog</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Pamięć podręczna</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Kontrola rodzicielska</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostyka</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Kolor akcentu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Pamięć podręczna obrazów</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Silnik odtwarzania</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Tylko błędy</translation>
    </message>
    <message>
        <source>Warnings and errors</source>
        <translation>Ostrzeżenia i błędy</translation>
    </message>
    <message>
        <source>Info, warnings and errors</source>
        <translation>Info, ostrzeżenia i błędy</translation>
    </message>
    <message>
        <source>Everything (debug)</source>
        <translation>Wszystko (debugowanie)</translation>
    </message>
    <message>
        <source>Verbose (full diagnostics)</source>
        <translation>Szczegółowe (diagnostyka)</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Jedna instancja</translation>
    </message>
    <message>
        <source>Only allow one Orvanto window at a time.</source>
        <translation>Zezwalaj tylko na jedno okno Orvanto naraz.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Gdy włączone, ponowne uruchomienie aplikacji przenosi istniejące okno na wierzch zamiast otwierać drugą kopię.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Zamykaj do zasobnika</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Ukryj w obszarze powiadomień zamiast kończyć.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Orvanto to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Gdy włączone, przycisk X minimalizuje Orvanto do zasobnika systemowego. Aby całkowicie zakończyć, użyj menu ikony w zasobniku.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Potwierdzaj zakończenie</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Pytaj przed zamknięciem aplikacji z pulpitu lub playlisty.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Wyłączane automatycznie, gdy włączono „Zamykaj do zasobnika”, ponieważ przycisk X nie kończy wtedy działania aplikacji i potwierdzenie jest zbędne.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Przycisk zrzutu ekranu</translation>
    </message>
    <message>
        <source>Show a small capture button in the bottom-right corner.</source>
        <translation>Pokazuj mały przycisk przechwytywania w prawym dolnym rogu.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/Orvanto, then restores the button.</source>
        <translation>Kliknięcie ukrywa przycisk, zapisuje obraz PNG okna w Pictures/Orvanto, a następnie przywraca przycisk.</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Szczegóły dziennika</translation>
    </message>
    <message>
        <source>How much the app records in its own diagnostics log.</source>
        <translation>Ile aplikacja zapisuje we własnym dzienniku diagnostycznym.</translation>
    </message>
    <message>
        <source>Info, warnings and errors is the default. Everything adds debug tracing for troubleshooting; Verbose also captures the deepest backend diagnostics and makes the log largest. Applies immediately.</source>
        <translation>Domyślnie: Info, ostrzeżenia i błędy. Wszystko dodaje śledzenie debugowania przy rozwiązywaniu problemów; Szczegółowe rejestruje też najgłębszą diagnostykę i daje największy dziennik. Działa natychmiast.</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Dostosowanie</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Motyw systemowy, zalecany rozmiar okna i koralowy kolor akcentu.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Ustawia motyw systemowy, akcent koralowy i usuwa zapisany rozmiar okna. Zmiany zostaną zastosowane po naciśnięciu Zastosuj.</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Rozmiar pamięci podręcznej obrazów</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>Pamięć RAM na obrazy.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Ile pamięci RAM przeznaczyć na obrazy, aby wyświetlały się od razu. Więcej = mniej odczytów z dysku przy powrocie do kategorii.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Limit pamięci podręcznej na dysku</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Maks. miejsce na dysku na obrazy.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Maksymalne miejsce na dysku na pobrane obrazy. Po osiągnięciu limitu najstarsze pliki są usuwane.</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Hasło rodzicielskie</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Zablokuj kategorie hasłem. Jest przechowywane tylko na tym urządzeniu i dotyczy każdej playlisty.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>Wyślij mi hasło e-mailem</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Wyślij hasło na adres e-mail konta, jeśli go zapomnisz.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Usuń ochronę</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Usuń hasło i odblokuj wszystkie kategorie.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Obecne hasło</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nowe hasło</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Potwierdź nowe hasło</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Remove protection to set a new one.</source>
        <translation>Nie można odczytać hasła rodzicielskiego na tym urządzeniu. Usuń ochronę, aby ustawić nowe.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Ustaw hasło</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Nieprawidłowe obecne hasło</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Wpisz hasło</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Hasła nie są zgodne</translation>
    </message>
    <message>
        <source>The password could not be stored on this device.</source>
        <translation>Nie udało się zapisać hasła na tym urządzeniu.</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Hasło rodzicielskie zaktualizowane</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Hasło rodzicielskie ustawione</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Usuń ochronę rodzicielską</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Wpisz hasło rodzicielskie, aby je usunąć i odblokować wszystkie kategorie.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Hasło jest nieprawidłowe.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Ochrona rodzicielska usunięta</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Removing protection clears it and unlocks every category. Continue?</source>
        <translation>Nie można odczytać hasła rodzicielskiego na tym urządzeniu. Usunięcie ochrony wyczyści je i odblokuje wszystkie kategorie. Kontynuować?</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Aby to zrobić, musisz się zalogować.</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Wysłano. Sprawdź pocztę e-mail, aby odczytać hasło rodzicielskie.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Wysyłanie hasła rodzicielskiego na twój adres e-mail...</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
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
        <translation>Ograniczony</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Silnik wideo</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Która generacja libVLC dekoduje i renderuje wideo.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Wybierz silnik, który dekoduje i renderuje wideo. Domyślny pasuje do większości konfiguracji. Zmiana zadziała po ponownym uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Wykrywaj urządzenia Chromecast w sieci i przesyłaj do nich strumienie. Napisy nie są obsługiwane podczas przesyłania; ścieżki dźwiękowe są.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>Przesyłanie działa tylko z silnikiem VLC 3.0. Na VLC 2.x nie jest możliwe, a na VLC 4.0 jest wyłączone, ponieważ ta wersja nie jest jeszcze stabilna. To ograniczenie VLC, nie aplikacji; obsługa VLC 4.0 wróci wraz z jego stabilnym wydaniem. Domyślnie wyłączone; zadziała po ponownym uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Poziom dziennika</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Jak szczegółowo odtwarzacz zapisuje dziennik diagnostyczny.</translation>
    </message>
    <message>
        <source>Warnings and errors is the default. Everything (debug) captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>Domyślnie: Ostrzeżenia i błędy. Wszystko (debugowanie) zapisuje pełny ślad VLC do rozwiązywania problemów; Wył. wyłącza dziennik odtwarzacza. Zadziała od następnego kanału.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderer</translation>
    </message>
    <message>
        <source>GPU API used to present decoded video frames.</source>
        <translation>API GPU używane do wyświetlania zdekodowanych klatek wideo.</translation>
    </message>
    <message>
        <source>NV12 (8-bit, 4:2:0)</source>
        <translation>NV12 (8 bitów, 4:2:0)</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Format kolorów</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Format pikseli, w którym dekoder dostarcza klatki.</translation>
    </message>
    <message>
        <source>Fixed at NV12 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Stały format NV12 (8 bitów 4:2:0). Większa głębia bitowa wymaga 10-bitowego ekranu i potoku.</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Przestrzeń barw</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Macierz konwersji YUV na RGB używana przez renderer.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 pasuje do większości treści HD. Stosują to tylko silniki 2.2 i 3.0; w 4.0 decyduje GPU. Zadziała od następnego kanału.</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Zakres kolorów</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Jak poziomy luminancji i chrominancji są mapowane na wartości ekranu.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Ograniczony (16-235) odpowiada wideo telewizyjnemu. Stosują to tylko silniki 2.2 i 3.0; w 4.0 decyduje GPU. Zadziała od następnego kanału.</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Parametry globalne</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Opcje libvlc przekazywane przy uruchamianiu silnika, jedna para --key=value w wierszu (dla flagi pozostaw wartość pustą). Dotyczą każdej playlisty po ponownym uruchomieniu aplikacji.</translation>
    </message>
    <message>
        <source>Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying it through system memory, lowering latency and CPU load.</source>
        <translation>Renderowanie bez kopiowania: VLC 4.0 trzyma każdą zdekodowaną klatkę na GPU zamiast kopiować ją przez pamięć systemową, co zmniejsza opóźnienie i obciążenie CPU.</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Przywróć listę do standardowych parametrów silnika, a następnie kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Allow casting through Windows Firewall</source>
        <translation>Zezwól na przesyłanie przez Zaporę systemu Windows</translation>
    </message>
    <message>
        <source>To let casting work without repeated prompts, Windows needs to allow Orvanto through the firewall. You will see a permission request. Continue?</source>
        <translation>Aby przesyłanie działało bez powtarzających się monitów, system Windows musi przepuścić Orvanto przez zaporę. Zobaczysz prośbę o zgodę. Kontynuować?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Casting is on. If Windows asks for firewall access the first time you cast, choose Allow.</source>
        <translation>Przesyłanie jest włączone. Jeśli przy pierwszym przesyłaniu system Windows poprosi o dostęp przez zaporę, wybierz Zezwól.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Wymagane ponowne uruchomienie</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>Ustawienia silnika VLC zostały zmienione. Aby zaczęły działać, aplikacja musi zostać uruchomiona ponownie. Uruchomić ponownie teraz?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Zamknij i ponownie otwórz aplikację ręcznie.</translation>
    </message>
</context>
<context>
    <name>ovui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Zamknij menu</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Ustawienia motywu</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlisty</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Test prędkości</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multiekran</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Oceń aplikację</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Zgłoś problem</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Wersja: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikacji</translation>
    </message>
</context>
<context>
    <name>ovui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Wyłącznik czasowy</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Stop za %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>Odtwarzanie zatrzyma się po upływie czasu.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>Odtwarzanie zatrzyma się za %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Wyłącznik czasowy wyłączony.</translation>
    </message>
</context>
<context>
    <name>ovui::SpeedTestDialog</name>
    <message>
        <source>Server: EU-Central · Frankfurt</source>
        <translation>Serwer: EU-Central · Frankfurt</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Test prędkości</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Gotowe, gdy tylko zechcesz</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>POBIERANIE</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>WYSYŁANIE</translation>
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
        <translation>Rozpocznij test</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Zatrzymaj test</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Pomiar opóźnienia…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Test pobierania…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Test wysyłania…</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Testuj ponownie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test nieudany</translation>
    </message>
</context>
<context>
    <name>ovui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>Nie udało się odczytać informacji o strumieniu tego kanału.</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Odczytywanie informacji o strumieniu „%1”…</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Informacje o strumieniu skopiowano do schowka.</translation>
    </message>
</context>
<context>
    <name>ovui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>To jest podgląd napisów</translation>
    </message>
</context>
<context>
    <name>ovui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>TV na żywo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Zmiany synchronizacji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodane</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Nic nie dodano</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Usunięte</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Nic nie usunięto</translation>
    </message>
</context>
<context>
    <name>ovui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <translation>Tryb %1</translation>
    </message>
</context>
<context>
    <name>ovui::TotpDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Uwierzytelnianie dwuskładnikowe</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Uwierzytelnianie dwuskładnikowe</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-cyfrowy kod</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Weryfikowanie…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Zweryfikuj</translation>
    </message>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>Wpisz 6-cyfrowy kod.</translation>
    </message>
</context>
<context>
    <name>ovui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>Zwiastun</translation>
    </message>
    <message>
        <source>The trailer opened in your web browser.</source>
        <translation>Zwiastun otwarto w przeglądarce internetowej.</translation>
    </message>
    <message>
        <source>The trailer could not be played here or opened in a web browser.</source>
        <translation>Nie udało się odtworzyć zwiastuna tutaj ani otworzyć go w przeglądarce internetowej.</translation>
    </message>
</context>
<context>
    <name>ovui::UpdateDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Wymagana aktualizacja</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Pobieranie aktualizacji...</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>Nie udało się zainstalować aktualizacji</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Otwórz stronę pobierania</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3%</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Weryfikowanie pobranego pliku...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Uruchamianie instalatora...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>Instalator został pobrany, ale nie udało się go uruchomić. Możesz pobrać aktualizację ręcznie z naszej strony.</translation>
    </message>
</context>
<context>
    <name>ovui::WelcomeDialog</name>
    <message>
        <source>Welcome to Orvanto</source>
        <translation>Witamy w Orvanto</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Wybierz język i wygląd. Możesz je zmienić w dowolnym momencie w Ustawieniach.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Kolor akcentu</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>ovui::account</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Nie udało się zapisać ustawień.</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 godzin</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 godzin</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 godziny</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 dni</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 dni</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Co 3 godziny</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Co 6 godzin</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Co 12 godzin</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>Co 24 godziny (codziennie)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Co 2 dni</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Co 3 dni</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Auto (strefa czasowa systemu)</translation>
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
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Niezapisane zmiany · kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Przywróć domyślne wartości tych pól, a następnie kliknij Zapisz, aby zastosować</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>ovui::detail</name>
    <message>
        <source>Episode %1</source>
        <translation>Odcinek %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>E%1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Sezon %1</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kb/s</translation>
    </message>
</context>
<context>
    <name>ovui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Cast to TV</source>
        <translation>Przesyłaj na TV</translation>
    </message>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Nadal trwa wyszukiwanie. Upewnij się, że telewizor i to urządzenie są w tej samej sieci.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Wyszukiwanie urządzeń do przesyłania...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Poprzedni sezon</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Następny sezon</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Przeglądaj sezony</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Sezony</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Odcinki</translation>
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
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>No Streams Yet</source>
        <translation>Brak strumieni</translation>
    </message>
    <message>
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %1 streams can play at once.</source>
        <translation>Kliknij prawym przyciskiem kanał na żywo i wybierz Odtwórz w Multiekranie. Jednocześnie można odtwarzać do %1 strumieni.</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multiekran</translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Odtwarzanie w trybie obrazu w obrazie</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Obraz w obrazie</translation>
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
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Zamknij odtwarzacz</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>Przesyłanie jest wyłączone</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Włącz Chromecast w Ustawieniach, a następnie uruchom ponownie aplikację.</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Najpierw rozpocznij odtwarzanie</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>Przesyłanie wysyła na telewizor to, co oglądasz. Najpierw otwórz kanał lub wideo, a potem je przesyłaj. Urządzenia w sieci są wykrywane po rozpoczęciu odtwarzania.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Przesyłanie niedostępne</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast jest wyłączony w silniku VLC 4.0, ponieważ ta wersja nie jest jeszcze stabilna. To ograniczenie VLC, nie aplikacji. Przełącz na VLC 3.0 w Ustawieniach; obsługa VLC 4.0 wróci wraz z jego stabilnym wydaniem.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast nie jest dostępny w silniku VLC 2.x. Aby przesyłać, przełącz na silnik VLC 3.0 w Ustawieniach.</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Przesyłanie do %1</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Przesyłanie nie powiodło się</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>Nie udało się połączyć z urządzeniem. Powrót do odtwarzania lokalnego.</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Następny odcinek %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Następny odcinek</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Odcinek %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>The stream ended before it could be played.</source>
        <translation>Strumień zakończył się, zanim można go było odtworzyć.</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>Źródło na żywo zamknęło połączenie.</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>Nie udało się odtworzyć strumienia</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>Strumień nie wystartował</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Przekroczono czas oczekiwania na strumień</translation>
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
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Prędkość odtwarzania</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Opóźnienie ścieżek</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Restart stream</source>
        <translation>Uruchom strumień od nowa</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Odtwórz / wstrzymaj</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Wycisz / wyłącz wyciszenie</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Przesyłaj na urządzenie</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Prędkość odtwarzania</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Odcinki</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Lista kanałów</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Ścieżki dźwiękowe</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Brak ścieżek dźwiękowych</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Brak napisów</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Zamknij obraz w obrazie</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Obraz w obrazie</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Na żywo</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>Chcesz obejrzeć jeszcze raz?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Odtwórz ponownie</translation>
    </message>
</context>
<context>
    <name>player::PlayerErrorOverlay</name>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Ścieżki</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Brak ścieżek dźwiękowych</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Brak napisów</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Ścieżka %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>You left off at %1.</source>
        <translation>Skończono na %1.</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Kontynuuj · %1</translation>
    </message>
    <message>
        <source>Continue watching?</source>
        <translation>Kontynuować oglądanie?</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>Stream type</source>
        <translation>Typ strumienia</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Proporcje obrazu</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Liczba klatek/s</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Kodek wideo</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Kodek audio</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Bitrate wejściowy</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Bitrate demultipleksera</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Bufor</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Utracone klatki</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Wyświetlone klatki</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Utracone bufory audio</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>Kondycja strumienia</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Zdekodowano</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Odczytane dane</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Otwieranie</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Buforowanie</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bezczynny</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>ADRES URL ŹRÓDŁA</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serial</translation>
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
        <translation>%1 kan.</translation>
    </message>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation>%1 usz. · %2 nieciągł.</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>w %1 / a %2</translation>
    </message>
</context>
<context>
    <name>player::VlcControllerBase</name>
    <message>
        <source>This is not a network stream address, so it was not opened.</source>
        <translation>To nie jest adres strumienia sieciowego, więc nie został otwarty.</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Wypełnij</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Zapisz w playliście</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporcje</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Usuwanie przeplotu</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Korektor</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Proporcje obrazu</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kadrowanie</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
</context>
<context>
    <name>player::VlcController</name>
    <message>
        <source>Could not load libvlc from %1</source>
        <translation>Nie udało się wczytać libvlc z %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new zwróciło null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new zwróciło null</translation>
    </message>
    <message>
        <source>The stream ended before it could be played.</source>
        <translation>Strumień zakończył się, zanim można go było odtworzyć.</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>Błąd odtwarzania VLC</translation>
    </message>
</context>
<context>
    <name>player::vlc4::Vlc4Controller</name>
    <message>
        <source>VLC playback error</source>
        <translation>Błąd odtwarzania VLC</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Czyszczenie starej pamięci podręcznej</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Zapisywanie kategorii</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Zapisywanie kanałów</translation>
    </message>
</context>
<context>
    <name>ovui::Favourites</name>
    <message>
        <source>The disk is full: the favourite could not be removed.</source>
        <translation>Dysk jest pełny: nie udało się usunąć ulubionego.</translation>
    </message>
    <message>
        <source>The disk is full: the favourite could not be saved.</source>
        <translation>Dysk jest pełny: nie udało się zapisać ulubionego.</translation>
    </message>
    <message>
        <source>The favourite could not be removed.</source>
        <translation>Nie udało się usunąć ulubionego.</translation>
    </message>
    <message>
        <source>The favourite could not be saved.</source>
        <translation>Nie udało się zapisać ulubionego.</translation>
    </message>
</context>
<context>
    <name>ovui::WatchHistory</name>
    <message>
        <source>The disk is full: the watch history is not being saved.</source>
        <translation>Dysk jest pełny: historia oglądania nie jest zapisywana.</translation>
    </message>
    <message>
        <source>The watch history could not be saved.</source>
        <translation>Nie udało się zapisać historii oglądania.</translation>
    </message>
</context>
</TS>
