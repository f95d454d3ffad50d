<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AppWindow</name>
    <message>
        <source>Show Orvanto</source>
        <translation>Показать Orvanto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Переключение</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Приложение продолжает работать в области уведомлений</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Чтобы выйти, щёлкните значок в трее правой кнопкой мыши.</translation>
    </message>
    <message>
        <source>Quit Orvanto</source>
        <translation>Выход из Orvanto</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Вы действительно хотите выйти?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Остаться</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>Не удалось очистить кэш. Возможно, он ещё используется. Повторите попытку через несколько секунд.</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Удалить кэш</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>Удалить локальный кэш этого плейлиста?&lt;br&gt;Будут удалены каналы, фильмы, сериалы и телегид (EPG); они будут загружены заново при следующем открытии. Избранное и настройки сохранятся.</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>Кэш этого плейлиста очищен. Откройте его, чтобы загрузить свежие данные с сервера.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Удалить настройки</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>Удалить сохранённые настройки этого плейлиста?&lt;br&gt;Будут удалены избранное, история просмотра, родительские блокировки, а также настройки плеера, EPG и подключения. Кэшированное содержимое сохранится. Настройки EPG и потоков нельзя восстановить с сервера.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Ваши настройки этого плейлиста удалены.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>Не удалось удалить настройки. Возможно, кэш ещё используется. Повторите попытку через несколько секунд.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Не удалось запустить локальный приёмник обратного вызова: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Недопустимый запрос обратного вызова входа.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>В обратном вызове входа отсутствуют параметры запроса.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Вход отменён</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Orvanto.</source>
        <translation>Изменения не внесены. Закройте эту вкладку и вернитесь в Orvanto.</translation>
    </message>
    <message>
        <source>Sign-in state mismatch.</source>
        <translation>Несоответствие состояния входа.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>В обратном вызове отсутствует код входа.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Вы вошли в систему</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Orvanto and continue.</source>
        <translation>С возвращением! Вернитесь в Orvanto, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Время ожидания входа истекло. Повторите попытку.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Not available in offline mode.</source>
        <translation>Недоступно в автономном режиме.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>«%1» добавлен в ваш список.</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>изменить</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>удалить</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Удалить плейлист</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;This will remove the playlist and its local cache.</source>
        <translation>Вы действительно хотите удалить &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;Плейлист и его локальный кэш будут удалены.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Ошибка удаления</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>Технические работы</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Сервис ненадолго отключён для технических работ. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>Не удалось связаться с сервером</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>На сервере что-то пошло не так</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Повторите попытку через несколько секунд.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>Не удалось загрузить ваши плейлисты</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Управляйте сохранёнными источниками и переключайтесь между ними.</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Автономный режим. Показаны плейлисты, сохранённые в кэше.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>открыть</translation>
    </message>
    <message>
        <source>&lt;p&gt;This playlist is password-protected.&lt;/p&gt;&lt;p&gt;Enter the password to %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Этот плейлист защищён паролем.&lt;/p&gt;&lt;p&gt;Введите пароль, чтобы %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Разблокировка плейлиста</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>Неверный пароль. Повторите попытку.</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Недопустимый плейлист</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>В URL этого плейлиста отсутствует имя пользователя или пароль, необходимые для аутентификации у провайдера.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Не удалось связаться с сервером</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.</source>
        <translation>Не удалось проверить аккаунт этого плейлиста: сервер не ответил. Проверьте подключение к сети и повторите попытку.</translation>
    </message>
    <message>
        <source>Unexpected answer</source>
        <translation>Неожиданный ответ</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server&apos;s answer is not a panel&apos;s (an error or sign-in page, for example). Try again later.</source>
        <translation>Не удалось проверить аккаунт этого плейлиста: ответ сервера не похож на ответ панели (например, это страница ошибки или входа). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Ошибка сервера</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server answered with an error (HTTP %1). Try again later.</source>
        <translation>Не удалось проверить аккаунт этого плейлиста: сервер вернул ошибку (HTTP %1). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>

A saved copy of this playlist is on this computer; you can open it without the server.</source>
        <translation>

На этом компьютере есть сохранённая копия плейлиста; её можно открыть без сервера.</translation>
    </message>
    <message>
        <source>Open saved copy</source>
        <translation>Открыть копию</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Credentials rejected</source>
        <translation>Учётные данные отклонены</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>Провайдер отклонил имя пользователя и пароль этого плейлиста.

Откройте меню изменения плейлиста и проверьте учётные данные или обратитесь к провайдеру, если считаете, что они должны работать.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Подписка истекла</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Ваша подписка закончилась %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Продлите подписку у провайдера, затем вернитесь и повторите попытку.</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Аккаунт заблокирован</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>Провайдер навсегда заблокировал этот аккаунт.

Обратитесь к провайдеру, чтобы узнать причину. Пока аккаунт в этом состоянии, открыть плейлист нельзя.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Аккаунт отключён</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>Провайдер временно отключил этот аккаунт.

Обычно это проходит, когда провайдер снова его включает. Повторите попытку позже или обратитесь к провайдеру, если проблема не исчезнет.</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Аккаунт неактивен</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status%1 for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Провайдер вернул неожиданный статус%1 для этого аккаунта, поэтому сейчас открыть плейлист нельзя.</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Сообщение провайдера: %1</translation>
    </message>
    <message>
        <source>No playlists yet.</source>
        <translation>Плейлистов пока нет.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Добавьте первый плейлист, чтобы начать.</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Добавить плейлист</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Продолжить офлайн</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Новый плейлист</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Загрузка плейлистов…</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Ваши</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>плейлисты</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 playlist(s) in total.</source>
        <translation>
            <numerusform>Всего у вас %1 плейлист.</numerusform>
            <numerusform>Всего у вас %1 плейлиста.</numerusform>
            <numerusform>Всего у вас %1 плейлистов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Соединение закрыто</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the connection closed before the server&apos;s answer was complete. Try again.</source>
        <translation>Не удалось проверить учётную запись этого плейлиста: соединение закрылось до того, как ответ сервера был получен полностью. Попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Не удалось запустить локальный приёмник обратного вызова: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open your browser to sign in.</source>
        <translation>Не удалось открыть браузер для входа.</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Недопустимый запрос обратного вызова OAuth.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>В обратном вызове OAuth отсутствуют параметры запроса.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Вход отменён</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Orvanto.</source>
        <translation>Изменения не внесены. Закройте эту вкладку и вернитесь в Orvanto.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Вход выполнен</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Вы вошли в систему</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Orvanto and continue.</source>
        <translation>С возвращением! Вернитесь в Orvanto, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Время ожидания входа истекло. Повторите попытку.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Ошибка обмена токена: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google не вернул id_token.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Ваши плейлисты —</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>где угодно.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>M3U-плейлисты в облаке, доступные с любого вашего устройства. Без экспорта и повторной вставки ссылок.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Одно облако — все устройства</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Сохраните один раз — входите откуда угодно. Без повторной вставки и настройки.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Встроенная безопасность</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>Двухфакторная аутентификация, OAuth и управление активными устройствами.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Быстро, чисто, конфиденциально</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Без рекламы и слежки. Только ваши плейлисты.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Нет аккаунта?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Регистрация</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Войти через Google</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Войти через Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>или продолжите с электронной почтой</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Адрес электронной почты</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Ваш пароль</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Показать / скрыть пароль</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>На главную страницу</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Вход…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Завершите вход в браузере.</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>Укажите адрес электронной почты.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Укажите действительный адрес электронной почты.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Укажите пароль.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>Пароль должен содержать не менее 6 символов.</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Проблема с подключением</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Проблема на сервере</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>Адрес электронной почты не подтверждён</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Не удалось войти через Apple</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Не удалось войти через Google</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Не удалось войти</translation>
    </message>
