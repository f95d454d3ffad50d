<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AppWindow</name>
    <message>
        <source>Show Orvanto</source>
        <translation>Mostra Orvanto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Cambio in corso</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Ancora in esecuzione nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Fai clic destro sull&apos;icona nell&apos;area di notifica per uscire.</translation>
    </message>
    <message>
        <source>Quit Orvanto</source>
        <translation>Esci da Orvanto</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>Impossibile svuotare la cache. Potrebbe essere ancora in uso. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Elimina cache</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>Eliminare la cache locale di questa playlist?&lt;br&gt;Verranno cancellati canali, film, serie e la guida TV (EPG), che saranno scaricati di nuovo alla prossima apertura. Preferiti e impostazioni vengono mantenuti.</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>La cache di questa playlist è stata svuotata. Aprila per scaricare dati aggiornati dal server.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Elimina impostazioni</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>Eliminare le impostazioni salvate per questa playlist?&lt;br&gt;Verranno rimossi preferiti, cronologia di visione, blocchi parentali e preferenze di lettore, EPG e connessione. I contenuti in cache vengono mantenuti. Le impostazioni EPG e degli stream non possono essere ripristinate dal server.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Le impostazioni di questa playlist sono state rimosse.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>Impossibile rimuovere le impostazioni. La cache potrebbe essere ancora in uso. Riprova tra un momento.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Impossibile avviare il listener di callback locale: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Richiesta di callback di accesso non valida.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>Parametri di query mancanti nel callback di accesso.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Accesso annullato</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Orvanto.</source>
        <translation>Nessuna modifica effettuata. Chiudi questa scheda e torna a Orvanto.</translation>
    </message>
    <message>
        <source>Sign-in state mismatch.</source>
        <translation>Stato di accesso non corrispondente.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>Codice di accesso mancante nel callback.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Hai effettuato l&apos;accesso</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Orvanto and continue.</source>
        <translation>Bentornato. Puoi tornare a Orvanto e continuare.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Accesso scaduto. Riprova.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Not available in offline mode.</source>
        <translation>Non disponibile in modalità offline.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>&quot;%1&quot; è stata aggiunta al tuo elenco.</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>modificare</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>eliminare</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Elimina playlist</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;This will remove the playlist and its local cache.</source>
        <translation>Vuoi davvero eliminare &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;Verranno rimossi la playlist e la sua cache locale.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Eliminazione non riuscita</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>In manutenzione</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Il servizio è temporaneamente non disponibile per manutenzione. Riprova a breve.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>Impossibile raggiungere il server</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Controlla la connessione e riprova.</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Si è verificato un problema sul server</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Riprova tra un momento.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>Impossibile caricare le tue playlist</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Gestisci le tue sorgenti salvate e passa dall&apos;una all&apos;altra.</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Modalità offline. Vengono mostrate le playlist salvate dalla cache.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>aprire</translation>
    </message>
    <message>
        <source>&lt;p&gt;This playlist is password-protected.&lt;/p&gt;&lt;p&gt;Enter the password to %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Questa playlist è protetta da password.&lt;/p&gt;&lt;p&gt;Inserisci la password per %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Sblocca playlist</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>La password non è corretta. Riprova.</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Playlist non valida</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>Nell&apos;URL di questa playlist mancano il nome utente o la password necessari per l&apos;autenticazione presso il provider.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Server non raggiungibile</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.</source>
        <translation>Non è stato possibile verificare l&apos;account di questa playlist perché il server non ha risposto. Controlla la rete e riprova.</translation>
    </message>
    <message>
        <source>Unexpected answer</source>
        <translation>Risposta inattesa</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server&apos;s answer is not a panel&apos;s (an error or sign-in page, for example). Try again later.</source>
        <translation>Non è stato possibile verificare l&apos;account di questa playlist perché la risposta del server non proviene da un pannello (ad esempio una pagina di errore o di accesso). Riprova più tardi.</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Errore del server</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server answered with an error (HTTP %1). Try again later.</source>
        <translation>Non è stato possibile verificare l&apos;account di questa playlist perché il server ha risposto con un errore (HTTP %1). Riprova più tardi.</translation>
    </message>
    <message>
        <source>

A saved copy of this playlist is on this computer; you can open it without the server.</source>
        <translation>

Su questo computer è presente una copia salvata di questa playlist: puoi aprirla senza il server.</translation>
    </message>
    <message>
        <source>Open saved copy</source>
        <translation>Apri copia salvata</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Credentials rejected</source>
        <translation>Credenziali rifiutate</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>Il provider ha rifiutato il nome utente e la password di questa playlist.

Apri il menu di modifica della playlist e ricontrolla le credenziali, oppure contatta il tuo provider se pensi che debbano ancora funzionare.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Abbonamento scaduto</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Il tuo abbonamento è scaduto il %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Rinnovalo con il tuo provider, poi torna qui e riprova.</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Account bannato</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>Il provider ha bannato definitivamente questo account.

Contatta il tuo provider per conoscerne il motivo. Non è possibile aprire la playlist finché l&apos;account si trova in questo stato.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Account disattivato</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>Il provider ha disattivato temporaneamente questo account.

Di solito il problema si risolve quando il provider lo riattiva. Riprova più tardi o contattalo se il problema persiste.</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Account non attivo</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status%1 for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Il provider ha restituito uno stato inatteso%1 per questo account, quindi al momento non è possibile aprire la playlist.</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Messaggio del provider: %1</translation>
    </message>
    <message>
        <source>No playlists yet.</source>
        <translation>Ancora nessuna playlist.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Aggiungi la tua prima playlist per iniziare.</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Aggiungi playlist</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Continua offline</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Nuova playlist</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Caricamento playlist…</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Le tue</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>playlist</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 playlist(s) in total.</source>
        <translation>
            <numerusform>Hai %1 playlist in totale.</numerusform>
            <numerusform>Hai %1 playlist in totale.</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Connessione chiusa</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the connection closed before the server&apos;s answer was complete. Try again.</source>
        <translation>Non è stato possibile verificare l’account di questa playlist perché la connessione si è chiusa prima che la risposta del server fosse completa. Riprova.</translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Impossibile avviare il listener di callback locale: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open your browser to sign in.</source>
        <translation>Impossibile aprire il browser per l&apos;accesso.</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Richiesta di callback OAuth non valida.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>Parametri di query mancanti nel callback OAuth.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Accesso annullato</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Orvanto.</source>
        <translation>Nessuna modifica effettuata. Chiudi questa scheda e torna a Orvanto.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Accesso effettuato</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Hai effettuato l&apos;accesso</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Orvanto and continue.</source>
        <translation>Bentornato. Puoi tornare a Orvanto e continuare.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Accesso scaduto. Riprova.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Scambio del token non riuscito: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google non ha restituito un id_token.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Le tue playlist,</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>ovunque.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>Playlist M3U archiviate nel cloud e raggiungibili da tutti i tuoi dispositivi. Niente esportazioni, niente link da reincollare.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Un cloud, tutti i dispositivi</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Salva una volta, accedi ovunque. Niente da reincollare, niente da configurare.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Sicurezza integrata</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Autenticazione a due fattori, OAuth e controllo dei dispositivi attivi.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Veloce, pulito, privato</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Niente pubblicità, nessun tracciamento. Solo le tue playlist.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Non hai un account?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Registrati</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Accedi con Google</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Accedi con Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>oppure continua con l&apos;email</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Indirizzo email</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>tu@esempio.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>La tua password</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Mostra / nascondi password</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Vai alla home page</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Accesso in corso…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Completa l&apos;accesso nel browser.</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>L&apos;email è obbligatoria.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>È necessaria un&apos;email valida.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>La password è obbligatoria.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>La password deve contenere almeno 6 caratteri.</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Problema di connessione</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Problema del server</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>Email non verificata</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Accesso con Apple non riuscito</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Accesso con Google non riuscito</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Accesso non riuscito</translation>
    </message>
</context>
<context>
    <name>PlayerActionMenu</name>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Nebbia</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Salvia</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized chiaro</translation>
    </message>
    <message>
        <source>Latte</source>
        <translation>Latte</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Alba</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox chiaro</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Mezzanotte</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Fiordo</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Mocha</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Abisso</translation>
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
        <translation>Solarized scuro</translation>
    </message>
