<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AppWindow</name>
    <message>
        <source>Show Orvanto</source>
        <translation>Orvanto&apos;yu göster</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>Geçiş yapılıyor</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>Bildirim alanında çalışmaya devam ediyor</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>Çıkmak için tepsi simgesine sağ tıklayın.</translation>
    </message>
    <message>
        <source>Quit Orvanto</source>
        <translation>Orvanto&apos;dan çık</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Çıkmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Kal</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>Önbellek temizlenemedi. Hâlâ kullanımda olabilir. Birazdan tekrar deneyin.</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Önbelleği sil</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>Bu oynatma listesinin yerel önbelleği silinsin mi?&lt;br&gt;Bu işlem kanalları, filmleri, dizileri ve yayın akışını (EPG) temizler; bunlar listeyi bir sonraki açışınızda yeniden indirilir. Favorileriniz ve ayarlarınız korunur.</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>Bu oynatma listesinin önbelleği temizlendi. Sunucudan güncel verileri almak için listeyi açın.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Ayarları sil</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>Bu oynatma listesi için kayıtlı ayarlarınız silinsin mi?&lt;br&gt;Bu işlem favorileri, izleme geçmişini, ebeveyn kilitlerini ve oynatıcı, EPG ile bağlantı tercihlerini kaldırır. Önbellekteki içerik korunur. EPG ve yayın ayarları sunucudan geri yüklenemez.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>Bu oynatma listesi için ayarlarınız kaldırıldı.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>Ayarlar kaldırılamadı. Önbellek hâlâ kullanımda olabilir. Birazdan tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Yerel geri çağırma dinleyicisi başlatılamadı: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>Geçersiz giriş geri çağırma isteği.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>Giriş geri çağırmasında sorgu parametreleri eksik.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Giriş iptal edildi</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Orvanto.</source>
        <translation>Hiçbir değişiklik yapılmadı. Bu sekmeyi kapatıp Orvanto&apos;ya dönün.</translation>
    </message>
    <message>
        <source>Sign-in state mismatch.</source>
        <translation>Giriş durumu eşleşmiyor.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>Geri çağırmada giriş kodu eksik.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Giriş yapıldı</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Giriş yaptınız</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Orvanto and continue.</source>
        <translation>Tekrar hoş geldiniz. Orvanto&apos;ya dönüp devam edebilirsiniz.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Giriş zaman aşımına uğradı. Lütfen tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Not available in offline mode.</source>
        <translation>Çevrimdışı modda kullanılamaz.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>&quot;%1&quot; listenize eklendi.</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>düzenlemek</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>silmek</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>Listeyi sil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;This will remove the playlist and its local cache.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; listesini silmek istediğinizden emin misiniz?&lt;br&gt;Bu işlem oynatma listesini ve yerel önbelleğini kaldırır.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>Silme başarısız</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>Bakımda</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>Hizmet kısa bir süreliğine bakımda. Lütfen birazdan tekrar deneyin.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>Sunucuya ulaşılamadı</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>Bağlantınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>Sunucuda bir sorun oluştu</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>Lütfen birazdan tekrar deneyin.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>Oynatma listeleriniz yüklenemedi</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>Kayıtlı kaynaklarınızı yönetin ve aralarında geçiş yapın.</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>Çevrimdışı mod. Kayıtlı oynatma listeleriniz önbellekten gösteriliyor.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>açmak</translation>
    </message>
    <message>
        <source>&lt;p&gt;This playlist is password-protected.&lt;/p&gt;&lt;p&gt;Enter the password to %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bu oynatma listesi şifre korumalı.&lt;/p&gt;&lt;p&gt;&lt;b&gt;%2&lt;/b&gt; listesini %1 için şifreyi girin.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi aç</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>Listenin kilidini aç</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Yanlış şifre</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>Şifre yanlış. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>Geçersiz oynatma listesi</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>Bu oynatma listesinin URL&apos;sinde sağlayıcıda kimlik doğrulaması için gereken kullanıcı adı veya şifre eksik.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>Sunucuya ulaşılamadı</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.</source>
        <translation>Sunucu yanıt vermediği için bu oynatma listesinin hesabı doğrulanamadı. Ağınızı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Unexpected answer</source>
        <translation>Beklenmeyen yanıt</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server&apos;s answer is not a panel&apos;s (an error or sign-in page, for example). Try again later.</source>
        <translation>Sunucunun yanıtı bir panele ait olmadığı için (örneğin bir hata veya giriş sayfası) bu oynatma listesinin hesabı doğrulanamadı. Daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>Sunucu hatası</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server answered with an error (HTTP %1). Try again later.</source>
        <translation>Sunucu bir hatayla yanıt verdiği için (HTTP %1) bu oynatma listesinin hesabı doğrulanamadı. Daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>

A saved copy of this playlist is on this computer; you can open it without the server.</source>
        <translation>

Bu bilgisayarda bu oynatma listesinin kayıtlı bir kopyası var; sunucu olmadan açabilirsiniz.</translation>
    </message>
    <message>
        <source>Open saved copy</source>
        <translation>Kayıtlı kopyayı aç</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Credentials rejected</source>
        <translation>Kimlik bilgileri reddedildi</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>Sağlayıcı bu oynatma listesinin kullanıcı adını ve şifresini reddetti.

Listenin düzenleme menüsünü açıp kimlik bilgilerini kontrol edin veya hâlâ çalışması gerektiğini düşünüyorsanız sağlayıcınızla iletişime geçin.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>Abonelik sona erdi</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>Aboneliğiniz %1 tarihinde sona erdi.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>Sağlayıcınızla aboneliğinizi yenileyin, ardından geri gelip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>Hesap yasaklandı</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>Sağlayıcı bu hesabı kalıcı olarak yasakladı.

Nedenini öğrenmek için sağlayıcınızla iletişime geçin. Hesap bu durumdayken oynatma listesini açamayız.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>Hesap devre dışı</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>Sağlayıcı bu hesabı geçici olarak devre dışı bıraktı.

Bu durum genellikle sağlayıcı hesabı yeniden etkinleştirdiğinde düzelir. Daha sonra tekrar deneyin veya sorun devam ederse sağlayıcıyla iletişime geçin.</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>Hesap etkin değil</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status%1 for this account, so we can&apos;t open the playlist right now.</source>
        <translation>Sağlayıcı bu hesap için beklenmeyen bir durum%1 döndürdü, bu yüzden oynatma listesini şu anda açamıyoruz.</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

Sağlayıcı mesajı: %1</translation>
    </message>
    <message>
        <source>No playlists yet.</source>
        <translation>Henüz oynatma listesi yok.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>Başlamak için ilk oynatma listenizi ekleyin.</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Liste ekle</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>Çevrimdışı devam et</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>Yeni liste</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>Oynatma listeleri yükleniyor…</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>Oynatma</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listeleriniz</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 playlist(s) in total.</source>
        <translation>
            <numerusform>Toplam %1 oynatma listesi var.</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>Bağlantı kapandı</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the connection closed before the server&apos;s answer was complete. Try again.</source>
        <translation>Sunucunun yanıtı tamamlanmadan bağlantı kapandığı için bu oynatma listesinin hesabı doğrulanamadı. Yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>Yerel geri çağırma dinleyicisi başlatılamadı: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open your browser to sign in.</source>
        <translation>Giriş yapmak için tarayıcınız açılamadı.</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>Geçersiz OAuth geri çağırma isteği.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>OAuth geri çağırmasında sorgu parametreleri eksik.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>Giriş iptal edildi</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Orvanto.</source>
        <translation>Hiçbir değişiklik yapılmadı. Bu sekmeyi kapatıp Orvanto&apos;ya dönün.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>Giriş yapıldı</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>Giriş yaptınız</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Orvanto and continue.</source>
        <translation>Tekrar hoş geldiniz. Orvanto&apos;ya dönüp devam edebilirsiniz.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>Giriş zaman aşımına uğradı. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>Belirteç değişimi başarısız oldu: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>Google bir id_token döndürmedi.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>Oynatma listeleriniz,</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>her yerde.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>Tüm cihazlarınızdan erişebileceğiniz, bulutta saklanan M3U oynatma listeleri. Dışa aktarma yok, bağlantıları yeniden yapıştırma yok.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>Tek bulut, her cihaz</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>Bir kez kaydedin, her yerde giriş yapın. Yeniden yapıştırma yok, kurulum yok.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>Yerleşik güvenlik</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>İki faktörlü kimlik doğrulama, OAuth ve etkin cihaz denetimi.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>Hızlı, sade, gizli</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>Reklam yok, izleme yok. Sadece oynatma listeleriniz.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Giriş yap</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>Hesabınız yok mu?</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>Kaydol</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Google ile giriş yap</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>Apple ile giriş yap</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>veya e-posta ile devam edin</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-posta adresi</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>siz@ornek.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>Şifreniz</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>Şifreyi göster / gizle</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Şifrenizi mi unuttunuz?</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>Ana sayfaya git</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>Giriş yapılıyor…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>Girişi tarayıcınızda tamamlayın.</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>E-posta gerekli.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>Geçerli bir e-posta gerekli.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>Şifre gerekli.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>Şifre en az 6 karakter olmalıdır.</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>Bağlantı sorunu</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>Sunucu sorunu</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>E-posta doğrulanmadı</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>Apple ile giriş başarısız</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>Google ile giriş başarısız</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>Giriş başarısız</translation>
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
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Kâğıt</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>Sis</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>Adaçayı</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>İris</translation>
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
        <translation>Şafak</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox Light</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Kar</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Gece Yarısı</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>Fiyort</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>Mocha</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>Derinlik</translation>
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
        <translation>Kritik güncelleme gerekli</translation>
    </message>
    <message>
        <source>Orvanto needs to install a critical update before you can continue.</source>
        <translation>Devam edebilmeniz için Orvanto&apos;nun kritik bir güncelleme yüklemesi gerekiyor.</translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>The connection closed before the panel&apos;s answer was complete. Try again.</source>
        <translation>Panelin yanıtı tamamlanmadan bağlantı kapandı. Tekrar deneyin.</translation>
    </message>
    <message>
        <source>The panel answered with an error (HTTP %1). Try again later.</source>
        <translation>Panel bir hatayla yanıt verdi (HTTP %1). Daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>The panel stopped answering or could not be reached. Check your connection or try again.</source>
        <translation>Panel yanıt vermeyi bıraktı veya panele ulaşılamadı. Bağlantınızı kontrol edin ya da tekrar deneyin.</translation>
    </message>
    <message>
        <source>The panel sent something other than its answer (an error or sign-in page, for example). Try again later.</source>
        <translation>Panel yanıtı yerine başka bir şey gönderdi (örneğin bir hata veya giriş sayfası). Daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>The panel&apos;s answer was not the list that was asked for. Try again later.</source>
        <translation>Panelin yanıtı istenen liste değildi. Daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>The panel&apos;s answer was cut off before its end. Try again.</source>
        <translation>Panelin yanıtı sonuna gelmeden kesildi. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>Bu oynatma listesinde sunucudan gelen genel kimlik eksik. Oynatma listelerini yenileyip tekrar deneyin.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>Bu oynatma listesinin yerel önbelleği açılamadı.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>Bu oynatma listesinin henüz çevrimdışı içeriği yok.
