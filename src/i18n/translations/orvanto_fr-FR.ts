<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppWindow</name>
    <message>
        <source>Show Orvanto</source>
        <translation>Afficher Orvanto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Changement</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Toujours actif dans la zone de notification</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Faites un clic droit sur l’icône de notification pour quitter.</translation>
    </message>
    <message>
        <source>Quit Orvanto</source>
        <translation>Quitter Orvanto</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>Impossible de vider le cache. Il est peut-être encore utilisé. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Supprimer le cache</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>Supprimer le cache local de cette playlist ?&lt;br&gt;Cela efface les chaînes, films, séries et le guide des programmes (EPG), qui seront retéléchargés à la prochaine ouverture. Vos favoris et paramètres sont conservés.</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>Le cache de cette playlist a été vidé. Ouvrez-la pour récupérer des données à jour depuis le serveur.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Supprimer les paramètres</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>Supprimer vos paramètres enregistrés pour cette playlist ?&lt;br&gt;Cela supprime les favoris, l’historique de visionnage, les verrous parentaux et les préférences du lecteur, de l’EPG et de connexion. Le contenu en cache est conservé. Les paramètres EPG et de flux ne peuvent pas être restaurés depuis le serveur.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Vos paramètres pour cette playlist ont été supprimés.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>Impossible de supprimer les paramètres. Le cache est peut-être encore utilisé. Réessayez dans un instant.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Impossible de démarrer l’écoute de rappel locale : %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Requête de rappel de connexion non valide.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>Paramètres de requête manquants dans le rappel de connexion.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Connexion annulée</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Orvanto.</source>
        <translation>Aucune modification n’a été effectuée. Fermez cet onglet et revenez à Orvanto.</translation>
    </message>
    <message>
        <source>Sign-in state mismatch.</source>
        <translation>Incohérence de l’état de connexion.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>Code de connexion absent du rappel.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Vous êtes connecté</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Orvanto and continue.</source>
        <translation>Bon retour. Vous pouvez revenir à Orvanto et continuer.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Délai de connexion dépassé. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Not available in offline mode.</source>
        <translation>Non disponible en mode hors ligne.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>« %1 » a été ajoutée à votre liste.</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>modifier</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Supprimer la playlist</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;This will remove the playlist and its local cache.</source>
        <translation>Voulez-vous vraiment supprimer &lt;b&gt;%1&lt;/b&gt; ?&lt;br&gt;La playlist et son cache local seront supprimés.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>En maintenance</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Le service est brièvement indisponible pour maintenance. Veuillez réessayer sous peu.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>Impossible de joindre le serveur</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Une erreur s’est produite sur le serveur</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>Impossible de charger vos playlists</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Gérez vos sources enregistrées et passez de l’une à l’autre.</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Mode hors ligne. Affichage de vos playlists enregistrées depuis le cache.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouvrir</translation>
    </message>
    <message>
        <source>&lt;p&gt;This playlist is password-protected.&lt;/p&gt;&lt;p&gt;Enter the password to %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cette playlist est protégée par un mot de passe.&lt;/p&gt;&lt;p&gt;Saisissez le mot de passe pour %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Déverrouiller la playlist</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>Le mot de passe est incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Playlist non valide</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>Il manque dans l’URL de cette playlist le nom d’utilisateur ou le mot de passe nécessaire pour s’authentifier auprès du fournisseur.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Serveur injoignable</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.</source>
        <translation>Nous n’avons pas pu vérifier le compte de cette playlist, car le serveur n’a pas répondu. Vérifiez votre réseau et réessayez.</translation>
    </message>
    <message>
        <source>Unexpected answer</source>
        <translation>Réponse inattendue</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server&apos;s answer is not a panel&apos;s (an error or sign-in page, for example). Try again later.</source>
        <translation>Nous n’avons pas pu vérifier le compte de cette playlist, car la réponse du serveur ne provient pas d’un panel (une page d’erreur ou de connexion, par exemple). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Erreur du serveur</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server answered with an error (HTTP %1). Try again later.</source>
        <translation>Nous n’avons pas pu vérifier le compte de cette playlist, car le serveur a répondu par une erreur (HTTP %1). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>

A saved copy of this playlist is on this computer; you can open it without the server.</source>
        <translation>

Une copie enregistrée de cette playlist se trouve sur cet ordinateur ; vous pouvez l’ouvrir sans le serveur.</translation>
    </message>
    <message>
        <source>Open saved copy</source>
        <translation>Ouvrir la copie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Credentials rejected</source>
        <translation>Identifiants refusés</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>Le fournisseur a refusé le nom d’utilisateur et le mot de passe de cette playlist.

Ouvrez le menu de modification de la playlist et vérifiez les identifiants, ou contactez votre fournisseur si vous pensez qu’ils devraient encore fonctionner.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Abonnement expiré</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Votre abonnement a pris fin le %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Renouvelez-le auprès de votre fournisseur, puis revenez et réessayez.</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Compte banni</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>Le fournisseur a banni définitivement ce compte.

Contactez votre fournisseur pour en connaître la raison. Nous ne pouvons pas ouvrir la playlist tant que le compte est dans cet état.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Compte désactivé</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>Le fournisseur a temporairement désactivé ce compte.

Cela se règle généralement dès que le fournisseur le réactive. Réessayez plus tard, ou contactez-le si le problème persiste.</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Compte inactif</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status%1 for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Le fournisseur a renvoyé un statut inattendu%1 pour ce compte ; nous ne pouvons donc pas ouvrir la playlist pour le moment.</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Message du fournisseur : %1</translation>
    </message>
    <message>
        <source>No playlists yet.</source>
        <translation>Aucune playlist pour l’instant.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Ajoutez votre première playlist pour commencer.</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Ajouter une playlist</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Continuer hors ligne</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Nouvelle playlist</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Chargement des playlists…</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Vos</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>playlists</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 playlist(s) in total.</source>
        <translation>
            <numerusform>Vous avez %1 playlist au total.</numerusform>
            <numerusform>Vous avez %1 playlists au total.</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Connexion fermée</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the connection closed before the server&apos;s answer was complete. Try again.</source>
        <translation>Nous n’avons pas pu vérifier le compte de cette playlist, car la connexion s’est fermée avant que la réponse du serveur soit complète. Réessayez.</translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Impossible de démarrer l’écoute de rappel locale : %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open your browser to sign in.</source>
        <translation>Impossible d’ouvrir votre navigateur pour la connexion.</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Requête de rappel OAuth non valide.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>Paramètres de requête manquants dans le rappel OAuth.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Connexion annulée</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Orvanto.</source>
        <translation>Aucune modification n’a été effectuée. Fermez cet onglet et revenez à Orvanto.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Vous êtes connecté</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Orvanto and continue.</source>
        <translation>Bon retour. Vous pouvez revenir à Orvanto et continuer.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Délai de connexion dépassé. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Échec de l’échange de jeton : %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google n’a pas renvoyé d’id_token.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Vos playlists,</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>partout.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>Des playlists M3U stockées dans le cloud, accessibles depuis tous vos appareils. Aucun export, aucun lien à recoller.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Un cloud, tous vos appareils</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Enregistrez une fois, connectez-vous partout. Rien à recoller, rien à configurer.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Sécurité intégrée</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Authentification à deux facteurs, OAuth et contrôle des appareils actifs.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Rapide, épuré, privé</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Sans pub, sans pistage. Juste vos playlists.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Pas encore de compte ?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>S’inscrire</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Se connecter avec Google</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Se connecter avec Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>ou continuer avec une adresse e-mail</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>vous@exemple.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Votre mot de passe</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Afficher / masquer le mot de passe</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Aller à la page d’accueil</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Terminez la connexion dans votre navigateur.</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>L’adresse e-mail est obligatoire.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Une adresse e-mail valide est obligatoire.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Le mot de passe est obligatoire.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>Le mot de passe doit contenir au moins 6 caractères.</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Problème de connexion</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Problème de serveur</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>Adresse e-mail non vérifiée</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Échec de la connexion avec Apple</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Échec de la connexion avec Google</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Échec de la connexion</translation>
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
        <translation>Système</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Brume</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Sauge</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Iris</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized clair</translation>
    </message>
    <message>
        <source>Latte</source>
        <translation>Latte</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Aube</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox clair</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Minuit</translation>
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
        <translation>Abysse</translation>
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
        <translation>Solarized sombre</translation>
    </message>