</context>
<context>
    <name>PlayerActionMenu</name>
    <message>
        <source>Normal</source>
        <translation>Обычная</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>Системная</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Бумага</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Туман</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Шалфей</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>Ирис</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized Light</translation>
    </message>
    <message>
        <source>Latte</source>
        <translation>Латте</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>Рассвет</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox Light</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Снег</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Полночь</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Фьорд</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Мокко</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Бездна</translation>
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
        <translation>Требуется критическое обновление</translation>
    </message>
    <message>
        <source>Orvanto needs to install a critical update before you can continue.</source>
        <translation>Чтобы продолжить, Orvanto необходимо установить критическое обновление.</translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>The connection closed before the panel&apos;s answer was complete. Try again.</source>
        <translation>Соединение закрылось до того, как панель завершила ответ. Повторите попытку.</translation>
    </message>
    <message>
        <source>The panel answered with an error (HTTP %1). Try again later.</source>
        <translation>Панель вернула ошибку (HTTP %1). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The panel stopped answering or could not be reached. Check your connection or try again.</source>
        <translation>Панель перестала отвечать или недоступна. Проверьте подключение или повторите попытку.</translation>
    </message>
    <message>
        <source>The panel sent something other than its answer (an error or sign-in page, for example). Try again later.</source>
        <translation>Панель прислала не тот ответ (например, страницу ошибки или входа). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The panel&apos;s answer was not the list that was asked for. Try again later.</source>
        <translation>Ответ панели не содержит запрошенного списка. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The panel&apos;s answer was cut off before its end. Try again.</source>
        <translation>Ответ панели оборвался, не дойдя до конца. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>У этого плейлиста нет публичного идентификатора с сервера. Обновите список плейлистов и повторите попытку.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>Не удалось открыть локальный кэш этого плейлиста.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Для этого плейлиста ещё нет офлайн-содержимого.
Подключитесь один раз, чтобы загрузить его, и оно станет доступно офлайн.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>Недопустимый URL плейлиста.</translation>
    </message>
    <message>
        <source>The playlist URL does not contain Xtream credentials.
Username and password query parameters are required.</source>
        <translation>URL плейлиста не содержит учётных данных Xtream.