</context>
<context>
    <name>UpdateGatePage</name>
    <message>
        <source>Critical update required</source>
        <translation>Aggiornamento critico necessario</translation>
    </message>
    <message>
        <source>Orvanto needs to install a critical update before you can continue.</source>
        <translation>Orvanto deve installare un aggiornamento critico prima che tu possa continuare.</translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>The connection closed before the panel&apos;s answer was complete. Try again.</source>
        <translation>La connessione si è chiusa prima che la risposta del pannello fosse completa. Riprova.</translation>
    </message>
    <message>
        <source>The panel answered with an error (HTTP %1). Try again later.</source>
        <translation>Il pannello ha risposto con un errore (HTTP %1). Riprova più tardi.</translation>
    </message>
    <message>
        <source>The panel stopped answering or could not be reached. Check your connection or try again.</source>
        <translation>Il pannello non risponde più o non è raggiungibile. Controlla la connessione o riprova.</translation>
    </message>
    <message>
        <source>The panel sent something other than its answer (an error or sign-in page, for example). Try again later.</source>
        <translation>Il pannello ha inviato qualcosa di diverso dalla sua risposta (ad esempio una pagina di errore o di accesso). Riprova più tardi.</translation>
    </message>
    <message>
        <source>The panel&apos;s answer was not the list that was asked for. Try again later.</source>
        <translation>La risposta del pannello non era l&apos;elenco richiesto. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The panel&apos;s answer was cut off before its end. Try again.</source>
        <translation>La risposta del pannello si è interrotta prima della fine. Riprova.</translation>
    </message>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>A questa playlist manca un identificativo pubblico fornito dal server. Aggiorna l&apos;elenco delle playlist e riprova.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>Impossibile aprire la cache locale di questa playlist.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Questa playlist non ha ancora contenuti offline.
Connettiti una volta per scaricarli, poi saranno disponibili offline.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>L&apos;URL di questa playlist non è valido.</translation>
    </message>
    <message>
        <source>The playlist URL does not contain Xtream credentials.
Username and password query parameters are required.</source>
        <translation>L&apos;URL della playlist non contiene credenziali Xtream.
