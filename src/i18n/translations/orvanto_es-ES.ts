<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AppWindow</name>
    <message>
        <source>Show Orvanto</source>
        <translation>Mostrar Orvanto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Cambiando</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Sigue en ejecución en el área de notificación</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Haz clic derecho en el icono del área de notificación para salir.</translation>
    </message>
    <message>
        <source>Quit Orvanto</source>
        <translation>Salir de Orvanto</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Quedarse</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>No se ha podido borrar la caché. Puede que aún esté en uso. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Eliminar caché</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>¿Eliminar la caché local de esta lista?&lt;br&gt;Se borrarán los canales, películas, series y la guía de programación (EPG), que se volverán a descargar la próxima vez que la abras. Tus favoritos y ajustes se conservan.</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>Se ha borrado la caché de esta lista. Ábrela para obtener datos actualizados del servidor.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Eliminar ajustes</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>¿Eliminar los ajustes guardados de esta lista?&lt;br&gt;Se eliminarán los favoritos, el historial de reproducción, los bloqueos parentales y las preferencias del reproductor, de la EPG y de conexión. El contenido en caché se conserva. Los ajustes de EPG y de transmisión no se pueden restaurar desde el servidor.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Se han eliminado tus ajustes de esta lista.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>No se han podido eliminar los ajustes. Puede que la caché aún esté en uso. Inténtalo de nuevo en un momento.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>No se ha podido iniciar el receptor de retorno local: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Solicitud de retorno de inicio de sesión no válida.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>Faltan parámetros de consulta en el retorno de inicio de sesión.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Inicio de sesión cancelado</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Orvanto.</source>
        <translation>No se ha realizado ningún cambio. Cierra esta pestaña y vuelve a Orvanto.</translation>
    </message>
    <message>
        <source>Sign-in state mismatch.</source>
        <translation>El estado de inicio de sesión no coincide.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>Falta el código de inicio de sesión en el retorno.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Has iniciado sesión</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Orvanto and continue.</source>
        <translation>Hola de nuevo. Puedes volver a Orvanto y continuar.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Se ha agotado el tiempo de inicio de sesión. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Not available in offline mode.</source>
        <translation>No disponible en modo sin conexión.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>&quot;%1&quot; se ha añadido a tu lista.</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>editar</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>eliminar</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Eliminar lista</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;This will remove the playlist and its local cache.</source>
        <translation>¿Seguro que quieres eliminar &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;Se eliminarán la lista y su caché local.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>En mantenimiento</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>El servicio no está disponible brevemente por mantenimiento. Inténtalo de nuevo en breve.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>No se ha podido conectar con el servidor</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Algo ha fallado en el servidor</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>No se han podido cargar tus listas</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Gestiona tus fuentes guardadas y cambia entre ellas.</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Modo sin conexión. Se muestran tus listas guardadas desde la caché.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abrir</translation>
    </message>
    <message>
        <source>&lt;p&gt;This playlist is password-protected.&lt;/p&gt;&lt;p&gt;Enter the password to %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Esta lista está protegida con contraseña.&lt;/p&gt;&lt;p&gt;Introduce la contraseña para %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Desbloquear lista</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>La contraseña no es correcta. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Lista no válida</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>A la URL de esta lista le falta el nombre de usuario o la contraseña necesarios para autenticarse con el proveedor.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Servidor inaccesible</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.</source>
        <translation>No hemos podido verificar la cuenta de esta lista porque el servidor no ha respondido. Comprueba tu red e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Unexpected answer</source>
        <translation>Respuesta inesperada</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server&apos;s answer is not a panel&apos;s (an error or sign-in page, for example). Try again later.</source>
        <translation>No hemos podido verificar la cuenta de esta lista porque la respuesta del servidor no es la de un panel (por ejemplo, una página de error o de inicio de sesión). Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Error del servidor</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server answered with an error (HTTP %1). Try again later.</source>
        <translation>No hemos podido verificar la cuenta de esta lista porque el servidor ha respondido con un error (HTTP %1). Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>

A saved copy of this playlist is on this computer; you can open it without the server.</source>
        <translation>

Hay una copia guardada de esta lista en este ordenador; puedes abrirla sin el servidor.</translation>
    </message>
    <message>
        <source>Open saved copy</source>
        <translation>Abrir copia guardada</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Credentials rejected</source>
        <translation>Credenciales rechazadas</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>El proveedor ha rechazado el nombre de usuario y la contraseña de esta lista.

Abre el menú de edición de la lista y revisa las credenciales, o contacta con tu proveedor si crees que deberían seguir funcionando.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Suscripción caducada</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Tu suscripción finalizó el %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Renuévala con tu proveedor y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Cuenta bloqueada</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>El proveedor ha bloqueado esta cuenta de forma permanente.

Contacta con tu proveedor para saber por qué. No podemos abrir la lista mientras la cuenta esté en este estado.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Cuenta desactivada</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>El proveedor ha desactivado temporalmente esta cuenta.

Normalmente se soluciona cuando el proveedor la vuelve a activar. Inténtalo más tarde o contacta con él si el problema continúa.</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Cuenta no activa</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status%1 for this account, so we can&apos;t open the playlist right now.</source>
        <translation>El proveedor ha devuelto un estado inesperado%1 para esta cuenta, así que no podemos abrir la lista en este momento.</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Mensaje del proveedor: %1</translation>
    </message>
    <message>
        <source>No playlists yet.</source>
        <translation>Todavía no hay listas.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Añade tu primera lista para empezar.</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Añadir lista</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Continuar sin conexión</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Nueva lista</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Cargando listas…</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Tus</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>listas</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 playlist(s) in total.</source>
        <translation>
            <numerusform>Tienes %1 lista en total.</numerusform>
            <numerusform>Tienes %1 listas en total.</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Conexión cerrada</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the connection closed before the server&apos;s answer was complete. Try again.</source>
        <translation>No pudimos verificar la cuenta de esta lista porque la conexión se cerró antes de que la respuesta del servidor estuviera completa. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>No se ha podido iniciar el receptor de retorno local: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open your browser to sign in.</source>
        <translation>No se ha podido abrir el navegador para iniciar sesión.</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Solicitud de retorno OAuth no válida.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>Faltan parámetros de consulta en el retorno OAuth.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Inicio de sesión cancelado</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Orvanto.</source>
        <translation>No se ha realizado ningún cambio. Cierra esta pestaña y vuelve a Orvanto.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Sesión iniciada</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Has iniciado sesión</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Orvanto and continue.</source>
        <translation>Hola de nuevo. Puedes volver a Orvanto y continuar.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Se ha agotado el tiempo de inicio de sesión. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Error en el intercambio de token: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google no ha devuelto un id_token.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Tus listas,</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>en cualquier lugar.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>Listas M3U guardadas en la nube a las que puedes acceder desde cualquiera de tus dispositivos. Sin exportar, sin volver a pegar enlaces.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Una nube, todos tus dispositivos</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Guarda una vez e inicia sesión en cualquier lugar. Sin volver a pegar, sin configurar.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Seguridad integrada</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Autenticación en dos pasos, OAuth y control de dispositivos activos.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Rápido, limpio, privado</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Sin anuncios ni rastreo. Solo tus listas.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>¿No tienes cuenta?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Regístrate</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Iniciar sesión con Google</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Iniciar sesión con Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>o continúa con tu correo</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>tu@ejemplo.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Tu contraseña</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Mostrar / ocultar contraseña</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>¿Has olvidado la contraseña?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Ir a la página de inicio</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Iniciando sesión…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Termina de iniciar sesión en el navegador.</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>El correo electrónico es obligatorio.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Se necesita un correo electrónico válido.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>La contraseña es obligatoria.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>La contraseña debe tener al menos 6 caracteres.</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Problema de conexión</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Problema del servidor</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>Correo electrónico no verificado</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Error al iniciar sesión con Apple</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Error al iniciar sesión con Google</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Error al iniciar sesión</translation>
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
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Niebla</translation>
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
        <translation>Solarized claro</translation>
    </message>
    <message>
        <source>Latte</source>
        <translation>Latte</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Amanecer</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox claro</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Medianoche</translation>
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
        <translation>Abismo</translation>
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
        <translation>Solarized oscuro</translation>
    </message>