</context>
<context>
    <name>UpdateGatePage</name>
    <message>
        <source>Critical update required</source>
        <translation>Mise à jour critique requise</translation>
    </message>
    <message>
        <source>Orvanto needs to install a critical update before you can continue.</source>
        <translation>Orvanto doit installer une mise à jour critique avant que vous puissiez continuer.</translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>The connection closed before the panel&apos;s answer was complete. Try again.</source>
        <translation>La connexion a été fermée avant que la réponse du panel soit complète. Réessayez.</translation>
    </message>
    <message>
        <source>The panel answered with an error (HTTP %1). Try again later.</source>
        <translation>Le panel a répondu par une erreur (HTTP %1). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The panel stopped answering or could not be reached. Check your connection or try again.</source>
        <translation>Le panel ne répond plus ou est injoignable. Vérifiez votre connexion ou réessayez.</translation>
    </message>
    <message>
        <source>The panel sent something other than its answer (an error or sign-in page, for example). Try again later.</source>
        <translation>Le panel a envoyé autre chose que sa réponse (une page d’erreur ou de connexion, par exemple). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The panel&apos;s answer was not the list that was asked for. Try again later.</source>
        <translation>La réponse du panel ne correspond pas à la liste demandée. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The panel&apos;s answer was cut off before its end. Try again.</source>
        <translation>La réponse du panneau a été coupée avant sa fin. Réessayez.</translation>
    </message>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Il manque à cette playlist un identifiant public fourni par le serveur. Actualisez la liste des playlists et réessayez.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>Impossible d’ouvrir le cache local de cette playlist.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Cette playlist n’a pas encore de contenu hors ligne.
Connectez-vous une fois pour le télécharger ; il sera ensuite disponible hors ligne.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>L’URL de cette playlist n’est pas valide.</translation>
    </message>
    <message>
        <source>The playlist URL does not contain Xtream credentials.
Username and password query parameters are required.</source>
        <translation>L’URL de la playlist ne contient pas d’identifiants Xtream.