Sono necessari i parametri di query username e password.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Connessione al server…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>Il server ha rifiutato le credenziali di questa playlist.</translation>
    </message>
    <message>
        <source>%1  ·  %2 received</source>
        <translation>%1  ·  %2 ricevuti</translation>
    </message>
    <message>
        <source>The panel refused this playlist&apos;s account while syncing. The saved catalogue is kept.</source>
        <translation>Il pannello ha rifiutato l&apos;account di questa playlist durante la sincronizzazione. Il catalogo salvato viene mantenuto.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>Impossibile salvare le categorie %1 nella cache.</translation>
    </message>
    <message>
        <source>0 / %1  ·  0%</source>
        <translation>0 / %1  ·  0%</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Caricamento TV in diretta</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV in diretta</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Caricamento canali</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>Impossibile salvare i canali TV in diretta nella cache. Il file di cache potrebbe essere bloccato.</translation>
    </message>
    <message>
        <source>The panel sent no channels; the saved ones are kept.</source>
        <translation>Il pannello non ha inviato canali; quelli salvati vengono mantenuti.</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Caricamento film</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Caricamento film</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>Impossibile salvare i film nella cache. Il file di cache potrebbe essere bloccato.</translation>
    </message>
    <message>
        <source>The panel sent no movies; the saved ones are kept.</source>
        <translation>Il pannello non ha inviato film; quelli salvati vengono mantenuti.</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Caricamento serie</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Caricamento serie</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>Impossibile salvare le serie nella cache. Il file di cache potrebbe essere bloccato.</translation>
    </message>
    <message>
        <source>The panel sent no series; the saved ones are kept.</source>
        <translation>Il pannello non ha inviato serie; quelle salvate vengono mantenute.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Completamento</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Salvataggio nella cache locale</translation>
    </message>
    <message>
        <source>The server didn&apos;t respond within 30 seconds. Check your connection or try again.</source>
        <translation>Il server non ha risposto entro 30 secondi. Controlla la connessione o riprova.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Download della playlist</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3%</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 and was not imported.</source>
        <translation>La playlist supera %1 e non è stata importata.</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>Il server ha restituito una playlist vuota.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Analisi della playlist</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>Analisi di %1  ·  0,0 s</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Questo URL non sembra una playlist M3U valida.</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>Playlist scaricata, ma non contiene voci.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>Impossibile importare la playlist. Il file di cache potrebbe essere bloccato o il disco pieno.</translation>
    </message>
    <message numerus="yes">
        <source>Saving %1 category(ies)</source>
        <translation>
            <numerusform>Salvataggio di %1 categoria</numerusform>
            <numerusform>Salvataggio di %1 categorie</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full, so the catalogue could not be saved. Free some space and try again.</source>
        <translation>Il disco è pieno: impossibile salvare il catalogo. Libera spazio e riprova.</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>Impossibile creare il file di download (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>Il file scaricato è incompleto (%1 di %2 byte).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>Impossibile scrivere il download sul disco (%1).</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>Download non riuscito (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>Il server di download ha risposto con HTTP %1.</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>Il file scaricato non ha superato il controllo di integrità.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>Impossibile salvare il programma di installazione (%1).</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>The program guide could not be read: %1</source>
        <translation>Impossibile leggere la guida TV: %1</translation>
    </message>
    <message>
        <source>Could not open local cache.</source>
        <translation>Impossibile aprire la cache locale.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>URL EPG non valido.</translation>
    </message>
    <message>
        <source>Could not store the downloaded guide.</source>
        <translation>Impossibile memorizzare la guida scaricata.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>Impossibile aggiornare la cache locale.</translation>
    </message>
    <message>
        <source>The program guide is larger than %1.</source>
        <translation>La guida TV supera %1.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>Impossibile elaborare la guida TV.</translation>
    </message>
    <message>
        <source>Empty EPG response.</source>
        <translation>Risposta EPG vuota.</translation>
    </message>
    <message>
        <source>The provider&apos;s guide is broken (%1) and was not used; the stored guide is kept.</source>
        <translation>La guida TV del provider è danneggiata (%1) e non è stata usata; la guida salvata viene mantenuta.</translation>
    </message>
    <message numerus="yes">
        <source>The provider&apos;s guide is broken (%1); only the %n programme(s) before it are stored.</source>
        <translation>
            <numerusform>La guida TV del provider è danneggiata (%1); è salvato solo il %n programma che la precede.</numerusform>
            <numerusform>La guida TV del provider è danneggiata (%1); sono salvati solo i %n programmi che la precedono.</numerusform>
        </translation>
    </message>
    <message>
        <source>The provider&apos;s guide lists no programmes; the stored guide is kept.</source>
        <translation>La guida TV del provider non contiene programmi; la guida salvata viene mantenuta.</translation>
    </message>
    <message>
        <source>The provider&apos;s guide lists no programmes.</source>
        <translation>La guida TV del provider non contiene programmi.</translation>
    </message>
    <message>
        <source>The disk is full: %1 free, about %2 needed to store the program guide. The stored guide is kept.</source>
        <translation>Il disco è pieno: %1 liberi, circa %2 necessari per salvare la guida TV. La guida salvata viene mantenuta.</translation>
    </message>
    <message>
        <source>The program guide is larger than %1 once unpacked.</source>
        <translation>Una volta decompressa, la guida TV supera %1.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Network request failed.</source>
        <translation>Richiesta di rete non riuscita.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Si è verificato un errore di rete sconosciuto.</translation>
    </message>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Formato della richiesta non valido (HTTP 400). Il server non ha compreso la richiesta.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Autenticazione non riuscita (HTTP 401). Controlla nome utente e password.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Pagamento richiesto (HTTP 402). Il tuo abbonamento potrebbe non essere attivo.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Accesso negato (HTTP 403). Il tuo account potrebbe essere scaduto o il tuo IP bloccato.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>L&apos;URL della playlist non è stato trovato sul server (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>Il server non consente questo metodo (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>Il server non può restituire la playlist in un formato utilizzabile (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Autenticazione proxy richiesta (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Il server ha superato il tempo di attesa della richiesta (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>La richiesta è in conflitto con lo stato del server (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>La playlist è stata rimossa definitivamente dal server (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>Il server richiede una lunghezza del contenuto (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Una precondizione non è soddisfatta (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>La richiesta è troppo grande (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>L&apos;URL della richiesta è troppo lungo (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Tipo di contenuto non supportato (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>L&apos;intervallo richiesto non può essere soddisfatto (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>Il server non ha potuto soddisfare le aspettative della richiesta (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>La richiesta è stata inviata al server sbagliato (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>Il server ha compreso la richiesta ma non può elaborarla (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>La risorsa è bloccata (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>Il server non elabora una richiesta anticipata (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>Il server richiede un protocollo aggiornato (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>Il server richiede una precondizione (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Troppe richieste. Attendi un momento e riprova (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>Le intestazioni della richiesta sono troppo grandi (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>Il contenuto non è disponibile per motivi legali (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>Il server si è arrestato durante l&apos;elaborazione della richiesta (HTTP 500). Riprova più tardi.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>Il server non supporta questa operazione (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Gateway non valido. Il server ha ricevuto una risposta non valida a monte (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>Il server è temporaneamente non disponibile (HTTP 503). Riprova più tardi.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Timeout del gateway (HTTP 504). Riprova più tardi.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>Versione HTTP non supportata dal server (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>Il server ha un ciclo di negoziazione delle varianti (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>Il server ha esaurito lo spazio di archiviazione (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>Il server ha rilevato un ciclo di richieste (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>Il server richiede ulteriori estensioni della richiesta (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Autenticazione di rete richiesta (HTTP 511).</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>Il server ha restituito una risposta inattesa.</translation>
    </message>
    <message>
        <source>The server refused the connection. It may be down or blocking your IP.</source>
        <translation>Il server ha rifiutato la connessione. Potrebbe essere inattivo o bloccare il tuo IP.</translation>
    </message>
    <message>
        <source>The server closed the connection before the response was complete.</source>
        <translation>Il server ha chiuso la connessione prima che la risposta fosse completa.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the server. The URL may be wrong or you may be offline.</source>
        <translation>Impossibile trovare il server. L&apos;URL potrebbe essere errato o potresti essere offline.</translation>
    </message>
    <message>
        <source>Download timed out. The server didn&apos;t respond within 30 seconds.</source>
        <translation>Timeout del download. Il server non ha risposto entro 30 secondi.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Connessione sicura (HTTPS) non riuscita. Il certificato potrebbe essere non valido o scaduto.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>La connessione di rete non funziona correttamente.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>Le richieste di rete in background non sono consentite.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>Il server ha effettuato troppi reindirizzamenti.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>Il server ha reindirizzato da HTTPS a HTTP, il che non è consentito.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Errore del server proxy. Controlla le impostazioni del proxy.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>L&apos;operazione richiesta non è consentita su questo contenuto.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>Il server ha chiesto di inviare di nuovo la richiesta, cosa che non si può fare in modo sicuro.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Errore di protocollo. La risposta del server non è valida.</translation>
    </message>
    <message>
        <source>Unexpected HTTP response: %1</source>
        <translation>Risposta HTTP imprevista: %1</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>Il server ha rifiutato la richiesta (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Errore del server (HTTP %1). Riprova più tardi.</translation>
    </message>
    <message numerus="yes">
        <source>Download timed out. The server didn&apos;t respond within %1 second(s).</source>
        <translation>
            <numerusform>Download scaduto. Il server non ha risposto entro %1 secondo.</numerusform>
            <numerusform>Download scaduto. Il server non ha risposto entro %1 secondi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>Impossibile raggiungere il server del test di velocità.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>La connessione del test di velocità si è interrotta.</translation>
    </message>
</context>
<context>
    <name>ovui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Generale</translation>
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
        <translation>Lettore</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connessioni</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizza</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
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
        <translation>La playlist è in aggiornamento</translation>
    </message>
</context>
<context>
    <name>ovui::CategoryBrowserView</name>
    <message>
        <source>Live</source>
        <translation>Diretta</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Tutti i film</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Tutte le serie</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Tutti i canali</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Cerca nella categoria</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Blocca categoria</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Sblocca categoria</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Nascondi categoria</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Remove protection in Settings, under Parental control.</source>
        <translation>Impossibile leggere la password parentale su questo dispositivo. Rimuovi la protezione in Impostazioni, alla voce Controllo parentale.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Password parentale richiesta</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Imposta una password parentale in Impostazioni, alla voce Controllo parentale, prima di bloccare le categorie.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 category(ies)</source>
        <translation>
            <numerusform>Cerca in %1 categoria</numerusform>
            <numerusform>Cerca in %1 categorie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Scegli un colore</translation>
    </message>
</context>
<context>
    <name>ovui::ConnectionsPanel</name>
    <message>
        <source>Playlist API</source>
        <translation>API della playlist</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Inviato quando l&apos;app contatta il tuo provider, incluso il download della playlist e le chiamate API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>Intestazione HTTP User-Agent inviata durante il download della playlist e le chiamate API (URL in diretta, autenticazione, catalogo). Alcuni provider bloccano gli agent sconosciuti; lascia vuoto per usare il valore predefinito dell&apos;app.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Annulla una richiesta di playlist o API se i dati non arrivano in tempo.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Quanto attendere il primo byte di una richiesta di playlist o API prima di considerarla non riuscita. Aumentalo sulle reti lente; zero usa il valore predefinito integrato.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Inviato durante il download della guida TV di questa playlist.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent per i download della guida TV. Solo alcuni host XMLTV esterni controllano questa intestazione.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Annulla il download della guida se si blocca senza dati.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>Stesso limite per i download della guida, che possono essere grandi e lenti con provider sovraccarichi.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Inviato durante il recupero dei loghi dei canali e delle locandine.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent per le richieste di locandine e loghi dei canali. Utile quando una CDN rifiuta l&apos;agent predefinito.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Annulla il download di un&apos;immagine se si blocca senza dati.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>Stesso limite per i download delle immagini. Valori più bassi falliscono prima con i link alle immagini non funzionanti.</translation>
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
        <translation>Compatibilità</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Endpoint a cui si connette il lettore durante lo streaming. L&apos;host che hai inserito e quello indicato dall&apos;API possono essere diversi: in tal caso sono entrambi scelte valide.</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Alcuni provider espongono per gli stream un host diverso dal server API a cui hai effettuato l&apos;accesso. Scegli l&apos;endpoint che funziona davvero per te. Il cambio di host riguarda solo gli stream in diretta, non la sincronizzazione del catalogo.</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS e HLS usano il percorso standard /live/ con l&apos;estensione corrispondente. Compatibilità elimina /live/ e l&apos;estensione, utile quando un ISP blocca il percorso /live/.</translation>
    </message>
    <message>
        <source>Stream host</source>
        <translation>Host dello stream</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Formato dello stream</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostra info</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Streaming in diretta</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>User-Agent</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Timeout di connessione</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Lascia vuoto per usare il valore predefinito.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>Predefinito · %1 s</translation>
    </message>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>dall&apos;URL della playlist (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>dall&apos;URL della playlist</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>dal server</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>dal server (HTTPS)</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(nessun endpoint disponibile)</translation>
    </message>
</context>
<context>
    <name>ovui::CustomizePanel</name>
    <message>
        <source>Search</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Finestre di dialogo</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Cronologia di visione</translation>
    </message>
    <message>
        <source>Search result limit</source>
        <translation>Limite risultati di ricerca</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Quanti risultati mostra ogni categoria in una ricerca.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Limita quanti risultati compaiono per categoria (Diretta, Film, Serie) durante una ricerca. Valori più alti o Illimitati possono rallentare le ricerche su playlist molto grandi. Ha effetto dalla prossima ricerca.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Conferma prima di chiudere il lettore</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Chiedi prima di interrompere uno stream che stai guardando.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Se attivo, la chiusura di un film o di una serie in riproduzione chiede prima una conferma. Disattivalo per chiudere subito.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Riproduci in automatico l&apos;episodio successivo</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Passa automaticamente all&apos;episodio successivo quando finisce quello attuale.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Se attivo, l&apos;episodio successivo parte da solo poco prima della fine di quello attuale. Vale per le serie, non per i film o la diretta.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Passa prima della fine</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>Quanti secondi prima della fine parte l&apos;episodio successivo.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>L&apos;episodio successivo parte questo numero di secondi prima della fine di quello attuale, così non c&apos;è alcuna pausa tra i due.</translation>
    </message>
    <message>
        <source>Minimum watch time</source>
        <translation>Tempo minimo di visione</translation>
    </message>
    <message>
        <source>How long you must watch before it is added to your history.</source>
        <translation>Quanto devi guardare prima che venga aggiunto alla cronologia.</translation>
    </message>
    <message>
        <source>Anything you watch for less than this many seconds is not saved to your history. Applies to live channels, movies, and episodes.</source>
        <translation>Tutto ciò che guardi per meno di questo numero di secondi non viene salvato nella cronologia. Vale per canali in diretta, film ed episodi.</translation>
    </message>
    <message>
        <source>Entries to keep</source>
        <translation>Voci da conservare</translation>
    </message>
    <message>
        <source>How many recent entries each category keeps.</source>
        <translation>Quante voci recenti conserva ogni categoria.</translation>
    </message>
    <message>
        <source>Live, Movies, and Episodes each keep up to this many recent entries. Older entries drop off as you watch more.</source>
        <translation>Diretta, Film ed Episodi conservano ciascuno fino a questo numero di voci recenti. Le voci più vecchie vengono eliminate man mano che guardi altro.</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 risultati</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 voci</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimitati</translation>
    </message>
</context>
<context>
    <name>ovui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>Cast: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Regia: %1</translation>
    </message>
</context>
<context>
    <name>ovui::DetailPage</name>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Recupero informazioni</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Guarda il trailer</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Cancella cronologia di visione</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Anteprima scene</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Info stream</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Impossibile caricare i dettagli del film in questo momento.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Non connesso.</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Chiudi lettore</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Lo stream che stai guardando verrà interrotto. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Continua a guardare</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>Dimenticare le posizioni di ripresa di tutti gli episodi di &quot;%1&quot;? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>Dimenticare la posizione di ripresa di &quot;%1&quot;? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Cronologia di visione cancellata.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>Impossibile cancellare la cronologia di visione.</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Timer di spegnimento · stop tra %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Timer di spegnimento</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Riproduzione interrotta</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Lo stream è stato interrotto dal timer di spegnimento.</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Impossibile creare un URL per &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 · S%2 E%3</source>
        <translation>%1 · S%2 E%3</translation>
    </message>
    <message>
        <source>The disk is full: the watch position is not being saved.</source>
        <translation>Il disco è pieno: la posizione di riproduzione non viene salvata.</translation>
    </message>
    <message>
        <source>The watch position could not be saved.</source>
        <translation>Impossibile salvare la posizione di riproduzione.</translation>
    </message>
</context>
<context>
    <name>ovui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 min/ep.</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>Cast: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Regia: %1</translation>
    </message>
</context>
<context>
    <name>ovui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Episodi · %1</translation>
    </message>
</context>
<context>
    <name>ovui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ovui::EpgGuideDrawer</name>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>Questo canale non ha un identificativo EPG, quindi non sono disponibili dati sui programmi.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>La guida TV non è ancora disponibile. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>Nessun programma per questo giorno.</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>GUIDA TV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>ddd d MMM</translation>
    </message>
</context>
<context>
    <name>ovui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <translation>A seguire</translation>
    </message>
</context>
<context>
    <name>ovui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Aggiornamento manuale</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Forza un nuovo download ora.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Forza il lettore a scaricare di nuovo la guida TV di questa playlist, anche se la cache non è ancora scaduta.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>Attiva il recupero dell&apos;EPG</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Scarica i dati della guida TV per questa playlist.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Interruttore principale per questa playlist. Se disattivato, l&apos;app smette di scaricare nuovi dati della guida TV ma conserva quelli già in cache.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>Sorgente EPG</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>Da dove proviene la guida TV di questa playlist.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>EPG del provider usa la guida fornita dal tuo provider. URL XMLTV scarica i dati della guida da un file separato che indichi tu. Cambiando sorgente, la cache obsoleta viene eliminata al prossimo aggiornamento.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Usato quando la sorgente è URL XMLTV.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervallo di aggiornamento</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Ogni quanto questo dispositivo scarica di nuovo la guida.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Attesa minima prima che questo dispositivo scarichi di nuovo automaticamente la guida TV in background. L&apos;aggiornamento manuale può sempre scaricarla prima.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Sfasamento orario</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Sposta l&apos;orario di ogni programma di queste ore.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Sposta l&apos;orario di inizio e di fine di ogni programma dello sfasamento scelto. Usalo quando gli orari della guida sono sempre in anticipo o in ritardo rispetto alla messa in onda effettiva.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Mostra il programma in onda sulle schede dei canali</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Programma in onda sotto ogni titolo.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Mostra il nome del programma in onda e una sottile barra di avanzamento sotto il titolo di ogni canale in diretta.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>Visualizzazione orari EPG</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Fuso orario degli orari dei programmi.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>Automatico segue il fuso orario del sistema. Modificalo solo se il provider pubblica gli orari in un fuso orario fisso diverso dal tuo.</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Ultimo aggiornamento</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Prossimo aggiornamento</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>In cache</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>URL XMLTV personalizzato</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <translation>%1%2 h</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guida TV</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>EPG del provider</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>URL XMLTV</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annullato</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <translation>%1 can.  /  %2 prog.</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Aggiornamento in corso…</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message>
        <source>Failed · %1</source>
        <translation>Non riuscito · %1</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Non ancora scaricato</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <translation>Previsto ora · %1</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Sincronizzazione cache disattivata</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>In attesa di una sorgente EPG</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Download dei dati della guida…</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Scrittura nella cache locale…</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1 min</source>
        <translation>Ultima sincronizzazione non riuscita · nuovo tentativo tra %1 min</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Ultima sincronizzazione non riuscita · nuovo tentativo tra %1 s</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Cache aggiornata</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Download in corso…</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>URL EPG del provider</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Formati supportati: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Sola lettura, fornito dal tuo provider.</translation>
    </message>
    <message>
        <source>https://guide.example.com/epg.xml.gz</source>
        <translation>https://guide.example.com/epg.xml.gz</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Download in corso…  ·  %1 MB</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Download in corso… %1%  ·  %2 / %3 MB</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Salvataggio dei programmi…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Scrittura… %1%  ·  %2 / %3 programmi</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Orologio del dispositivo: %1  (%2)</translation>
    </message>
</context>
<context>
    <name>ovui::FavoriteButton</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source> Saved</source>
        <translation> Salvato</translation>
    </message>
    <message>
        <source> Favorite</source>
        <translation> Preferito</translation>
    </message>
</context>
<context>
    <name>ovui::FavoritesView</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Ancora niente qui</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Cancellare i preferiti (%1)?</translation>
    </message>
    <message>
        <source>This will remove all your saved %1 favorites. This cannot be undone.</source>
        <translation>Tutti i preferiti salvati (%1) verranno rimossi. L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>canali in diretta</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>canali</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>film</translation>
    </message>
    <message>
        <source>series</source>
        <translation>serie</translation>
    </message>
    <message>
        <source>Search your favorites</source>
        <translation>Cerca nei preferiti</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Ancora nessun preferito</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Tocca il cuore su un canale, un film o una serie per salvarlo qui.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRETTA</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>CANALI</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILM</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIE</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message numerus="yes">
        <source>%1 favorite(s)</source>
        <translation>
            <numerusform>%1 preferito</numerusform>
            <numerusform>%1 preferiti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Scadenza abbonamento</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato il</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Account di prova</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Connessioni massime</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>Formati consentiti</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port (HTTP)</source>
        <translation>Porta (HTTP)</translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation>Porta (HTTPS)</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Ora del server</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Messaggio del provider</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>Playlist M3U</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Nascondi password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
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
        <translation>Valutazione: alta</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Valutazione: bassa</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Aggiunti di recente</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Aggiunti per primi</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>film</translation>
    </message>
    <message>
        <source>series</source>
        <translation>serie</translation>
    </message>
    <message>
        <source>Search in %1</source>
        <translation>Cerca %1</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Primi %1 di molti</translation>
    </message>
    <message>
        <source>No movies</source>
        <translation>Nessun film</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>Nessuna serie</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>Questa playlist non contiene film.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>Questa playlist non contiene serie.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 movie(s)</source>
        <translation>
            <numerusform>Cerca tra %1 film</numerusform>
            <numerusform>Cerca tra %1 film</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 series</source>
        <translation>
            <numerusform>Cerca tra %1 serie</numerusform>
            <numerusform>Cerca tra %1 serie</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Scorri a sinistra</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Scorri a destra</translation>
    </message>
</context>
<context>
    <name>ovui::HiddenCategoriesPanel</name>
    <message>
        <source>No categories</source>
        <translation>Nessuna categoria</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>Questa playlist non ha ancora categorie Diretta, Film o Serie da gestire.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRETTA</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>CATEGORIE</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILM</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIE</translation>
    </message>
    <message>
        <source>%1/%2 categories</source>
        <translation>%1/%2 categorie</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostra tutte</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Nascondi tutte</translation>
    </message>
</context>
<context>
    <name>ovui::HistoryView</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Ancora niente qui</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Clear %1 history?</source>
        <translation>Cancellare la cronologia di %1?</translation>
    </message>
    <message>
        <source>This will remove your watch history for %1. This cannot be undone.</source>
        <translation>Verrà rimossa la cronologia di visione di %1. L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>canali in diretta</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>canali</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>film</translation>
    </message>
    <message>
        <source>episodes</source>
        <translation>episodi</translation>
    </message>
    <message>
        <source>Search your history</source>
        <translation>Cerca nella cronologia</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Ancora nessuna cronologia</translation>
    </message>
    <message>
        <source>Channels, movies, and episodes you watch will show up here.</source>
        <translation>Qui compariranno i canali, i film e gli episodi che guardi.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRETTA</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>CANALI</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILM</translation>
    </message>
    <message>
        <source>EPISODES</source>
        <translation>EPISODI</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s)</source>
        <translation>
            <numerusform>%1 elemento</numerusform>
            <numerusform>%1 elementi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Aggiungi parametro</translation>
    </message>
    <message>
        <source>key</source>
        <translation>chiave</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valore</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Rimuovi parametro</translation>
    </message>
</context>
<context>
    <name>ovui::LegacyImportDialog</name>
    <message>
        <source>Import from Fernhollow</source>
        <translation>Importa da Fernhollow</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Abbiamo trovato questi account nella tua app precedente. Scegli quali aggiungere alla tua libreria.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Aggiunta...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunto</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
</context>
<context>
    <name>ovui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Sorgente diretta (link esterno)</translation>
    </message>
</context>
<context>
    <name>ovui::LiveChannelOverlay</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Categoria precedente</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Categoria successiva</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Sfoglia categorie</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
</context>
<context>
    <name>ovui::LivePane</name>
    <message>
        <source>Restart</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Riproduci in Multischermo</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Info stream</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guida TV</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Ordina A-Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Ordina Z-A</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Timer di spegnimento · stop tra %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Timer di spegnimento</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Stream interrotto</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Lo stream è stato interrotto dal timer di spegnimento.</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Seleziona un canale</translation>
    </message>
    <message>
        <source>Search live channels</source>
        <translation>Cerca canali in diretta</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>Nessun canale in diretta</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>Questa playlist non contiene canali in diretta.</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Replay</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 live channel(s)</source>
        <translation>
            <numerusform>Cerca tra %1 canale in diretta</numerusform>
            <numerusform>Cerca tra %1 canali in diretta</numerusform>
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
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Dettagliato</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Log dell&apos;applicazione</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Cerca nei log</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copia tutto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n nuovo log</numerusform>
            <numerusform>%n nuovi log</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Salva log</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>File di log (*.log);;File di testo (*.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>The logs could not be saved</source>
        <translation>Impossibile salvare i log</translation>
    </message>
</context>
<context>
    <name>ovui::M3uGeneratorDialog</name>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Genera URL della playlist</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Genera URL della playlist</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL del server</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter the server URL.</source>
        <translation>Inserisci l&apos;URL del server.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Inserisci il nome utente.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Inserisci la password.</translation>
    </message>
</context>
<context>
    <name>ovui::MessageDialog</name>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
</context>
<context>
    <name>ovui::ParentalGate</name>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Inserisci la password parentale per visualizzare questa categoria.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Inserisci la password parentale per visualizzare &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Locked category</source>
        <translation>Categoria bloccata</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Password parentale</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Sblocca</translation>
    </message>
</context>
<context>
    <name>ovui::PlaceholderLayer</name>
    <message>
        <source>Not available in this version.</source>
        <translation>Non disponibile in questa versione.</translation>
    </message>
</context>
<context>
    <name>ovui::PlayerSettingsPanel</name>
    <message>
        <source>Smaller</source>
        <translation>Più piccolo</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Più grande</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Sottile</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Spesso</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Leggero</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Forte</translation>
    </message>
    <message>
        <source>Use custom styling</source>
        <translation>Usa uno stile personalizzato</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>Sostituisci le impostazioni predefinite di VLC con carattere, dimensione, colore, contorno e sfondo.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Se disattivato, resta lo stile dei sottotitoli integrato di VLC. Attivalo solo se vuoi personalizzare i sottotitoli di testo (SRT, ASS, ecc.). Lo stile salvato si applica al prossimo avvio dell&apos;app.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Carattere usato per i sottotitoli di testo.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Dimensione relativa dei sottotitoli sul video.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Colore di primo piano del testo dei sottotitoli.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Contorno del testo</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Bordo attorno alle lettere per una migliore leggibilità nelle scene chiare.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Colore del contorno</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Colore del bordo delle lettere.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Riquadro di sfondo</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Riquadro semitrasparente dietro la riga dei sottotitoli.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Colore di riempimento quando il riquadro di sfondo è attivo.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Opzioni per stream</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Opzioni libvlc applicate a ogni stream aperto da questa playlist, una :chiave=valore per riga (lascia vuoto il valore per un flag). Hanno effetto alla prossima apertura di uno stream, senza riavvio.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Opzioni multimediali libVLC avanzate passate a ogni stream aperto da questa playlist. Usa una :chiave=valore per riga, oppure il nome di un flag senza valore. Valori errati possono compromettere la riproduzione; in caso di dubbio ripristina i valori predefiniti.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Riconnetti automaticamente gli stream in diretta</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Quando uno stream in diretta si interrompe, prova a riaprirlo automaticamente prima di mostrare un errore.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Se il provider interrompe uno stream in diretta, il lettore riapre lo stesso canale alcune volte invece di bloccare l&apos;immagine. Se tutti i tentativi falliscono, viene mostrato un errore così non resti in attesa.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Tentativi di riconnessione</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Quante volte riprovare prima di rinunciare.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Intervallo tra i tentativi</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Quanto attendere prima di ogni nuovo tentativo.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Aspetto personalizzato dei sottotitoli</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Parametri di riproduzione</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Riconnessione diretta</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n tentativo</numerusform>
            <numerusform>%n tentativi</numerusform>
        </translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Lo stile dei sottotitoli è cambiato. L&apos;app deve essere riavviata per applicarlo alla riproduzione. Riavviare ora?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Chiudi e riapri l&apos;app manualmente.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Impostazioni di riconnessione diretta salvate.</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistCard</name>
    <message>
        <source>More options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Password-protected</source>
        <translation>Protetta da password</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Eliminazione</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>Si apre tramite l&apos;API del provider</translation>
    </message>
    <message>
        <source>M3U</source>
        <translation>M3U</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>Si apre come playlist M3U semplice</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Aggiungi note</translation>
    </message>
    <message>
        <source>Never synced</source>
        <translation>Mai sincronizzata</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Sincronizzata ora</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Sincronizzata %1 min fa</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Sincronizzata %1 h fa</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Sincronizzata %1 g fa</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Sincronizzata il %1</translation>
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
        <translation>Scorri a sinistra</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Scorri a destra</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistDetailPage</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Si è verificato un problema</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>Torna alle playlist</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Mostra log dell&apos;app</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Playlist aggiornata</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Vedi dettagli</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Updating your &amp;ldquo;%1&amp;rdquo; playlist…</source>
        <translation>Aggiornamento della playlist &amp;ldquo;%1&amp;rdquo;…</translation>
    </message>
    <message>
        <source>Parsing %1  ·  %2s</source>
        <translation>Analisi di %1  ·  %2 s</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Contatto con il server</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Playlist aggiornata in background</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>La playlist è già aggiornata</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Impossibile creare un URL per &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>Riproduzione di &quot;%1&quot; in Multischermo (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>&quot;%1&quot; è già in riproduzione in Multischermo.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>, and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV in diretta</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%1 total).</source>
        <translation>Troppe modifiche da elencare singolarmente (%1 in totale).</translation>
    </message>
    <message numerus="yes">
        <source>%1 entries without an address were skipped.</source>
        <translation>
            <numerusform>%1 voce senza indirizzo è stata saltata.</numerusform>
            <numerusform>%1 voci senza indirizzo sono state saltate.</numerusform>
        </translation>
    </message>
    <message>
        <source>Since the last update, %1.</source>
        <translation>Dall&apos;ultimo aggiornamento: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%1 stream(s)). Close one there first.</source>
        <translation>
            <numerusform>Multischermo è pieno (%1 stream). Chiudine prima uno.</numerusform>
            <numerusform>Multischermo è pieno (%1 stream). Chiudine prima uno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 canale</numerusform>
            <numerusform>%1 canali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s)</source>
        <translation>
            <numerusform>%1 film</numerusform>
            <numerusform>%1 film</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <translation>
            <numerusform>%1 serie</numerusform>
            <numerusform>%1 serie</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 category(ies)</source>
        <translation>
            <numerusform>%1 categoria</numerusform>
            <numerusform>%1 categorie</numerusform>
        </translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Showing the catalogue saved on %1.</source>
        <translation>Viene mostrato il catalogo salvato il %1.</translation>
    </message>
    <message>
        <source>The update failed: %1</source>
        <translation>Aggiornamento non riuscito: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) added</source>
        <translation>
            <numerusform>%1 canale aggiunto</numerusform>
            <numerusform>%1 canali aggiunti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) removed</source>
        <translation>
            <numerusform>%1 canale rimosso</numerusform>
            <numerusform>%1 canali rimossi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) added</source>
        <translation>
            <numerusform>%1 film aggiunto</numerusform>
            <numerusform>%1 film aggiunti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) removed</source>
        <translation>
            <numerusform>%1 film rimosso</numerusform>
            <numerusform>%1 film rimossi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series added</source>
        <translation>
            <numerusform>%1 serie aggiunta</numerusform>
            <numerusform>%1 serie aggiunte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series removed</source>
        <translation>
            <numerusform>%1 serie rimossa</numerusform>
            <numerusform>%1 serie rimosse</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistFormDialog</name>
    <message>
        <source>Add Playlist</source>
        <translation>Aggiungi playlist</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Modifica playlist</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>La mia playlist</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>URL della playlist</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Password di blocco</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Password aggiuntiva dell&apos;interfaccia, richiesta all&apos;apertura di questa playlist su un lettore nativo. Lascia vuoto per nessun blocco.</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Supporto API del provider</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Attivalo se il tuo provider supporta un&apos;API per le playlist. Disattivalo per gli URL M3U semplici.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opzioni avanzate</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Aggiunta correttamente</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Aggiornata correttamente</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Aggiunta…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Aggiornamento…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Il nome non può essere vuoto.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>L&apos;URL della playlist non può essere vuoto.</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>Impossibile aggiungere la playlist</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>Impossibile aggiornare la playlist</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Ricarica cache</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Elimina cache</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Elimina impostazioni</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Esci dalla playlist</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Intervallo di aggiornamento</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Per quanto tempo il catalogo locale è considerato aggiornato.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Canali in diretta, film e serie restano in cache su questo dispositivo per il periodo scelto. Trascorso questo tempo, alla prossima apertura la playlist li scarica di nuovo dal server.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Aggiorna a ogni apertura</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Scarica sempre di nuovo quando apri questa playlist.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Ignora il periodo di cache. Usalo per playlist piccole, dove l&apos;aggiornamento conta più del tempo di caricamento.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Aggiorna in background</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Apri subito dalla cache, poi aggiorna in silenzio.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Se esiste già una cache, la playlist si apre subito e il catalogo si aggiorna in background. Durante l&apos;operazione viene mostrato un piccolo indicatore nell&apos;intestazione. Non disponibile quando &quot;Aggiorna a ogni apertura&quot; è attivo.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Continua a guardare</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Ricorda dove ti sei fermato in film ed episodi e proponi di riprendere.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Se attivo, questa playlist tiene traccia della posizione in film ed episodi, mostra le barre di avanzamento e propone di continuare. Disattivandolo vengono cancellate le posizioni salvate di questa playlist.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Posizioni di ripresa</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Dimentica dove ti sei fermato in ogni film ed episodio di questa playlist. Le barre di avanzamento e la richiesta di ripresa vengono azzerate.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Cancella l&apos;avanzamento di visione salvato solo per questa playlist. Film ed episodi dimenticano dove ti eri fermato; la richiesta di ripresa e le barre di avanzamento vengono azzerate. Non influisce sulla cache del catalogo né sui preferiti.</translation>
    </message>
    <message>
        <source>Remember unlock for</source>
        <translation>Ricorda lo sblocco per</translation>
    </message>
    <message>
        <source>How long a locked category stays open before the password is asked again.</source>
        <translation>Per quanto tempo una categoria bloccata resta aperta prima che venga richiesta di nuovo la password.</translation>
    </message>
    <message>
        <source>After you enter the parental password, locked categories in this playlist stay open for this long without asking again. Leaving the playlist always resets it. Choose &quot;Always ask&quot; to require the password on every locked category.</source>
        <translation>Dopo aver inserito la password parentale, le categorie bloccate di questa playlist restano aperte per questo tempo senza richiederla di nuovo. Uscire dalla playlist lo azzera sempre. Scegli &quot;Chiedi sempre&quot; per richiedere la password a ogni categoria bloccata.</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Cancella cronologia di visione</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Dati della playlist</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Cronologia di visione</translation>
    </message>
    <message>
        <source>Parental controls</source>
        <translation>Controllo parentale</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>Chiedi sempre</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Disattiva Continua a guardare</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Smettere di ricordare dove ti sei fermato e cancellare le posizioni salvate di tutti i film e gli episodi di questa playlist? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>Continua a guardare disattivato.</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>Continua a guardare disattivato, ma non è stato possibile cancellare le posizioni salvate.</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Dimenticare le posizioni di ripresa di tutti i film e gli episodi di questa playlist? L&apos;operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Cronologia di visione cancellata.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>Impossibile cancellare la cronologia di visione.</translation>
    </message>
</context>
<context>
    <name>ovui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Breve riepilogo del problema</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Descrivi cosa è successo e i passaggi per riprodurlo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>Allega screenshot dell&apos;app</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Fai clic per l&apos;anteprima</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Rimuovi screenshot</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Questo modulo è solo per i problemi dell&apos;app. Le segnalazioni vengono inviate a %1, non al provider della playlist. Il file app.log viene allegato alla segnalazione per aiutarci a indagare.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Grazie. La tua segnalazione è stata inviata.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>Impossibile inviare la segnalazione</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %1 character(s)</source>
        <translation>
            <numerusform>Minimo %1 carattere</numerusform>
            <numerusform>Minimo %1 caratteri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ResultListModel</name>
    <message>
        <source>just now</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 g</translation>
    </message>
</context>
<context>
    <name>ovui::ReviewDialog</name>
    <message>
        <source>Enjoying Orvanto?</source>
        <translation>Ti piace Orvanto?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Valuta la tua esperienza</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Il tuo feedback ci aiuta a migliorare l&apos;app.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Dicci di più (facoltativo)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>Cosa ti piace o cosa potrebbe essere migliorato?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>La tua valutazione (%1/%2)</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>La tua valutazione</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Invio…</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Grazie per il tuo feedback.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>Impossibile inviare il feedback</translation>
    </message>
</context>
<context>
    <name>ovui::SceneCell</name>
    <message>
        <source>Play from %1</source>
        <translation>Riproduci da %1</translation>
    </message>
</context>
<context>
    <name>ovui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Anteprima scene</translation>
    </message>
    <message numerus="yes">
        <source>%1 scene(s)</source>
        <translation>
            <numerusform>%1 scena</numerusform>
            <numerusform>%1 scene</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Anteprima scene</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Acquisizione %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>Impossibile caricare un&apos;anteprima per questo titolo.</translation>
    </message>
</context>
<context>
    <name>ovui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Cattura finestra</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Salvato: %1</translation>
    </message>
</context>
<context>
    <name>ovui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Trova un canale</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Trova un film</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Trova una serie</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Primi %1 di molti</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Cerca in Diretta, Film, Serie</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRETTA</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILM</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIE</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 risultato</numerusform>
            <numerusform>%1 risultati</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::SettingsDialog</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Controllo parentale</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostra info</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostica</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Colore di accento</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Cache immagini</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Motore di riproduzione</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Solo errori</translation>
    </message>
    <message>
        <source>Warnings and errors</source>
        <translation>Avvisi ed errori</translation>
    </message>
    <message>
        <source>Info, warnings and errors</source>
        <translation>Info, avvisi ed errori</translation>
    </message>
    <message>
        <source>Everything (debug)</source>
        <translation>Tutto (debug)</translation>
    </message>
    <message>
        <source>Verbose (full diagnostics)</source>
        <translation>Dettagliato (diagnostica)</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Istanza singola</translation>
    </message>
    <message>
        <source>Only allow one Orvanto window at a time.</source>
        <translation>Consenti una sola finestra di Orvanto alla volta.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Se attivo, avviando di nuovo l&apos;app la finestra esistente viene portata in primo piano invece di aprirne una seconda copia.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Chiudi nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Nascondi nell&apos;area di notifica invece di uscire.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Orvanto to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Se attivo, il pulsante X riduce Orvanto nell&apos;area di notifica. Usa il menu dell&apos;icona nell&apos;area di notifica per uscire del tutto.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Conferma prima di uscire</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Chiedi prima di chiudere l&apos;app dalla dashboard o da una playlist.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Disattivato automaticamente quando &apos;Chiudi nell&apos;area di notifica&apos; è attivo, perché il pulsante X non chiude davvero l&apos;app e la conferma non serve.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Pulsante di cattura</translation>
    </message>
    <message>
        <source>Show a small capture button in the bottom-right corner.</source>
        <translation>Mostra un piccolo pulsante di cattura in basso a destra.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/Orvanto, then restores the button.</source>
        <translation>Facendo clic il pulsante viene nascosto, viene salvato un PNG della finestra in Immagini/Orvanto e poi il pulsante ricompare.</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Dettaglio del log</translation>
    </message>
    <message>
        <source>How much the app records in its own diagnostics log.</source>
        <translation>Quanto l&apos;app registra nel proprio log di diagnostica.</translation>
    </message>
    <message>
        <source>Info, warnings and errors is the default. Everything adds debug tracing for troubleshooting; Verbose also captures the deepest backend diagnostics and makes the log largest. Applies immediately.</source>
        <translation>Info, avvisi ed errori è il valore predefinito. Tutto aggiunge il tracciamento di debug per la risoluzione dei problemi; Dettagliato registra anche la diagnostica interna più approfondita e rende il log più grande. Si applica subito.</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Personalizzazione</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Tema di sistema, dimensione della finestra consigliata e colore di accento Corallo.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Imposta il tema su Sistema, l&apos;accento su Corallo e cancella la dimensione della finestra salvata. Le modifiche si applicano quando premi Applica.</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Dimensione cache immagini</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>RAM per le immagini.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Quanta RAM usare per tenere le immagini in memoria e mostrarle subito. Più alto = meno letture dal disco quando torni alle categorie.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Limite cache su disco</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Spazio massimo su disco per le immagini.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Spazio massimo su disco per le immagini scaricate. Al raggiungimento del limite vengono rimossi i file più vecchi.</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Password parentale</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Blocca le categorie con una password. Viene conservata solo su questo dispositivo e vale per tutte le playlist.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>Inviami la password</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Invia la password all&apos;email del tuo account se la dimentichi.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Rimuovi protezione</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Cancella la password e sblocca tutte le categorie.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Conferma nuova password</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Remove protection to set a new one.</source>
        <translation>Impossibile leggere la password parentale su questo dispositivo. Rimuovi la protezione per impostarne una nuova.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Imposta password</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Password attuale errata</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Inserisci una password</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Le password non coincidono</translation>
    </message>
    <message>
        <source>The password could not be stored on this device.</source>
        <translation>Impossibile memorizzare la password su questo dispositivo.</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Password parentale aggiornata</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Password parentale impostata</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Rimuovi protezione parentale</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Inserisci la password parentale per rimuoverla e sbloccare tutte le categorie.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>La password non è corretta.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Protezione parentale rimossa</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Removing protection clears it and unlocks every category. Continue?</source>
        <translation>Impossibile leggere la password parentale su questo dispositivo. Rimuovendo la protezione la password viene cancellata e tutte le categorie vengono sbloccate. Continuare?</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Devi aver effettuato l&apos;accesso per farlo.</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Inviata. Controlla l&apos;email per la password parentale.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Invio della password parentale alla tua email...</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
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
        <translation>Limitata</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Motore video</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Quale generazione di libVLC decodifica e visualizza il video.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Scegli il motore che decodifica e visualizza il video. Il valore predefinito va bene per la maggior parte delle configurazioni. Ha effetto dopo il riavvio dell&apos;app.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Rileva i dispositivi Chromecast nella tua rete e trasmetti a essi. Durante la trasmissione i sottotitoli non sono supportati, le tracce audio sì.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>La trasmissione funziona solo con il motore VLC 3.0. Non è possibile con VLC 2.x ed è disattivata con VLC 4.0 perché quella versione non è ancora stabile. È un limite di VLC, non dell&apos;app; il supporto per VLC 4.0 tornerà con la sua versione stabile. Disattivata per impostazione predefinita; ha effetto dopo il riavvio dell&apos;app.</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Livello di log</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Quanti dettagli il lettore scrive nel log di diagnostica.</translation>
    </message>
    <message>
        <source>Warnings and errors is the default. Everything (debug) captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>Avvisi ed errori è il valore predefinito. Tutto (debug) registra la traccia completa di VLC per la risoluzione dei problemi; Disattivato disattiva il log del lettore. Ha effetto dal canale successivo.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderer</translation>
    </message>
    <message>
        <source>GPU API used to present decoded video frames.</source>
        <translation>API GPU usata per presentare i fotogrammi video decodificati.</translation>
    </message>
    <message>
        <source>NV12 (8-bit, 4:2:0)</source>
        <translation>NV12 (8 bit, 4:2:0)</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Formato colore</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Formato pixel con cui il decoder fornisce i fotogrammi.</translation>
    </message>
    <message>
        <source>Fixed at NV12 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Fisso su NV12 (8 bit 4:2:0). Profondità di colore superiori richiedono un display e una pipeline a 10 bit.</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Spazio colore</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Matrice di conversione da YUV a RGB usata dal renderer.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 è adatto alla maggior parte dei contenuti HD. Solo i motori 2.2 e 3.0 lo applicano; 4.0 lascia decidere alla GPU. Ha effetto dal canale successivo.</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Gamma colore</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Come i livelli di luminanza e crominanza vengono associati ai valori del display.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Limitata (16-235) corrisponde al video broadcast. Solo i motori 2.2 e 3.0 la applicano; 4.0 lascia decidere alla GPU. Ha effetto dal canale successivo.</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Parametri globali</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Opzioni libvlc passate all&apos;avvio del motore, una --chiave=valore per riga (lascia vuoto il valore per un flag). Si applicano a tutte le playlist dopo il riavvio dell&apos;app.</translation>
    </message>
    <message>
        <source>Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying it through system memory, lowering latency and CPU load.</source>
        <translation>Rendering zero-copy: VLC 4.0 mantiene ogni fotogramma decodificato sulla GPU invece di copiarlo nella memoria di sistema, riducendo latenza e carico della CPU.</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Ripristina l&apos;elenco ai parametri originali del motore, poi premi Salva per applicare</translation>
    </message>
    <message>
        <source>Allow casting through Windows Firewall</source>
        <translation>Consenti la trasmissione tramite Windows Firewall</translation>
    </message>
    <message>
        <source>To let casting work without repeated prompts, Windows needs to allow Orvanto through the firewall. You will see a permission request. Continue?</source>
        <translation>Perché la trasmissione funzioni senza richieste ripetute, Windows deve consentire Orvanto nel firewall. Verrà mostrata una richiesta di autorizzazione. Continuare?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Casting is on. If Windows asks for firewall access the first time you cast, choose Allow.</source>
        <translation>La trasmissione è attiva. Se Windows chiede l&apos;accesso al firewall la prima volta che trasmetti, scegli Consenti.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Riavvio necessario</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>Le impostazioni del motore VLC sono cambiate. L&apos;app deve essere riavviata perché abbiano effetto. Riavviare ora?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Riavvia ora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Chiudi e riapri l&apos;app manualmente.</translation>
    </message>
</context>
<context>
    <name>ovui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Chiudi menu</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Impostazioni tema</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Test di velocità</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multischermo</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Log dell&apos;app</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Esci dall&apos;account</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Valuta l&apos;app</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Segnala un problema</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Versione app: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>ovui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Timer di spegnimento</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Stop tra %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>La riproduzione si interrompe allo scadere del timer.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>La riproduzione si interromperà tra %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Timer di spegnimento disattivato.</translation>
    </message>
</context>
<context>
    <name>ovui::SpeedTestDialog</name>
    <message>
        <source>Server: EU-Central · Frankfurt</source>
        <translation>Server: EU-Central · Francoforte</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Test di velocità</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Pronto quando vuoi</translation>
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
        <translation>Avvia test</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Interrompi test</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Misurazione della latenza…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Test del download…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Test dell&apos;upload…</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Ripeti test</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test non riuscito</translation>
    </message>
</context>
<context>
    <name>ovui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Info stream</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>Impossibile leggere le informazioni dello stream di questo canale.</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Lettura delle informazioni dello stream di &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Info stream copiate negli appunti.</translation>
    </message>
</context>
<context>
    <name>ovui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>Questa è un&apos;anteprima dei sottotitoli</translation>
    </message>
</context>
<context>
    <name>ovui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>TV in diretta</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Modifiche della sincronizzazione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunti</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Nessuna aggiunta</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Rimossi</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Nessuna rimozione</translation>
    </message>
</context>
<context>
    <name>ovui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <translation>Modalità %1</translation>
    </message>
</context>
<context>
    <name>ovui::TotpDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Autenticazione a due fattori</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Autenticazione a due fattori</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Codice a 6 cifre</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Verifica in corso…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>Inserisci il codice a 6 cifre.</translation>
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
        <translation>Il trailer è stato aperto nel browser web.</translation>
    </message>
    <message>
        <source>The trailer could not be played here or opened in a web browser.</source>
        <translation>Il trailer non può essere riprodotto qui né aperto in un browser web.</translation>
    </message>
</context>
<context>
    <name>ovui::UpdateDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Aggiornamento necessario</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Download dell&apos;aggiornamento...</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>Impossibile installare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Apri pagina di download</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3%</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Verifica del download...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Avvio del programma di installazione...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>Il programma di installazione è stato scaricato ma non è stato possibile avviarlo. Puoi scaricare l&apos;aggiornamento manualmente dal nostro sito web.</translation>
    </message>
</context>
<context>
    <name>ovui::WelcomeDialog</name>
    <message>
        <source>Welcome to Orvanto</source>
        <translation>Benvenuto in Orvanto</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Scegli lingua e aspetto. Puoi cambiarli in qualsiasi momento in Impostazioni.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Colore di accento</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>ovui::account</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 ore</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 ore</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 giorni</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Ogni 3 ore</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Ogni 6 ore</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Ogni 12 ore</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>Ogni 24 ore (giornaliero)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Ogni 2 giorni</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Ogni 3 giorni</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Automatico (fuso orario di sistema)</translation>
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
        <translation>Mostra info</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifiche in sospeso · premi Salva per applicarle</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Ripristina i valori predefiniti di questi campi, poi premi Salva per applicare</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>ovui::detail</name>
    <message>
        <source>Episode %1</source>
        <translation>Episodio %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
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
        <translation>Stagione %1</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
</context>
<context>
    <name>ovui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Cast to TV</source>
        <translation>Trasmetti alla TV</translation>
    </message>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Ricerca ancora in corso. Assicurati che la TV e questo dispositivo siano sulla stessa rete.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Ricerca di dispositivi di trasmissione...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Stagione precedente</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Stagione successiva</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Sfoglia stagioni</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Stagioni</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episodi</translation>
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
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>No Streams Yet</source>
        <translation>Ancora nessuno stream</translation>
    </message>
    <message>
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %1 streams can play at once.</source>
        <translation>Fai clic destro su un canale in diretta e scegli Riproduci in Multischermo. Si possono riprodurre fino a %1 stream contemporaneamente.</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multischermo</translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Riproduzione in picture-in-picture</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Picture-in-picture</translation>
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
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Chiudi lettore</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>La trasmissione è disattivata</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Attiva Chromecast in Impostazioni, poi riavvia l&apos;app.</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Avvia prima la riproduzione</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>La trasmissione invia alla TV ciò che stai guardando. Apri prima un canale o un video, poi trasmettilo. I dispositivi della rete vengono rilevati quando inizia la riproduzione.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Trasmissione non disponibile</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast è disattivato con il motore VLC 4.0 perché quella versione non è ancora stabile. È un limite di VLC, non dell&apos;app. Passa a VLC 3.0 in Impostazioni; il supporto per VLC 4.0 tornerà con la sua versione stabile.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast non è disponibile con il motore VLC 2.x. Passa al motore VLC 3.0 in Impostazioni per trasmettere.</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Trasmissione su %1</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Trasmissione non riuscita</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>Impossibile raggiungere il dispositivo. Torno alla riproduzione locale.</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Episodio successivo %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Episodio successivo</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Episodio %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>The stream ended before it could be played.</source>
        <translation>Lo stream è terminato prima di poter essere riprodotto.</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>La sorgente in diretta ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>Impossibile riprodurre lo stream</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>Lo stream non è partito</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Tempo di attesa dello stream scaduto</translation>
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
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Ritardo traccia</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Restart stream</source>
        <translation>Riavvia stream</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Riproduci / Pausa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Attiva / disattiva audio</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Trasmetti a un dispositivo</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocità di riproduzione</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Info stream</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episodi</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Elenco canali</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Tracce audio</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Nessuna traccia audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Nessun sottotitolo</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Esci da picture-in-picture</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Picture-in-picture</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Vai in diretta</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Finito</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>Vuoi guardarlo di nuovo?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Riguarda</translation>
    </message>
</context>
<context>
    <name>player::PlayerErrorOverlay</name>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Tracce</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Nessuna traccia audio</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Nessun sottotitolo</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Traccia %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>You left off at %1.</source>
        <translation>Ti eri fermato a %1.</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Continua · %1</translation>
    </message>
    <message>
        <source>Continue watching?</source>
        <translation>Continuare la visione?</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>Stream type</source>
        <translation>Tipo di stream</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec video</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frequenza di campionamento</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Bitrate in ingresso</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Bitrate di demux</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Buffer</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Fotogrammi persi</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Fotogrammi visualizzati</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Buffer audio persi</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>Stato dello stream</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Decodificati</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Dati letti</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Buffering</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Info stream</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>URL SORGENTE</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Diretta</translation>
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
        <translation>Replay</translation>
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
        <translation>%1 canali</translation>
    </message>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation>%1 corr. · %2 disc.</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>v %1 / a %2</translation>
    </message>
</context>
<context>
    <name>player::VlcControllerBase</name>
    <message>
        <source>This is not a network stream address, so it was not opened.</source>
        <translation>Questo non è l’indirizzo di un flusso di rete, quindi non è stato aperto.</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempi</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvato</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Salva nella playlist</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deinterlacciamento</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Equalizzatore</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglio</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>player::VlcController</name>
    <message>
        <source>Could not load libvlc from %1</source>
        <translation>Impossibile caricare libvlc da %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new ha restituito null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new ha restituito null</translation>
    </message>
    <message>
        <source>The stream ended before it could be played.</source>
        <translation>Lo stream è terminato prima di poter essere riprodotto.</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>Errore di riproduzione VLC</translation>
    </message>
</context>
<context>
    <name>player::vlc4::Vlc4Controller</name>
    <message>
        <source>VLC playback error</source>
        <translation>Errore di riproduzione VLC</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Eliminazione della vecchia cache</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Salvataggio delle categorie</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Salvataggio dei canali</translation>
    </message>
</context>
<context>
    <name>ovui::Favourites</name>
    <message>
        <source>The disk is full: the favourite could not be removed.</source>
        <translation>Il disco è pieno: impossibile rimuovere il preferito.</translation>
    </message>
    <message>
        <source>The disk is full: the favourite could not be saved.</source>
        <translation>Il disco è pieno: impossibile salvare il preferito.</translation>
    </message>
    <message>
        <source>The favourite could not be removed.</source>
        <translation>Impossibile rimuovere il preferito.</translation>
    </message>
    <message>
        <source>The favourite could not be saved.</source>
        <translation>Impossibile salvare il preferito.</translation>
    </message>
</context>
<context>
    <name>ovui::WatchHistory</name>
    <message>
        <source>The disk is full: the watch history is not being saved.</source>
        <translation>Il disco è pieno: la cronologia di visione non viene salvata.</translation>
    </message>
    <message>
        <source>The watch history could not be saved.</source>
        <translation>Impossibile salvare la cronologia di visione.</translation>
    </message>
</context>
</TS>