</context>
<context>
    <name>UpdateGatePage</name>
    <message>
        <source>Critical update required</source>
        <translation>Actualización crítica necesaria</translation>
    </message>
    <message>
        <source>Orvanto needs to install a critical update before you can continue.</source>
        <translation>Orvanto debe instalar una actualización crítica para que puedas continuar.</translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>The connection closed before the panel&apos;s answer was complete. Try again.</source>
        <translation>La conexión se cerró antes de que la respuesta del panel estuviera completa. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The panel answered with an error (HTTP %1). Try again later.</source>
        <translation>El panel ha respondido con un error (HTTP %1). Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>The panel stopped answering or could not be reached. Check your connection or try again.</source>
        <translation>El panel ha dejado de responder o no se ha podido conectar con él. Comprueba tu conexión o inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The panel sent something other than its answer (an error or sign-in page, for example). Try again later.</source>
        <translation>El panel ha enviado algo distinto a su respuesta (por ejemplo, una página de error o de inicio de sesión). Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>The panel&apos;s answer was not the list that was asked for. Try again later.</source>
        <translation>La respuesta del panel no era la lista solicitada. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>The panel&apos;s answer was cut off before its end. Try again.</source>
        <translation>La respuesta del panel se cortó antes de terminar. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>A esta lista le falta un identificador público del servidor. Actualiza la lista de listas e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>No se ha podido abrir la caché local de esta lista.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Esta lista aún no tiene contenido sin conexión.
Conéctate una vez para descargarlo y después estará disponible sin conexión.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>La URL de esta lista no es válida.</translation>
    </message>
    <message>
        <source>The playlist URL does not contain Xtream credentials.
Username and password query parameters are required.</source>
        <translation>La URL de la lista no contiene credenciales de Xtream.