Необходимы параметры запроса username и password.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Подключение к серверу…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>Сервер отклонил учётные данные этого плейлиста.</translation>
    </message>
    <message>
        <source>%1  ·  %2 received</source>
        <translation>%1  ·  получено %2</translation>
    </message>
    <message>
        <source>The panel refused this playlist&apos;s account while syncing. The saved catalogue is kept.</source>
        <translation>Панель отклонила аккаунт этого плейлиста во время синхронизации. Сохранённый каталог не изменён.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>Не удалось сохранить категории раздела «%1» в кэш.</translation>
    </message>
    <message>
        <source>0 / %1  ·  0%</source>
        <translation>0 / %1  ·  0%</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Загрузка прямого эфира</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Загрузка каналов</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>Не удалось сохранить каналы прямого эфира в кэш. Возможно, файл кэша заблокирован.</translation>
    </message>
    <message>
        <source>The panel sent no channels; the saved ones are kept.</source>
        <translation>Панель не прислала каналов; сохранённые каналы оставлены.</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Загрузка фильмов</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Загрузка фильмов</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>Не удалось сохранить фильмы в кэш. Возможно, файл кэша заблокирован.</translation>
    </message>
    <message>
        <source>The panel sent no movies; the saved ones are kept.</source>
        <translation>Панель не прислала фильмов; сохранённые фильмы оставлены.</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Загрузка сериалов</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Загрузка сериалов</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>Не удалось сохранить сериалы в кэш. Возможно, файл кэша заблокирован.</translation>
    </message>
    <message>
        <source>The panel sent no series; the saved ones are kept.</source>
        <translation>Панель не прислала сериалов; сохранённые сериалы оставлены.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Завершение</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Сохранение в локальный кэш</translation>
    </message>
    <message>
        <source>The server didn&apos;t respond within 30 seconds. Check your connection or try again.</source>
        <translation>Сервер не ответил в течение 30 секунд. Проверьте подключение или повторите попытку.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Загрузка плейлиста</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3%</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 and was not imported.</source>
        <translation>Плейлист больше %1 и не был импортирован.</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>Сервер вернул пустой плейлист.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Разбор плейлиста</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>Разбор %1  ·  0.0 с</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Этот URL не похож на действительный плейлист M3U.</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>Плейлист загружен, но не содержит записей.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>Не удалось импортировать плейлист. Возможно, файл кэша заблокирован или диск заполнен.</translation>
    </message>
    <message numerus="yes">
        <source>Saving %1 category(ies)</source>
        <translation>
            <numerusform>Сохранение категорий: %1</numerusform>
            <numerusform>Сохранение категорий: %1</numerusform>
            <numerusform>Сохранение категорий: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full, so the catalogue could not be saved. Free some space and try again.</source>
        <translation>Диск заполнен, поэтому каталог не удалось сохранить. Освободите место и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>Не удалось создать файл загрузки (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>Загруженный файл неполон (%1 из %2 байт).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>Не удалось записать загрузку на диск (%1).</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>Ошибка загрузки (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>Сервер загрузки ответил HTTP %1.</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>Загруженный файл не прошёл проверку целостности.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>Не удалось сохранить установщик (%1).</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>The program guide could not be read: %1</source>
        <translation>Не удалось прочитать телегид: %1</translation>
    </message>
    <message>
        <source>Could not open local cache.</source>
        <translation>Не удалось открыть локальный кэш.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>Недопустимый URL EPG.</translation>
    </message>
    <message>
        <source>Could not store the downloaded guide.</source>
        <translation>Не удалось сохранить загруженный телегид.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>Не удалось обновить локальный кэш.</translation>
    </message>
    <message>
        <source>The program guide is larger than %1.</source>
        <translation>Телегид больше %1.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>Не удалось обработать телегид.</translation>
    </message>
    <message>
        <source>Empty EPG response.</source>
        <translation>Пустой ответ EPG.</translation>
    </message>
    <message>
        <source>The provider&apos;s guide is broken (%1) and was not used; the stored guide is kept.</source>
        <translation>Телегид поставщика повреждён (%1) и не использован; сохранённый телегид оставлен.</translation>
    </message>
    <message numerus="yes">
        <source>The provider&apos;s guide is broken (%1); only the %n programme(s) before it are stored.</source>
        <translation>
            <numerusform>Телегид поставщика повреждён (%1); сохранена только %n передача до ошибки.</numerusform>
            <numerusform>Телегид поставщика повреждён (%1); сохранены только %n передачи до ошибки.</numerusform>
            <numerusform>Телегид поставщика повреждён (%1); сохранены только %n передач до ошибки.</numerusform>
        </translation>
    </message>
    <message>
        <source>The provider&apos;s guide lists no programmes; the stored guide is kept.</source>
        <translation>В телегиде поставщика нет передач; сохранённый телегид оставлен.</translation>
    </message>
    <message>
        <source>The provider&apos;s guide lists no programmes.</source>
        <translation>В телегиде поставщика нет передач.</translation>
    </message>
    <message>
        <source>The disk is full: %1 free, about %2 needed to store the program guide. The stored guide is kept.</source>
        <translation>Диск заполнен: свободно %1, для сохранения телегида нужно около %2. Сохранённый телегид оставлен.</translation>
    </message>
    <message>
        <source>The program guide is larger than %1 once unpacked.</source>
        <translation>В распакованном виде телегид больше %1.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Network request failed.</source>
        <translation>Сетевой запрос не выполнен.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Произошла неизвестная сетевая ошибка.</translation>
    </message>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Неверный формат запроса (HTTP 400). Сервер не понял запрос.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Ошибка аутентификации (HTTP 401). Проверьте имя пользователя и пароль.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Требуется оплата (HTTP 402). Возможно, ваша подписка неактивна.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Доступ запрещён (HTTP 403). Возможно, срок действия аккаунта истёк или ваш IP заблокирован.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>URL плейлиста не найден на сервере (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>Сервер не разрешает этот метод (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>Сервер не может вернуть плейлист в пригодном формате (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Требуется аутентификация на прокси-сервере (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Истекло время ожидания запроса сервером (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>Запрос конфликтует с состоянием сервера (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>Плейлист окончательно удалён с сервера (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>Сервер требует указать длину содержимого (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Не выполнено предварительное условие (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>Слишком большой запрос (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>Слишком длинный URL запроса (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Неподдерживаемый тип содержимого (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>Запрошенный диапазон недостижим (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>Сервер не смог выполнить ожидания запроса (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>Запрос отправлен не на тот сервер (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>Сервер понял запрос, но не может его обработать (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>Ресурс заблокирован (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>Сервер не будет обрабатывать преждевременный запрос (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>Сервер требует обновлённый протокол (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>Сервер требует предварительное условие (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Слишком много запросов. Подождите немного и повторите попытку (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>Слишком большие заголовки запроса (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>Содержимое недоступно по юридическим причинам (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>Сбой сервера при обработке запроса (HTTP 500). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>Сервер не поддерживает эту операцию (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Ошибка шлюза. Сервер получил неверный ответ от вышестоящего сервера (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>Сервер временно недоступен (HTTP 503). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Истекло время ожидания шлюза (HTTP 504). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>Сервер не поддерживает эту версию HTTP (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>На сервере возник цикл согласования вариантов (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>На сервере закончилось место (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>Сервер обнаружил зацикливание запроса (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>Сервер требует дополнительных расширений запроса (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Требуется сетевая аутентификация (HTTP 511).</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>Сервер вернул неожиданный ответ.</translation>
    </message>
    <message>
        <source>The server refused the connection. It may be down or blocking your IP.</source>
        <translation>Сервер отказал в подключении. Возможно, он не работает или блокирует ваш IP.</translation>
    </message>
    <message>
        <source>The server closed the connection before the response was complete.</source>
        <translation>Сервер закрыл соединение до завершения ответа.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the server. The URL may be wrong or you may be offline.</source>
        <translation>Сервер не найден. Возможно, URL указан неверно или нет подключения к сети.</translation>
    </message>
    <message>
        <source>Download timed out. The server didn&apos;t respond within 30 seconds.</source>
        <translation>Истекло время загрузки. Сервер не ответил в течение 30 секунд.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Не удалось установить защищённое (HTTPS) соединение. Возможно, сертификат недействителен или просрочен.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Сбой сетевого подключения.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>Фоновые сетевые запросы запрещены.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>Сервер выполнил слишком много перенаправлений.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>Сервер перенаправил с HTTPS на HTTP, что недопустимо.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Ошибка прокси-сервера. Проверьте настройки прокси.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>Запрошенная операция недопустима для этого содержимого.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>Сервер попросил повторно отправить запрос, но это нельзя сделать безопасно.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Ошибка протокола. Ответ сервера повреждён.</translation>
    </message>
    <message>
        <source>Unexpected HTTP response: %1</source>
        <translation>Неожиданный ответ HTTP: %1</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>Сервер отклонил запрос (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Ошибка сервера (HTTP %1). Повторите попытку позже.</translation>
    </message>
    <message numerus="yes">
        <source>Download timed out. The server didn&apos;t respond within %1 second(s).</source>
        <translation>
            <numerusform>Время загрузки истекло. Сервер не ответил за %1 секунду.</numerusform>
            <numerusform>Время загрузки истекло. Сервер не ответил за %1 секунды.</numerusform>
            <numerusform>Время загрузки истекло. Сервер не ответил за %1 секунд.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>Не удалось связаться с сервером проверки скорости.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>Соединение проверки скорости прервалось.</translation>
    </message>
</context>
<context>
    <name>ovui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Персонализация</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
</context>
<context>
    <name>ovui::AppChromeBar</name>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Your playlist is updating</source>
        <translation>Плейлист обновляется</translation>
    </message>
</context>
<context>
    <name>ovui::CategoryBrowserView</name>
    <message>
        <source>Live</source>
        <translation>Эфир</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Все фильмы</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Все сериалы</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Все каналы</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Поиск по категории</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Заблокировать категорию</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Разблокировать категорию</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Скрыть категорию</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Remove protection in Settings, under Parental control.</source>
        <translation>Не удаётся прочитать родительский пароль на этом устройстве. Снимите защиту в настройках, в разделе «Родительский контроль».</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Требуется родительский пароль</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Прежде чем блокировать категории, задайте родительский пароль в настройках, в разделе «Родительский контроль».</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 category(ies)</source>
        <translation>
            <numerusform>Поиск по категориям (%1)</numerusform>
            <numerusform>Поиск по категориям (%1)</numerusform>
            <numerusform>Поиск по категориям (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Выберите цвет</translation>
    </message>
</context>
<context>
    <name>ovui::ConnectionsPanel</name>
    <message>
        <source>Playlist API</source>
        <translation>API плейлиста</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Отправляется, когда приложение обращается к провайдеру, включая загрузку плейлиста и вызовы API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>Заголовок HTTP User-Agent, отправляемый при загрузке плейлиста и вызовах API (URL эфира, аутентификация, каталог). Некоторые провайдеры блокируют неизвестные агенты; оставьте поле пустым, чтобы использовать значение приложения по умолчанию.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Прерывать запрос плейлиста или API, если данные не приходят вовремя.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Сколько ждать первый байт от запроса плейлиста или API, прежде чем считать его неудачным. Увеличьте значение для медленных сетей; ноль — встроенное значение по умолчанию.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Отправляется при загрузке телегида для этого плейлиста.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent для загрузки телегида. Этот заголовок проверяют лишь некоторые внешние XMLTV-хосты.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Прерывать загрузку телегида, если она зависла без данных.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>Тот же лимит для загрузки телегида, который может быть большим и медленным у загруженных провайдеров.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Отправляется при загрузке логотипов каналов и постеров.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent для запросов постеров и логотипов каналов. Полезно, если CDN отклоняет агент по умолчанию.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Прерывать загрузку изображения, если она зависла без данных.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>Тот же лимит для загрузки изображений. Чем меньше значение, тем быстрее сбой на неработающих ссылках.</translation>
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
        <translation>Совместимость</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Адрес, к которому подключается плеер при воспроизведении. Введённый вами хост и хост, сообщаемый API, могут различаться — тогда подходят оба варианта.</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Некоторые провайдеры используют для потоков другой хост, чем сервер API, к которому вы подключились. Выберите адрес, который у вас действительно воспроизводится. Смена хоста влияет только на прямой эфир, а не на синхронизацию каталога.</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS и HLS используют стандартный путь /live/ с соответствующим расширением. «Совместимость» убирает /live/ и расширение — это полезно, если провайдер интернета блокирует маршрут /live/.</translation>
    </message>
    <message>
        <source>Stream host</source>
        <translation>Хост потока</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Формат потока</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>User-Agent</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Тайм-ауты подключения</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Оставьте пустым, чтобы использовать значение по умолчанию.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>По умолчанию · %1 с</translation>
    </message>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>из URL плейлиста (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>из URL плейлиста</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>с сервера</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>с сервера (HTTPS)</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(нет доступного адреса)</translation>
    </message>
</context>
<context>
    <name>ovui::CustomizePanel</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Диалоги</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>История просмотра</translation>
    </message>
    <message>
        <source>Search result limit</source>
        <translation>Лимит результатов поиска</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Сколько совпадений показывает каждая категория при поиске.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Ограничивает число результатов в каждой категории (эфир, фильмы, сериалы) при поиске. Большие значения или «Без ограничений» могут замедлить поиск в очень больших плейлистах. Вступает в силу при следующем поиске.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Подтверждать закрытие плеера</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>Спрашивать перед остановкой просматриваемого потока.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Если включено, закрытие фильма или сериала во время воспроизведения сначала запрашивает подтверждение. Выключите, чтобы закрывать сразу.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Автовоспроизведение следующей серии</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Автоматически переходить к следующей серии, когда текущая заканчивается.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Если включено, следующая серия запускается сама незадолго до окончания текущей. Действует для сериалов, но не для фильмов и эфира.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Переключать до конца</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>За сколько секунд до конца включается следующая серия.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>Следующая серия включается за указанное число секунд до окончания текущей, чтобы между ними не было паузы.</translation>
    </message>
    <message>
        <source>Minimum watch time</source>
        <translation>Минимальное время просмотра</translation>
    </message>
    <message>
        <source>How long you must watch before it is added to your history.</source>
        <translation>Сколько нужно смотреть, чтобы запись попала в историю.</translation>
    </message>
    <message>
        <source>Anything you watch for less than this many seconds is not saved to your history. Applies to live channels, movies, and episodes.</source>
        <translation>Всё, что вы смотрите меньше указанного числа секунд, не сохраняется в истории. Действует для каналов, фильмов и серий.</translation>
    </message>
    <message>
        <source>Entries to keep</source>
        <translation>Хранить записей</translation>
    </message>
    <message>
        <source>How many recent entries each category keeps.</source>
        <translation>Сколько последних записей хранит каждая категория.</translation>
    </message>
    <message>
        <source>Live, Movies, and Episodes each keep up to this many recent entries. Older entries drop off as you watch more.</source>
        <translation>Эфир, фильмы и серии хранят не больше указанного числа последних записей. Старые записи удаляются по мере просмотра.</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 результатов</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 записей</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Без ограничений</translation>
    </message>
</context>
<context>
    <name>ovui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>В ролях: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Режиссёр: %1</translation>
    </message>
</context>
<context>
    <name>ovui::DetailPage</name>
    <message>
        <source>Restore</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Получение информации</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Трейлер</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Превью сцен</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>О потоке</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Сейчас не удаётся загрузить сведения о фильме.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Нет подключения.</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Закрыть плеер</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Просматриваемый поток будет остановлен. Продолжить?</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>Смотреть дальше</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>Забыть позиции продолжения для всех серий «%1»? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>Забыть позицию продолжения для «%1»? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>История просмотра очищена.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>Не удалось очистить историю просмотра.</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Таймер сна · остановка через %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Таймер сна</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Воспроизведение остановлено</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Поток остановлен таймером сна.</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Не удалось построить URL для «%1».</translation>
    </message>
    <message>
        <source>%1 · S%2 E%3</source>
        <translation>%1 · S%2 E%3</translation>
    </message>
    <message>
        <source>The disk is full: the watch position is not being saved.</source>
        <translation>Диск заполнен: позиция просмотра не сохраняется.</translation>
    </message>
    <message>
        <source>The watch position could not be saved.</source>
        <translation>Не удалось сохранить позицию просмотра.</translation>
    </message>
</context>
<context>
    <name>ovui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 мин/серия</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>В ролях: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Режиссёр: %1</translation>
    </message>
</context>
<context>
    <name>ovui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Серий · %1</translation>
    </message>
</context>
<context>
    <name>ovui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ovui::EpgGuideDrawer</name>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>У этого канала нет идентификатора EPG, поэтому данные о передачах недоступны.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>Телегид пока недоступен. Повторите попытку через несколько секунд.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>На этот день передач нет.</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>ТЕЛЕГИД</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Завтра</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Вчера</translation>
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
        <translation>Далее</translation>
    </message>
</context>
<context>
    <name>ovui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Обновить вручную</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Принудительно загрузить заново.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Принудительно загрузить телегид этого плейлиста заново, даже если срок действия кэша ещё не истёк.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>Загружать EPG</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Загружать данные телегида для этого плейлиста.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Главный переключатель для этого плейлиста. Если выключен, приложение перестаёт загружать новые данные телегида, но сохраняет уже кэшированные.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>Источник EPG</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>Откуда берётся телегид этого плейлиста.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>«EPG провайдера» использует телегид, предоставляемый вашим провайдером. «URL XMLTV» загружает данные телегида из указанного вами отдельного файла. При смене источника устаревший кэш удаляется при следующем обновлении.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Используется, если источник — URL XMLTV.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Интервал обновления</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Как часто устройство заново загружает телегид.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Минимальное время ожидания, после которого устройство автоматически загружает телегид заново в фоне. Ручное обновление всегда может загрузить его раньше.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Сдвиг времени</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Сдвигать время всех передач на указанное число часов.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Сдвигает время начала и окончания всех передач на выбранную величину. Используйте, если время в телегиде постоянно опережает или отстаёт от реального эфира.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Текущая передача на карточках каналов</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Текущая передача под каждым названием.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Показывать название текущей передачи и тонкую полосу прогресса под названием каждого канала эфира.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>Время в EPG</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Часовой пояс для времени передач.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>«Авто» следует часовому поясу системы. Меняйте, только если провайдер публикует время в фиксированном часовом поясе, отличном от вашего.</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Последнее обновление</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Следующее обновление</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>В кэше</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>Свой URL XMLTV</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <translation>%1%2 ч</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Телегид</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>EPG провайдера</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>URL XMLTV</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <translation>%1 кан.  /  %2 пер.</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Обновление…</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message>
        <source>Failed · %1</source>
        <translation>Ошибка · %1</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Ещё не загружено</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <translation>Пора обновить · %1</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Синхронизация кэша отключена</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>Ожидание источника EPG</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Загрузка данных телегида…</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Запись в локальный кэш…</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1 min</source>
        <translation>Синхронизация не удалась · повтор через %1 мин</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Синхронизация не удалась · повтор через %1 с</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Кэш актуален</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>URL EPG провайдера</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Поддерживаемые форматы: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Только чтение, предоставлен вашим провайдером.</translation>
    </message>
    <message>
        <source>https://guide.example.com/epg.xml.gz</source>
        <translation>https://guide.example.com/epg.xml.gz</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>Загрузка…  ·  %1 МБ</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>Загрузка… %1%  ·  %2 / %3 МБ</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Сохранение передач…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Запись… %1%  ·  %2 / %3 передач</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Часы устройства: %1  (%2)</translation>
    </message>
</context>
<context>
    <name>ovui::FavoriteButton</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source> Saved</source>
        <translation> В избранном</translation>
    </message>
    <message>
        <source> Favorite</source>
        <translation> В избранное</translation>
    </message>
</context>
<context>
    <name>ovui::FavoritesView</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Здесь пока ничего нет</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Нет совпадений</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Очистить %1?</translation>
    </message>
    <message>
        <source>This will remove all your saved %1 favorites. This cannot be undone.</source>
        <translation>Все ваши %1 будут удалены из избранного. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>каналы эфира</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>каналы</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>фильмы</translation>
    </message>
    <message>
        <source>series</source>
        <translation>сериалы</translation>
    </message>
    <message>
        <source>Search your favorites</source>
        <translation>Поиск в избранном</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>В избранном пока пусто</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Нажмите на сердечко у канала, фильма или сериала, чтобы сохранить его здесь.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ЭФИР</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>КАНАЛЫ</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>ФИЛЬМЫ</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>СЕРИАЛЫ</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message numerus="yes">
        <source>%1 favorite(s)</source>
        <translation>
            <numerusform>В избранном: %1</numerusform>
            <numerusform>В избранном: %1</numerusform>
            <numerusform>В избранном: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Подписка истекает</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создана</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Пробный аккаунт</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>Макс. подключений</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>Разрешённые форматы</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Хост</translation>
    </message>
    <message>
        <source>Port (HTTP)</source>
        <translation>Порт (HTTP)</translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation>Порт (HTTPS)</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Время сервера</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Сообщение провайдера</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>Плейлист M3U</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Скрыть пароль</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
</context>
<context>
    <name>ovui::GridPane</name>
    <message>
        <source>A-Z</source>
        <translation>А-Я</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>Я-А</translation>
    </message>
    <message>
        <source>Rating: high</source>
        <translation>Рейтинг: высокий</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Рейтинг: низкий</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Недавно добавленные</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>Давно добавленные</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>фильмов</translation>
    </message>
    <message>
        <source>series</source>
        <translation>сериалов</translation>
    </message>
    <message>
        <source>Search in %1</source>
        <translation>Поиск среди %1</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Первые %1 из многих</translation>
    </message>
    <message>
        <source>No movies</source>
        <translation>Нет фильмов</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>Нет сериалов</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>В этом плейлисте нет фильмов.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>В этом плейлисте нет сериалов.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 movie(s)</source>
        <translation>
            <numerusform>Поиск среди фильмов (%1)</numerusform>
            <numerusform>Поиск среди фильмов (%1)</numerusform>
            <numerusform>Поиск среди фильмов (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 series</source>
        <translation>
            <numerusform>Поиск среди сериалов (%1)</numerusform>
            <numerusform>Поиск среди сериалов (%1)</numerusform>
            <numerusform>Поиск среди сериалов (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Прокрутить влево</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Прокрутить вправо</translation>
    </message>
</context>
<context>
    <name>ovui::HiddenCategoriesPanel</name>
    <message>
        <source>No categories</source>
        <translation>Нет категорий</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>В этом плейлисте пока нет категорий эфира, фильмов или сериалов для управления.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ЭФИР</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>КАТЕГОРИИ</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>ФИЛЬМЫ</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>СЕРИАЛЫ</translation>
    </message>
    <message>
        <source>%1/%2 categories</source>
        <translation>Категорий: %1/%2</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Скрыть все</translation>
    </message>
</context>
<context>
    <name>ovui::HistoryView</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Здесь пока ничего нет</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Нет совпадений</translation>
    </message>
    <message>
        <source>Clear %1 history?</source>
        <translation>Очистить историю %1?</translation>
    </message>
    <message>
        <source>This will remove your watch history for %1. This cannot be undone.</source>
        <translation>История просмотра %1 будет удалена. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>каналов эфира</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>каналов</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>фильмов</translation>
    </message>
    <message>
        <source>episodes</source>
        <translation>серий</translation>
    </message>
    <message>
        <source>Search your history</source>
        <translation>Поиск в истории</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>История пока пуста</translation>
    </message>
    <message>
        <source>Channels, movies, and episodes you watch will show up here.</source>
        <translation>Здесь появятся каналы, фильмы и серии, которые вы смотрите.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ЭФИР</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>КАНАЛЫ</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>ФИЛЬМЫ</translation>
    </message>
    <message>
        <source>EPISODES</source>
        <translation>СЕРИИ</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s)</source>
        <translation>
            <numerusform>%1 запись</numerusform>
            <numerusform>%1 записи</numerusform>
            <numerusform>%1 записей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Добавить параметр</translation>
    </message>
    <message>
        <source>key</source>
        <translation>ключ</translation>
    </message>
    <message>
        <source>value</source>
        <translation>значение</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Удалить параметр</translation>
    </message>
</context>
<context>
    <name>ovui::LegacyImportDialog</name>
    <message>
        <source>Import from Fernhollow</source>
        <translation>Импорт из Fernhollow</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Мы нашли эти аккаунты из вашего прежнего приложения. Выберите, какие добавить в вашу библиотеку.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Добавление...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>ovui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Прямой источник (внешняя ссылка)</translation>
    </message>
</context>
<context>
    <name>ovui::LiveChannelOverlay</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Предыдущая категория</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Следующая категория</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Обзор категорий</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
</context>
<context>
    <name>ovui::LivePane</name>
    <message>
        <source>Restart</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Смотреть в мультиэкране</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>О потоке</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Телегид</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>Сортировка А-Я</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Сортировка Я-А</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Таймер сна · остановка через %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Таймер сна</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Поток остановлен</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Поток остановлен таймером сна.</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Выберите канал</translation>
    </message>
    <message>
        <source>Search live channels</source>
        <translation>Поиск каналов эфира</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>Нет каналов эфира</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>В этом плейлисте нет каналов эфира.</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Архив</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 live channel(s)</source>
        <translation>
            <numerusform>Поиск среди каналов эфира (%1)</numerusform>
            <numerusform>Поиск среди каналов эфира (%1)</numerusform>
            <numerusform>Поиск среди каналов эфира (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Подробно</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Журнал приложения</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Поиск в журнале</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Копировать всё</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n новая запись</numerusform>
            <numerusform>%n новые записи</numerusform>
            <numerusform>%n новых записей</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Сохранение журнала</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>Файлы журнала (*.log);;Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The logs could not be saved</source>
        <translation>Не удалось сохранить журнал</translation>
    </message>
</context>
<context>
    <name>ovui::M3uGeneratorDialog</name>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Создать URL плейлиста</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Создать URL плейлиста</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>URL сервера</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Enter the server URL.</source>
        <translation>Введите URL сервера.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Введите имя пользователя.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Введите пароль.</translation>
    </message>
</context>
<context>
    <name>ovui::MessageDialog</name>
    <message>
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
</context>
<context>
    <name>ovui::ParentalGate</name>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Введите родительский пароль, чтобы открыть эту категорию.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>Введите родительский пароль, чтобы открыть «%1».</translation>
    </message>
    <message>
        <source>Locked category</source>
        <translation>Заблокированная категория</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Родительский пароль</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Разблокировать</translation>
    </message>
</context>
<context>
    <name>ovui::PlaceholderLayer</name>
    <message>
        <source>Not available in this version.</source>
        <translation>Недоступно в этой версии.</translation>
    </message>
</context>
<context>
    <name>ovui::PlayerSettingsPanel</name>
    <message>
        <source>Smaller</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Мелкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Крупный</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Тонкий</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Толстый</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлый</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Плотный</translation>
    </message>
    <message>
        <source>Use custom styling</source>
        <translation>Свой стиль</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>Заменить настройки VLC по умолчанию: шрифт, размер, цвет, контур и фон.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Если выключено, используется встроенный стиль субтитров VLC. Включайте, только если хотите настроить текстовые субтитры (SRT, ASS и т. п.). Сохранённый стиль применяется при следующем запуске приложения.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Шрифт текстовых субтитров.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Относительный размер субтитров на видео.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Основной цвет текста субтитров.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Контур текста</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Обводка букв для читаемости в светлых сценах.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Цвет контура</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Цвет обводки букв.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Полупрозрачная подложка под строкой субтитров.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Цвет заливки, если фон включён.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Параметры потока</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Параметры libvlc, применяемые к каждому потоку этого плейлиста, по одному :key=value в строке (для флага оставьте значение пустым). Вступают в силу при следующем открытии потока, перезапуск не нужен.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Дополнительные параметры медиа libVLC, передаваемые каждому потоку, открытому из этого плейлиста. Указывайте по одному :key=value в строке или имя флага без значения. Неверные значения могут нарушить воспроизведение; если не уверены, восстановите значения по умолчанию.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Автопереподключение эфира</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Если поток эфира прервался, пытаться открыть его заново автоматически, прежде чем показать ошибку.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Если провайдер обрывает поток эфира, плеер несколько раз заново открывает тот же канал, а не замораживает картинку. Если все попытки неудачны, показывается ошибка, чтобы вам не пришлось ждать.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Попыток переподключения</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Сколько раз повторять, прежде чем сдаться.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Пауза между попытками</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Сколько ждать перед каждой повторной попыткой.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Свой вид субтитров</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Параметры воспроизведения</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Переподключение эфира</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n попытка</numerusform>
            <numerusform>%n попытки</numerusform>
            <numerusform>%n попыток</numerusform>
        </translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системный по умолчанию</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Стиль субтитров изменён. Чтобы он применился при воспроизведении, приложение нужно перезапустить. Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Закройте и снова откройте приложение вручную.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Настройки переподключения эфира сохранены.</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistCard</name>
    <message>
        <source>More options</source>
        <translation>Другие действия</translation>
    </message>
    <message>
        <source>Password-protected</source>
        <translation>Защищён паролем</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Удаление</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>Открывается через API провайдера</translation>
    </message>
    <message>
        <source>M3U</source>
        <translation>M3U</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>Открывается как обычный плейлист M3U</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Добавить заметки</translation>
    </message>
    <message>
        <source>Never synced</source>
        <translation>Не синхронизирован</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Синхронизирован только что</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>Синхронизирован %1 мин назад</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>Синхронизирован %1 ч назад</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>Синхронизирован %1 дн. назад</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Синхронизирован %1</translation>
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
        <translation>Прокрутить влево</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Прокрутить вправо</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistDetailPage</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Что-то пошло не так</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>К плейлистам</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Показать журнал</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Плейлист обновлён</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Updating your &amp;ldquo;%1&amp;rdquo; playlist…</source>
        <translation>Обновление плейлиста &amp;laquo;%1&amp;raquo;…</translation>
    </message>
    <message>
        <source>Parsing %1  ·  %2s</source>
        <translation>Разбор %1  ·  %2 с</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Связь с сервером</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Плейлист обновлён в фоне</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>Плейлист уже актуален</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>Не удалось построить URL для «%1».</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>«%1» воспроизводится в мультиэкране (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>«%1» уже воспроизводится в мультиэкране.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>, and </source>
        <translation> и </translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%1 total).</source>
        <translation>Слишком много изменений для перечисления (всего %1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 entries without an address were skipped.</source>
        <translation>
            <numerusform>Пропущена %1 запись без адреса.</numerusform>
            <numerusform>Пропущены %1 записи без адреса.</numerusform>
            <numerusform>Пропущено %1 записей без адреса.</numerusform>
        </translation>
    </message>
    <message>
        <source>Since the last update, %1.</source>
        <translation>С последнего обновления: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%1 stream(s)). Close one there first.</source>
        <translation>
            <numerusform>Мультиэкран заполнен (%1 поток). Сначала закройте один из них.</numerusform>
            <numerusform>Мультиэкран заполнен (%1 потока). Сначала закройте один из них.</numerusform>
            <numerusform>Мультиэкран заполнен (%1 потоков). Сначала закройте один из них.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 канал</numerusform>
            <numerusform>%1 канала</numerusform>
            <numerusform>%1 каналов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s)</source>
        <translation>
            <numerusform>%1 фильм</numerusform>
            <numerusform>%1 фильма</numerusform>
            <numerusform>%1 фильмов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <translation>
            <numerusform>%1 сериал</numerusform>
            <numerusform>%1 сериала</numerusform>
            <numerusform>%1 сериалов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 category(ies)</source>
        <translation>
            <numerusform>%1 категория</numerusform>
            <numerusform>%1 категории</numerusform>
            <numerusform>%1 категорий</numerusform>
        </translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Showing the catalogue saved on %1.</source>
        <translation>Показан каталог, сохранённый %1.</translation>
    </message>
    <message>
        <source>The update failed: %1</source>
        <translation>Не удалось обновить: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) added</source>
        <translation>
            <numerusform>%1 канал добавлен</numerusform>
            <numerusform>%1 канала добавлено</numerusform>
            <numerusform>%1 каналов добавлено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) removed</source>
        <translation>
            <numerusform>%1 канал удалён</numerusform>
            <numerusform>%1 канала удалено</numerusform>
            <numerusform>%1 каналов удалено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) added</source>
        <translation>
            <numerusform>%1 фильм добавлен</numerusform>
            <numerusform>%1 фильма добавлено</numerusform>
            <numerusform>%1 фильмов добавлено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) removed</source>
        <translation>
            <numerusform>%1 фильм удалён</numerusform>
            <numerusform>%1 фильма удалено</numerusform>
            <numerusform>%1 фильмов удалено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series added</source>
        <translation>
            <numerusform>%1 сериал добавлен</numerusform>
            <numerusform>%1 сериала добавлено</numerusform>
            <numerusform>%1 сериалов добавлено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series removed</source>
        <translation>
            <numerusform>%1 сериал удалён</numerusform>
            <numerusform>%1 сериала удалено</numerusform>
            <numerusform>%1 сериалов удалено</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistFormDialog</name>
    <message>
        <source>Add Playlist</source>
        <translation>Добавление плейлиста</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Изменение плейлиста</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>Мой плейлист</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>URL плейлиста</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Пароль блокировки</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Дополнительный пароль на уровне интерфейса, запрашиваемый при открытии этого плейлиста в приложении. Оставьте пустым, чтобы не блокировать.</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Поддержка API провайдера</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Включите, если провайдер поддерживает API плейлистов. Выключите для обычных URL M3U.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Успешно добавлен</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Успешно обновлён</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Добавление…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Обновление…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Название не может быть пустым.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>URL плейлиста не может быть пустым.</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>Не удалось добавить плейлист</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>Не удалось обновить плейлист</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Перезагрузить кэш</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Удалить кэш</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Удалить настройки</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Выйти из плейлиста</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Интервал обновления</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Как долго локальный каталог считается актуальным.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Каналы, фильмы и сериалы хранятся в кэше на этом устройстве в течение выбранного срока. По его истечении при следующем открытии плейлист снова загружается с сервера.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Обновлять при каждом открытии</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Всегда загружать заново при входе в этот плейлист.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Игнорирует срок действия кэша. Используйте для небольших плейлистов, где актуальность важнее скорости загрузки.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Обновлять в фоне</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Мгновенно открывать из кэша, затем тихо обновлять.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Если кэш уже есть, плейлист открывается сразу, а каталог обновляется в фоне. Пока это происходит, в заголовке отображается небольшой индикатор. Недоступно, если включено «Обновлять при каждом открытии».</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>Продолжить просмотр</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Запоминать, где вы остановились в фильмах и сериях, и предлагать продолжить.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Если включено, этот плейлист запоминает позицию в фильмах и сериях, показывает полосы прогресса и предлагает продолжить. При выключении сохранённые позиции этого плейлиста удаляются.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Позиции продолжения</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Забыть, где вы остановились, во всех фильмах и сериях этого плейлиста. Полосы прогресса и предложение продолжить сбрасываются.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Удаляет сохранённый прогресс просмотра только для этого плейлиста. Фильмы и серии забывают, где вы остановились; предложение продолжить и полосы прогресса сбрасываются. Кэш каталога и избранное не затрагиваются.</translation>
    </message>
    <message>
        <source>Remember unlock for</source>
        <translation>Помнить разблокировку</translation>
    </message>
    <message>
        <source>How long a locked category stays open before the password is asked again.</source>
        <translation>Как долго заблокированная категория остаётся открытой, прежде чем пароль будет запрошен снова.</translation>
    </message>
    <message>
        <source>After you enter the parental password, locked categories in this playlist stay open for this long without asking again. Leaving the playlist always resets it. Choose &quot;Always ask&quot; to require the password on every locked category.</source>
        <translation>После ввода родительского пароля заблокированные категории этого плейлиста остаются открытыми указанное время без повторного запроса. Выход из плейлиста всегда сбрасывает это. Выберите «Всегда спрашивать», чтобы пароль запрашивался для каждой заблокированной категории.</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Данные плейлиста</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>История просмотра</translation>
    </message>
    <message>
        <source>Parental controls</source>
        <translation>Родительский контроль</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>Всегда спрашивать</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>Отключить продолжение просмотра</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Перестать запоминать, где вы остановились, и удалить сохранённые позиции для всех фильмов и серий этого плейлиста? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>Продолжение просмотра отключено.</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>Продолжение просмотра отключено, но сохранённые позиции удалить не удалось.</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Забыть позиции продолжения для всех фильмов и серий этого плейлиста? Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>История просмотра очищена.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>Не удалось очистить историю просмотра.</translation>
    </message>
</context>
<context>
    <name>ovui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Сообщить о проблеме</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Кратко опишите проблему</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Опишите, что произошло, и шаги для воспроизведения.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>Приложить снимок приложения</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Нажмите для просмотра</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Удалить снимок</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Эта форма предназначена только для проблем с приложением. Отчёты отправляются в %1, а не вашему провайдеру плейлиста. К отчёту прикладывается файл app.log, чтобы помочь нам разобраться.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Спасибо! Ваш отчёт отправлен.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>Не удалось отправить отчёт</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %1 character(s)</source>
        <translation>
            <numerusform>Минимум %1 символ</numerusform>
            <numerusform>Минимум %1 символа</numerusform>
            <numerusform>Минимум %1 символов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ResultListModel</name>
    <message>
        <source>just now</source>
        <translation>только что</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 д</translation>
    </message>
</context>
<context>
    <name>ovui::ReviewDialog</name>
    <message>
        <source>Enjoying Orvanto?</source>
        <translation>Нравится Orvanto?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Оцените приложение</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Ваш отзыв помогает нам сделать приложение лучше.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Расскажите подробнее (необязательно)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>Что вам нравится или что можно улучшить?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Ваша оценка (%1/%2)</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>Ваша оценка</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Отправка…</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Спасибо за отзыв.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>Не удалось отправить отзыв</translation>
    </message>
</context>
<context>
    <name>ovui::SceneCell</name>
    <message>
        <source>Play from %1</source>
        <translation>Воспроизвести с %1</translation>
    </message>
</context>
<context>
    <name>ovui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Превью сцен</translation>
    </message>
    <message numerus="yes">
        <source>%1 scene(s)</source>
        <translation>
            <numerusform>%1 сцена</numerusform>
            <numerusform>%1 сцены</numerusform>
            <numerusform>%1 сцен</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Превью сцен</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Захват %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>Не удалось загрузить превью для этого названия.</translation>
    </message>
</context>
<context>
    <name>ovui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Снимок окна</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Сохранено: %1</translation>
    </message>
</context>
<context>
    <name>ovui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Нет совпадений</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Найти канал</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Найти фильм</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Найти сериал</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Первые %1 из многих</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Поиск по эфиру, фильмам и сериалам</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>ЭФИР</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>ФИЛЬМЫ</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>СЕРИАЛЫ</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 результат</numerusform>
            <numerusform>%1 результата</numerusform>
            <numerusform>%1 результатов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::SettingsDialog</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Кэш</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Родительский контроль</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Цвет акцента</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Кэш изображений</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Движок воспроизведения</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Только ошибки</translation>
    </message>
    <message>
        <source>Warnings and errors</source>
        <translation>Предупреждения и ошибки</translation>
    </message>
    <message>
        <source>Info, warnings and errors</source>
        <translation>Всё, кроме отладки</translation>
    </message>
    <message>
        <source>Everything (debug)</source>
        <translation>Всё (отладка)</translation>
    </message>
    <message>
        <source>Verbose (full diagnostics)</source>
        <translation>Подробно (диагностика)</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Один экземпляр</translation>
    </message>
    <message>
        <source>Only allow one Orvanto window at a time.</source>
        <translation>Разрешать только одно окно Orvanto.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Если включено, повторный запуск приложения выводит существующее окно на передний план вместо открытия второй копии.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Сворачивать в трей</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Скрывать в область уведомлений вместо выхода.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Orvanto to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Если включено, кнопка X сворачивает Orvanto в системный трей. Чтобы полностью выйти, используйте меню значка в трее.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Подтверждать выход</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Спрашивать перед закрытием приложения с главной панели или из плейлиста.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>Автоматически отключается, если включено «Сворачивать в трей»: кнопка X тогда не завершает приложение, и подтверждение не нужно.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Кнопка снимка экрана</translation>
    </message>
    <message>
        <source>Show a small capture button in the bottom-right corner.</source>
        <translation>Показывать маленькую кнопку снимка в правом нижнем углу.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/Orvanto, then restores the button.</source>
        <translation>При нажатии кнопка скрывается, PNG-снимок окна сохраняется в Pictures/Orvanto, затем кнопка появляется снова.</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Детализация журнала</translation>
    </message>
    <message>
        <source>How much the app records in its own diagnostics log.</source>
        <translation>Сколько приложение записывает в собственный журнал диагностики.</translation>
    </message>
    <message>
        <source>Info, warnings and errors is the default. Everything adds debug tracing for troubleshooting; Verbose also captures the deepest backend diagnostics and makes the log largest. Applies immediately.</source>
        <translation>По умолчанию — «Всё, кроме отладки». «Всё» добавляет отладочную трассировку для поиска неполадок; «Подробно» также записывает самую глубокую диагностику и делает журнал самым большим. Применяется сразу.</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Системная тема, рекомендуемый размер окна и коралловый цвет акцента.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Устанавливает системную тему, коралловый акцент и сбрасывает сохранённый размер окна. Изменения применяются после нажатия «Применить».</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Размер кэша изображений</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>ОЗУ для изображений.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Сколько ОЗУ выделять для хранения изображений в памяти для мгновенного показа. Больше — меньше чтений с диска при повторном открытии категорий.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Лимит кэша на диске</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Макс. место на диске для изображений.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>Максимальный объём диска для загруженных изображений. При достижении лимита самые старые файлы удаляются.</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Родительский пароль</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Защитите категории паролем. Он хранится только на этом устройстве и действует для всех плейлистов.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>Отправить пароль на почту</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Отправить пароль на адрес электронной почты аккаунта, если вы его забыли.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Снять защиту</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Удалить пароль и разблокировать все категории.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Текущий пароль</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Подтвердите новый пароль</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Remove protection to set a new one.</source>
        <translation>Не удаётся прочитать родительский пароль на этом устройстве. Снимите защиту, чтобы задать новый.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Задать пароль</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Неверный текущий пароль</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Пароли не совпадают</translation>
    </message>
    <message>
        <source>The password could not be stored on this device.</source>
        <translation>Не удалось сохранить пароль на этом устройстве.</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Родительский пароль обновлён</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Родительский пароль задан</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Снять родительскую защиту</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Введите родительский пароль, чтобы удалить его и разблокировать все категории.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Неверный пароль</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Неверный пароль.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Родительская защита снята</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Removing protection clears it and unlocks every category. Continue?</source>
        <translation>Не удаётся прочитать родительский пароль на этом устройстве. Снятие защиты удалит его и разблокирует все категории. Продолжить?</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Для этого необходимо войти в аккаунт.</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Отправлено. Проверьте почту: там ваш родительский пароль.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Отправка родительского пароля на вашу почту...</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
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
        <translation>Ограниченный</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Полный</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Видеодвижок</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Какое поколение libVLC декодирует и отображает видео.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Выберите движок, который декодирует и отображает видео. Значение по умолчанию подходит для большинства систем. Вступает в силу после перезапуска приложения.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Поиск устройств Chromecast в вашей сети и трансляция на них. Субтитры при трансляции не поддерживаются, звуковые дорожки — поддерживаются.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>Трансляция работает только с движком VLC 3.0. На VLC 2.x она невозможна, а на VLC 4.0 отключена, поскольку эта сборка ещё нестабильна. Это ограничение VLC, а не приложения; поддержка VLC 4.0 вернётся с выходом стабильной версии. По умолчанию выключено; вступает в силу после перезапуска приложения.</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Уровень журнала</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Насколько подробно плеер пишет в журнал диагностики.</translation>
    </message>
    <message>
        <source>Warnings and errors is the default. Everything (debug) captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>По умолчанию — «Предупреждения и ошибки». «Всё (отладка)» записывает полную трассировку VLC для поиска неполадок; «Выкл.» отключает журнал плеера. Вступает в силу со следующего канала.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Отрисовка</translation>
    </message>
    <message>
        <source>GPU API used to present decoded video frames.</source>
        <translation>API GPU для вывода декодированных кадров.</translation>
    </message>
    <message>
        <source>NV12 (8-bit, 4:2:0)</source>
        <translation>NV12 (8 бит, 4:2:0)</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Формат цвета</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Формат пикселей, в котором декодер выдаёт кадры.</translation>
    </message>
    <message>
        <source>Fixed at NV12 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>Зафиксирован на NV12 (8 бит 4:2:0). Для большей глубины цвета нужны 10-битный дисплей и конвейер.</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Цветовое пространство</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Матрица преобразования YUV в RGB, используемая при отрисовке.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 подходит для большинства HD-материалов. Применяется только движками 2.2 и 3.0; в 4.0 решает GPU. Вступает в силу со следующего канала.</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Цветовой диапазон</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Как уровни яркости и цветности сопоставляются со значениями дисплея.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>«Ограниченный» (16-235) соответствует телевизионному видео. Применяется только движками 2.2 и 3.0; в 4.0 решает GPU. Вступает в силу со следующего канала.</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Глобальные параметры</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Параметры libvlc, передаваемые при запуске движка, по одному --key=value в строке (для флага оставьте значение пустым). Применяются ко всем плейлистам после перезапуска приложения.</translation>
    </message>
    <message>
        <source>Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying it through system memory, lowering latency and CPU load.</source>
        <translation>Отрисовка без копирования: VLC 4.0 держит каждый декодированный кадр на GPU, не копируя его через системную память, что снижает задержку и нагрузку на ЦП.</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Сбросить список к стандартным параметрам движка, затем нажать «Сохранить» для применения</translation>
    </message>
    <message>
        <source>Allow casting through Windows Firewall</source>
        <translation>Разрешить трансляцию через брандмауэр Windows</translation>
    </message>
    <message>
        <source>To let casting work without repeated prompts, Windows needs to allow Orvanto through the firewall. You will see a permission request. Continue?</source>
        <translation>Чтобы трансляция работала без повторных запросов, Windows должна разрешить Orvanto доступ через брандмауэр. Появится запрос разрешения. Продолжить?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Casting is on. If Windows asks for firewall access the first time you cast, choose Allow.</source>
        <translation>Трансляция включена. Если при первой трансляции Windows запросит доступ через брандмауэр, выберите «Разрешить».</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>Настройки движка VLC изменены. Чтобы они вступили в силу, приложение нужно перезапустить. Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Закройте и снова откройте приложение вручную.</translation>
    </message>
</context>
<context>
    <name>ovui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Закрыть меню</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Настройки темы</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Плейлисты</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Тест скорости</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Мультиэкран</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Оценить приложение</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Сообщить о проблеме</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Версия: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>ovui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Таймер сна</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>Остановка через %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>Воспроизведение остановится, когда таймер истечёт.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>Воспроизведение остановится через %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Таймер сна отключён.</translation>
    </message>
</context>
<context>
    <name>ovui::SpeedTestDialog</name>
    <message>
        <source>Server: EU-Central · Frankfurt</source>
        <translation>Сервер: EU-Central · Франкфурт</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Тест скорости</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Всё готово к проверке</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>ЗАГРУЗКА</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>ВЫГРУЗКА</translation>
    </message>
    <message>
        <source>PING</source>
        <translation>ПИНГ</translation>
    </message>
    <message>
        <source>JITTER</source>
        <translation>ДЖИТТЕР</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>Начать тест</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Остановить тест</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Измерение задержки…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>Проверка загрузки…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Проверка выгрузки…</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Повторить тест</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Тест не удался</translation>
    </message>
</context>
<context>
    <name>ovui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>О потоке</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>Не удалось прочитать сведения о потоке этого канала.</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>Чтение сведений о потоке «%1»…</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Сведения о потоке скопированы в буфер обмена.</translation>
    </message>
</context>
<context>
    <name>ovui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>Так выглядят субтитры</translation>
    </message>
</context>
<context>
    <name>ovui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Изменения синхронизации</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Ничего не добавлено</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Удалено</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Ничего не удалено</translation>
    </message>
</context>
<context>
    <name>ovui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <translation>Режим «%1»</translation>
    </message>
</context>
<context>
    <name>ovui::TotpDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>Двухфакторная аутентификация</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>Двухфакторная аутентификация</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-значный код</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>Введите 6-значный код.</translation>
    </message>
</context>
<context>
    <name>ovui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>Трейлер</translation>
    </message>
    <message>
        <source>The trailer opened in your web browser.</source>
        <translation>Трейлер открыт в веб-браузере.</translation>
    </message>
    <message>
        <source>The trailer could not be played here or opened in a web browser.</source>
        <translation>Трейлер не удалось ни воспроизвести здесь, ни открыть в веб-браузере.</translation>
    </message>
</context>
<context>
    <name>ovui::UpdateDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Требуется обновление</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Загрузка обновления...</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>Не удалось установить обновление</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>Открыть страницу загрузки</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3%</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>Проверка загрузки...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Запуск установщика...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>Установщик загружен, но его не удалось запустить. Вы можете загрузить обновление вручную с нашего сайта.</translation>
    </message>
</context>
<context>
    <name>ovui::WelcomeDialog</name>
    <message>
        <source>Welcome to Orvanto</source>
        <translation>Добро пожаловать в Orvanto</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Выберите язык и оформление. Их можно изменить в любой момент в настройках.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Цвет акцента</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>ovui::account</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 часов</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 часов</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 часа</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 дня</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 дней</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 дней</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Каждый час</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>Каждые 3 часа</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>Каждые 6 часов</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>Каждые 12 часов</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>Каждые 24 часа (ежедневно)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>Каждые 2 дня</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>Каждые 3 дня</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Каждую неделю</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Авто (часовой пояс системы)</translation>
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
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Есть несохранённые изменения · нажмите «Сохранить»</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Сбросить эти поля к значениям по умолчанию, затем нажать «Сохранить» для применения</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>ovui::detail</name>
    <message>
        <source>Episode %1</source>
        <translation>Серия %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>E%1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Сезон %1</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 кбит/с</translation>
    </message>
</context>
<context>
    <name>ovui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation>Очистить всё</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Cast to TV</source>
        <translation>Трансляция на ТВ</translation>
    </message>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Поиск продолжается. Убедитесь, что телевизор и это устройство подключены к одной сети.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Поиск устройств для трансляции...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Предыдущий сезон</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Следующий сезон</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Обзор сезонов</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Сезоны</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Серии</translation>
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
        <translation>Включён</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>No Streams Yet</source>
        <translation>Потоков пока нет</translation>
    </message>
    <message>
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %1 streams can play at once.</source>
        <translation>Щёлкните правой кнопкой мыши по каналу эфира и выберите «Смотреть в мультиэкране». Одновременно может воспроизводиться до %1 потоков.</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Мультиэкран</translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Воспроизводится в режиме «картинка в картинке»</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Картинка в картинке</translation>
    </message>
</context>
<context>
    <name>player::PlaybackBadgeRow</name>
    <message>
        <source>%1%2 ms</source>
        <translation>%1%2 мс</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 с</translation>
    </message>
</context>
<context>
    <name>player::Player</name>
    <message>
        <source>Restore</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Закрыть плеер</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>Трансляция выключена</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Включите Chromecast в настройках, затем перезапустите приложение.</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Сначала начните воспроизведение</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>Трансляция передаёт на телевизор то, что вы смотрите. Сначала откройте канал или видео, затем начните трансляцию. Устройства в вашей сети обнаруживаются после начала воспроизведения.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Трансляция недоступна</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast отключён в движке VLC 4.0, поскольку эта сборка ещё нестабильна. Это ограничение VLC, а не приложения. Переключитесь на VLC 3.0 в настройках; поддержка VLC 4.0 вернётся с выходом стабильной версии.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast недоступен в движке VLC 2.x. Чтобы транслировать, переключитесь на движок VLC 3.0 в настройках.</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>Трансляция на %1</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Ошибка трансляции</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>Не удалось связаться с устройством. Воспроизведение продолжится локально.</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Следующая серия %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Следующая серия</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Серия %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>The stream ended before it could be played.</source>
        <translation>Поток завершился до начала воспроизведения.</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>Источник эфира закрыл соединение.</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>Не удалось воспроизвести поток</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>Поток не запустился</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Истекло время ожидания потока</translation>
    </message>
</context>
<context>
    <name>player::PlayerActionMenu</name>
    <message>
        <source>0 ms</source>
        <translation>0 мс</translation>
    </message>
    <message>
        <source>%1%2 ms</source>
        <translation>%1%2 мс</translation>
    </message>
    <message>
        <source>0 s</source>
        <translation>0 с</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 с</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Задержка дорожек</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>Restart stream</source>
        <translation>Перезапустить поток</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Воспроизведение / пауза</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Выключить / включить звук</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Трансляция на устройство</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>О потоке</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Серии</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Список каналов</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Звуковые дорожки</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Нет звуковых дорожек</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Нет субтитров</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Выйти из режима «картинка в картинке»</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Картинка в картинке</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>В эфир</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Просмотр завершён</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>Хотите посмотреть ещё раз?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Ещё раз</translation>
    </message>
</context>
<context>
    <name>player::PlayerErrorOverlay</name>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Дорожки</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Нет звуковых дорожек</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Нет субтитров</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Дорожка %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>You left off at %1.</source>
        <translation>Вы остановились на %1.</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Продолжить · %1</translation>
    </message>
    <message>
        <source>Continue watching?</source>
        <translation>Продолжить просмотр?</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>Stream type</source>
        <translation>Тип потока</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Видеокодек</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Аудиокодек</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Частота дискретизации</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Входной битрейт</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Битрейт демультиплексора</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Буфер</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Пропущенные кадры</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Показанные кадры</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Потерянные аудиобуферы</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>Состояние потока</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Декодировано</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Прочитано данных</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Открытие</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Буферизация</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>О потоке</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>URL ИСТОЧНИКА</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Эфир</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Фильм</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериал</translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation>Таймшифт</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Моно</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 кан.</translation>
    </message>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation>%1 повр. · %2 разр.</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>в %1 / а %2</translation>
    </message>
</context>
<context>
    <name>player::VlcControllerBase</name>
    <message>
        <source>This is not a network stream address, so it was not opened.</source>
        <translation>Это не адрес сетевого потока, поэтому он не был открыт.</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Заполнить</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Сохранить в плейлист</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Деинтерлейсинг</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Эквалайзер</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрезка</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
</context>
<context>
    <name>player::VlcController</name>
    <message>
        <source>Could not load libvlc from %1</source>
        <translation>Не удалось загрузить libvlc из %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new вернул null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new вернул null</translation>
    </message>
    <message>
        <source>The stream ended before it could be played.</source>
        <translation>Поток завершился до начала воспроизведения.</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>Ошибка воспроизведения VLC</translation>
    </message>
</context>
<context>
    <name>player::vlc4::Vlc4Controller</name>
    <message>
        <source>VLC playback error</source>
        <translation>Ошибка воспроизведения VLC</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Очистка старого кэша</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Сохранение категорий</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Сохранение каналов</translation>
    </message>
</context>
<context>
    <name>ovui::Favourites</name>
    <message>
        <source>The disk is full: the favourite could not be removed.</source>
        <translation>Диск заполнен: не удалось удалить из избранного.</translation>
    </message>
    <message>
        <source>The disk is full: the favourite could not be saved.</source>
        <translation>Диск заполнен: не удалось добавить в избранное.</translation>
    </message>
    <message>
        <source>The favourite could not be removed.</source>
        <translation>Не удалось удалить из избранного.</translation>
    </message>
    <message>
        <source>The favourite could not be saved.</source>
        <translation>Не удалось добавить в избранное.</translation>
    </message>
</context>
<context>
    <name>ovui::WatchHistory</name>
    <message>
        <source>The disk is full: the watch history is not being saved.</source>
        <translation>Диск заполнен: история просмотра не сохраняется.</translation>
    </message>
    <message>
        <source>The watch history could not be saved.</source>
        <translation>Не удалось сохранить историю просмотра.</translation>
    </message>
</context>
</TS>