Les paramètres de requête username et password sont obligatoires.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Connexion au serveur…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>Le serveur a refusé les identifiants de cette playlist.</translation>
    </message>
    <message>
        <source>%1  ·  %2 received</source>
        <translation>%1  ·  %2 reçus</translation>
    </message>
    <message>
        <source>The panel refused this playlist&apos;s account while syncing. The saved catalogue is kept.</source>
        <translation>Le panel a refusé le compte de cette playlist pendant la synchronisation. Le catalogue enregistré est conservé.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>Impossible d’enregistrer les catégories %1 dans le cache.</translation>
    </message>
    <message>
        <source>0 / %1  ·  0%</source>
        <translation>0 / %1  ·  0 %</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Chargement de la TV en direct</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Chargement des chaînes</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>Impossible d’enregistrer les chaînes de TV en direct dans le cache. Le fichier de cache est peut-être verrouillé.</translation>
    </message>
    <message>
        <source>The panel sent no channels; the saved ones are kept.</source>
        <translation>Le panel n’a envoyé aucune chaîne ; celles enregistrées sont conservées.</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Chargement des films</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Chargement des films</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>Impossible d’enregistrer les films dans le cache. Le fichier de cache est peut-être verrouillé.</translation>
    </message>
    <message>
        <source>The panel sent no movies; the saved ones are kept.</source>
        <translation>Le panel n’a envoyé aucun film ; ceux enregistrés sont conservés.</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Chargement des séries</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Chargement des séries</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>Impossible d’enregistrer les séries dans le cache. Le fichier de cache est peut-être verrouillé.</translation>
    </message>
    <message>
        <source>The panel sent no series; the saved ones are kept.</source>
        <translation>Le panel n’a envoyé aucune série ; celles enregistrées sont conservées.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Finalisation</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Enregistrement dans le cache local</translation>
    </message>
    <message>
        <source>The server didn&apos;t respond within 30 seconds. Check your connection or try again.</source>
        <translation>Le serveur n’a pas répondu dans les 30 secondes. Vérifiez votre connexion ou réessayez.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Téléchargement de la playlist</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3 %</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 and was not imported.</source>
        <translation>La playlist dépasse %1 et n’a pas été importée.</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>Le serveur a renvoyé une playlist vide.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Analyse de la playlist</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>Analyse de %1  ·  0,0 s</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Cette URL ne semble pas être une playlist M3U valide.</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>Playlist téléchargée, mais elle ne contient aucune entrée.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>Impossible d’importer la playlist. Le fichier de cache est peut-être verrouillé ou le disque est plein.</translation>
    </message>
    <message numerus="yes">
        <source>Saving %1 category(ies)</source>
        <translation>
            <numerusform>Enregistrement de %1 catégorie</numerusform>
            <numerusform>Enregistrement de %1 catégories</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full, so the catalogue could not be saved. Free some space and try again.</source>
        <translation>Le disque est plein : le catalogue n&apos;a pas pu être enregistré. Libérez de l&apos;espace et réessayez.</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>Impossible de créer le fichier de téléchargement (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>Le fichier téléchargé est incomplet (%1 sur %2 octets).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>Impossible d’écrire le téléchargement sur le disque (%1).</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>Échec du téléchargement (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>Le serveur de téléchargement a répondu HTTP %1.</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>Le fichier téléchargé n’a pas passé la vérification d’intégrité.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>Impossible d’enregistrer le programme d’installation (%1).</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>The program guide could not be read: %1</source>
        <translation>Impossible de lire le guide des programmes : %1</translation>
    </message>
    <message>
        <source>Could not open local cache.</source>
        <translation>Impossible d’ouvrir le cache local.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>URL EPG non valide.</translation>
    </message>
    <message>
        <source>Could not store the downloaded guide.</source>
        <translation>Impossible de stocker le guide téléchargé.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>Impossible de mettre à jour le cache local.</translation>
    </message>
    <message>
        <source>The program guide is larger than %1.</source>
        <translation>Le guide des programmes dépasse %1.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>Impossible de traiter le guide des programmes.</translation>
    </message>
    <message>
        <source>Empty EPG response.</source>
        <translation>Réponse EPG vide.</translation>
    </message>
    <message>
        <source>The provider&apos;s guide is broken (%1) and was not used; the stored guide is kept.</source>
        <translation>Le guide du fournisseur est défectueux (%1) et n&apos;a pas été utilisé ; le guide enregistré est conservé.</translation>
    </message>
    <message numerus="yes">
        <source>The provider&apos;s guide is broken (%1); only the %n programme(s) before it are stored.</source>
        <translation>
            <numerusform>Le guide du fournisseur est défectueux (%1) ; seul le %n programme qui le précède est enregistré.</numerusform>
            <numerusform>Le guide du fournisseur est défectueux (%1) ; seuls les %n programmes qui le précèdent sont enregistrés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The provider&apos;s guide lists no programmes; the stored guide is kept.</source>
        <translation>Le guide du fournisseur ne contient aucun programme ; le guide enregistré est conservé.</translation>
    </message>
    <message>
        <source>The provider&apos;s guide lists no programmes.</source>
        <translation>Le guide du fournisseur ne contient aucun programme.</translation>
    </message>
    <message>
        <source>The disk is full: %1 free, about %2 needed to store the program guide. The stored guide is kept.</source>
        <translation>Le disque est plein : %1 libres, environ %2 nécessaires pour enregistrer le guide des programmes. Le guide enregistré est conservé.</translation>
    </message>
    <message>
        <source>The program guide is larger than %1 once unpacked.</source>
        <translation>Une fois décompressé, le guide des programmes dépasse %1.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Network request failed.</source>
        <translation>La requête réseau a échoué.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Une erreur réseau inconnue s&apos;est produite.</translation>
    </message>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Format de requête incorrect (HTTP 400). Le serveur n’a pas compris la requête.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Échec de l’authentification (HTTP 401). Vérifiez votre nom d’utilisateur et votre mot de passe.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Paiement requis (HTTP 402). Votre abonnement est peut-être inactif.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Accès refusé (HTTP 403). Votre compte a peut-être expiré ou votre IP est peut-être bloquée.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>L’URL de la playlist est introuvable sur le serveur (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>Le serveur n’autorise pas cette méthode (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>Le serveur ne peut pas renvoyer la playlist dans un format utilisable (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Authentification proxy requise (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Le serveur a dépassé le délai d’attente de la requête (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>La requête est en conflit avec l’état du serveur (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>La playlist a définitivement disparu du serveur (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>Le serveur exige une longueur de contenu (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Une condition préalable a échoué (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>La requête est trop volumineuse (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>L’URL de la requête est trop longue (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Type de contenu non pris en charge (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>La plage demandée ne peut pas être satisfaite (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>Le serveur n’a pas pu répondre aux attentes de la requête (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>La requête a été envoyée au mauvais serveur (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>Le serveur a compris la requête mais ne peut pas la traiter (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>La ressource est verrouillée (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>Le serveur refuse de traiter une requête prématurée (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>Le serveur exige un protocole mis à niveau (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>Le serveur exige une condition préalable (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Trop de requêtes. Patientez un instant et réessayez (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>Les en-têtes de la requête sont trop volumineux (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>Le contenu est indisponible pour des raisons légales (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>Le serveur a planté pendant le traitement de la requête (HTTP 500). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>Le serveur ne prend pas en charge cette opération (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Passerelle incorrecte. Le serveur a reçu une réponse incorrecte en amont (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>Le serveur est temporairement indisponible (HTTP 503). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Délai de la passerelle dépassé (HTTP 504). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>Version HTTP non prise en charge par le serveur (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>Le serveur présente une boucle de négociation de variante (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>Le serveur manque d’espace de stockage (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>Le serveur a détecté une boucle de requêtes (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>Le serveur exige des extensions de requête supplémentaires (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Authentification réseau requise (HTTP 511).</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>Le serveur a renvoyé une réponse inattendue.</translation>
    </message>
    <message>
        <source>The server refused the connection. It may be down or blocking your IP.</source>
        <translation>Le serveur a refusé la connexion. Il est peut-être hors service ou bloque votre IP.</translation>
    </message>
    <message>
        <source>The server closed the connection before the response was complete.</source>
        <translation>Le serveur a fermé la connexion avant que la réponse soit complète.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the server. The URL may be wrong or you may be offline.</source>
        <translation>Serveur introuvable. L’URL est peut-être erronée ou vous êtes hors ligne.</translation>
    </message>
    <message>
        <source>Download timed out. The server didn&apos;t respond within 30 seconds.</source>
        <translation>Délai de téléchargement dépassé. Le serveur n’a pas répondu dans les 30 secondes.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Échec de la connexion sécurisée (HTTPS). Le certificat est peut-être non valide ou expiré.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Votre connexion réseau est défaillante.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>Les requêtes réseau en arrière-plan ne sont pas autorisées.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>Le serveur a effectué trop de redirections.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>Le serveur a redirigé de HTTPS vers HTTP, ce qui n’est pas autorisé.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Erreur du serveur proxy. Vérifiez vos paramètres de proxy.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>L’opération demandée n’est pas autorisée sur ce contenu.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>Le serveur a demandé de renvoyer la requête, ce qui ne peut pas se faire en toute sécurité.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Erreur de protocole. La réponse du serveur est mal formée.</translation>
    </message>
    <message>
        <source>Unexpected HTTP response: %1</source>
        <translation>Réponse HTTP inattendue : %1</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>Le serveur a refusé la requête (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Erreur du serveur (HTTP %1). Réessayez plus tard.</translation>
    </message>
    <message numerus="yes">
        <source>Download timed out. The server didn&apos;t respond within %1 second(s).</source>
        <translation>
            <numerusform>Délai de téléchargement dépassé. Le serveur n’a pas répondu en %1 seconde.</numerusform>
            <numerusform>Délai de téléchargement dépassé. Le serveur n’a pas répondu en %1 secondes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>Impossible de joindre le serveur de test de débit.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>La connexion du test de débit a été interrompue.</translation>
    </message>
</context>
<context>
    <name>ovui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Général</translation>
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
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personnaliser</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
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
        <translation>Votre playlist est en cours de mise à jour</translation>
    </message>
</context>
<context>
    <name>ovui::CategoryBrowserView</name>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Tous les films</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Toutes les séries</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Toutes les chaînes</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Rechercher dans la catégorie</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Verrouiller la catégorie</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Déverrouiller la catégorie</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Masquer la catégorie</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Remove protection in Settings, under Parental control.</source>
        <translation>Le mot de passe parental ne peut pas être lu sur cet appareil. Supprimez la protection dans Paramètres, sous Contrôle parental.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Mot de passe parental requis</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Définissez un mot de passe parental dans Paramètres, sous Contrôle parental, avant de verrouiller des catégories.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 category(ies)</source>
        <translation>
            <numerusform>Rechercher dans %1 catégorie</numerusform>
            <numerusform>Rechercher dans %1 catégories</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>ovui::ConnectionsPanel</name>
    <message>
        <source>Playlist API</source>
        <translation>API de la playlist</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Envoyé lorsque cette application contacte votre fournisseur, y compris pour le téléchargement de la playlist et les appels API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>En-tête HTTP User-Agent envoyé lors du téléchargement de la playlist et des appels API (URL de direct, authentification, catalogue). Certains fournisseurs bloquent les agents inconnus ; laissez vide pour utiliser la valeur par défaut de l’application.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Abandonner une requête de playlist ou d’API si aucune donnée n’arrive à temps.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Durée d’attente du premier octet d’une requête de playlist ou d’API avant de la considérer comme échouée. Augmentez-la sur les réseaux lents ; zéro utilise la valeur intégrée par défaut.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Envoyé lors du téléchargement du guide des programmes de cette playlist.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent pour les téléchargements du guide des programmes. Seuls certains hôtes XMLTV externes vérifient cet en-tête.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Abandonner un téléchargement du guide s’il se bloque sans données.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>Même limite pour les téléchargements du guide, qui peuvent être volumineux et lents chez les fournisseurs chargés.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Envoyé lors de la récupération des logos de chaînes et des affiches.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent pour les requêtes d’affiches et de logos de chaînes. Utile lorsqu’un CDN refuse l’agent par défaut.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Abandonner un téléchargement d’image s’il se bloque sans données.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>Même limite pour les téléchargements d’images. Des valeurs plus basses échouent plus vite sur les liens d’images morts.</translation>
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
        <translation>Compatibilité</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Point d’accès auquel le lecteur se connecte pour la diffusion. L’hôte que vous avez saisi et celui indiqué par l’API peuvent différer ; dans ce cas, les deux sont des choix valides.</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Certains fournisseurs exposent pour les flux un hôte différent du serveur API auquel vous vous êtes connecté. Choisissez le point d’accès qui fonctionne réellement chez vous. Changer d’hôte n’affecte que les flux en direct, pas la synchronisation du catalogue.</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS et HLS utilisent le chemin standard /live/ avec l’extension correspondante. Compatibilité supprime /live/ et l’extension, utile lorsqu’un FAI bloque la route /live/.</translation>
    </message>
    <message>
        <source>Stream host</source>
        <translation>Hôte du flux</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Format du flux</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Afficher l’info</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Diffusion en direct</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>User-Agents</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Délais de connexion</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Laissez vide pour utiliser la valeur par défaut.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>Par défaut · %1 s</translation>
    </message>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>depuis l’URL de la playlist (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>depuis l’URL de la playlist</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>depuis le serveur</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>depuis le serveur (HTTPS)</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(aucun point d’accès disponible)</translation>
    </message>
</context>
<context>
    <name>ovui::CustomizePanel</name>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Boîtes de dialogue</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Historique de visionnage</translation>
    </message>
    <message>
        <source>Search result limit</source>
        <translation>Limite de résultats de recherche</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Nombre de résultats affichés par catégorie lors d’une recherche.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Limite le nombre de résultats affichés par catégorie (Direct, Films, Séries) lors d’une recherche. Des valeurs plus élevées ou Illimité peuvent ralentir les recherches sur les très grandes playlists. Prend effet lors de votre prochaine recherche.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Confirmer avant de fermer le lecteur</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Demander avant d’arrêter un flux en cours de visionnage.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Si activé, fermer un film ou une série en cours de lecture demande d’abord une confirmation. Désactivez-le pour fermer immédiatement.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Lecture auto de l’épisode suivant</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Passer automatiquement à l’épisode suivant à la fin de l’épisode en cours.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Si activé, l’épisode suivant démarre tout seul peu avant la fin de l’épisode en cours. S’applique aux séries, pas aux films ni au direct.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Enchaîner avant la fin</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>Combien de secondes avant la fin l’épisode suivant prend le relais.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>L’épisode suivant prend le relais ce nombre de secondes avant la fin de l’épisode en cours, sans interruption entre les deux.</translation>
    </message>
    <message>
        <source>Minimum watch time</source>
        <translation>Durée de visionnage minimale</translation>
    </message>
    <message>
        <source>How long you must watch before it is added to your history.</source>
        <translation>Durée de visionnage nécessaire avant l’ajout à votre historique.</translation>
    </message>
    <message>
        <source>Anything you watch for less than this many seconds is not saved to your history. Applies to live channels, movies, and episodes.</source>
        <translation>Tout ce que vous regardez moins longtemps que ce nombre de secondes n’est pas enregistré dans votre historique. S’applique aux chaînes en direct, aux films et aux épisodes.</translation>
    </message>
    <message>
        <source>Entries to keep</source>
        <translation>Entrées à conserver</translation>
    </message>
    <message>
        <source>How many recent entries each category keeps.</source>
        <translation>Nombre d’entrées récentes conservées par catégorie.</translation>
    </message>
    <message>
        <source>Live, Movies, and Episodes each keep up to this many recent entries. Older entries drop off as you watch more.</source>
        <translation>Direct, Films et Épisodes conservent chacun jusqu’à ce nombre d’entrées récentes. Les entrées plus anciennes disparaissent au fil de vos visionnages.</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 résultats</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entrées</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Illimité</translation>
    </message>
</context>
<context>
    <name>ovui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>Distribution : %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Réalisation : %1</translation>
    </message>
</context>
<context>
    <name>ovui::DetailPage</name>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Récupération des informations</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Voir la bande-annonce</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Effacer l’historique de visionnage</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Aperçu des scènes</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Infos du flux</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Les détails du film ne peuvent pas être chargés pour le moment.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Non connecté.</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Fermer le lecteur</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Cela arrêtera le flux que vous regardez. Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Continuer à regarder</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>Oublier vos positions de reprise pour tous les épisodes de « %1 » ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>Oublier votre position de reprise pour « %1 » ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Historique de visionnage effacé.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>Impossible d’effacer l’historique de visionnage.</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Minuterie de veille · arrêt dans %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Minuterie de veille</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Lecture arrêtée</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Votre flux a été arrêté par la minuterie de veille.</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Impossible de construire une URL pour « %1 ».</translation>
    </message>
    <message>
        <source>%1 · S%2 E%3</source>
        <translation>%1 · S%2 E%3</translation>
    </message>
    <message>
        <source>The disk is full: the watch position is not being saved.</source>
        <translation>Le disque est plein : la position de lecture n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>The watch position could not be saved.</source>
        <translation>La position de lecture n&apos;a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>ovui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 min/ép.</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>Distribution : %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Réalisation : %1</translation>
    </message>
</context>
<context>
    <name>ovui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Épisodes · %1</translation>
    </message>
</context>
<context>
    <name>ovui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ovui::EpgGuideDrawer</name>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>Cette chaîne n’a pas d’identifiant EPG ; aucune donnée de programme n’est disponible.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>Le guide des programmes n’est pas encore disponible. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>Aucun programme pour ce jour.</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>GUIDE DES PROGRAMMES</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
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
        <translation>À suivre</translation>
    </message>
</context>
<context>
    <name>ovui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Actualisation manuelle</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Forcer un nouveau téléchargement maintenant.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Forcer le lecteur à retélécharger le guide des programmes de cette playlist, même si le cache n’a pas encore expiré.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>Activer la récupération de l’EPG</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Télécharger les données du guide des programmes pour cette playlist.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Interrupteur principal pour cette playlist. Désactivé, l’application cesse de télécharger de nouvelles données du guide des programmes mais conserve tout ce qui est déjà en cache.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>Source EPG</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>Provenance du guide des programmes de cette playlist.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>EPG du fournisseur utilise le guide fourni par votre fournisseur. URL XMLTV télécharge les données du guide depuis un fichier distinct que vous indiquez. Changer de source supprime le cache obsolète lors de la prochaine actualisation.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Utilisé lorsque la source est URL XMLTV.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalle d’actualisation</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Fréquence à laquelle cet appareil retélécharge le guide.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Délai minimal avant que cet appareil retélécharge automatiquement le guide des programmes en arrière-plan. L’actualisation manuelle peut toujours le récupérer plus tôt.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Décalage horaire</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Décaler l’heure de chaque programme de ce nombre d’heures.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Décale l’heure de début et de fin de chaque programme du décalage choisi. À utiliser lorsque les horaires du guide sont systématiquement en avance ou en retard par rapport à la diffusion réelle.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Afficher le programme en cours sur les vignettes</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Programme en cours sous chaque titre.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Affiche le nom du programme en cours et une fine barre de progression sous le titre de chaque chaîne en direct.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>Affichage de l’heure de l’EPG</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Fuseau horaire des programmes.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>Auto suit le fuseau horaire de votre système. Ne le modifiez que si le fournisseur publie ses horaires dans un fuseau fixe différent du vôtre.</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Dernière mise à jour</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Prochaine mise à jour</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>En cache</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>URL XMLTV personnalisée</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <translation>%1%2 h</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guide des programmes</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>EPG du fournisseur</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>URL XMLTV</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <translation>%1 ch.  /  %2 prog.</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Mise à jour en cours…</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>Failed · %1</source>
        <translation>Échec · %1</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Pas encore téléchargé</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <translation>Prévue maintenant · %1</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Synchronisation du cache désactivée</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>En attente d’une source EPG</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Téléchargement des données du guide…</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Écriture dans le cache local…</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1 min</source>
        <translation>Échec de la dernière synchronisation · nouvel essai dans %1 min</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Échec de la dernière synchronisation · nouvel essai dans %1 s</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Cache à jour</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>URL de l’EPG du fournisseur</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Formats pris en charge : .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Lecture seule, fournie par votre fournisseur.</translation>
    </message>
    <message>
        <source>https://guide.example.com/epg.xml.gz</source>
        <translation>https://guide.example.com/epg.xml.gz</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Téléchargement…  ·  %1 Mo</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Téléchargement… %1 %  ·  %2 / %3 Mo</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Enregistrement des programmes…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Écriture… %1 %  ·  %2 / %3 programmes</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Horloge de l’appareil : %1  (%2)</translation>
    </message>
</context>
<context>
    <name>ovui::FavoriteButton</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source> Saved</source>
        <translation> Enregistré</translation>
    </message>
    <message>
        <source> Favorite</source>
        <translation> Favori</translation>
    </message>
</context>
<context>
    <name>ovui::FavoritesView</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Rien pour l’instant</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Effacer les favoris (%1) ?</translation>
    </message>
    <message>
        <source>This will remove all your saved %1 favorites. This cannot be undone.</source>
        <translation>Tous vos favoris enregistrés (%1) seront supprimés. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>chaînes en direct</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>chaînes</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>films</translation>
    </message>
    <message>
        <source>series</source>
        <translation>séries</translation>
    </message>
    <message>
        <source>Search your favorites</source>
        <translation>Rechercher dans vos favoris</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Aucun favori pour l’instant</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Touchez le cœur d’une chaîne, d’un film ou d’une série pour l’enregistrer ici.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>CHAÎNES</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message numerus="yes">
        <source>%1 favorite(s)</source>
        <translation>
            <numerusform>%1 favori</numerusform>
            <numerusform>%1 favoris</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Expiration de l’abonnement</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé le</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Compte d’essai</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Connexions max.</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>Formats autorisés</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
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
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Heure du serveur</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Message du fournisseur</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>Playlist M3U</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Masquer le mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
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
        <translation>Note : élevée</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Note : faible</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Ajoutés récemment</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Ajoutés en premier</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>films</translation>
    </message>
    <message>
        <source>series</source>
        <translation>séries</translation>
    </message>
    <message>
        <source>Search in %1</source>
        <translation>Rechercher des %1</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>%1 premiers sur beaucoup</translation>
    </message>
    <message>
        <source>No movies</source>
        <translation>Aucun film</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>Aucune série</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>Cette playlist ne contient aucun film.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>Cette playlist ne contient aucune série.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 movie(s)</source>
        <translation>
            <numerusform>Rechercher parmi %1 film</numerusform>
            <numerusform>Rechercher parmi %1 films</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 series</source>
        <translation>
            <numerusform>Rechercher parmi %1 série</numerusform>
            <numerusform>Rechercher parmi %1 séries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Défiler vers la gauche</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Défiler vers la droite</translation>
    </message>
</context>
<context>
    <name>ovui::HiddenCategoriesPanel</name>
    <message>
        <source>No categories</source>
        <translation>Aucune catégorie</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>Cette playlist n’a pas encore de catégories Direct, Films ou Séries à gérer.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>CATÉGORIES</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>%1/%2 categories</source>
        <translation>%1/%2 catégories</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Tout masquer</translation>
    </message>
</context>
<context>
    <name>ovui::HistoryView</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Rien pour l’instant</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Clear %1 history?</source>
        <translation>Effacer l’historique des %1 ?</translation>
    </message>
    <message>
        <source>This will remove your watch history for %1. This cannot be undone.</source>
        <translation>Cela supprimera votre historique de visionnage des %1. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>chaînes en direct</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>chaînes</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>films</translation>
    </message>
    <message>
        <source>episodes</source>
        <translation>épisodes</translation>
    </message>
    <message>
        <source>Search your history</source>
        <translation>Rechercher dans votre historique</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Aucun historique pour l’instant</translation>
    </message>
    <message>
        <source>Channels, movies, and episodes you watch will show up here.</source>
        <translation>Les chaînes, films et épisodes que vous regardez apparaîtront ici.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>CHAÎNES</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMS</translation>
    </message>
    <message>
        <source>EPISODES</source>
        <translation>ÉPISODES</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s)</source>
        <translation>
            <numerusform>%1 élément</numerusform>
            <numerusform>%1 éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Ajouter un paramètre</translation>
    </message>
    <message>
        <source>key</source>
        <translation>clé</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valeur</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Supprimer le paramètre</translation>
    </message>
</context>
<context>
    <name>ovui::LegacyImportDialog</name>
    <message>
        <source>Import from Fernhollow</source>
        <translation>Importer depuis Fernhollow</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Nous avons trouvé ces comptes dans votre application précédente. Choisissez ceux à ajouter à votre bibliothèque.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Ajout...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>ovui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Source directe (lien externe)</translation>
    </message>
</context>
<context>
    <name>ovui::LiveChannelOverlay</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Catégorie précédente</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Catégorie suivante</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Parcourir les catégories</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
</context>
<context>
    <name>ovui::LivePane</name>
    <message>
        <source>Restart</source>
        <translation>Reprendre au début</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Lire en multi-écran</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Infos du flux</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guide des programmes</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Trier de A à Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Trier de Z à A</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Minuterie de veille · arrêt dans %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Minuterie de veille</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Flux arrêté</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Votre flux a été arrêté par la minuterie de veille.</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Sélectionnez une chaîne</translation>
    </message>
    <message>
        <source>Search live channels</source>
        <translation>Rechercher des chaînes en direct</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>Aucune chaîne en direct</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>Cette playlist ne contient aucune chaîne en direct.</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Replay</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 live channel(s)</source>
        <translation>
            <numerusform>Rechercher parmi %1 chaîne en direct</numerusform>
            <numerusform>Rechercher parmi %1 chaînes en direct</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Détaillé</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Journaux de l’application</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Rechercher dans les journaux</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n nouvelle entrée</numerusform>
            <numerusform>%n nouvelles entrées</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Enregistrer les journaux</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>Fichiers journaux (*.log);;Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The logs could not be saved</source>
        <translation>Impossible d’enregistrer les journaux</translation>
    </message>
</context>
<context>
    <name>ovui::M3uGeneratorDialog</name>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Générer l’URL de la playlist</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Générer l’URL de la playlist</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL du serveur</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter the server URL.</source>
        <translation>Saisissez l’URL du serveur.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Saisissez le nom d’utilisateur.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Saisissez le mot de passe.</translation>
    </message>
</context>
<context>
    <name>ovui::MessageDialog</name>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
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
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>ovui::ParentalGate</name>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Saisissez votre mot de passe parental pour afficher cette catégorie.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Saisissez votre mot de passe parental pour afficher « %1 ».</translation>
    </message>
    <message>
        <source>Locked category</source>
        <translation>Catégorie verrouillée</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Mot de passe parental</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
</context>
<context>
    <name>ovui::PlaceholderLayer</name>
    <message>
        <source>Not available in this version.</source>
        <translation>Non disponible dans cette version.</translation>
    </message>
</context>
<context>
    <name>ovui::PlayerSettingsPanel</name>
    <message>
        <source>Smaller</source>
        <translation>Plus petit</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Plus grand</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Épais</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Léger</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Use custom styling</source>
        <translation>Utiliser un style personnalisé</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>Remplacer les valeurs par défaut de VLC par une police, une taille, une couleur, un contour et un arrière-plan.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Désactivé, le style de sous-titres intégré de VLC est conservé. Activez-le uniquement si vous voulez personnaliser les sous-titres texte (SRT, ASS, etc.). Le style enregistré s’applique au prochain démarrage de l’application.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Police utilisée pour les sous-titres texte.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Taille relative des sous-titres sur la vidéo.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Couleur de premier plan du texte des sous-titres.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Contour du texte</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Bordure autour des lettres pour une meilleure lisibilité sur les scènes claires.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Couleur du contour</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Couleur de la bordure des lettres.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Cadre d’arrière-plan</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Cadre semi-transparent derrière la ligne de sous-titres.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur d’arrière-plan</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Couleur de remplissage lorsque le cadre d’arrière-plan est activé.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Options par flux</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Options libvlc appliquées à chaque flux ouvert par cette playlist, une :clé=valeur par ligne (laissez la valeur vide pour un indicateur). Prend effet à la prochaine ouverture d’un flux, sans redémarrage.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Options média libVLC avancées transmises à chaque flux ouvert depuis cette playlist. Utilisez une :clé=valeur par ligne, ou un nom d’indicateur sans valeur. Des valeurs incorrectes peuvent empêcher la lecture ; rétablissez les valeurs par défaut en cas de doute.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Reconnexion auto des flux en direct</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Lorsqu’un flux en direct est interrompu, tenter de le rouvrir automatiquement avant d’afficher une erreur.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Si le fournisseur coupe un flux en direct, le lecteur rouvre la même chaîne plusieurs fois au lieu de figer l’image. Si toutes les tentatives échouent, une erreur s’affiche pour que vous ne restiez pas à attendre.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Tentatives de reconnexion</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Nombre de nouvelles tentatives avant d’abandonner.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Délai entre les tentatives</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Durée d’attente avant chaque nouvelle tentative.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Apparence personnalisée des sous-titres</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Paramètres de lecture</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Reconnexion du direct</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n tentative</numerusform>
            <numerusform>%n tentatives</numerusform>
        </translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Valeur par défaut du système</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Redémarrage requis</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Le style des sous-titres a changé. L’application doit redémarrer pour l’appliquer à la lecture. Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Veuillez fermer puis rouvrir l’application manuellement.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Paramètres de reconnexion du direct enregistrés.</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistCard</name>
    <message>
        <source>More options</source>
        <translation>Plus d’options</translation>
    </message>
    <message>
        <source>Password-protected</source>
        <translation>Protégée par mot de passe</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>S’ouvre via l’API du fournisseur</translation>
    </message>
    <message>
        <source>M3U</source>
        <translation>M3U</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>S’ouvre comme une playlist M3U brute</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Ajouter des notes</translation>
    </message>
    <message>
        <source>Never synced</source>
        <translation>Jamais synchronisée</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Synchronisée à l’instant</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Synchronisée il y a %1 min</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Synchronisée il y a %1 h</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Synchronisée il y a %1 j</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Synchronisée le %1</translation>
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
        <translation>Défiler vers la gauche</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Défiler vers la droite</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistDetailPage</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Une erreur s’est produite</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>Retour aux playlists</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Afficher les journaux</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Playlist mise à jour</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Voir les détails</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Updating your &amp;ldquo;%1&amp;rdquo; playlist…</source>
        <translation>Mise à jour de votre playlist &amp;laquo;&amp;nbsp;%1&amp;nbsp;&amp;raquo;…</translation>
    </message>
    <message>
        <source>Parsing %1  ·  %2s</source>
        <translation>Analyse de %1  ·  %2 s</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Contact du serveur</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Playlist mise à jour en arrière-plan</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>Votre playlist est déjà à jour</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Impossible de construire une URL pour « %1 ».</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>Lecture de « %1 » en multi-écran (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>« %1 » est déjà en lecture en multi-écran.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>, and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%1 total).</source>
        <translation>Trop de modifications pour les lister une par une (%1 au total).</translation>
    </message>
    <message numerus="yes">
        <source>%1 entries without an address were skipped.</source>
        <translation>
            <numerusform>%1 entrée sans adresse a été ignorée.</numerusform>
            <numerusform>%1 entrées sans adresse ont été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Since the last update, %1.</source>
        <translation>Depuis la dernière mise à jour : %1.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%1 stream(s)). Close one there first.</source>
        <translation>
            <numerusform>Le multi-écran est plein (%1 flux). Fermez-en un d’abord.</numerusform>
            <numerusform>Le multi-écran est plein (%1 flux). Fermez-en un d’abord.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 chaîne</numerusform>
            <numerusform>%1 chaînes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s)</source>
        <translation>
            <numerusform>%1 film</numerusform>
            <numerusform>%1 films</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <translation>
            <numerusform>%1 série</numerusform>
            <numerusform>%1 séries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 category(ies)</source>
        <translation>
            <numerusform>%1 catégorie</numerusform>
            <numerusform>%1 catégories</numerusform>
        </translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Showing the catalogue saved on %1.</source>
        <translation>Affichage du catalogue enregistré le %1.</translation>
    </message>
    <message>
        <source>The update failed: %1</source>
        <translation>La mise à jour a échoué : %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) added</source>
        <translation>
            <numerusform>%1 chaîne ajoutée</numerusform>
            <numerusform>%1 chaînes ajoutées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) removed</source>
        <translation>
            <numerusform>%1 chaîne supprimée</numerusform>
            <numerusform>%1 chaînes supprimées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) added</source>
        <translation>
            <numerusform>%1 film ajouté</numerusform>
            <numerusform>%1 films ajoutés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) removed</source>
        <translation>
            <numerusform>%1 film supprimé</numerusform>
            <numerusform>%1 films supprimés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series added</source>
        <translation>
            <numerusform>%1 série ajoutée</numerusform>
            <numerusform>%1 séries ajoutées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series removed</source>
        <translation>
            <numerusform>%1 série supprimée</numerusform>
            <numerusform>%1 séries supprimées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistFormDialog</name>
    <message>
        <source>Add Playlist</source>
        <translation>Ajouter une playlist</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Modifier la playlist</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>Ma playlist</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>URL de la playlist</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Mot de passe de verrouillage</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Mot de passe supplémentaire de l’interface, demandé à l’ouverture de cette playlist sur un lecteur natif. Laissez vide pour ne pas verrouiller.</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Prise en charge de l’API du fournisseur</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Activez-la si votre fournisseur prend en charge une API de playlist. Désactivez-la pour les URL M3U simples.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Options avancées</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Ajoutée avec succès</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Mise à jour effectuée</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Ajout…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Mise à jour…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Le nom ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>L’URL de la playlist ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>Impossible d’ajouter la playlist</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>Impossible de mettre à jour la playlist</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Recharger le cache</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Supprimer le cache</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Supprimer les paramètres</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Quitter la playlist</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalle d’actualisation</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Durée pendant laquelle le catalogue local est considéré comme à jour.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Les chaînes en direct, films et séries restent en cache sur cet appareil pendant la durée choisie. Une fois écoulée, la prochaine ouverture de la playlist les récupère à nouveau depuis le serveur.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Actualiser à chaque ouverture</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Toujours récupérer à nouveau en ouvrant cette playlist.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Ignore la durée de cache. À utiliser pour les petites playlists, où la fraîcheur compte plus que le temps de chargement.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Mettre à jour en arrière-plan</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Ouvrir instantanément depuis le cache, puis actualiser discrètement.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Lorsqu’un cache existe déjà, la playlist s’ouvre immédiatement et le catalogue se met à jour en arrière-plan. Un petit indicateur dans l’en-tête s’affiche pendant l’opération. Indisponible lorsque « Actualiser à chaque ouverture » est activé.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Reprendre la lecture</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Mémoriser où vous vous êtes arrêté dans les films et épisodes et proposer de reprendre.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Si activé, cette playlist suit votre position dans les films et épisodes, affiche des barres de progression et propose de reprendre. Le désactiver efface les positions enregistrées de cette playlist.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Positions de reprise</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Oublier où vous vous êtes arrêté pour chaque film et épisode de cette playlist. Les barres de progression et l’invite de reprise sont réinitialisées.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Efface la progression de visionnage enregistrée pour cette playlist uniquement. Les films et épisodes oublient où vous vous êtes arrêté ; l’invite de reprise et les barres de progression sont réinitialisées. N’affecte ni le cache du catalogue ni les favoris.</translation>
    </message>
    <message>
        <source>Remember unlock for</source>
        <translation>Mémoriser le déverrouillage pendant</translation>
    </message>
    <message>
        <source>How long a locked category stays open before the password is asked again.</source>
        <translation>Durée pendant laquelle une catégorie verrouillée reste ouverte avant que le mot de passe soit redemandé.</translation>
    </message>
    <message>
        <source>After you enter the parental password, locked categories in this playlist stay open for this long without asking again. Leaving the playlist always resets it. Choose &quot;Always ask&quot; to require the password on every locked category.</source>
        <translation>Après la saisie du mot de passe parental, les catégories verrouillées de cette playlist restent ouvertes pendant cette durée sans nouvelle demande. Quitter la playlist réinitialise toujours ce délai. Choisissez « Toujours demander » pour exiger le mot de passe à chaque catégorie verrouillée.</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Effacer l’historique de visionnage</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Données de la playlist</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Historique de visionnage</translation>
    </message>
    <message>
        <source>Parental controls</source>
        <translation>Contrôle parental</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>Toujours demander</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Désactiver la reprise de lecture</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Ne plus mémoriser où vous vous êtes arrêté et effacer les positions enregistrées de tous les films et épisodes de cette playlist ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>Reprise de la lecture désactivée.</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>Reprise de la lecture désactivée, mais les positions enregistrées n’ont pas pu être effacées.</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Oublier vos positions de reprise pour tous les films et épisodes de cette playlist ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Historique de visionnage effacé.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>Impossible d’effacer l’historique de visionnage.</translation>
    </message>
</context>
<context>
    <name>ovui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Bref résumé du problème</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Décrivez ce qui s’est passé et les étapes pour le reproduire.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>Joindre une capture de l’application</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Cliquez pour afficher l’aperçu</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Retirer la capture</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Ce formulaire concerne uniquement les problèmes de l’application. Les signalements sont envoyés à %1, et non à votre fournisseur de playlist. Votre fichier app.log est joint à ce signalement pour nous aider à enquêter.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Merci. Votre signalement a été envoyé.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>Impossible d’envoyer le signalement</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %1 character(s)</source>
        <translation>
            <numerusform>%1 caractère minimum</numerusform>
            <numerusform>%1 caractères minimum</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ResultListModel</name>
    <message>
        <source>just now</source>
        <translation>à l’instant</translation>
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
        <translation>%1 j</translation>
    </message>
</context>
<context>
    <name>ovui::ReviewDialog</name>
    <message>
        <source>Enjoying Orvanto?</source>
        <translation>Vous aimez Orvanto ?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Évaluez votre expérience</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Votre avis nous aide à améliorer l’application.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Dites-nous en plus (facultatif)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>Qu’aimez-vous, ou que pourrions-nous améliorer ?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Votre note (%1/%2)</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>Votre note</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Merci pour votre avis.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>Impossible d’envoyer votre avis</translation>
    </message>
</context>
<context>
    <name>ovui::SceneCell</name>
    <message>
        <source>Play from %1</source>
        <translation>Lire à partir de %1</translation>
    </message>
</context>
<context>
    <name>ovui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Aperçu des scènes</translation>
    </message>
    <message numerus="yes">
        <source>%1 scene(s)</source>
        <translation>
            <numerusform>%1 scène</numerusform>
            <numerusform>%1 scènes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Aperçu des scènes</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Capture %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>Impossible de charger un aperçu pour ce titre.</translation>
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
    <name>ovui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Trouver une chaîne</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Trouver un film</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Trouver une série</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>%1 premiers sur beaucoup</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Rechercher dans Direct, Films, Séries</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECT</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 résultat</numerusform>
            <numerusform>%1 résultats</numerusform>
        </translation>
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
        <translation>Infos, alertes et erreurs</translation>
    </message>
    <message>
        <source>Everything (debug)</source>
        <translation>Tout (débogage)</translation>
    </message>
    <message>
        <source>Verbose (full diagnostics)</source>
        <translation>Détaillé (diagnostic)</translation>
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
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Si activé, relancer l’application met la fenêtre existante au premier plan au lieu d’en ouvrir une seconde copie.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Orvanto to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Si activé, le bouton X réduit Orvanto dans la zone de notification. Utilisez le menu de l’icône de notification pour quitter complètement.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Désactivé automatiquement lorsque « Fermer dans la zone de notification » est activé, car le bouton X ne quitte alors pas vraiment et la confirmation est inutile.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/Orvanto, then restores the button.</source>
        <translation>Un clic masque le bouton, enregistre un PNG de la fenêtre dans Images/Orvanto, puis réaffiche le bouton.</translation>
    </message>
    <message>
        <source>Info, warnings and errors is the default. Everything adds debug tracing for troubleshooting; Verbose also captures the deepest backend diagnostics and makes the log largest. Applies immediately.</source>
        <translation>Infos, alertes et erreurs est la valeur par défaut. Tout ajoute le traçage de débogage pour le dépannage ; Détaillé capture aussi les diagnostics internes les plus poussés et produit le journal le plus volumineux. S’applique immédiatement.</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Thème Système, taille de fenêtre recommandée et couleur d’accent Corail.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Règle le thème sur Système, l’accent sur Corail et efface la taille de fenêtre enregistrée. Les modifications s’appliquent lorsque vous cliquez sur Appliquer.</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Taille du cache d’images</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>RAM pour les images.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Quantité de RAM utilisée pour garder les images en mémoire et les afficher instantanément. Plus élevé = moins de lectures disque en revenant sur les catégories.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Limite du cache disque</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Espace disque max. pour les images.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Espace disque maximal pour les images téléchargées. Les fichiers les plus anciens sont supprimés lorsque la limite est atteinte.</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Verrouillez des catégories par mot de passe. Il est conservé uniquement sur cet appareil et s’applique à toutes les playlists.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>M’envoyer le mot de passe</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Envoyez le mot de passe à l’adresse e-mail de votre compte si vous l’oubliez.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Supprimer la protection</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Effacer le mot de passe et déverrouiller toutes les catégories.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmer le nouveau mot de passe</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Remove protection to set a new one.</source>
        <translation>Le mot de passe parental ne peut pas être lu sur cet appareil. Supprimez la protection pour en définir un nouveau.</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Mot de passe actuel incorrect</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Saisissez un mot de passe</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>The password could not be stored on this device.</source>
        <translation>Le mot de passe n’a pas pu être stocké sur cet appareil.</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Mot de passe parental mis à jour</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Mot de passe parental défini</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Supprimer la protection parentale</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Saisissez votre mot de passe parental pour le supprimer et déverrouiller toutes les catégories.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Protection parentale supprimée</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Removing protection clears it and unlocks every category. Continue?</source>
        <translation>Le mot de passe parental ne peut pas être lu sur cet appareil. Supprimer la protection l’efface et déverrouille toutes les catégories. Continuer ?</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Vous devez être connecté pour effectuer cette action.</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Envoyé. Consultez vos e-mails pour récupérer votre mot de passe parental.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Envoi de votre mot de passe parental par e-mail...</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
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
        <translation>Limitée</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Moteur vidéo</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Génération de libVLC qui décode et affiche la vidéo.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Choisissez le moteur qui décode et affiche la vidéo. La valeur par défaut convient à la plupart des configurations. Prend effet après le redémarrage de l’application.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Détecter les appareils Chromecast de votre réseau et diffuser vers eux. Les sous-titres ne sont pas pris en charge pendant la diffusion ; les pistes audio le sont.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>La diffusion ne fonctionne qu’avec le moteur VLC 3.0. Elle est impossible avec VLC 2.x et désactivée avec VLC 4.0, car cette version n’est pas encore stable. Il s’agit d’une limite de VLC, pas de l’application ; la prise en charge de VLC 4.0 reviendra avec sa version stable. Désactivée par défaut ; prend effet après le redémarrage de l’application.</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Niveau de journalisation</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Niveau de détail que le lecteur écrit dans le journal de diagnostic.</translation>
    </message>
    <message>
        <source>Warnings and errors is the default. Everything (debug) captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>Avertissements et erreurs est la valeur par défaut. Tout (débogage) capture la trace VLC complète pour le dépannage ; Désactivé arrête la journalisation du lecteur. Prend effet à la chaîne suivante.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Moteur de rendu</translation>
    </message>
    <message>
        <source>GPU API used to present decoded video frames.</source>
        <translation>API GPU utilisée pour afficher les images vidéo décodées.</translation>
    </message>
    <message>
        <source>NV12 (8-bit, 4:2:0)</source>
        <translation>NV12 (8 bits, 4:2:0)</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Format de couleur</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Format de pixel dans lequel le décodeur fournit les images.</translation>
    </message>
    <message>
        <source>Fixed at NV12 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Fixé à NV12 (8 bits 4:2:0). Des profondeurs supérieures nécessitent un écran et une chaîne de traitement 10 bits.</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Matrice de conversion YUV vers RGB utilisée par le moteur de rendu.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 convient à la plupart des contenus HD. Seuls les moteurs 2.2 et 3.0 l’appliquent ; 4.0 laisse le GPU décider. Prend effet à la chaîne suivante.</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Plage de couleurs</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Correspondance des niveaux de luminance et de chrominance avec les valeurs d’affichage.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Limitée (16-235) correspond à la vidéo de diffusion. Seuls les moteurs 2.2 et 3.0 l’appliquent ; 4.0 laisse le GPU décider. Prend effet à la chaîne suivante.</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Paramètres globaux</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Options libvlc transmises au démarrage du moteur, une --clé=valeur par ligne (laissez la valeur vide pour un indicateur). S’applique à toutes les playlists après un redémarrage de l’application.</translation>
    </message>
    <message>
        <source>Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying it through system memory, lowering latency and CPU load.</source>
        <translation>Rendu zéro copie : VLC 4.0 conserve chaque image décodée sur le GPU au lieu de la copier via la mémoire système, ce qui réduit la latence et la charge CPU.</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Rétablir les paramètres d’origine du moteur, puis cliquer sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Allow casting through Windows Firewall</source>
        <translation>Autoriser la diffusion via le pare-feu Windows</translation>
    </message>
    <message>
        <source>To let casting work without repeated prompts, Windows needs to allow Orvanto through the firewall. You will see a permission request. Continue?</source>
        <translation>Pour que la diffusion fonctionne sans demandes répétées, Windows doit autoriser Orvanto à travers le pare-feu. Une demande d’autorisation va s’afficher. Continuer ?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Casting is on. If Windows asks for firewall access the first time you cast, choose Allow.</source>
        <translation>La diffusion est activée. Si Windows demande l’accès au pare-feu lors de la première diffusion, choisissez Autoriser.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Redémarrage requis</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>Les paramètres du moteur VLC ont changé. L’application doit redémarrer pour qu’ils prennent effet. Redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Veuillez fermer puis rouvrir l’application manuellement.</translation>
    </message>
</context>
<context>
    <name>ovui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Fermer le menu</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Paramètres du thème</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Test de débit</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multi-écran</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Noter l’application</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Signaler un problème</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Version de l’application : v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>ovui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Minuterie de veille</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Arrêt dans %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>La lecture s’arrête à la fin de la minuterie.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>La lecture s’arrêtera dans %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Minuterie de veille désactivée.</translation>
    </message>
</context>
<context>
    <name>ovui::SpeedTestDialog</name>
    <message>
        <source>Server: EU-Central · Frankfurt</source>
        <translation>Serveur : EU-Central · Francfort</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Test de débit</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Prêt quand vous l’êtes</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>TÉLÉCHARGEMENT</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>ENVOI</translation>
    </message>
    <message>
        <source>PING</source>
        <translation>PING</translation>
    </message>
    <message>
        <source>JITTER</source>
        <translation>GIGUE</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Lancer le test</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Arrêter le test</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Mesure de la latence…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Test du téléchargement…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Test de l’envoi…</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Refaire le test</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Échec du test</translation>
    </message>
</context>
<context>
    <name>ovui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Infos du flux</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>Impossible de lire les informations du flux de cette chaîne.</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Lecture des informations du flux de « %1 »…</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Infos du flux copiées dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>ovui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>Ceci est un aperçu des sous-titres</translation>
    </message>
</context>
<context>
    <name>ovui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>TV en direct</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Films</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Modifications de la synchronisation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajoutés</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Aucun ajout</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Supprimés</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Aucune suppression</translation>
    </message>
</context>
<context>
    <name>ovui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <translation>Mode %1</translation>
    </message>
</context>
<context>
    <name>ovui::TotpDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Authentification à deux facteurs</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Authentification à deux facteurs</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Code à 6 chiffres</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>Saisissez le code à 6 chiffres.</translation>
    </message>
</context>
<context>
    <name>ovui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>Bande-annonce</translation>
    </message>
    <message>
        <source>The trailer opened in your web browser.</source>
        <translation>La bande-annonce s’est ouverte dans votre navigateur web.</translation>
    </message>
    <message>
        <source>The trailer could not be played here or opened in a web browser.</source>
        <translation>La bande-annonce n’a pu être ni lue ici ni ouverte dans un navigateur web.</translation>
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
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Mise à jour requise</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Téléchargement de la mise à jour...</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>Impossible d’installer la mise à jour</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3 %</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Vérification du téléchargement...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Lancement du programme d’installation...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>Le programme d’installation a été téléchargé mais n’a pas pu être lancé. Vous pouvez télécharger la mise à jour manuellement depuis notre site web.</translation>
    </message>
</context>
<context>
    <name>ovui::WelcomeDialog</name>
    <message>
        <source>Welcome to Orvanto</source>
        <translation>Bienvenue dans Orvanto</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Choisissez votre langue et votre apparence. Vous pourrez les modifier à tout moment dans Paramètres.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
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
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>ovui::account</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 heures</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 jours</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Toutes les 3 heures</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Toutes les 6 heures</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Toutes les 12 heures</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>Toutes les 24 heures (quotidien)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Tous les 2 jours</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Tous les 3 jours</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Toutes les semaines</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Auto (fuseau horaire du système)</translation>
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
        <translation>Afficher l’info</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Modifications en attente · cliquez sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Rétablir les valeurs par défaut de ces champs, puis cliquer sur Enregistrer pour appliquer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>ovui::detail</name>
    <message>
        <source>Episode %1</source>
        <translation>Épisode %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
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
        <translation>Saison %1</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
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
        <translation>Tout effacer</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Cast to TV</source>
        <translation>Diffuser sur la TV</translation>
    </message>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Recherche en cours. Vérifiez que votre TV et cet appareil sont sur le même réseau.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Recherche d’appareils de diffusion...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Saison précédente</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Saison suivante</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Parcourir les saisons</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Saisons</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Épisodes</translation>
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
        <translation>Activé</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>No Streams Yet</source>
        <translation>Aucun flux pour l’instant</translation>
    </message>
    <message>
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %1 streams can play at once.</source>
        <translation>Faites un clic droit sur une chaîne en direct et choisissez Lire en multi-écran. Jusqu’à %1 flux peuvent être lus simultanément.</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multi-écran</translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Lecture en incrustation d’image</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Incrustation d’image</translation>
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
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Fermer le lecteur</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>La diffusion est désactivée</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Activez Chromecast dans Paramètres, puis redémarrez l’application.</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Lancez d’abord la lecture</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>La diffusion envoie ce que vous regardez vers votre TV. Ouvrez d’abord une chaîne ou une vidéo, puis diffusez-la. Les appareils de votre réseau sont détectés une fois la lecture lancée.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Diffusion indisponible</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast est désactivé avec le moteur VLC 4.0, car cette version n’est pas encore stable. Il s’agit d’une limite de VLC, pas de l’application. Passez à VLC 3.0 dans Paramètres ; la prise en charge de VLC 4.0 reviendra avec sa version stable.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast n’est pas disponible avec le moteur VLC 2.x. Passez au moteur VLC 3.0 dans Paramètres pour diffuser.</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Diffusion sur %1</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Échec de la diffusion</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>Impossible de joindre l’appareil. Retour à la lecture locale.</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Épisode suivant %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Épisode suivant</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Épisode %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>The stream ended before it could be played.</source>
        <translation>Le flux s’est terminé avant de pouvoir être lu.</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>La source en direct a fermé la connexion.</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>Impossible de lire le flux</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>Le flux n’a pas démarré</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Délai d’attente du flux dépassé</translation>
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
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Décalage de piste</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Restart stream</source>
        <translation>Relancer le flux</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Lecture / Pause</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Activer / couper le son</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Diffuser sur un appareil</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Infos du flux</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Épisodes</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Liste des chaînes</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Pistes audio</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Aucune piste audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Aucun sous-titre</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Quitter l’incrustation d’image</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Incrustation d’image</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Revenir au direct</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>Voulez-vous le regarder à nouveau ?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Revoir</translation>
    </message>
</context>
<context>
    <name>player::PlayerErrorOverlay</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Aucune piste audio</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Aucun sous-titre</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Piste %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>You left off at %1.</source>
        <translation>Vous vous êtes arrêté à %1.</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Reprendre · %1</translation>
    </message>
    <message>
        <source>Continue watching?</source>
        <translation>Reprendre la lecture ?</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>Stream type</source>
        <translation>Type de flux</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Format d’image</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d’images</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Codec vidéo</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Fréquence d’échantillonnage</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Débit d’entrée</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Débit de démultiplexage</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Tampon</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Images perdues</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Images affichées</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Tampons audio perdus</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>État du flux</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Décodé</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Données lues</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Mise en mémoire tampon</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Infos du flux</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>URL SOURCE</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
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
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 canaux</translation>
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
        <translation>Ce n’est pas l’adresse d’un flux réseau : elle n’a pas été ouverte.</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Enregistrer dans la playlist</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Désentrelacement</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Égaliseur</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Format d’image</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrage</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
</context>
<context>
    <name>player::VlcController</name>
    <message>
        <source>Could not load libvlc from %1</source>
        <translation>Impossible de charger libvlc depuis %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new a renvoyé null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new a renvoyé null</translation>
    </message>
    <message>
        <source>The stream ended before it could be played.</source>
        <translation>Le flux s’est terminé avant de pouvoir être lu.</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>Erreur de lecture VLC</translation>
    </message>
</context>
<context>
    <name>player::vlc4::Vlc4Controller</name>
    <message>
        <source>VLC playback error</source>
        <translation>Erreur de lecture VLC</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Suppression de l’ancien cache</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Enregistrement des catégories</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Enregistrement des chaînes</translation>
    </message>
</context>
<context>
    <name>ovui::Favourites</name>
    <message>
        <source>The disk is full: the favourite could not be removed.</source>
        <translation>Le disque est plein : le favori n&apos;a pas pu être retiré.</translation>
    </message>
    <message>
        <source>The disk is full: the favourite could not be saved.</source>
        <translation>Le disque est plein : le favori n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>The favourite could not be removed.</source>
        <translation>Le favori n&apos;a pas pu être retiré.</translation>
    </message>
    <message>
        <source>The favourite could not be saved.</source>
        <translation>Le favori n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>ovui::WatchHistory</name>
    <message>
        <source>The disk is full: the watch history is not being saved.</source>
        <translation>Le disque est plein : l&apos;historique de visionnage n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>The watch history could not be saved.</source>
        <translation>L&apos;historique de visionnage n&apos;a pas pu être enregistré.</translation>
    </message>
</context>
</TS>