İndirmek için bir kez bağlanın; ardından çevrimdışı kullanılabilir olur.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>Bu oynatma listesi URL&apos;si geçerli değil.</translation>
    </message>
    <message>
        <source>The playlist URL does not contain Xtream credentials.
Username and password query parameters are required.</source>
        <translation>Oynatma listesi URL&apos;si Xtream kimlik bilgilerini içermiyor.
Kullanıcı adı ve şifre sorgu parametreleri gereklidir.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>Sunucuya bağlanılıyor…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>Sunucu bu oynatma listesinin kimlik bilgilerini reddetti.</translation>
    </message>
    <message>
        <source>%1  ·  %2 received</source>
        <translation>%1  ·  %2 alındı</translation>
    </message>
    <message>
        <source>The panel refused this playlist&apos;s account while syncing. The saved catalogue is kept.</source>
        <translation>Panel eşitleme sırasında bu oynatma listesinin hesabını reddetti. Kayıtlı katalog korunur.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>%1 kategorileri önbelleğe kaydedilemedi.</translation>
    </message>
    <message>
        <source>0 / %1  ·  0%</source>
        <translation>0 / %1  ·  0%</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>Canlı TV yükleniyor</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Canlı TV</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>Kanallar yükleniyor</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>Canlı TV kanalları önbelleğe kaydedilemedi. Önbellek dosyası kilitli olabilir.</translation>
    </message>
    <message>
        <source>The panel sent no channels; the saved ones are kept.</source>
        <translation>Panel hiç kanal göndermedi; kayıtlı olanlar korunur.</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>Filmler yükleniyor</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>Filmler yükleniyor</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>Filmler önbelleğe kaydedilemedi. Önbellek dosyası kilitli olabilir.</translation>
    </message>
    <message>
        <source>The panel sent no movies; the saved ones are kept.</source>
        <translation>Panel hiç film göndermedi; kayıtlı olanlar korunur.</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>Diziler yükleniyor</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>Diziler yükleniyor</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>Diziler önbelleğe kaydedilemedi. Önbellek dosyası kilitli olabilir.</translation>
    </message>
    <message>
        <source>The panel sent no series; the saved ones are kept.</source>
        <translation>Panel hiç dizi göndermedi; kayıtlı olanlar korunur.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>Tamamlanıyor</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>Yerel önbelleğe kaydediliyor</translation>
    </message>
    <message>
        <source>The server didn&apos;t respond within 30 seconds. Check your connection or try again.</source>
        <translation>Sunucu 30 saniye içinde yanıt vermedi. Bağlantınızı kontrol edin ya da tekrar deneyin.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>Oynatma listesi indiriliyor</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %%3</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 and was not imported.</source>
        <translation>Oynatma listesi %1 boyutundan büyük olduğu için içe aktarılmadı.</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>Sunucu boş bir oynatma listesi döndürdü.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>Oynatma listesi ayrıştırılıyor</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>%1 ayrıştırılıyor  ·  0,0 sn</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>Bu URL geçerli bir M3U oynatma listesi gibi görünmüyor.</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>Oynatma listesi indirildi ancak hiç girdi içermiyor.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>Oynatma listesi içe aktarılamadı. Önbellek dosyası kilitli veya disk dolu olabilir.</translation>
    </message>
    <message numerus="yes">
        <source>Saving %1 category(ies)</source>
        <translation>
            <numerusform>%1 kategori kaydediliyor</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full, so the catalogue could not be saved. Free some space and try again.</source>
        <translation>Disk dolu, bu yüzden katalog kaydedilemedi. Biraz yer açıp yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>İndirme dosyası oluşturulamadı (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>İndirilen dosya eksik (%1 / %2 bayt).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>İndirme diske yazılamadı (%1).</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>İndirme başarısız oldu (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>İndirme sunucusu HTTP %1 ile yanıt verdi.</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>İndirilen dosya bütünlük denetiminden geçemedi.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>Yükleyici kaydedilemedi (%1).</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>The program guide could not be read: %1</source>
        <translation>Yayın akışı okunamadı: %1</translation>
    </message>
    <message>
        <source>Could not open local cache.</source>
        <translation>Yerel önbellek açılamadı.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>Geçersiz EPG URL&apos;si.</translation>
    </message>
    <message>
        <source>Could not store the downloaded guide.</source>
        <translation>İndirilen yayın akışı saklanamadı.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>Yerel önbellek güncellenemedi.</translation>
    </message>
    <message>
        <source>The program guide is larger than %1.</source>
        <translation>Yayın akışı %1 boyutundan büyük.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>Yayın akışı işlenemedi.</translation>
    </message>
    <message>
        <source>Empty EPG response.</source>
        <translation>Boş EPG yanıtı.</translation>
    </message>
    <message>
        <source>The provider&apos;s guide is broken (%1) and was not used; the stored guide is kept.</source>
        <translation>Sağlayıcının yayın akışı bozuk (%1) ve kullanılmadı; kayıtlı yayın akışı korunuyor.</translation>
    </message>
    <message numerus="yes">
        <source>The provider&apos;s guide is broken (%1); only the %n programme(s) before it are stored.</source>
        <translation>
            <numerusform>Sağlayıcının yayın akışı bozuk (%1); yalnızca öncesindeki %n program kaydedildi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The provider&apos;s guide lists no programmes; the stored guide is kept.</source>
        <translation>Sağlayıcının yayın akışında hiç program yok; kayıtlı yayın akışı korunuyor.</translation>
    </message>
    <message>
        <source>The provider&apos;s guide lists no programmes.</source>
        <translation>Sağlayıcının yayın akışında hiç program yok.</translation>
    </message>
    <message>
        <source>The disk is full: %1 free, about %2 needed to store the program guide. The stored guide is kept.</source>
        <translation>Disk dolu: %1 boş, yayın akışını kaydetmek için yaklaşık %2 gerekiyor. Kayıtlı yayın akışı korunuyor.</translation>
    </message>
    <message>
        <source>The program guide is larger than %1 once unpacked.</source>
        <translation>Yayın akışı açıldığında %1 boyutundan büyük.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Network request failed.</source>
        <translation>Ağ isteği başarısız oldu.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>Bilinmeyen bir ağ hatası oluştu.</translation>
    </message>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>Hatalı istek biçimi (HTTP 400). Sunucu isteği anlamadı.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>Kimlik doğrulama başarısız (HTTP 401). Kullanıcı adınızı ve şifrenizi kontrol edin.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>Ödeme gerekli (HTTP 402). Aboneliğiniz etkin olmayabilir.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>Erişim reddedildi (HTTP 403). Hesabınızın süresi dolmuş veya IP adresiniz engellenmiş olabilir.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>Oynatma listesi URL&apos;si sunucuda bulunamadı (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>Sunucu bu yönteme izin vermiyor (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>Sunucu oynatma listesini kullanılabilir bir biçimde döndüremiyor (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>Proxy kimlik doğrulaması gerekli (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>Sunucu isteği beklerken zaman aşımına uğradı (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>İstek sunucunun durumuyla çakışıyor (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>Oynatma listesi sunucudan kalıcı olarak kaldırılmış (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>Sunucu bir içerik uzunluğu gerektiriyor (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>Bir ön koşul karşılanmadı (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>İstek çok büyük (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>İstek URL&apos;si çok uzun (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>Desteklenmeyen içerik türü (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>İstenen aralık karşılanamıyor (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>Sunucu isteğin beklentilerini karşılayamadı (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>İstek yanlış sunucuya gönderildi (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>Sunucu isteği anladı ancak işleyemiyor (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>Kaynak kilitli (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>Sunucu erken gönderilen bir isteği işlemiyor (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>Sunucu yükseltilmiş bir protokol gerektiriyor (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>Sunucu bir ön koşul gerektiriyor (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>Çok fazla istek. Biraz bekleyip tekrar deneyin (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>İstek üst bilgileri çok büyük (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>İçerik yasal nedenlerle kullanılamıyor (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>Sunucu isteği işlerken çöktü (HTTP 500). Daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>Sunucu bu işlemi desteklemiyor (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>Hatalı ağ geçidi. Sunucu üst sunucudan hatalı bir yanıt aldı (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>Sunucu geçici olarak kullanılamıyor (HTTP 503). Daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>Ağ geçidi zaman aşımına uğradı (HTTP 504). Daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>HTTP sürümü sunucu tarafından desteklenmiyor (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>Sunucuda bir varyant anlaşma döngüsü var (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>Sunucunun depolama alanı doldu (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>Sunucu bir istek döngüsü algıladı (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>Sunucu ek istek uzantıları gerektiriyor (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>Ağ kimlik doğrulaması gerekli (HTTP 511).</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>Sunucu beklenmeyen bir yanıt döndürdü.</translation>
    </message>
    <message>
        <source>The server refused the connection. It may be down or blocking your IP.</source>
        <translation>Sunucu bağlantıyı reddetti. Sunucu çalışmıyor veya IP adresinizi engelliyor olabilir.</translation>
    </message>
    <message>
        <source>The server closed the connection before the response was complete.</source>
        <translation>Sunucu, yanıt tamamlanmadan bağlantıyı kapattı.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the server. The URL may be wrong or you may be offline.</source>
        <translation>Sunucu bulunamadı. URL yanlış olabilir veya çevrimdışı olabilirsiniz.</translation>
    </message>
    <message>
        <source>Download timed out. The server didn&apos;t respond within 30 seconds.</source>
        <translation>İndirme zaman aşımına uğradı. Sunucu 30 saniye içinde yanıt vermedi.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>Güvenli (HTTPS) bağlantı başarısız oldu. Sertifika geçersiz veya süresi dolmuş olabilir.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>Ağ bağlantınızda sorun var.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>Arka planda ağ isteklerine izin verilmiyor.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>Sunucu çok fazla yönlendirme yaptı.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>Sunucu HTTPS&apos;ten HTTP&apos;ye yönlendirdi; buna izin verilmiyor.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>Proxy sunucusu hatası. Proxy ayarlarınızı kontrol edin.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>İstenen işleme bu içerikte izin verilmiyor.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>Sunucu isteğin yeniden gönderilmesini istedi; bu güvenli şekilde yapılamaz.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>Protokol hatası. Sunucunun yanıtı bozuk.</translation>
    </message>
    <message>
        <source>Unexpected HTTP response: %1</source>
        <translation>Beklenmeyen HTTP yanıtı: %1</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>Sunucu isteği reddetti (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>Sunucu hatası (HTTP %1). Daha sonra tekrar deneyin.</translation>
    </message>
    <message numerus="yes">
        <source>Download timed out. The server didn&apos;t respond within %1 second(s).</source>
        <translation>
            <numerusform>İndirme zaman aşımına uğradı. Sunucu %1 saniye içinde yanıt vermedi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>Hız testi sunucusuna ulaşılamadı.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>Hız testi bağlantısı koptu.</translation>
    </message>
</context>
<context>
    <name>ovui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>Genel bilgi</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>EPG ayarları</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>Liste ayarları</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>Oynatıcı ayarları</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Özelleştir</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Lütfen bekleyin...</translation>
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
        <translation>Oynatma listeniz güncelleniyor</translation>
    </message>
</context>
<context>
    <name>ovui::CategoryBrowserView</name>
    <message>
        <source>Live</source>
        <translation>Canlı</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>Tüm filmler</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>Tüm diziler</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Tüm kanallar</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>Kategoride ara</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>Kategoriyi kilitle</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>Kategorinin kilidini aç</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>Kategoriyi gizle</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Remove protection in Settings, under Parental control.</source>
        <translation>Ebeveyn denetimi şifresi bu cihazda okunamıyor. Korumayı Ayarlar&apos;da, Ebeveyn denetimi altında kaldırın.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Yanlış şifre</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>Ebeveyn denetimi şifresi gerekli</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>Kategorileri kilitlemeden önce Ayarlar&apos;da, Ebeveyn denetimi altında bir ebeveyn şifresi belirleyin.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 category(ies)</source>
        <translation>
            <numerusform>%1 kategoride ara</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>Renk seçin</translation>
    </message>
</context>
<context>
    <name>ovui::ConnectionsPanel</name>
    <message>
        <source>Playlist API</source>
        <translation>Oynatma listesi API&apos;si</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>Bu uygulama sağlayıcınızla iletişim kurduğunda gönderilir; oynatma listesi indirme ve API çağrıları dahil.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>Oynatma listesi indirilirken ve API çağrıları yapılırken gönderilen HTTP User-Agent üst bilgisi (canlı URL&apos;ler, kimlik doğrulama, katalog). Bazı sağlayıcılar bilinmeyen aracıları engeller; uygulama varsayılanını kullanmak için boş bırakın.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>Zamanında veri gelmezse oynatma listesi veya API isteğinden vazgeç.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>Bir oynatma listesi veya API isteğinin başarısız sayılmadan önce ilk bayt için ne kadar bekleneceği. Yavaş ağlarda artırın; sıfır yerleşik varsayılanı kullanır.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>Bu oynatma listesinin yayın akışı indirilirken gönderilir.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>Yayın akışı indirmeleri için User-Agent. Bu üst bilgiyi yalnızca bazı harici XMLTV sunucuları denetler.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>Yayın akışı indirmesi veri gelmeden takılırsa vazgeç.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>Yoğun sağlayıcılarda büyük ve yavaş olabilen yayın akışı indirmeleri için aynı sınır.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Görseller</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>Kanal logoları ve afiş görselleri alınırken gönderilir.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>Afiş ve kanal logosu istekleri için User-Agent. Bir CDN varsayılan aracıyı reddettiğinde işe yarar.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>Görsel indirmesi veri gelmeden takılırsa vazgeç.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>Görsel indirmeleri için aynı sınır. Düşük değerler, çalışmayan görsel bağlantılarında daha hızlı başarısız olur.</translation>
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
        <translation>Uyumluluk</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>Oynatıcının yayın sırasında bağlandığı uç nokta. Girdiğiniz sunucu ile API&apos;nin bildirdiği farklı olabilir; bu durumda ikisi de geçerli seçeneklerdir.</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>Bazı sağlayıcılar yayınlar için giriş yaptığınız API sunucusundan farklı bir sunucu sunar. Sizde gerçekten oynatan uç noktayı seçin. Sunucuyu değiştirmek yalnızca canlı yayınları etkiler, katalog eşitlemesini etkilemez.</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>MPEG-TS ve HLS, eşleşen uzantıyla standart /live/ yolunu kullanır. Uyumluluk, /live/ ve uzantıyı kaldırır; bir internet servis sağlayıcısı /live/ yolunu engellediğinde işe yarar.</translation>
    </message>
    <message>
        <source>Stream host</source>
        <translation>Yayın sunucusu</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>Yayın biçimi</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Bilgi göster</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>Canlı yayın</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>User agent&apos;lar</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>Bağlantı zaman aşımları</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>Varsayılanı kullanmak için boş bırakın.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>Varsayılan · %1 sn</translation>
    </message>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>oynatma listesi URL&apos;sinden (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>oynatma listesi URL&apos;sinden</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>sunucudan</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>sunucudan (HTTPS)</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(kullanılabilir uç nokta yok)</translation>
    </message>
</context>
<context>
    <name>ovui::CustomizePanel</name>
    <message>
        <source>Search</source>
        <translation>Arama</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>İletişim kutuları</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Oynatma</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>İzleme geçmişi</translation>
    </message>
    <message>
        <source>Search result limit</source>
        <translation>Arama sonucu sınırı</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>Bir aramada her kategorinin kaç eşleşme göstereceği.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>Arama yaptığınızda kategori başına (Canlı, Filmler, Diziler) kaç sonuç görüneceğini sınırlar. Yüksek değerler veya Sınırsız, çok büyük oynatma listelerinde aramaları yavaşlatabilir. Bir sonraki aramanızda geçerli olur.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>Oynatıcıyı kapatmadan önce onay iste</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>İzlediğiniz bir yayını durdurmadan önce sor.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>Açık olduğunda, oynatılmakta olan bir filmi veya diziyi kapatmak önce onay ister. Hemen kapatmak için kapatın.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>Sonraki bölümü otomatik oynat</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>Geçerli bölüm bittiğinde otomatik olarak sonrakine geç.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>Açık olduğunda, sonraki bölüm geçerli bölüm bitmeden kısa süre önce kendiliğinden başlar. Filmler veya canlı yayınlar için değil, diziler için geçerlidir.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>Bitmeden önce geç</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>Sonraki bölümün bitişten kaç saniye önce başlayacağı.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>Sonraki bölüm, aralarında boşluk kalmaması için geçerli bölüm bitmeden bu kadar saniye önce başlar.</translation>
    </message>
    <message>
        <source>Minimum watch time</source>
        <translation>En az izleme süresi</translation>
    </message>
    <message>
        <source>How long you must watch before it is added to your history.</source>
        <translation>Bir içeriğin geçmişinize eklenmesi için ne kadar izlemeniz gerektiği.</translation>
    </message>
    <message>
        <source>Anything you watch for less than this many seconds is not saved to your history. Applies to live channels, movies, and episodes.</source>
        <translation>Bu kadar saniyeden kısa izlediğiniz hiçbir şey geçmişinize kaydedilmez. Canlı kanallar, filmler ve bölümler için geçerlidir.</translation>
    </message>
    <message>
        <source>Entries to keep</source>
        <translation>Tutulacak kayıt sayısı</translation>
    </message>
    <message>
        <source>How many recent entries each category keeps.</source>
        <translation>Her kategorinin kaç son kaydı tutacağı.</translation>
    </message>
    <message>
        <source>Live, Movies, and Episodes each keep up to this many recent entries. Older entries drop off as you watch more.</source>
        <translation>Canlı, Filmler ve Bölümler her biri en fazla bu kadar son kaydı tutar. Daha çok izledikçe eski kayıtlar silinir.</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 sonuç</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 kayıt</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Sınırsız</translation>
    </message>
</context>
<context>
    <name>ovui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>Oyuncular: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Yönetmen: %1</translation>
    </message>
</context>
<context>
    <name>ovui::DetailPage</name>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>Bilgiler alınıyor</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>Fragmanı izle</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>İzleme geçmişini temizle</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>Sahne önizlemesi</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Yayın bilgisi</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>Film ayrıntıları şu anda yüklenemiyor.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Bağlı değil.</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Oynatıcıyı kapat</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>Bu, izlediğiniz yayını durduracak. Emin misiniz?</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>İzlemeye devam et</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>&quot;%1&quot; dizisinin tüm bölümleri için kaldığınız yerler unutulsun mu? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>&quot;%1&quot; için kaldığınız yer unutulsun mu? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>İzleme geçmişi temizlendi.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>İzleme geçmişi temizlenemedi.</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Uyku zamanlayıcısı · %1 içinde durur</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Uyku zamanlayıcısı</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>Oynatma durduruldu</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Yayınınız uyku zamanlayıcısı tarafından durduruldu.</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; için URL oluşturulamadı.</translation>
    </message>
    <message>
        <source>%1 · S%2 E%3</source>
        <translation>%1 · S%2 B%3</translation>
    </message>
    <message>
        <source>The disk is full: the watch position is not being saved.</source>
        <translation>Disk dolu: izleme konumu kaydedilmiyor.</translation>
    </message>
    <message>
        <source>The watch position could not be saved.</source>
        <translation>İzleme konumu kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>ovui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 dk/bölüm</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>Oyuncular: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>Yönetmen: %1</translation>
    </message>
</context>
<context>
    <name>ovui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>Bölüm · %1</translation>
    </message>
</context>
<context>
    <name>ovui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>ovui::EpgGuideDrawer</name>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>Bu kanalın EPG kimliği yok, bu nedenle program verisi mevcut değil.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>Yayın akışı henüz kullanılamıyor. Birazdan tekrar deneyin.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>Bu gün için program yok.</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>YAYIN AKIŞI</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Yarın</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>d MMM ddd</translation>
    </message>
</context>
<context>
    <name>ovui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
</context>
<context>
    <name>ovui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>Elle yenileme</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>Şimdi yeniden indirmeye zorla.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>Önbelleğin süresi dolmamış olsa bile bu oynatma listesinin yayın akışını yeniden indirmeye zorlar.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>EPG almayı etkinleştir</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>Bu oynatma listesi için yayın akışı verilerini indir.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>Bu oynatma listesi için ana anahtar. Kapalıyken uygulama yeni yayın akışı verisi indirmeyi bırakır ancak önbellekteki her şeyi korur.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>EPG kaynağı</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>Bu oynatma listesinin yayın akışının nereden geldiği.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>Sağlayıcı EPG&apos;si, sağlayıcınızın sunduğu yayın akışını kullanır. XMLTV URL&apos;si, belirttiğiniz ayrı bir dosyadan yayın akışı verilerini indirir. Kaynağı değiştirmek, bir sonraki yenilemede eski önbelleği siler.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>Kaynak XMLTV URL&apos;si olduğunda kullanılır.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>Yenileme aralığı</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>Bu cihazın yayın akışını ne sıklıkla yeniden indireceği.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>Bu cihazın yayın akışını arka planda otomatik olarak yeniden indirmeden önce beklediği en kısa süre. Elle yenileme her zaman daha erken alabilir.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>Zaman kaydırma</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>Tüm program saatlerini bu kadar saat kaydır.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>Her programın başlangıç ve bitiş saatini seçilen değer kadar kaydırır. Yayın akışındaki saatler gerçek yayına göre sürekli erken veya geç olduğunda kullanın.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>Kanal kartlarında şu an yayında olanı göster</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>Her başlığın altında geçerli program.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>Her canlı kanalın başlığının altında geçerli programın adını ve ince bir ilerleme çubuğu gösterir.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>EPG saat gösterimi</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>Program saatleri için saat dilimi.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>Otomatik, sisteminizin saat dilimini izler. Yalnızca sağlayıcı saatleri sizinkinden farklı sabit bir saat diliminde yayımlıyorsa değiştirin.</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>Son güncelleme</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>Sonraki güncelleme</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>Önbellekte</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>Şimdi yenile</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>Özel XMLTV URL&apos;si</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <translation>%1%2 sa</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Yayın akışı</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>Sağlayıcı EPG&apos;si</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>XMLTV URL&apos;si</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <translation>%1 kanal  /  %2 program</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>Güncelleniyor…</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>bilinmeyen hata</translation>
    </message>
    <message>
        <source>Failed · %1</source>
        <translation>Başarısız · %1</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>Henüz indirilmedi</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <translation>Şimdi bekleniyor · %1</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>Önbellek eşitleme devre dışı</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>EPG kaynağı bekleniyor</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>Yayın akışı verileri indiriliyor…</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>Yerel önbelleğe yazılıyor…</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1 min</source>
        <translation>Son eşitleme başarısız · %1 dk içinde yeniden denenecek</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>Son eşitleme başarısız · %1 sn içinde yeniden denenecek</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>Önbellek güncel</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>İndiriliyor…</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>Sağlayıcı EPG URL&apos;si</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>Desteklenen biçimler: .xml, .xml.gz, .gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>Salt okunur, sağlayıcınız tarafından sağlanır.</translation>
    </message>
    <message>
        <source>https://guide.example.com/epg.xml.gz</source>
        <translation>https://guide.example.com/epg.xml.gz</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>İndiriliyor…  ·  %1 MB</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>İndiriliyor… %%1  ·  %2 / %3 MB</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>Programlar kaydediliyor…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>Yazılıyor… %%1  ·  %2 / %3 program</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>Cihaz saati: %1  (%2)</translation>
    </message>
</context>
<context>
    <name>ovui::FavoriteButton</name>
    <message>
        <source>Remove from favorites</source>
        <translation>Favorilerden çıkar</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Favorilere ekle</translation>
    </message>
    <message>
        <source> Saved</source>
        <translation> Kaydedildi</translation>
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
        <translation>Burada henüz bir şey yok</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Eşleşme yok</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>Favoriler temizlensin mi (%1)?</translation>
    </message>
    <message>
        <source>This will remove all your saved %1 favorites. This cannot be undone.</source>
        <translation>Favorilerdeki tüm %1 kaldırılacak. Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>canlı kanallar</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>kanallar</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>filmler</translation>
    </message>
    <message>
        <source>series</source>
        <translation>diziler</translation>
    </message>
    <message>
        <source>Search your favorites</source>
        <translation>Favorilerinizde arayın</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>Henüz favori yok</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>Buraya kaydetmek için bir kanal, film veya dizideki kalbe dokunun.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>CANLI</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>KANALLAR</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FİLMLER</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>DİZİLER</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tümünü temizle</translation>
    </message>
    <message numerus="yes">
        <source>%1 favorite(s)</source>
        <translation>
            <numerusform>%1 favori</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>Abonelik bitişi</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Oluşturulma</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>Deneme hesabı</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>En fazla bağlantı</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>İzin verilen biçimler</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Port (HTTP)</source>
        <translation>Bağlantı noktası (HTTP)</translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation>Bağlantı noktası (HTTPS)</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Saat dilimi</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>Sunucu saati</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>Sağlayıcı mesajı</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>M3U oynatma listesi</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Şifreyi gizle</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Şifreyi göster</translation>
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
        <translation>Puan: yüksek</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>Puan: düşük</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>Son eklenen</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>İlk eklenen</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>film</translation>
    </message>
    <message>
        <source>series</source>
        <translation>dizi</translation>
    </message>
    <message>
        <source>Search in %1</source>
        <translation>%1 ara</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Çok sayıda sonucun ilk %1 tanesi</translation>
    </message>
    <message>
        <source>No movies</source>
        <translation>Film yok</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>Dizi yok</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>Bu oynatma listesinde film yok.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>Bu oynatma listesinde dizi yok.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 movie(s)</source>
        <translation>
            <numerusform>%1 film içinde ara</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 series</source>
        <translation>
            <numerusform>%1 dizi içinde ara</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>Sola kaydır</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Sağa kaydır</translation>
    </message>
</context>
<context>
    <name>ovui::HiddenCategoriesPanel</name>
    <message>
        <source>No categories</source>
        <translation>Kategori yok</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>Bu oynatma listesinde henüz yönetilecek Canlı, Film veya Dizi kategorisi yok.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>CANLI</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>KATEGORİLER</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FİLMLER</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>DİZİLER</translation>
    </message>
    <message>
        <source>%1/%2 categories</source>
        <translation>%1/%2 kategori</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tümünü göster</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>Tümünü gizle</translation>
    </message>
</context>
<context>
    <name>ovui::HistoryView</name>
    <message>
        <source>Nothing here yet</source>
        <translation>Burada henüz bir şey yok</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Eşleşme yok</translation>
    </message>
    <message>
        <source>Clear %1 history?</source>
        <translation>İzleme geçmişi temizlensin mi (%1)?</translation>
    </message>
    <message>
        <source>This will remove your watch history for %1. This cannot be undone.</source>
        <translation>Bu işlem %1 için izleme geçmişinizi kaldıracak. Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>canlı kanallar</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>kanallar</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>filmler</translation>
    </message>
    <message>
        <source>episodes</source>
        <translation>bölümler</translation>
    </message>
    <message>
        <source>Search your history</source>
        <translation>Geçmişinizde arayın</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>Henüz geçmiş yok</translation>
    </message>
    <message>
        <source>Channels, movies, and episodes you watch will show up here.</source>
        <translation>İzlediğiniz kanallar, filmler ve bölümler burada görünür.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>CANLI</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>KANALLAR</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FİLMLER</translation>
    </message>
    <message>
        <source>EPISODES</source>
        <translation>BÖLÜMLER</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tümünü temizle</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s)</source>
        <translation>
            <numerusform>%1 öğe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>Parametre ekle</translation>
    </message>
    <message>
        <source>key</source>
        <translation>anahtar</translation>
    </message>
    <message>
        <source>value</source>
        <translation>değer</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>Parametreyi kaldır</translation>
    </message>
</context>
<context>
    <name>ovui::LegacyImportDialog</name>
    <message>
        <source>Import from Fernhollow</source>
        <translation>Fernhollow&apos;dan içe aktar</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>Önceki uygulamanızdan şu hesapları bulduk. Kitaplığınıza hangilerinin ekleneceğini seçin.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>Ekleniyor...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Eklendi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
</context>
<context>
    <name>ovui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>Doğrudan kaynak (harici bağlantı)</translation>
    </message>
</context>
<context>
    <name>ovui::LiveChannelOverlay</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>Önceki kategori</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>Sonraki kategori</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>Kategorilere göz at</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
</context>
<context>
    <name>ovui::LivePane</name>
    <message>
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Devam et</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>Çoklu Ekran&apos;da oynat</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Yayın bilgisi</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>Yayın akışı</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>Favorilerden çıkar</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Favorilere ekle</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>A-Z sırala</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>Z-A sırala</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>Uyku zamanlayıcısı · %1 içinde durur</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Uyku zamanlayıcısı</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>Yayın durduruldu</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>Yayınınız uyku zamanlayıcısı tarafından durduruldu.</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Bir kanal seçin</translation>
    </message>
    <message>
        <source>Search live channels</source>
        <translation>Canlı kanallarda ara</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>Canlı kanal yok</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>Bu oynatma listesinde canlı kanal yok.</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>Geri izleme</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 live channel(s)</source>
        <translation>
            <numerusform>%1 canlı kanalda ara</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>Hata ayıklama</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>Ayrıntılı</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>Uygulama günlükleri</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>Günlüklerde ara</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tümünü kopyala</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n yeni günlük</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Panoya kopyalandı</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Günlükleri kaydet</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>Günlük dosyaları (*.log);;Metin dosyaları (*.txt);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>The logs could not be saved</source>
        <translation>Günlükler kaydedilemedi</translation>
    </message>
</context>
<context>
    <name>ovui::M3uGeneratorDialog</name>
    <message>
        <source>Generate Playlist URL</source>
        <translation>Oynatma Listesi URL&apos;si Oluştur</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>Oynatma listesi URL&apos;si oluştur</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>Sunucu URL&apos;si</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Şifre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Enter the server URL.</source>
        <translation>Sunucu URL&apos;sini girin.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>Kullanıcı adını girin.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>Şifreyi girin.</translation>
    </message>
</context>
<context>
    <name>ovui::MessageDialog</name>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
</context>
<context>
    <name>ovui::ParentalGate</name>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>Bu kategoriyi görüntülemek için ebeveyn şifrenizi girin.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; kategorisini görüntülemek için ebeveyn şifrenizi girin.</translation>
    </message>
    <message>
        <source>Locked category</source>
        <translation>Kilitli kategori</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Ebeveyn şifresi</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Şifreyi girin</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi aç</translation>
    </message>
</context>
<context>
    <name>ovui::PlaceholderLayer</name>
    <message>
        <source>Not available in this version.</source>
        <translation>Bu sürümde kullanılamaz.</translation>
    </message>
</context>
<context>
    <name>ovui::PlayerSettingsPanel</name>
    <message>
        <source>Smaller</source>
        <translation>Daha küçük</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Küçük</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Daha büyük</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>İnce</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hafif</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>Güçlü</translation>
    </message>
    <message>
        <source>Use custom styling</source>
        <translation>Özel stil kullan</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>VLC varsayılanlarını yazı tipi, boyut, renk, kontur ve arka planla geçersiz kıl.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>Kapalıyken VLC&apos;nin yerleşik altyazı stili korunur. Yalnızca metin altyazılarını (SRT, ASS vb.) özelleştirmek istiyorsanız açın. Kaydedilen stil, uygulamayı bir sonraki başlatışınızda uygulanır.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>Metin tabanlı altyazılar için kullanılan yazı tipi.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>Videodaki göreli altyazı boyutu.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Metin rengi</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>Oluşturulan altyazı metninin ön plan rengi.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>Metin konturu</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>Parlak sahnelerde okunabilirlik için harflerin çevresinde kenarlık.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>Kontur rengi</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>Harf kenarlığının rengi.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>Arka plan kutusu</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>Altyazı satırının arkasında yarı saydam kutu.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Arka plan rengi</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>Arka plan kutusu etkinken dolgu rengi.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>Yayın başına seçenekler</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>Bu oynatma listesinin açtığı her yayına uygulanan libvlc seçenekleri; satır başına bir :key=value (bayrak için değeri boş bırakın). Bir sonraki yayın açışınızda geçerli olur, yeniden başlatma gerekmez.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>Bu oynatma listesinden açılan her yayına aktarılan gelişmiş libVLC medya seçenekleri. Satır başına bir :key=value veya değersiz bir bayrak adı kullanın. Yanlış değerler oynatmayı bozabilir; emin değilseniz varsayılanları geri yükleyin.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>Canlı yayınlara otomatik yeniden bağlan</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>Bir canlı yayın kesildiğinde, hata göstermeden önce otomatik olarak yeniden açmayı dene.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>Sağlayıcı bir canlı yayını düşürürse oynatıcı, görüntüyü dondurmak yerine aynı kanalı birkaç kez yeniden açar. Tüm denemeler başarısız olursa boşuna beklememeniz için bir hata gösterilir.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>Yeniden bağlanma denemeleri</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>Vazgeçmeden önce kaç kez yeniden deneneceği.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>Denemeler arası bekleme</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>Her yeniden denemeden önce ne kadar bekleneceği.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>Özel altyazı görünümü</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>Oynatma parametreleri</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>Canlı yeniden bağlanma</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n deneme</numerusform>
        </translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Yeniden başlatma gerekli</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>Altyazı stili değişti. Oynatmada uygulanması için uygulamanın yeniden başlatılması gerekiyor. Şimdi yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Şimdi yeniden başlat</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Lütfen uygulamayı kapatıp elle yeniden açın.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>Canlı yeniden bağlanma ayarları kaydedildi.</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistCard</name>
    <message>
        <source>More options</source>
        <translation>Diğer seçenekler</translation>
    </message>
    <message>
        <source>Password-protected</source>
        <translation>Şifre korumalı</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Siliniyor</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>Sağlayıcı API&apos;si üzerinden açılır</translation>
    </message>
    <message>
        <source>M3U</source>
        <translation>M3U</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>Ham M3U oynatma listesi olarak açılır</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>Not ekle</translation>
    </message>
    <message>
        <source>Never synced</source>
        <translation>Hiç eşitlenmedi</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>Az önce eşitlendi</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>%1 dk önce eşitlendi</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>%1 sa önce eşitlendi</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>%1 gün önce eşitlendi</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>Eşitlendi: %1</translation>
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
        <translation>Sola kaydır</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Sağa kaydır</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistDetailPage</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>Bir sorun oluştu</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>Listelere dön</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>Uygulama günlüklerini göster</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>Oynatma listesi güncellendi</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>Ayrıntıları gör</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Updating your &amp;ldquo;%1&amp;rdquo; playlist…</source>
        <translation>&amp;ldquo;%1&amp;rdquo; oynatma listeniz güncelleniyor…</translation>
    </message>
    <message>
        <source>Parsing %1  ·  %2s</source>
        <translation>%1 ayrıştırılıyor  ·  %2 sn</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Bağlanılıyor</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>Sunucuya ulaşılıyor</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>Oynatma listesi arka planda güncellendi</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>Oynatma listeniz zaten güncel</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; için URL oluşturulamadı.</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>&quot;%1&quot; Çoklu Ekran&apos;da oynatılıyor (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>&quot;%1&quot; zaten Çoklu Ekran&apos;da oynatılıyor.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> ve </translation>
    </message>
    <message>
        <source>, and </source>
        <translation> ve </translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Canlı TV</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%1 total).</source>
        <translation>Tek tek listelenemeyecek kadar çok değişiklik var (toplam %1).</translation>
    </message>
    <message numerus="yes">
        <source>%1 entries without an address were skipped.</source>
        <translation>
            <numerusform>Adresi olmayan %1 girdi atlandı.</numerusform>
        </translation>
    </message>
    <message>
        <source>Since the last update, %1.</source>
        <translation>Son güncellemeden bu yana: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%1 stream(s)). Close one there first.</source>
        <translation>
            <numerusform>Çoklu Ekran dolu (%1 yayın). Önce oradan birini kapatın.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 kanal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s)</source>
        <translation>
            <numerusform>%1 film</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <translation>
            <numerusform>%1 dizi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 category(ies)</source>
        <translation>
            <numerusform>%1 kategori</numerusform>
        </translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Showing the catalogue saved on %1.</source>
        <translation>%1 tarihinde kaydedilen katalog gösteriliyor.</translation>
    </message>
    <message>
        <source>The update failed: %1</source>
        <translation>Güncelleme başarısız oldu: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) added</source>
        <translation>
            <numerusform>%1 kanal eklendi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) removed</source>
        <translation>
            <numerusform>%1 kanal kaldırıldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) added</source>
        <translation>
            <numerusform>%1 film eklendi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) removed</source>
        <translation>
            <numerusform>%1 film kaldırıldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series added</source>
        <translation>
            <numerusform>%1 dizi eklendi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series removed</source>
        <translation>
            <numerusform>%1 dizi kaldırıldı</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistFormDialog</name>
    <message>
        <source>Add Playlist</source>
        <translation>Oynatma Listesi Ekle</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Oynatma Listesini Düzenle</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>Oynatma listem</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>Oynatma listesi URL&apos;si</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notlar</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>İsteğe bağlı</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>Kilit şifresi</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>Bu oynatma listesi yerel bir oynatıcıda açılırken sorulan, arayüz düzeyinde ek şifre. Kilit istemiyorsanız boş bırakın.</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>Sağlayıcı API desteği</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>Sağlayıcınız bir oynatma listesi API&apos;sini destekliyorsa etkinleştirin. Düz M3U URL&apos;leri için devre dışı bırakın.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>Gelişmiş seçenekler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>Başarıyla eklendi</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>Başarıyla güncellendi</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>Ekleniyor…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Güncelleniyor…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>Ad boş olamaz.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>Oynatma listesi URL&apos;si boş olamaz.</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>Oynatma listesi eklenemedi</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>Oynatma listesi güncellenemedi</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>Önbelleği yeniden yükle</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>Önbelleği sil</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>Ayarları sil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>Listeden çık</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>Yenileme aralığı</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>Yerel kataloğun ne kadar süre güncel sayılacağı.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>Canlı kanallar, filmler ve diziler seçilen süre boyunca bu cihazda önbellekte kalır. Süre dolduktan sonra oynatma listesi bir sonraki açılışta sunucudan yeniden alınır.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>Her açılışta yenile</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>Bu oynatma listesine her girişte yeniden al.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>Önbellek süresini atlar. Güncelliğin yükleme süresinden daha önemli olduğu küçük oynatma listeleri için kullanın.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>Arka planda güncelle</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>Önbellekten hemen aç, ardından sessizce yenile.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>Önbellek zaten varsa oynatma listesi hemen açılır ve katalog arka planda güncellenir. Bu sırada başlıkta küçük bir döner simge görünür. &quot;Her açılışta yenile&quot; açıkken kullanılamaz.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>İzlemeye devam et</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>Filmlerde ve bölümlerde kaldığınız yeri hatırla ve devam etmeyi öner.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>Açık olduğunda bu oynatma listesi filmlerde ve bölümlerde konumunuzu izler, ilerleme çubukları gösterir ve devam etmeyi önerir. Kapatmak bu listedeki kayıtlı konumları siler.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>Kaldığınız yerler</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>Bu oynatma listesindeki tüm film ve bölümlerde kaldığınız yeri unut. İlerleme çubukları ve devam etme sorusu sıfırlanır.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>Yalnızca bu oynatma listesi için kayıtlı izleme ilerlemesini siler. Filmler ve bölümler kaldığınız yeri unutur; devam etme sorusu ve ilerleme çubukları sıfırlanır. Katalog önbelleğini veya favorileri etkilemez.</translation>
    </message>
    <message>
        <source>Remember unlock for</source>
        <translation>Kilit açmayı hatırla</translation>
    </message>
    <message>
        <source>How long a locked category stays open before the password is asked again.</source>
        <translation>Kilitli bir kategorinin şifre yeniden sorulmadan ne kadar açık kalacağı.</translation>
    </message>
    <message>
        <source>After you enter the parental password, locked categories in this playlist stay open for this long without asking again. Leaving the playlist always resets it. Choose &quot;Always ask&quot; to require the password on every locked category.</source>
        <translation>Ebeveyn şifresini girdikten sonra bu oynatma listesindeki kilitli kategoriler bu süre boyunca yeniden sorulmadan açık kalır. Listeden çıkmak bunu her zaman sıfırlar. Her kilitli kategoride şifre istemek için &quot;Her zaman sor&quot;u seçin.</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>İzleme geçmişini temizle</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>Oynatma listesi verileri</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>İzleme geçmişi</translation>
    </message>
    <message>
        <source>Parental controls</source>
        <translation>Ebeveyn denetimi</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>Her zaman sor</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>İzlemeye devam etmeyi kapat</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Kaldığınız yeri hatırlamayı bırakıp bu oynatma listesindeki tüm film ve bölümlerin kayıtlı konumları silinsin mi? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>İzlemeye devam et kapatıldı.</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>İzlemeye devam et kapatıldı ancak kayıtlı konumlar silinemedi.</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>Bu oynatma listesindeki tüm film ve bölümlerde kaldığınız yerler unutulsun mu? Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>İzleme geçmişi temizlendi.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>İzleme geçmişi temizlenemedi.</translation>
    </message>
</context>
<context>
    <name>ovui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>Sorun Bildir</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Konu</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>Sorunun kısa özeti</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>Ne olduğunu ve sorunu yeniden oluşturma adımlarını açıklayın.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>Uygulama ekran görüntüsü ekle</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>Önizlemek için tıklayın</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>Ekran görüntüsünü kaldır</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>Bu form yalnızca uygulama sorunları içindir. Bildirimler oynatma listesi sağlayıcınıza değil, %1 adresine gönderilir. İncelememize yardımcı olması için app.log dosyanız bu bildirime eklenir.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Gönderiliyor…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>Teşekkürler. Bildiriminiz gönderildi.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>Bildirim gönderilemedi</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %1 character(s)</source>
        <translation>
            <numerusform>En az %1 karakter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ResultListModel</name>
    <message>
        <source>just now</source>
        <translation>az önce</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 sa</translation>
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
        <translation>Orvanto&apos;yu beğendiniz mi?</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>Deneyiminizi puanlayın</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>Geri bildiriminiz uygulamayı geliştirmemize yardımcı olur.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>Daha fazlasını anlatın (isteğe bağlı)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>Neyi seviyorsunuz, ya da ne daha iyi olabilir?</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>Puanınız (%1/%2)</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>Puanınız</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>Gönderiliyor…</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>Geri bildiriminiz için teşekkürler.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>Geri bildirim gönderilemedi</translation>
    </message>
</context>
<context>
    <name>ovui::SceneCell</name>
    <message>
        <source>Play from %1</source>
        <translation>%1 konumundan oynat</translation>
    </message>
</context>
<context>
    <name>ovui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>Sahne önizlemesi</translation>
    </message>
    <message numerus="yes">
        <source>%1 scene(s)</source>
        <translation>
            <numerusform>%1 sahne</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>Sahne önizlemesi</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>Yakalanıyor %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>Bu içerik için önizleme yüklenemedi.</translation>
    </message>
</context>
<context>
    <name>ovui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>Pencereyi yakala</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Kaydedildi: %1</translation>
    </message>
</context>
<context>
    <name>ovui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>Eşleşme yok</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>Kanal bulun</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>Film bulun</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>Dizi bulun</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>Çok sayıda sonucun ilk %1 tanesi</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>Canlı, Filmler ve Diziler&apos;de ara</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>CANLI</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FİLMLER</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>DİZİLER</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tümünü temizle</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>%1 sonuç</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::SettingsDialog</name>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Önbellek</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Oynatma</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>Ebeveyn denetimi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>Bilgi göster</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Tanılama</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Vurgu rengi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>Görsel önbelleği</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>Oynatma motoru</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Yalnızca hatalar</translation>
    </message>
    <message>
        <source>Warnings and errors</source>
        <translation>Uyarılar ve hatalar</translation>
    </message>
    <message>
        <source>Info, warnings and errors</source>
        <translation>Bilgi, uyarılar ve hatalar</translation>
    </message>
    <message>
        <source>Everything (debug)</source>
        <translation>Her şey (hata ayıklama)</translation>
    </message>
    <message>
        <source>Verbose (full diagnostics)</source>
        <translation>Ayrıntılı (tam tanılama)</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>Tek örnek</translation>
    </message>
    <message>
        <source>Only allow one Orvanto window at a time.</source>
        <translation>Aynı anda yalnızca bir Orvanto penceresine izin ver.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>Etkinleştirildiğinde, uygulamayı yeniden başlatmak ikinci bir kopya açmak yerine mevcut pencereyi öne getirir.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Tepsiye kapat</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>Çıkmak yerine bildirim alanına gizle.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Orvanto to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>Etkinleştirildiğinde X düğmesi Orvanto&apos;yu sistem tepsisine küçültür. Tamamen çıkmak için tepsi simgesi menüsünü kullanın.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>Çıkmadan önce onay iste</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>Uygulamayı panodan veya oynatma listesinden kapatmadan önce sor.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>&apos;Tepsiye kapat&apos; açıkken otomatik olarak devre dışı kalır; çünkü X düğmesi aslında çıkmaz ve onay gereksizdir.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>Ekran görüntüsü düğmesi</translation>
    </message>
    <message>
        <source>Show a small capture button in the bottom-right corner.</source>
        <translation>Sağ alt köşede küçük bir yakalama düğmesi göster.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/Orvanto, then restores the button.</source>
        <translation>Tıklandığında düğme gizlenir, pencerenin PNG görüntüsü Resimler/Orvanto klasörüne kaydedilir ve düğme geri gelir.</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Günlük ayrıntısı</translation>
    </message>
    <message>
        <source>How much the app records in its own diagnostics log.</source>
        <translation>Uygulamanın kendi tanılama günlüğüne ne kadar kayıt yazdığı.</translation>
    </message>
    <message>
        <source>Info, warnings and errors is the default. Everything adds debug tracing for troubleshooting; Verbose also captures the deepest backend diagnostics and makes the log largest. Applies immediately.</source>
        <translation>Varsayılan: Bilgi, uyarılar ve hatalar. Her şey, sorun giderme için hata ayıklama izlemesi ekler; Ayrıntılı ayrıca en derin arka uç tanılamalarını kaydeder ve günlüğü en büyük hâline getirir. Hemen uygulanır.</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>Özelleştirme</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>Sistem teması, önerilen pencere boyutu ve Coral vurgu rengi.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>Temayı Sistem, vurgu rengini Coral yapar ve kayıtlı pencere boyutunu siler. Değişiklikler Uygula&apos;ya bastığınızda geçerli olur.</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>Görsel önbelleği boyutu</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>Görseller için RAM.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>Görselleri anında göstermek için bellekte tutulacak RAM miktarı. Daha yüksek = kategorilere dönüldüğünde daha az disk okuması.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>Disk önbelleği sınırı</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>Görseller için en fazla disk alanı.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>İndirilen görseller için en fazla disk alanı. Sınıra ulaşıldığında en eski dosyalar kaldırılır.</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>Ebeveyn şifresi</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>Kategorileri bir şifreyle kilitleyin. Şifre yalnızca bu cihazda saklanır ve her oynatma listesi için geçerlidir.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>Şifremi e-postayla gönder</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>Unutursanız şifreyi hesabınızın e-posta adresine gönderin.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>Korumayı kaldır</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>Şifreyi temizle ve tüm kategorilerin kilidini aç.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Geçerli şifre</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Yeni şifre</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Yeni şifreyi onayla</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Remove protection to set a new one.</source>
        <translation>Ebeveyn şifresi bu cihazda okunamıyor. Yeni bir şifre belirlemek için korumayı kaldırın.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Şifre belirle</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>Geçerli şifre yanlış</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Bir şifre girin</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Şifreler eşleşmiyor</translation>
    </message>
    <message>
        <source>The password could not be stored on this device.</source>
        <translation>Şifre bu cihazda saklanamadı.</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>Ebeveyn şifresi güncellendi</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>Ebeveyn şifresi belirlendi</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>Ebeveyn korumasını kaldır</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>Kaldırmak ve tüm kategorilerin kilidini açmak için ebeveyn şifrenizi girin.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Yanlış şifre</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Şifre yanlış.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>Ebeveyn koruması kaldırıldı</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Removing protection clears it and unlocks every category. Continue?</source>
        <translation>Ebeveyn şifresi bu cihazda okunamıyor. Korumayı kaldırmak şifreyi siler ve tüm kategorilerin kilidini açar. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>Bunu yapmak için giriş yapmış olmanız gerekir.</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>Gönderildi. Ebeveyn şifreniz için e-postanızı kontrol edin.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>Ebeveyn şifreniz e-postanıza gönderiliyor...</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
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
        <translation>Sınırlı</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Tam</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>Video motoru</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>Videoyu hangi libVLC neslinin çözüp oluşturacağı.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>Videoyu çözen ve oluşturan motoru seçin. Varsayılan çoğu kurulum için uygundur. Uygulama yeniden başlatıldıktan sonra geçerli olur.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>Ağınızdaki Chromecast cihazlarını bulun ve bunlara yayın yapın. Yayın sırasında altyazılar desteklenmez; ses parçaları desteklenir.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>Yayınlama yalnızca VLC 3.0 motoruyla çalışır. VLC 2.x&apos;te mümkün değildir; VLC 4.0&apos;da ise bu sürüm henüz kararlı olmadığı için kapalıdır. Bu, uygulamanın değil VLC&apos;nin bir sınırlamasıdır; VLC 4.0 desteği kararlı sürümle geri gelecek. Varsayılan olarak kapalıdır ve uygulama yeniden başlatıldıktan sonra geçerli olur.</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>Günlük düzeyi</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>Oynatıcının tanılama günlüğüne ne kadar ayrıntı yazacağı.</translation>
    </message>
    <message>
        <source>Warnings and errors is the default. Everything (debug) captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>Varsayılan: Uyarılar ve hatalar. Her şey (hata ayıklama), sorun giderme için tam VLC izini kaydeder; Kapalı, oynatıcı günlüğünü devre dışı bırakır. Bir sonraki kanalda geçerli olur.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>Oluşturucu</translation>
    </message>
    <message>
        <source>GPU API used to present decoded video frames.</source>
        <translation>Çözülmüş video karelerini sunmak için kullanılan GPU API&apos;si.</translation>
    </message>
    <message>
        <source>NV12 (8-bit, 4:2:0)</source>
        <translation>NV12 (8 bit, 4:2:0)</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>Renk biçimi</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>Kod çözücünün kareleri verdiği piksel biçimi.</translation>
    </message>
    <message>
        <source>Fixed at NV12 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>NV12 (8 bit 4:2:0) olarak sabittir. Daha yüksek bit derinlikleri 10 bit bir ekran ve işlem hattı gerektirir.</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>Renk alanı</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>Oluşturucunun kullandığı YUV&apos;den RGB&apos;ye dönüşüm matrisi.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Rec. 709 çoğu HD içeriğe uygundur. Bunu yalnızca 2.2 ve 3.0 motorları uygular; 4.0&apos;da karar GPU&apos;ya bırakılır. Bir sonraki kanalda geçerli olur.</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>Renk aralığı</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>Luma ve kroma düzeylerinin ekran değerlerine nasıl eşlendiği.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>Sınırlı (16-235), yayın videosuna karşılık gelir. Bunu yalnızca 2.2 ve 3.0 motorları uygular; 4.0&apos;da karar GPU&apos;ya bırakılır. Bir sonraki kanalda geçerli olur.</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>Genel parametreler</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>Motor başlarken aktarılan libvlc seçenekleri; satır başına bir --key=value (bayrak için değeri boş bırakın). Uygulama yeniden başlatıldıktan sonra her oynatma listesi için geçerli olur.</translation>
    </message>
    <message>
        <source>Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying it through system memory, lowering latency and CPU load.</source>
        <translation>Sıfır kopyalı oluşturma: VLC 4.0, çözülen her kareyi sistem belleği üzerinden kopyalamak yerine GPU&apos;da tutar; gecikmeyi ve CPU yükünü azaltır.</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>Listeyi motorun varsayılan parametrelerine sıfırlayın, ardından uygulamak için Kaydet&apos;e basın</translation>
    </message>
    <message>
        <source>Allow casting through Windows Firewall</source>
        <translation>Windows Güvenlik Duvarı üzerinden yayınlamaya izin ver</translation>
    </message>
    <message>
        <source>To let casting work without repeated prompts, Windows needs to allow Orvanto through the firewall. You will see a permission request. Continue?</source>
        <translation>Yayınlamanın tekrar tekrar sorulmadan çalışması için Windows&apos;un Orvanto&apos;ya güvenlik duvarından izin vermesi gerekir. Bir izin isteği göreceksiniz. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Casting is on. If Windows asks for firewall access the first time you cast, choose Allow.</source>
        <translation>Yayınlama açık. Windows ilk yayında güvenlik duvarı erişimi isterse İzin ver&apos;i seçin.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>Yeniden başlatma gerekli</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>VLC motoru ayarları değişti. Geçerli olmaları için uygulamanın yeniden başlatılması gerekiyor. Şimdi yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>Şimdi yeniden başlat</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>Lütfen uygulamayı kapatıp elle yeniden açın.</translation>
    </message>
</context>
<context>
    <name>ovui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>Menüyü kapat</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>Tema ayarları</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Oynatma Listeleri</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>Hız Testi</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Çoklu Ekran</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>Uygulama Günlükleri</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Çıkış yap</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>Uygulamayı Puanla</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>Sorun Bildir</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>Uygulama sürümü: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
</context>
<context>
    <name>ovui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>Uyku zamanlayıcısı</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>%1 içinde durur</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>Zamanlayıcı bittiğinde oynatma durur.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>Oynatma %1 içinde duracak.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>Uyku zamanlayıcısı kapatıldı.</translation>
    </message>
</context>
<context>
    <name>ovui::SpeedTestDialog</name>
    <message>
        <source>Server: EU-Central · Frankfurt</source>
        <translation>Sunucu: AB-Merkez · Frankfurt</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>Hız testi</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Hazır olduğunuzda başlayın</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>İNDİRME</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>YÜKLEME</translation>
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
        <translation>Testi başlat</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>Testi durdur</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>Gecikme ölçülüyor…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>İndirme test ediliyor…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>Yükleme test ediliyor…</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>Yeniden test et</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tekrar dene</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>Test başarısız</translation>
    </message>
</context>
<context>
    <name>ovui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>Yayın bilgisi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>Bu kanalın yayın bilgileri okunamadı.</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>&quot;%1&quot; için yayın bilgileri okunuyor…</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>Yayın bilgisi panoya kopyalandı.</translation>
    </message>
</context>
<context>
    <name>ovui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>Bu bir altyazı önizlemesidir</translation>
    </message>
</context>
<context>
    <name>ovui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>Canlı TV</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>Eşitleme değişiklikleri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Eklenenler</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Hiçbir şey eklenmedi</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Kaldırılanlar</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>Hiçbir şey kaldırılmadı</translation>
    </message>
</context>
<context>
    <name>ovui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <translation>%1 modu</translation>
    </message>
</context>
<context>
    <name>ovui::TotpDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>İki Faktörlü Kimlik Doğrulama</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>İki faktörlü kimlik doğrulama</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6 haneli kod</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>Doğrulanıyor…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Doğrula</translation>
    </message>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>6 haneli kodu girin.</translation>
    </message>
</context>
<context>
    <name>ovui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>Fragman</translation>
    </message>
    <message>
        <source>The trailer opened in your web browser.</source>
        <translation>Fragman web tarayıcınızda açıldı.</translation>
    </message>
    <message>
        <source>The trailer could not be played here or opened in a web browser.</source>
        <translation>Fragman burada oynatılamadı ve bir web tarayıcısında da açılamadı.</translation>
    </message>
</context>
<context>
    <name>ovui::UpdateDialog</name>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>Güncelleme Gerekli</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Güncelleme Mevcut</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Güncelleme indiriliyor...</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>Güncelleme yüklenemedi</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>İndirme sayfasını aç</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %%3</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>İndirme doğrulanıyor...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>Yükleyici başlatılıyor...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>Yükleyici indirildi ancak başlatılamadı. Güncellemeyi web sitemizden elle indirebilirsiniz.</translation>
    </message>
</context>
<context>
    <name>ovui::WelcomeDialog</name>
    <message>
        <source>Welcome to Orvanto</source>
        <translation>Orvanto&apos;ya hoş geldiniz</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>Dilinizi ve görünümü seçin. Bunları istediğiniz zaman Ayarlar&apos;dan değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>Vurgu rengi</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Varsayılanlara sıfırla</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
</context>
<context>
    <name>ovui::account</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Ayarlar kaydedilemedi.</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 saat</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 saat</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 saat</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 gün</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 gün</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 gün</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Asla</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>Her saat</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>3 saatte bir</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>6 saatte bir</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>12 saatte bir</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>24 saatte bir (günlük)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>2 günde bir</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>3 günde bir</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Her hafta</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>Otomatik (sistem saat dilimi)</translation>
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
        <translation>Bilgi göster</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>Bekleyen değişiklikler · uygulamak için Kaydet&apos;e tıklayın</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>Bu alanları varsayılanlarına sıfırlayın, ardından uygulamak için Kaydet&apos;e basın</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>ovui::detail</name>
    <message>
        <source>Episode %1</source>
        <translation>Bölüm %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>B%1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>Sezon %1</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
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
        <translation>Tümünü temizle</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Cast to TV</source>
        <translation>TV&apos;ye yayınla</translation>
    </message>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>Hâlâ aranıyor. TV&apos;nizin ve bu cihazın aynı ağda olduğundan emin olun.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>Yayın cihazları aranıyor...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlandı</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>Önceki sezon</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>Sonraki sezon</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>Sezonlara göz at</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>Sezonlar</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Bölümler</translation>
    </message>
    <message>
        <source>B%1</source>
        <translation>B%1</translation>
    </message>
</context>
<context>
    <name>player::EqualizerPanel</name>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>No Streams Yet</source>
        <translation>Henüz Yayın Yok</translation>
    </message>
    <message>
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %1 streams can play at once.</source>
        <translation>Bir canlı kanala sağ tıklayıp Çoklu Ekran&apos;da oynat&apos;ı seçin. Aynı anda en fazla %1 yayın oynatılabilir.</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>Çoklu Ekran</translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>Resim içinde resim modunda oynatılıyor</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>Resim İçinde Resim</translation>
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
        <translation>%1%2 sn</translation>
    </message>
</context>
<context>
    <name>player::Player</name>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>Oynatıcıyı kapat</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>Yayınlama kapalı</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>Ayarlar&apos;da Chromecast&apos;i açın, ardından uygulamayı yeniden başlatın.</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>Önce oynatmayı başlatın</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>Yayınlama, izlediğiniz içeriği TV&apos;nize gönderir. Önce bir kanal veya video açın, ardından yayınlayın. Ağınızdaki cihazlar oynatma başladığında bulunur.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>Yayınlama kullanılamıyor</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast, bu sürüm henüz kararlı olmadığı için VLC 4.0 motorunda kapalıdır. Bu, uygulamanın değil VLC&apos;nin bir sınırlamasıdır. Ayarlar&apos;dan VLC 3.0&apos;a geçin; VLC 4.0 desteği kararlı sürümle geri gelecek.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast, VLC 2.x motorunda kullanılamaz. Yayınlamak için Ayarlar&apos;dan VLC 3.0 motoruna geçin.</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>%1 cihazına yayınlanıyor</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>Yayınlama başarısız</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>Cihaza ulaşılamadı. Yerel oynatmaya dönülüyor.</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>Sonraki bölüm %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>Sonraki bölüm</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>Bölüm %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>The stream ended before it could be played.</source>
        <translation>Yayın oynatılamadan sona erdi.</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>Canlı kaynak bağlantıyı kapattı.</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>Yayın oynatılamadı</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>Yayın başlamadı</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>Yayın beklenirken zaman aşımı</translation>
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
        <translation>0 sn</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 sn</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Oynatma hızı</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>Parça gecikmesi</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Gelişmiş ayarlar</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Altyazı</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Restart stream</source>
        <translation>Yayını yeniden başlat</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Oynat / Duraklat</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Sesi kapat / aç</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>Cihaza yayınla</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Oynatma hızı</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>Yayın bilgisi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>Bölümler</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Kanal listesi</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Tam ekranı aç/kapat</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>Ses parçaları</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Ses parçası yok</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Altyazı yok</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>Resim içinde resimden çık</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>Resim içinde resim</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>Canlıya dön</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>Tekrar izlemek ister misiniz?</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>Tekrar izle</translation>
    </message>
</context>
<context>
    <name>player::PlayerErrorOverlay</name>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>Parçalar</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Ses parçası yok</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Altyazı yok</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>Parça %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Devre dışı bırak</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>You left off at %1.</source>
        <translation>%1 konumunda kalmıştınız.</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>Devam et · %1</translation>
    </message>
    <message>
        <source>Continue watching?</source>
        <translation>İzlemeye devam edilsin mi?</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>Stream type</source>
        <translation>Yayın türü</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Çözünürlük</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>En boy oranı</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Kare hızı</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>Video codec&apos;i</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>Ses codec&apos;i</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>Örnekleme hızı</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>Giriş bit hızı</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>Demux bit hızı</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Arabellek</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>Atlanan kareler</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>Gösterilen kareler</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>Kaybolan ses arabellekleri</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>Yayın sağlığı</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>Çözülen</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>Okunan veri</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Açılıyor</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Oynatılıyor</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>Arabelleğe alınıyor</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Boşta</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Yayın Bilgisi</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>KAYNAK URL</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Canlı</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Dizi</translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation>Zaman kaydırmalı</translation>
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
        <translation>%1 kanal</translation>
    </message>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation>%1 bozuk · %2 kesinti</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>g %1 / s %2</translation>
    </message>
</context>
<context>
    <name>player::VlcControllerBase</name>
    <message>
        <source>This is not a network stream address, so it was not opened.</source>
        <translation>Bu bir ağ yayını adresi değil, bu yüzden açılmadı.</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Doygunluk</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Doldur</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Gelişmiş Ayarlar</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>Listeye kaydet</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>En boy</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Görüntü</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Taramasızlaştırma</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Ekolayzır</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>En boy oranı</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kırp</translation>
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
        <translation>libvlc, %1 konumundan yüklenemedi</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>libvlc_new null döndürdü</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>libvlc_media_player_new null döndürdü</translation>
    </message>
    <message>
        <source>The stream ended before it could be played.</source>
        <translation>Yayın oynatılamadan sona erdi.</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>VLC oynatma hatası</translation>
    </message>
</context>
<context>
    <name>player::vlc4::Vlc4Controller</name>
    <message>
        <source>VLC playback error</source>
        <translation>VLC oynatma hatası</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>Eski önbellek temizleniyor</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>Kategoriler kaydediliyor</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>Kanallar kaydediliyor</translation>
    </message>
</context>
<context>
    <name>ovui::Favourites</name>
    <message>
        <source>The disk is full: the favourite could not be removed.</source>
        <translation>Disk dolu: favori kaldırılamadı.</translation>
    </message>
    <message>
        <source>The disk is full: the favourite could not be saved.</source>
        <translation>Disk dolu: favori kaydedilemedi.</translation>
    </message>
    <message>
        <source>The favourite could not be removed.</source>
        <translation>Favori kaldırılamadı.</translation>
    </message>
    <message>
        <source>The favourite could not be saved.</source>
        <translation>Favori kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>ovui::WatchHistory</name>
    <message>
        <source>The disk is full: the watch history is not being saved.</source>
        <translation>Disk dolu: izleme geçmişi kaydedilmiyor.</translation>
    </message>
    <message>
        <source>The watch history could not be saved.</source>
        <translation>İzleme geçmişi kaydedilemedi.</translation>
    </message>
</context>
</TS>