Se necesitan los parámetros de consulta username y password.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Conectando con el servidor…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>El servidor ha rechazado las credenciales de esta lista.</translation>
    </message>
    <message>
        <source>%1  ·  %2 received</source>
        <translation>%1  ·  %2 recibidos</translation>
    </message>
    <message>
        <source>The panel refused this playlist&apos;s account while syncing. The saved catalogue is kept.</source>
        <translation>El panel ha rechazado la cuenta de esta lista durante la sincronización. Se conserva el catálogo guardado.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>No se han podido guardar las categorías de %1 en la caché.</translation>
    </message>
    <message>
        <source>0 / %1  ·  0%</source>
        <translation>0 / %1  ·  0%</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Cargando TV en directo</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV en directo</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Cargando canales</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>No se han podido guardar los canales de TV en directo en la caché. Puede que el archivo de caché esté bloqueado.</translation>
    </message>
    <message>
        <source>The panel sent no channels; the saved ones are kept.</source>
        <translation>El panel no ha enviado canales; se conservan los guardados.</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Cargando películas</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Cargando películas</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>No se han podido guardar las películas en la caché. Puede que el archivo de caché esté bloqueado.</translation>
    </message>
    <message>
        <source>The panel sent no movies; the saved ones are kept.</source>
        <translation>El panel no ha enviado películas; se conservan las guardadas.</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Cargando series</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Cargando series</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>No se han podido guardar las series en la caché. Puede que el archivo de caché esté bloqueado.</translation>
    </message>
    <message>
        <source>The panel sent no series; the saved ones are kept.</source>
        <translation>El panel no ha enviado series; se conservan las guardadas.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Finalizando</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Guardando en la caché local</translation>
    </message>
    <message>
        <source>The server didn&apos;t respond within 30 seconds. Check your connection or try again.</source>
        <translation>El servidor no ha respondido en 30 segundos. Comprueba tu conexión o inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Descargando lista</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3%</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 and was not imported.</source>
        <translation>La lista supera %1 y no se ha importado.</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>El servidor ha devuelto una lista vacía.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Analizando lista</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>Analizando %1  ·  0,0 s</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Esta URL no parece una lista M3U válida.</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>La lista se ha descargado, pero no contiene entradas.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>No se ha podido importar la lista. Puede que el archivo de caché esté bloqueado o que el disco esté lleno.</translation>
    </message>
    <message numerus="yes">
        <source>Saving %1 category(ies)</source>
        <translation>
            <numerusform>Guardando %1 categoría</numerusform>
            <numerusform>Guardando %1 categorías</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full, so the catalogue could not be saved. Free some space and try again.</source>
        <translation>El disco está lleno: no se ha podido guardar el catálogo. Libera espacio e inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>No se ha podido crear el archivo de descarga (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>El archivo descargado está incompleto (%1 de %2 bytes).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>No se ha podido escribir la descarga en el disco (%1).</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>Error en la descarga (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>El servidor de descarga ha respondido con HTTP %1.</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>El archivo descargado no ha superado la comprobación de integridad.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>No se ha podido guardar el instalador (%1).</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>The program guide could not be read: %1</source>
        <translation>No se ha podido leer la guía de programación: %1</translation>
    </message>
    <message>
        <source>Could not open local cache.</source>
        <translation>No se ha podido abrir la caché local.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>URL de EPG no válida.</translation>
    </message>
    <message>
        <source>Could not store the downloaded guide.</source>
        <translation>No se ha podido almacenar la guía descargada.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>No se ha podido actualizar la caché local.</translation>
    </message>
    <message>
        <source>The program guide is larger than %1.</source>
        <translation>La guía de programación supera %1.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>No se ha podido procesar la guía de programación.</translation>
    </message>
    <message>
        <source>Empty EPG response.</source>
        <translation>Respuesta de EPG vacía.</translation>
    </message>
    <message>
        <source>The provider&apos;s guide is broken (%1) and was not used; the stored guide is kept.</source>
        <translation>La guía de programación del proveedor está dañada (%1) y no se ha usado; se conserva la guía guardada.</translation>
    </message>
    <message numerus="yes">
        <source>The provider&apos;s guide is broken (%1); only the %n programme(s) before it are stored.</source>
        <translation>
            <numerusform>La guía de programación del proveedor está dañada (%1); solo se guarda el %n programa anterior.</numerusform>
            <numerusform>La guía de programación del proveedor está dañada (%1); solo se guardan los %n programas anteriores.</numerusform>
        </translation>
    </message>
    <message>
        <source>The provider&apos;s guide lists no programmes; the stored guide is kept.</source>
        <translation>La guía de programación del proveedor no contiene programas; se conserva la guía guardada.</translation>
    </message>
    <message>
        <source>The provider&apos;s guide lists no programmes.</source>
        <translation>La guía de programación del proveedor no contiene programas.</translation>
    </message>
    <message>
        <source>The disk is full: %1 free, about %2 needed to store the program guide. The stored guide is kept.</source>
        <translation>El disco está lleno: %1 libres, se necesitan unos %2 para guardar la guía de programación. Se conserva la guía guardada.</translation>
    </message>
    <message>
        <source>The program guide is larger than %1 once unpacked.</source>
        <translation>La guía de programación descomprimida supera %1.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Network request failed.</source>
        <translation>La solicitud de red ha fallado.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Se ha producido un error de red desconocido.</translation>
    </message>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Formato de solicitud incorrecto (HTTP 400). El servidor no ha entendido la solicitud.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Error de autenticación (HTTP 401). Comprueba tu nombre de usuario y contraseña.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Pago requerido (HTTP 402). Puede que tu suscripción no esté activa.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Acceso denegado (HTTP 403). Puede que tu cuenta haya caducado o que tu IP esté bloqueada.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>No se ha encontrado la URL de la lista en el servidor (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>El servidor no permite este método (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>El servidor no puede devolver la lista en un formato utilizable (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Se requiere autenticación del proxy (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Se ha agotado el tiempo de espera del servidor para la solicitud (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>La solicitud entra en conflicto con el estado del servidor (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>La lista ya no existe en el servidor (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>El servidor requiere una longitud de contenido (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Ha fallado una condición previa (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>La solicitud es demasiado grande (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>La URL de la solicitud es demasiado larga (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Tipo de contenido no compatible (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>No se puede satisfacer el rango solicitado (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>El servidor no ha podido cumplir las expectativas de la solicitud (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>La solicitud se ha enviado al servidor equivocado (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>El servidor ha entendido la solicitud, pero no puede procesarla (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>El recurso está bloqueado (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>El servidor no procesará una solicitud prematura (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>El servidor requiere un protocolo actualizado (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>El servidor requiere una condición previa (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Demasiadas solicitudes. Espera un momento e inténtalo de nuevo (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>Los encabezados de la solicitud son demasiado grandes (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>El contenido no está disponible por motivos legales (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>El servidor ha fallado al procesar la solicitud (HTTP 500). Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>El servidor no admite esta operación (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Puerta de enlace incorrecta. El servidor ha recibido una respuesta incorrecta del servidor de origen (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>El servidor no está disponible temporalmente (HTTP 503). Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Se ha agotado el tiempo de espera de la puerta de enlace (HTTP 504). Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>El servidor no admite esta versión de HTTP (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>El servidor tiene un bucle de negociación de variantes (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>El servidor se ha quedado sin almacenamiento (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>El servidor ha detectado un bucle de solicitudes (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>El servidor requiere extensiones de solicitud adicionales (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Se requiere autenticación de red (HTTP 511).</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>El servidor ha devuelto una respuesta inesperada.</translation>
    </message>
    <message>
        <source>The server refused the connection. It may be down or blocking your IP.</source>
        <translation>El servidor ha rechazado la conexión. Puede que esté caído o que esté bloqueando tu IP.</translation>
    </message>
    <message>
        <source>The server closed the connection before the response was complete.</source>
        <translation>El servidor cerró la conexión antes de que la respuesta estuviera completa.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the server. The URL may be wrong or you may be offline.</source>
        <translation>No se ha encontrado el servidor. Puede que la URL sea incorrecta o que no tengas conexión.</translation>
    </message>
    <message>
        <source>Download timed out. The server didn&apos;t respond within 30 seconds.</source>
        <translation>Se ha agotado el tiempo de descarga. El servidor no ha respondido en 30 segundos.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Error en la conexión segura (HTTPS). Puede que el certificado no sea válido o haya caducado.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Tu conexión de red está fallando.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>No se permiten solicitudes de red en segundo plano.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>El servidor ha redirigido demasiadas veces.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>El servidor ha redirigido de HTTPS a HTTP, algo que no está permitido.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Error del servidor proxy. Comprueba los ajustes del proxy.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>La operación solicitada no está permitida en este contenido.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>El servidor ha pedido reenviar la solicitud, algo que no se puede hacer de forma segura.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Error de protocolo. La respuesta del servidor está mal formada.</translation>
    </message>
    <message>
        <source>Unexpected HTTP response: %1</source>
        <translation>Respuesta HTTP inesperada: %1</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>El servidor rechazó la solicitud (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Error del servidor (HTTP %1). Inténtalo más tarde.</translation>
    </message>
    <message numerus="yes">
        <source>Download timed out. The server didn&apos;t respond within %1 second(s).</source>
        <translation>
            <numerusform>Se agotó el tiempo de descarga. El servidor no respondió en %1 segundo.</numerusform>
            <numerusform>Se agotó el tiempo de descarga. El servidor no respondió en %1 segundos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>No se ha podido conectar con el servidor del test de velocidad.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>Se ha cortado la conexión del test de velocidad.</translation>
    </message>
</context>
<context>
    <name>ovui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>General</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Personalizar</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espera...</translation>
    </message>
</context>
<context>
    <name>ovui::AppChromeBar</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Your playlist is updating</source>
        <translation>Tu lista se está actualizando</translation>
    </message>
</context>
<context>
    <name>ovui::CategoryBrowserView</name>
    <message>
        <source>Live</source>
        <translation>Directo</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Todas las películas</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Todas las series</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Todos los canales</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Buscar en la categoría</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Bloquear categoría</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Desbloquear categoría</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Ocultar categoría</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Remove protection in Settings, under Parental control.</source>
        <translation>No se puede leer la contraseña parental en este dispositivo. Quita la protección en Ajustes, en Control parental.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Se requiere contraseña parental</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Establece una contraseña parental en Ajustes, en Control parental, antes de bloquear categorías.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 category(ies)</source>
        <translation>
            <numerusform>Buscar en %1 categoría</numerusform>
            <numerusform>Buscar en %1 categorías</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Elegir un color</translation>
    </message>
</context>
<context>
    <name>ovui::ConnectionsPanel</name>
    <message>
        <source>Playlist API</source>
        <translation>API de la lista</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Se envía cuando esta aplicación contacta con tu proveedor, incluida la descarga de la lista y las llamadas a la API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>Encabezado HTTP User-Agent que se envía al descargar la lista y al hacer llamadas a la API (URL en directo, autenticación, catálogo). Algunos proveedores bloquean agentes desconocidos; déjalo vacío para usar el valor predeterminado de la aplicación.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Abandona una solicitud de lista o de API si no llegan datos a tiempo.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Cuánto esperar el primer byte de una solicitud de lista o de API antes de darla por fallida. Auméntalo en redes lentas; cero usa el valor predeterminado integrado.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Se envía al descargar la guía de programación de esta lista.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent para las descargas de la guía de programación. Solo algunos hosts XMLTV externos comprueban este encabezado.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Abandona una descarga de la guía si se detiene sin datos.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>El mismo límite para las descargas de la guía, que pueden ser grandes y lentas en proveedores saturados.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Se envía al obtener logotipos de canales y carteles.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent para las solicitudes de carteles y logotipos de canales. Útil cuando una CDN rechaza el agente predeterminado.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Abandona una descarga de imagen si se detiene sin datos.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>El mismo límite para las descargas de imágenes. Los valores más bajos fallan antes con enlaces de imagen rotos.</translation>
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
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Punto de acceso al que se conecta el reproductor para la transmisión. El host que has introducido y el que indica la API pueden ser distintos; en ese caso, ambos son opciones válidas.</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Algunos proveedores ofrecen para las transmisiones un host distinto del servidor de la API en el que iniciaste sesión. Elige el punto de acceso que realmente te funcione. Cambiar de host solo afecta a las transmisiones en directo, no a la sincronización del catálogo.</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS y HLS usan la ruta estándar /live/ con la extensión correspondiente. Compatibilidad elimina /live/ y la extensión, algo útil cuando un proveedor de Internet bloquea la ruta /live/.</translation>
    </message>
    <message>
        <source>Stream host</source>
        <translation>Host de transmisión</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Formato de transmisión</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar info</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Transmisión en directo</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>User-Agents</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Tiempos de espera de conexión</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Déjalo vacío para usar el valor predeterminado.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>Predeterminado · %1 s</translation>
    </message>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>desde la URL de la lista (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>desde la URL de la lista</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>desde el servidor</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>desde el servidor (HTTPS)</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(no hay ningún punto de acceso disponible)</translation>
    </message>
</context>
<context>
    <name>ovui::CustomizePanel</name>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Diálogos</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Historial de reproducción</translation>
    </message>
    <message>
        <source>Search result limit</source>
        <translation>Límite de resultados de búsqueda</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Cuántas coincidencias muestra cada categoría en una búsqueda.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Limita cuántos resultados aparecen por categoría (Directo, Películas, Series) al buscar. Los valores más altos o Ilimitado pueden ralentizar las búsquedas en listas muy grandes. Se aplica en tu próxima búsqueda.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Confirmar antes de cerrar el reproductor</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Preguntar antes de detener una transmisión que estás viendo.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Si está activado, al cerrar una película o serie en reproducción se pide confirmación primero. Desactívalo para cerrar al instante.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Reproducir automáticamente el siguiente episodio</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Pasa automáticamente al siguiente episodio cuando termina el actual.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Si está activado, el siguiente episodio empieza solo poco antes de que termine el actual. Se aplica a las series, no a las películas ni al directo.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Cambiar antes del final</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>Cuántos segundos antes del final empieza el siguiente episodio.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>El siguiente episodio empieza esta cantidad de segundos antes de que termine el actual, para que no haya pausa entre ellos.</translation>
    </message>
    <message>
        <source>Minimum watch time</source>
        <translation>Tiempo mínimo de reproducción</translation>
    </message>
    <message>
        <source>How long you must watch before it is added to your history.</source>
        <translation>Cuánto tiempo debes ver algo antes de que se añada a tu historial.</translation>
    </message>
    <message>
        <source>Anything you watch for less than this many seconds is not saved to your history. Applies to live channels, movies, and episodes.</source>
        <translation>Todo lo que veas durante menos de esta cantidad de segundos no se guarda en tu historial. Se aplica a los canales en directo, las películas y los episodios.</translation>
    </message>
    <message>
        <source>Entries to keep</source>
        <translation>Entradas que conservar</translation>
    </message>
    <message>
        <source>How many recent entries each category keeps.</source>
        <translation>Cuántas entradas recientes conserva cada categoría.</translation>
    </message>
    <message>
        <source>Live, Movies, and Episodes each keep up to this many recent entries. Older entries drop off as you watch more.</source>
        <translation>Directo, Películas y Episodios conservan cada uno hasta esta cantidad de entradas recientes. Las más antiguas se eliminan a medida que ves más.</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 resultados</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 entradas</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitado</translation>
    </message>
</context>
<context>
    <name>ovui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>Reparto: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Dirección: %1</translation>
    </message>
</context>
<context>
    <name>ovui::DetailPage</name>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Obteniendo información</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Ver tráiler</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Borrar historial de reproducción</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Vista previa de escenas</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Info de la transmisión</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>No se pueden cargar los detalles de la película en este momento.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Sin conexión.</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Cerrar reproductor</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Se detendrá la transmisión que estás viendo. ¿Seguro?</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Seguir viendo</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>¿Olvidar tus posiciones de reanudación de todos los episodios de &quot;%1&quot;? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>¿Olvidar tu posición de reanudación de &quot;%1&quot;? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Historial de reproducción borrado.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>No se ha podido borrar el historial de reproducción.</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Temporizador de apagado · se detiene en %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Temporizador de apagado</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Reproducción detenida</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>El temporizador de apagado ha detenido tu transmisión.</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>No se ha podido crear una URL para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 · S%2 E%3</source>
        <translation>%1 · T%2 E%3</translation>
    </message>
    <message>
        <source>The disk is full: the watch position is not being saved.</source>
        <translation>El disco está lleno: la posición de reproducción no se está guardando.</translation>
    </message>
    <message>
        <source>The watch position could not be saved.</source>
        <translation>No se ha podido guardar la posición de reproducción.</translation>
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
        <translation>Reparto: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Dirección: %1</translation>
    </message>
</context>
<context>
    <name>ovui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Episodios · %1</translation>
    </message>
</context>
<context>
    <name>ovui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ovui::EpgGuideDrawer</name>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>Este canal no tiene identificador EPG, por lo que no hay datos de programación disponibles.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>La guía de programación aún no está disponible. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>No hay programas para este día.</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>GUÍA DE PROGRAMACIÓN</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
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
        <translation>A continuación</translation>
    </message>
</context>
<context>
    <name>ovui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Actualización manual</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Forzar una nueva descarga ahora.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Fuerza al reproductor a volver a descargar la guía de programación de esta lista, aunque la caché aún no haya caducado.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>Activar la descarga de la EPG</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Descargar los datos de la guía de programación de esta lista.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Interruptor general de esta lista. Si está desactivado, la aplicación deja de descargar nuevos datos de la guía de programación, pero conserva todo lo que ya está en caché.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>Fuente de la EPG</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>De dónde procede la guía de programación de esta lista.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>EPG del proveedor usa la guía que ofrece tu proveedor. URL de XMLTV descarga los datos de la guía desde un archivo independiente que tú indicas. Al cambiar la fuente, se descarta la caché obsoleta en la siguiente actualización.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Se usa cuando la fuente es URL de XMLTV.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalo de actualización</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Cada cuánto vuelve a descargar la guía este dispositivo.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Espera mínima antes de que este dispositivo vuelva a descargar automáticamente la guía de programación en segundo plano. La actualización manual siempre puede descargarla antes.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Desfase horario</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Desplazar la hora de cada programa este número de horas.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Desplaza la hora de inicio y fin de cada programa según el desfase elegido. Úsalo cuando los horarios de la guía vayan siempre adelantados o retrasados respecto a la emisión real.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Mostrar lo que se emite en las tarjetas de canal</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Programa actual bajo cada título.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Muestra el nombre del programa actual y una fina barra de progreso bajo el título de cada canal en directo.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>Visualización de la hora de la EPG</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Zona horaria de los programas.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>Automático sigue la zona horaria de tu sistema. Cámbiala solo si el proveedor publica los horarios en una zona horaria fija distinta de la tuya.</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Última actualización</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Próxima actualización</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>En caché</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>URL de XMLTV personalizada</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <translation>%1%2 h</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guía de programación</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>EPG del proveedor</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>URL de XMLTV</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <translation>%1 can.  /  %2 prog.</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>Failed · %1</source>
        <translation>Error · %1</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Aún no descargado</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <translation>Prevista ahora · %1</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Sincronización de caché desactivada</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>Esperando una fuente de EPG</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Descargando datos de la guía…</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Escribiendo en la caché local…</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1 min</source>
        <translation>Error en la última sincronización · reintento en %1 min</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Error en la última sincronización · reintento en %1 s</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Caché actualizada</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>URL de la EPG del proveedor</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Formatos compatibles: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Solo lectura; la proporciona tu proveedor.</translation>
    </message>
    <message>
        <source>https://guide.example.com/epg.xml.gz</source>
        <translation>https://guide.example.com/epg.xml.gz</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Descargando…  ·  %1 MB</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Descargando… %1%  ·  %2 / %3 MB</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Guardando programas…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Escribiendo… %1%  ·  %2 / %3 programas</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Reloj del dispositivo: %1  (%2)</translation>
    </message>
</context>
<context>
    <name>ovui::FavoriteButton</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source> Saved</source>
        <translation> Guardado</translation>
    </message>
    <message>
        <source> Favorite</source>
        <translation> Favorito</translation>
    </message>
</context>
<context>
    <name>ovui::FavoritesView</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Aún no hay nada</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>¿Borrar favoritos (%1)?</translation>
    </message>
    <message>
        <source>This will remove all your saved %1 favorites. This cannot be undone.</source>
        <translation>Se eliminarán todos tus favoritos guardados (%1). Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>canales en directo</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>canales</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>películas</translation>
    </message>
    <message>
        <source>series</source>
        <translation>series</translation>
    </message>
    <message>
        <source>Search your favorites</source>
        <translation>Buscar en tus favoritos</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Aún no hay favoritos</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Toca el corazón de un canal, una película o una serie para guardarlo aquí.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECTO</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>CANALES</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>PELÍCULAS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message numerus="yes">
        <source>%1 favorite(s)</source>
        <translation>
            <numerusform>%1 favorito</numerusform>
            <numerusform>%1 favoritos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Caducidad de la suscripción</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creada</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Cuenta de prueba</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Conexiones máximas</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>Formatos permitidos</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port (HTTP)</source>
        <translation>Puerto (HTTP)</translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation>Puerto (HTTPS)</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Hora del servidor</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Mensaje del proveedor</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>Lista M3U</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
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
        <translation>Valoración: alta</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Valoración: baja</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Añadidos recientemente</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Añadidos primero</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>películas</translation>
    </message>
    <message>
        <source>series</source>
        <translation>series</translation>
    </message>
    <message>
        <source>Search in %1</source>
        <translation>Buscar %1</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Primeros %1 de muchos</translation>
    </message>
    <message>
        <source>No movies</source>
        <translation>No hay películas</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>No hay series</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>Esta lista no tiene películas.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>Esta lista no tiene series.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 movie(s)</source>
        <translation>
            <numerusform>Buscar en %1 película</numerusform>
            <numerusform>Buscar en %1 películas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 series</source>
        <translation>
            <numerusform>Buscar en %1 serie</numerusform>
            <numerusform>Buscar en %1 series</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Desplazar a la izquierda</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Desplazar a la derecha</translation>
    </message>
</context>
<context>
    <name>ovui::HiddenCategoriesPanel</name>
    <message>
        <source>No categories</source>
        <translation>No hay categorías</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>Esta lista aún no tiene categorías de Directo, Películas o Series que gestionar.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECTO</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>CATEGORÍAS</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>PELÍCULAS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>%1/%2 categories</source>
        <translation>%1/%2 categorías</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Mostrar todas</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Ocultar todas</translation>
    </message>
</context>
<context>
    <name>ovui::HistoryView</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Aún no hay nada</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Clear %1 history?</source>
        <translation>¿Borrar el historial de %1?</translation>
    </message>
    <message>
        <source>This will remove your watch history for %1. This cannot be undone.</source>
        <translation>Se eliminará tu historial de reproducción de %1. Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>canales en directo</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>canales</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>películas</translation>
    </message>
    <message>
        <source>episodes</source>
        <translation>episodios</translation>
    </message>
    <message>
        <source>Search your history</source>
        <translation>Buscar en tu historial</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Aún no hay historial</translation>
    </message>
    <message>
        <source>Channels, movies, and episodes you watch will show up here.</source>
        <translation>Aquí aparecerán los canales, las películas y los episodios que veas.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECTO</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>CANALES</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>PELÍCULAS</translation>
    </message>
    <message>
        <source>EPISODES</source>
        <translation>EPISODIOS</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s)</source>
        <translation>
            <numerusform>%1 elemento</numerusform>
            <numerusform>%1 elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Añadir parámetro</translation>
    </message>
    <message>
        <source>key</source>
        <translation>clave</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Quitar parámetro</translation>
    </message>
</context>
<context>
    <name>ovui::LegacyImportDialog</name>
    <message>
        <source>Import from Fernhollow</source>
        <translation>Importar de Fernhollow</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Hemos encontrado estas cuentas de tu aplicación anterior. Elige cuáles quieres añadir a tu biblioteca.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Añadiendo...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadido</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ovui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Fuente directa (enlace externo)</translation>
    </message>
</context>
<context>
    <name>ovui::LiveChannelOverlay</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Categoría anterior</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Categoría siguiente</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Explorar categorías</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
</context>
<context>
    <name>ovui::LivePane</name>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Reproducir en multipantalla</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Info de la transmisión</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Guía de programación</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Ordenar A-Z</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Ordenar Z-A</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Temporizador de apagado · se detiene en %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Temporizador de apagado</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Transmisión detenida</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>El temporizador de apagado ha detenido tu transmisión.</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Selecciona un canal</translation>
    </message>
    <message>
        <source>Search live channels</source>
        <translation>Buscar canales en directo</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>No hay canales en directo</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>Esta lista no tiene canales en directo.</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Diferido</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 live channel(s)</source>
        <translation>
            <numerusform>Buscar en %1 canal en directo</numerusform>
            <numerusform>Buscar en %1 canales en directo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Detallado</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Registros de la aplicación</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Buscar en los registros</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n registro nuevo</numerusform>
            <numerusform>%n registros nuevos</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Guardar registros</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>Archivos de registro (*.log);;Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The logs could not be saved</source>
        <translation>No se han podido guardar los registros</translation>
    </message>
</context>
<context>
    <name>ovui::M3uGeneratorDialog</name>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Generar URL de la lista</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Generar URL de la lista</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL del servidor</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Enter the server URL.</source>
        <translation>Introduce la URL del servidor.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Introduce el nombre de usuario.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Introduce la contraseña.</translation>
    </message>
</context>
<context>
    <name>ovui::MessageDialog</name>
    <message>
        <source>Success</source>
        <translation>Operación correcta</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>ovui::ParentalGate</name>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Introduce tu contraseña parental para ver esta categoría.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Introduce tu contraseña parental para ver &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Locked category</source>
        <translation>Categoría bloqueada</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Contraseña parental</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introduce la contraseña</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Desbloquear</translation>
    </message>
</context>
<context>
    <name>ovui::PlaceholderLayer</name>
    <message>
        <source>Not available in this version.</source>
        <translation>No disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>ovui::PlayerSettingsPanel</name>
    <message>
        <source>Smaller</source>
        <translation>Más pequeño</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Más grande</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ligero</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Use custom styling</source>
        <translation>Usar estilo personalizado</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>Sustituye los valores predeterminados de VLC por fuente, tamaño, color, contorno y fondo.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Desactivado, se mantiene el estilo de subtítulos integrado de VLC. Actívalo solo si quieres personalizar los subtítulos de texto (SRT, ASS, etc.). El estilo guardado se aplica la próxima vez que inicies la aplicación.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Tipo de letra de los subtítulos de texto.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Tamaño relativo de los subtítulos en el vídeo.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Color de primer plano del texto de los subtítulos.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Contorno del texto</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Borde alrededor de las letras para mejorar la legibilidad en escenas claras.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Color del contorno</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Color del borde de las letras.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Recuadro de fondo</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Recuadro semitransparente detrás de la línea de subtítulos.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Color de relleno cuando el recuadro de fondo está activado.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Opciones por transmisión</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Opciones de libvlc que se aplican a cada transmisión que abre esta lista, una :clave=valor por fila (deja el valor vacío para un indicador). Se aplican la próxima vez que abras una transmisión, sin reiniciar.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Opciones multimedia avanzadas de libVLC que se pasan a cada transmisión abierta desde esta lista. Usa una :clave=valor por línea, o un nombre de indicador sin valor. Los valores incorrectos pueden impedir la reproducción; si tienes dudas, restablece los valores predeterminados.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Reconectar automáticamente las transmisiones en directo</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Cuando se interrumpe una transmisión en directo, intenta volver a abrirla automáticamente antes de mostrar un error.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Si el proveedor corta una transmisión en directo, el reproductor vuelve a abrir el mismo canal varias veces en lugar de congelar la imagen. Si fallan todos los intentos, se muestra un error para que no te quedes esperando.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Intentos de reconexión</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Cuántas veces reintentar antes de rendirse.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Espera entre intentos</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Cuánto esperar antes de cada reintento.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Apariencia personalizada de los subtítulos</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Parámetros de reproducción</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Reconexión en directo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n intento</numerusform>
            <numerusform>%n intentos</numerusform>
        </translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Reinicio necesario</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>El estilo de los subtítulos ha cambiado. La aplicación debe reiniciarse para aplicarlo en la reproducción. ¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Cierra y vuelve a abrir la aplicación manualmente.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Ajustes de reconexión en directo guardados.</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistCard</name>
    <message>
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Password-protected</source>
        <translation>Protegida con contraseña</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Eliminando</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>Se abre mediante la API del proveedor</translation>
    </message>
    <message>
        <source>M3U</source>
        <translation>M3U</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>Se abre como lista M3U sin procesar</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Añadir notas</translation>
    </message>
    <message>
        <source>Never synced</source>
        <translation>Nunca sincronizada</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Sincronizada ahora mismo</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Sincronizada hace %1 min</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Sincronizada hace %1 h</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Sincronizada hace %1 d</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Sincronizada el %1</translation>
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
        <translation>Desplazar a la izquierda</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Desplazar a la derecha</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistDetailPage</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Algo ha fallado</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>Volver a las listas</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Mostrar registros</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Lista actualizada</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Ver detalles</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Updating your &amp;ldquo;%1&amp;rdquo; playlist…</source>
        <translation>Actualizando tu lista &amp;laquo;%1&amp;raquo;…</translation>
    </message>
    <message>
        <source>Parsing %1  ·  %2s</source>
        <translation>Analizando %1  ·  %2 s</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Contactando con el servidor</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Lista actualizada en segundo plano</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>Tu lista ya está actualizada</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>No se ha podido crear una URL para &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>Reproduciendo &quot;%1&quot; en multipantalla (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>&quot;%1&quot; ya se está reproduciendo en multipantalla.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>, and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV en directo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%1 total).</source>
        <translation>Demasiados cambios para enumerarlos uno a uno (%1 en total).</translation>
    </message>
    <message numerus="yes">
        <source>%1 entries without an address were skipped.</source>
        <translation>
            <numerusform>Se ha omitido %1 entrada sin dirección.</numerusform>
            <numerusform>Se han omitido %1 entradas sin dirección.</numerusform>
        </translation>
    </message>
    <message>
        <source>Since the last update, %1.</source>
        <translation>Desde la última actualización: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%1 stream(s)). Close one there first.</source>
        <translation>
            <numerusform>La multipantalla está llena (%1 transmisión). Cierra una primero.</numerusform>
            <numerusform>La multipantalla está llena (%1 transmisiones). Cierra una primero.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 canal</numerusform>
            <numerusform>%1 canales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s)</source>
        <translation>
            <numerusform>%1 película</numerusform>
            <numerusform>%1 películas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <translation>
            <numerusform>%1 serie</numerusform>
            <numerusform>%1 series</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 category(ies)</source>
        <translation>
            <numerusform>%1 categoría</numerusform>
            <numerusform>%1 categorías</numerusform>
        </translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Showing the catalogue saved on %1.</source>
        <translation>Se muestra el catálogo guardado el %1.</translation>
    </message>
    <message>
        <source>The update failed: %1</source>
        <translation>La actualización ha fallado: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) added</source>
        <translation>
            <numerusform>%1 canal añadido</numerusform>
            <numerusform>%1 canales añadidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) removed</source>
        <translation>
            <numerusform>%1 canal eliminado</numerusform>
            <numerusform>%1 canales eliminados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) added</source>
        <translation>
            <numerusform>%1 película añadida</numerusform>
            <numerusform>%1 películas añadidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) removed</source>
        <translation>
            <numerusform>%1 película eliminada</numerusform>
            <numerusform>%1 películas eliminadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series added</source>
        <translation>
            <numerusform>%1 serie añadida</numerusform>
            <numerusform>%1 series añadidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series removed</source>
        <translation>
            <numerusform>%1 serie eliminada</numerusform>
            <numerusform>%1 series eliminadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistFormDialog</name>
    <message>
        <source>Add Playlist</source>
        <translation>Añadir lista</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Editar lista</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>Mi lista</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>URL de la lista</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Contraseña de bloqueo</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Contraseña adicional de la interfaz que se pide al abrir esta lista en un reproductor nativo. Déjala vacía para no bloquearla.</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Compatibilidad con la API del proveedor</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Actívala si tu proveedor admite una API de listas. Desactívala para URL M3U simples.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Añadida correctamente</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Actualizada correctamente</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Añadiendo…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>El nombre no puede estar vacío.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>La URL de la lista no puede estar vacía.</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>No se ha podido añadir la lista</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>No se ha podido actualizar la lista</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Recargar caché</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Eliminar caché</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Eliminar ajustes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Salir de la lista</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Intervalo de actualización</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Cuánto tiempo se considera actualizado el catálogo local.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Los canales en directo, las películas y las series permanecen en caché en este dispositivo durante el periodo elegido. Cuando termina, la siguiente vez que abras la lista se vuelven a descargar del servidor.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Actualizar cada vez que se abra</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Volver a descargar siempre al entrar en esta lista.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Omite el periodo de caché. Úsalo en listas pequeñas en las que estar al día importe más que el tiempo de carga.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Actualizar en segundo plano</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Abrir al instante desde la caché y después actualizar en silencio.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Si ya existe una caché, la lista se abre al instante y el catálogo se actualiza en segundo plano. Mientras tanto se muestra un pequeño indicador en el encabezado. No disponible cuando &quot;Actualizar cada vez que se abra&quot; está activado.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Seguir viendo</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Recordar dónde lo dejaste en películas y episodios y ofrecer reanudar.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Si está activado, esta lista guarda tu posición en películas y episodios, muestra barras de progreso y ofrece continuar. Al desactivarlo se borran las posiciones guardadas de esta lista.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Posiciones de reanudación</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Olvidar dónde lo dejaste en cada película y episodio de esta lista. Se restablecen las barras de progreso y el aviso de reanudación.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Borra el progreso de reproducción guardado solo de esta lista. Las películas y los episodios olvidan dónde te quedaste; se restablecen el aviso de reanudación y las barras de progreso. No afecta a la caché del catálogo ni a los favoritos.</translation>
    </message>
    <message>
        <source>Remember unlock for</source>
        <translation>Recordar el desbloqueo durante</translation>
    </message>
    <message>
        <source>How long a locked category stays open before the password is asked again.</source>
        <translation>Cuánto tiempo permanece abierta una categoría bloqueada antes de volver a pedir la contraseña.</translation>
    </message>
    <message>
        <source>After you enter the parental password, locked categories in this playlist stay open for this long without asking again. Leaving the playlist always resets it. Choose &quot;Always ask&quot; to require the password on every locked category.</source>
        <translation>Después de introducir la contraseña parental, las categorías bloqueadas de esta lista permanecen abiertas durante este tiempo sin volver a pedirla. Salir de la lista siempre lo restablece. Elige &quot;Preguntar siempre&quot; para pedir la contraseña en cada categoría bloqueada.</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Borrar historial de reproducción</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Datos de la lista</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>Historial de reproducción</translation>
    </message>
    <message>
        <source>Parental controls</source>
        <translation>Control parental</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>Preguntar siempre</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Desactivar Seguir viendo</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>¿Dejar de recordar dónde lo dejaste y borrar las posiciones guardadas de todas las películas y episodios de esta lista? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>Seguir viendo desactivado.</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>Seguir viendo desactivado, pero no se han podido borrar las posiciones guardadas.</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>¿Olvidar tus posiciones de reanudación de todas las películas y episodios de esta lista? Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>Historial de reproducción borrado.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>No se ha podido borrar el historial de reproducción.</translation>
    </message>
</context>
<context>
    <name>ovui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Resumen breve del problema</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Describe lo que ha pasado y los pasos para reproducirlo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>Adjuntar captura de la aplicación</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Haz clic para ver la vista previa</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Quitar captura</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Este formulario es solo para problemas de la aplicación. Los informes se envían a %1, no a tu proveedor de listas. Tu archivo app.log se adjunta a este informe para ayudarnos a investigar.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Gracias. Tu informe se ha enviado.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>No se ha podido enviar el informe</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %1 character(s)</source>
        <translation>
            <numerusform>Mínimo %1 carácter</numerusform>
            <numerusform>Mínimo %1 caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ResultListModel</name>
    <message>
        <source>just now</source>
        <translation>ahora mismo</translation>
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
        <translation>%1 d</translation>
    </message>
</context>
<context>
    <name>ovui::ReviewDialog</name>
    <message>
        <source>Enjoying Orvanto?</source>
        <translation>¿Te gusta Orvanto?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Valora tu experiencia</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Tu opinión nos ayuda a mejorar la aplicación.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Cuéntanos más (opcional)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>¿Qué te encanta o qué se podría mejorar?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Tu valoración (%1/%2)</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>Tu valoración</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Gracias por tu opinión.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>No se ha podido enviar tu opinión</translation>
    </message>
</context>
<context>
    <name>ovui::SceneCell</name>
    <message>
        <source>Play from %1</source>
        <translation>Reproducir desde %1</translation>
    </message>
</context>
<context>
    <name>ovui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Vista previa de escenas</translation>
    </message>
    <message numerus="yes">
        <source>%1 scene(s)</source>
        <translation>
            <numerusform>%1 escena</numerusform>
            <numerusform>%1 escenas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Vista previa de escenas</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Capturando %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>No se ha podido cargar una vista previa de este título.</translation>
    </message>
</context>
<context>
    <name>ovui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Capturar ventana</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Guardado: %1</translation>
    </message>
</context>
<context>
    <name>ovui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Buscar un canal</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Buscar una película</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Buscar una serie</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Primeros %1 de muchos</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Buscar en Directo, Películas, Series</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>DIRECTO</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>PELÍCULAS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 resultado</numerusform>
            <numerusform>%1 resultados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::SettingsDialog</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Caché</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Control parental</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Mostrar info</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Color de acento</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Caché de imágenes</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Motor de reproducción</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Solo errores</translation>
    </message>
    <message>
        <source>Warnings and errors</source>
        <translation>Advertencias y errores</translation>
    </message>
    <message>
        <source>Info, warnings and errors</source>
        <translation>Info, avisos y errores</translation>
    </message>
    <message>
        <source>Everything (debug)</source>
        <translation>Todo (depuración)</translation>
    </message>
    <message>
        <source>Verbose (full diagnostics)</source>
        <translation>Detallado (diagnóstico)</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Instancia única</translation>
    </message>
    <message>
        <source>Only allow one Orvanto window at a time.</source>
        <translation>Permitir solo una ventana de Orvanto a la vez.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Si está activado, al volver a abrir la aplicación se trae al frente la ventana existente en lugar de abrir una segunda copia.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Cerrar al área de notificación</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Ocultar en el área de notificación en lugar de salir.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Orvanto to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Si está activado, el botón X minimiza Orvanto en el área de notificación. Usa el menú del icono del área de notificación para salir del todo.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Confirmar antes de salir</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Preguntar antes de cerrar la aplicación desde el panel principal o una lista.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Se desactiva automáticamente cuando &apos;Cerrar al área de notificación&apos; está activado, ya que el botón X no cierra realmente la aplicación y la confirmación no es necesaria.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Botón de captura</translation>
    </message>
    <message>
        <source>Show a small capture button in the bottom-right corner.</source>
        <translation>Mostrar un pequeño botón de captura en la esquina inferior derecha.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/Orvanto, then restores the button.</source>
        <translation>Al hacer clic, se oculta el botón, se guarda un PNG de la ventana en Imágenes/Orvanto y después vuelve a aparecer el botón.</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Detalle del registro</translation>
    </message>
    <message>
        <source>How much the app records in its own diagnostics log.</source>
        <translation>Cuánto registra la aplicación en su propio registro de diagnóstico.</translation>
    </message>
    <message>
        <source>Info, warnings and errors is the default. Everything adds debug tracing for troubleshooting; Verbose also captures the deepest backend diagnostics and makes the log largest. Applies immediately.</source>
        <translation>Info, avisos y errores es el valor predeterminado. Todo añade trazas de depuración para solucionar problemas; Detallado también recoge el diagnóstico interno más profundo y genera el registro más grande. Se aplica al instante.</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Personalización</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Tema del sistema, tamaño de ventana recomendado y color de acento Coral.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Establece el tema en Sistema, el acento en Coral y borra el tamaño de ventana guardado. Los cambios se aplican al pulsar Aplicar.</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Tamaño de la caché de imágenes</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>RAM para imágenes.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Cuánta RAM usar para mantener las imágenes en memoria y mostrarlas al instante. Más alto = menos lecturas de disco al volver a las categorías.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Límite de la caché en disco</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Espacio máximo en disco para imágenes.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Espacio máximo en disco para las imágenes descargadas. Al alcanzar el límite se eliminan los archivos más antiguos.</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Contraseña parental</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Bloquea categorías con una contraseña. Se guarda solo en este dispositivo y se aplica a todas las listas.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>Enviarme la contraseña</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Envía la contraseña al correo de tu cuenta si la olvidas.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Quitar protección</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Borrar la contraseña y desbloquear todas las categorías.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirmar nueva contraseña</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Remove protection to set a new one.</source>
        <translation>No se puede leer la contraseña parental en este dispositivo. Quita la protección para establecer una nueva.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Establecer contraseña</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Contraseña actual incorrecta</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Introduce una contraseña</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>The password could not be stored on this device.</source>
        <translation>No se ha podido guardar la contraseña en este dispositivo.</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Contraseña parental actualizada</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Contraseña parental establecida</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Quitar protección parental</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Introduce tu contraseña parental para quitarla y desbloquear todas las categorías.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>La contraseña no es correcta.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Protección parental quitada</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Removing protection clears it and unlocks every category. Continue?</source>
        <translation>No se puede leer la contraseña parental en este dispositivo. Al quitar la protección se borra y se desbloquean todas las categorías. ¿Continuar?</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Debes iniciar sesión para hacerlo.</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Enviada. Revisa tu correo para ver tu contraseña parental.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Enviando tu contraseña parental a tu correo...</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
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
        <translation>Limitado</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Motor de vídeo</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Qué generación de libVLC decodifica y reproduce el vídeo.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Elige el motor que decodifica y reproduce el vídeo. El predeterminado sirve para la mayoría de configuraciones. Se aplica tras reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Detecta dispositivos Chromecast en tu red y transmite a ellos. Durante la transmisión no se admiten subtítulos; las pistas de audio sí.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>La transmisión solo funciona con el motor VLC 3.0. No es posible con VLC 2.x y está desactivada en VLC 4.0 porque esa versión aún no es estable. Es una limitación de VLC, no de la aplicación; la compatibilidad con VLC 4.0 volverá con su versión estable. Desactivada de forma predeterminada; se aplica tras reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Nivel de registro</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Cuánto detalle escribe el reproductor en el registro de diagnóstico.</translation>
    </message>
    <message>
        <source>Warnings and errors is the default. Everything (debug) captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>Advertencias y errores es el valor predeterminado. Todo (depuración) recoge la traza completa de VLC para solucionar problemas; Desactivado desactiva el registro del reproductor. Se aplica en el siguiente canal.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Renderizador</translation>
    </message>
    <message>
        <source>GPU API used to present decoded video frames.</source>
        <translation>API de GPU usada para presentar los fotogramas de vídeo decodificados.</translation>
    </message>
    <message>
        <source>NV12 (8-bit, 4:2:0)</source>
        <translation>NV12 (8 bits, 4:2:0)</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Formato de color</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Formato de píxel en el que el decodificador entrega los fotogramas.</translation>
    </message>
    <message>
        <source>Fixed at NV12 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Fijo en NV12 (8 bits 4:2:0). Las profundidades de bits superiores necesitan una pantalla y un flujo de procesamiento de 10 bits.</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Espacio de color</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Matriz de conversión de YUV a RGB que usa el renderizador.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 sirve para la mayoría del contenido HD. Solo los motores 2.2 y 3.0 lo aplican; 4.0 deja que decida la GPU. Se aplica en el siguiente canal.</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Rango de color</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Cómo se asignan los niveles de luminancia y crominancia a los valores de pantalla.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Limitado (16-235) corresponde al vídeo de emisión. Solo los motores 2.2 y 3.0 lo aplican; 4.0 deja que decida la GPU. Se aplica en el siguiente canal.</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Parámetros globales</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Opciones de libvlc que se pasan al iniciar el motor, una --clave=valor por fila (deja el valor vacío para un indicador). Se aplican a todas las listas tras reiniciar la aplicación.</translation>
    </message>
    <message>
        <source>Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying it through system memory, lowering latency and CPU load.</source>
        <translation>Renderizado sin copia: VLC 4.0 mantiene cada fotograma decodificado en la GPU en lugar de copiarlo a través de la memoria del sistema, lo que reduce la latencia y la carga de la CPU.</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Restablece la lista a los parámetros originales del motor y pulsa Guardar para aplicar</translation>
    </message>
    <message>
        <source>Allow casting through Windows Firewall</source>
        <translation>Permitir la transmisión a través del Firewall de Windows</translation>
    </message>
    <message>
        <source>To let casting work without repeated prompts, Windows needs to allow Orvanto through the firewall. You will see a permission request. Continue?</source>
        <translation>Para que la transmisión funcione sin avisos repetidos, Windows debe permitir Orvanto en el firewall. Verás una solicitud de permiso. ¿Continuar?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Casting is on. If Windows asks for firewall access the first time you cast, choose Allow.</source>
        <translation>La transmisión está activada. Si Windows pide acceso al firewall la primera vez que transmitas, elige Permitir.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Reinicio necesario</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>Los ajustes del motor VLC han cambiado. La aplicación debe reiniciarse para que se apliquen. ¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Reiniciar ahora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Cierra y vuelve a abrir la aplicación manualmente.</translation>
    </message>
</context>
<context>
    <name>ovui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Cerrar menú</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Ajustes del tema</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Test de velocidad</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multipantalla</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Valorar la app</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Informar de un problema</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Versión de la app: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>ovui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Temporizador de apagado</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Se detiene en %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>La reproducción se detiene cuando termina el temporizador.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>La reproducción se detendrá en %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Temporizador de apagado desactivado.</translation>
    </message>
</context>
<context>
    <name>ovui::SpeedTestDialog</name>
    <message>
        <source>Server: EU-Central · Frankfurt</source>
        <translation>Servidor: EU-Central · Fráncfort</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Test de velocidad</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Listo cuando quieras</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DESCARGA</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>SUBIDA</translation>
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
        <translation>Iniciar test</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Detener test</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Midiendo la latencia…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Probando la descarga…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Probando la subida…</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Repetir test</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Error en el test</translation>
    </message>
</context>
<context>
    <name>ovui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Info de la transmisión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>No se ha podido leer la información de la transmisión de este canal.</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Leyendo la información de la transmisión de &quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Info de la transmisión copiada al portapapeles.</translation>
    </message>
</context>
<context>
    <name>ovui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>Esto es una vista previa de los subtítulos</translation>
    </message>
</context>
<context>
    <name>ovui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>TV en directo</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Cambios de la sincronización</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadidos</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>No se ha añadido nada</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Eliminados</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>No se ha eliminado nada</translation>
    </message>
</context>
<context>
    <name>ovui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <translation>Modo %1</translation>
    </message>
</context>
<context>
    <name>ovui::TotpDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Autenticación en dos pasos</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Autenticación en dos pasos</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Código de 6 dígitos</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>Introduce el código de 6 dígitos.</translation>
    </message>
</context>
<context>
    <name>ovui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>Tráiler</translation>
    </message>
    <message>
        <source>The trailer opened in your web browser.</source>
        <translation>El tráiler se abrió en tu navegador web.</translation>
    </message>
    <message>
        <source>The trailer could not be played here or opened in a web browser.</source>
        <translation>El tráiler no se pudo reproducir aquí ni abrir en un navegador web.</translation>
    </message>
</context>
<context>
    <name>ovui::UpdateDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Actualización necesaria</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Descargando actualización...</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>No se ha podido instalar la actualización</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Abrir página de descarga</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3%</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Verificando descarga...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Iniciando instalador...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>El instalador se ha descargado, pero no se ha podido iniciar. Puedes descargar la actualización manualmente desde nuestro sitio web.</translation>
    </message>
</context>
<context>
    <name>ovui::WelcomeDialog</name>
    <message>
        <source>Welcome to Orvanto</source>
        <translation>Te damos la bienvenida a Orvanto</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Elige tu idioma y apariencia. Puedes cambiarlos cuando quieras en Ajustes.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Color de acento</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>ovui::account</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>No se pudo guardar la configuración.</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 horas</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 horas</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 días</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Cada 3 horas</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Cada 6 horas</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Cada 12 horas</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>Cada 24 horas (diario)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Cada 2 días</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Cada 3 días</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Automático (zona horaria del sistema)</translation>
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
        <translation>Mostrar info</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Cambios pendientes · pulsa Guardar para aplicarlos</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Restablece estos campos a sus valores predeterminados y pulsa Guardar para aplicar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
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
        <translation>Sin título</translation>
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
        <translation>Temporada %1</translation>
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
        <translation>Borrar todo</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Cast to TV</source>
        <translation>Enviar a la TV</translation>
    </message>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Seguimos buscando. Asegúrate de que tu TV y este dispositivo estén en la misma red.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Buscando dispositivos de transmisión...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Temporada anterior</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Temporada siguiente</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Explorar temporadas</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Temporadas</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episodios</translation>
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
        <translation>Activado</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>No Streams Yet</source>
        <translation>Aún no hay transmisiones</translation>
    </message>
    <message>
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %1 streams can play at once.</source>
        <translation>Haz clic derecho en un canal en directo y elige Reproducir en multipantalla. Se pueden reproducir hasta %1 transmisiones a la vez.</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Multipantalla</translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Reproduciendo en imagen en imagen</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Imagen en imagen</translation>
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
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Cerrar reproductor</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>La transmisión está desactivada</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Activa Chromecast en Ajustes y reinicia la aplicación.</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Inicia primero la reproducción</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>La transmisión envía lo que estás viendo a tu TV. Abre primero un canal o un vídeo y después transmítelo. Los dispositivos de tu red se detectan cuando empieza la reproducción.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Transmisión no disponible</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast está desactivado en el motor VLC 4.0 porque esa versión aún no es estable. Es una limitación de VLC, no de la aplicación. Cambia a VLC 3.0 en Ajustes; la compatibilidad con VLC 4.0 volverá con su versión estable.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast no está disponible en el motor VLC 2.x. Cambia al motor VLC 3.0 en Ajustes para transmitir.</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Transmitiendo a %1</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Error en la transmisión</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>No se ha podido conectar con el dispositivo. Se vuelve a la reproducción local.</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Siguiente episodio %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Siguiente episodio</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Episodio %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>The stream ended before it could be played.</source>
        <translation>La transmisión terminó antes de poder reproducirse.</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>La fuente en directo ha cerrado la conexión.</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>No se ha podido reproducir la transmisión</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>La transmisión no se ha iniciado</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Se ha agotado el tiempo de espera de la transmisión</translation>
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
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Retardo de pista</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Restart stream</source>
        <translation>Reiniciar transmisión</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / Pausa</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Silenciar / activar sonido</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Enviar a un dispositivo</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Info de la transmisión</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Episodios</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Lista de canales</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Pistas de audio</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>No hay pistas de audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>No hay subtítulos</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Salir de imagen en imagen</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Ir al directo</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>¿Quieres volver a verlo?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Volver a ver</translation>
    </message>
</context>
<context>
    <name>player::PlayerErrorOverlay</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>No hay pistas de audio</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>No hay subtítulos</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Pista %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>You left off at %1.</source>
        <translation>Lo dejaste en %1.</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Continuar · %1</translation>
    </message>
    <message>
        <source>Continue watching?</source>
        <translation>¿Seguir viendo?</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>Stream type</source>
        <translation>Tipo de transmisión</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Códec de vídeo</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Códec de audio</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Tasa de bits de entrada</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Tasa de bits de demux</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Búfer</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Fotogramas perdidos</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Fotogramas mostrados</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Búferes de audio perdidos</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>Estado de la transmisión</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Decodificado</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Datos leídos</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Abriendo</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Almacenando en búfer</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Info de la transmisión</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>URL DE ORIGEN</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Directo</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation>Diferido</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 canales</translation>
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
        <translation>No es la dirección de una transmisión de red, así que no se ha abierto.</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Guardar en la lista</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Desentrelazado</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Ecualizador</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recorte</translation>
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
        <translation>No se ha podido cargar libvlc desde %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new ha devuelto null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new ha devuelto null</translation>
    </message>
    <message>
        <source>The stream ended before it could be played.</source>
        <translation>La transmisión terminó antes de poder reproducirse.</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>Error de reproducción de VLC</translation>
    </message>
</context>
<context>
    <name>player::vlc4::Vlc4Controller</name>
    <message>
        <source>VLC playback error</source>
        <translation>Error de reproducción de VLC</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Borrando la caché antigua</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Guardando categorías</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Guardando canales</translation>
    </message>
</context>
<context>
    <name>ovui::Favourites</name>
    <message>
        <source>The disk is full: the favourite could not be removed.</source>
        <translation>El disco está lleno: no se ha podido quitar el favorito.</translation>
    </message>
    <message>
        <source>The disk is full: the favourite could not be saved.</source>
        <translation>El disco está lleno: no se ha podido guardar el favorito.</translation>
    </message>
    <message>
        <source>The favourite could not be removed.</source>
        <translation>No se ha podido quitar el favorito.</translation>
    </message>
    <message>
        <source>The favourite could not be saved.</source>
        <translation>No se ha podido guardar el favorito.</translation>
    </message>
</context>
<context>
    <name>ovui::WatchHistory</name>
    <message>
        <source>The disk is full: the watch history is not being saved.</source>
        <translation>El disco está lleno: el historial de reproducción no se está guardando.</translation>
    </message>
    <message>
        <source>The watch history could not be saved.</source>
        <translation>No se pudo guardar el historial de reproducción.</translation>
    </message>
</context>
</TS>
