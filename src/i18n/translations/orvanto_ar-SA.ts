<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>AppWindow</name>
    <message>
        <source>Show Orvanto</source>
        <translation>إظهار Orvanto</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Switching</source>
        <translation>جارٍ التبديل</translation>
    </message>
    <message>
        <source>Still running in the notification area</source>
        <translation>لا يزال التطبيق يعمل في منطقة الإشعارات</translation>
    </message>
    <message>
        <source>Right-click the tray icon to quit.</source>
        <translation>انقر بزر الماوس الأيمن على أيقونة منطقة الإشعارات للإنهاء.</translation>
    </message>
    <message>
        <source>Quit Orvanto</source>
        <translation>إنهاء Orvanto</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>هل أنت متأكد من أنك تريد الإنهاء؟</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>البقاء</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Could not clear the cache. It may still be in use. Try again in a moment.</source>
        <translation>تعذّر مسح ذاكرة التخزين المؤقت. ربما لا تزال قيد الاستخدام. حاول مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>حذف ذاكرة التخزين المؤقت</translation>
    </message>
    <message>
        <source>Delete the local cache for this playlist?&lt;br&gt;This clears channels, movies, series and the program guide (EPG), which are re-downloaded the next time you open it. Your favorites and settings are kept.</source>
        <translation>هل تريد حذف ذاكرة التخزين المؤقت المحلية لقائمة التشغيل هذه؟&lt;br&gt;سيؤدي ذلك إلى مسح القنوات والأفلام والمسلسلات ودليل البرامج (EPG)، وستُنزَّل من جديد عند فتحها في المرة القادمة. ستُحفَظ المفضلة والإعدادات.</translation>
    </message>
    <message>
        <source>The cache for this playlist has been cleared. Open it to fetch fresh data from the server.</source>
        <translation>تم مسح ذاكرة التخزين المؤقت لقائمة التشغيل هذه. افتحها لجلب بيانات حديثة من الخادم.</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>حذف الإعدادات</translation>
    </message>
    <message>
        <source>Delete your saved settings for this playlist?&lt;br&gt;This removes favorites, watch history, parental locks, and player, EPG and connection preferences. The cached content is kept. EPG and stream settings cannot be restored from the server.</source>
        <translation>هل تريد حذف إعداداتك المحفوظة لقائمة التشغيل هذه؟&lt;br&gt;سيؤدي ذلك إلى إزالة المفضلة وسجل المشاهدة وأقفال الرقابة الأبوية وتفضيلات المشغّل وEPG والاتصال. سيُحتفَظ بالمحتوى المخزّن مؤقتًا. لا يمكن استعادة إعدادات EPG والبث من الخادم.</translation>
    </message>
    <message>
        <source>Your settings for this playlist have been removed.</source>
        <translation>تمت إزالة إعداداتك لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>Could not remove the settings. The cache may still be in use. Try again in a moment.</source>
        <translation>تعذّرت إزالة الإعدادات. ربما لا تزال ذاكرة التخزين المؤقت قيد الاستخدام. حاول مرة أخرى بعد قليل.</translation>
    </message>
</context>
<context>
    <name>AppleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>تعذّر بدء مستمع رد الاتصال المحلي: %1</translation>
    </message>
    <message>
        <source>Invalid sign-in callback request.</source>
        <translation>طلب رد اتصال تسجيل الدخول غير صالح.</translation>
    </message>
    <message>
        <source>Sign-in callback missing query parameters.</source>
        <translation>يفتقد رد اتصال تسجيل الدخول إلى معلمات الاستعلام.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>تم إلغاء تسجيل الدخول</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Orvanto.</source>
        <translation>لم يتم إجراء أي تغييرات. أغلق علامة التبويب هذه وعُد إلى Orvanto.</translation>
    </message>
    <message>
        <source>Sign-in state mismatch.</source>
        <translation>عدم تطابق حالة تسجيل الدخول.</translation>
    </message>
    <message>
        <source>Sign-in code missing from callback.</source>
        <translation>رمز تسجيل الدخول مفقود من رد الاتصال.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>تم تسجيل الدخول</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>لقد سجّلت الدخول</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Orvanto and continue.</source>
        <translation>مرحبًا بعودتك. يمكنك العودة إلى Orvanto والمتابعة.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>انتهت مهلة تسجيل الدخول. يُرجى المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Not available in offline mode.</source>
        <translation>غير متاح في وضع عدم الاتصال.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been added to your list.</source>
        <translation>تمت إضافة &quot;%1&quot; إلى قائمتك.</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete playlist</source>
        <translation>حذف قائمة التشغيل</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &lt;b&gt;%1&lt;/b&gt;?&lt;br&gt;This will remove the playlist and its local cache.</source>
        <translation>هل أنت متأكد من أنك تريد حذف &lt;b&gt;%1&lt;/b&gt;؟&lt;br&gt;سيؤدي ذلك إلى إزالة قائمة التشغيل وذاكرة التخزين المؤقت المحلية الخاصة بها.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Delete failed</source>
        <translation>فشل الحذف</translation>
    </message>
    <message>
        <source>Under maintenance</source>
        <translation>قيد الصيانة</translation>
    </message>
    <message>
        <source>The service is briefly down for maintenance. Please try again shortly.</source>
        <translation>الخدمة متوقفة مؤقتًا للصيانة. يُرجى المحاولة مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the server</source>
        <translation>تعذّر الوصول إلى الخادم</translation>
    </message>
    <message>
        <source>Check your connection and try again.</source>
        <translation>تحقق من اتصالك وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Something went wrong on the server</source>
        <translation>حدث خطأ ما على الخادم</translation>
    </message>
    <message>
        <source>Please try again in a moment.</source>
        <translation>يُرجى المحاولة مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Couldn&apos;t load your playlists</source>
        <translation>تعذّر تحميل قوائم التشغيل الخاصة بك</translation>
    </message>
    <message>
        <source>Manage and switch between your saved sources.</source>
        <translation>أدِر مصادرك المحفوظة وبدّل بينها.</translation>
    </message>
    <message>
        <source>Offline mode. Showing your saved playlists from cache.</source>
        <translation>وضع عدم الاتصال. يتم عرض قوائم التشغيل المحفوظة من ذاكرة التخزين المؤقت.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>&lt;p&gt;This playlist is password-protected.&lt;/p&gt;&lt;p&gt;Enter the password to %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;قائمة التشغيل هذه محمية بكلمة مرور.&lt;/p&gt;&lt;p&gt;أدخل كلمة المرور من أجل %1 &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>إلغاء القفل</translation>
    </message>
    <message>
        <source>Unlock playlist</source>
        <translation>إلغاء قفل قائمة التشغيل</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>كلمة مرور خاطئة</translation>
    </message>
    <message>
        <source>The password is incorrect. Please try again.</source>
        <translation>كلمة المرور غير صحيحة. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Invalid playlist</source>
        <translation>قائمة تشغيل غير صالحة</translation>
    </message>
    <message>
        <source>This playlist&apos;s URL is missing the username or password needed to authenticate with the provider.</source>
        <translation>يفتقد عنوان URL لقائمة التشغيل هذه اسمَ المستخدم أو كلمة المرور اللازمين للمصادقة لدى المزوّد.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach server</source>
        <translation>تعذّر الوصول إلى الخادم</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server didn&apos;t respond. Check your network and try again.</source>
        <translation>تعذّر علينا التحقق من حساب قائمة التشغيل هذه لأن الخادم لم يستجب. تحقق من شبكتك وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Unexpected answer</source>
        <translation>استجابة غير متوقعة</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server&apos;s answer is not a panel&apos;s (an error or sign-in page, for example). Try again later.</source>
        <translation>تعذّر علينا التحقق من حساب قائمة التشغيل هذه لأن استجابة الخادم ليست استجابة لوحة تحكم (صفحة خطأ أو صفحة تسجيل دخول مثلًا). حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>Server error</source>
        <translation>خطأ في الخادم</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the server answered with an error (HTTP %1). Try again later.</source>
        <translation>تعذّر علينا التحقق من حساب قائمة التشغيل هذه لأن الخادم ردّ بخطأ (HTTP %1). حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>

A saved copy of this playlist is on this computer; you can open it without the server.</source>
        <translation>

توجد نسخة محفوظة من قائمة التشغيل هذه على هذا الكمبيوتر؛ يمكنك فتحها دون الخادم.</translation>
    </message>
    <message>
        <source>Open saved copy</source>
        <translation>فتح النسخة المحفوظة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Credentials rejected</source>
        <translation>تم رفض بيانات الاعتماد</translation>
    </message>
    <message>
        <source>The provider rejected this playlist&apos;s username and password.

Open the playlist&apos;s edit menu and double-check the credentials, or contact your provider if you believe they should still work.</source>
        <translation>رفض المزوّد اسم المستخدم وكلمة المرور لقائمة التشغيل هذه.

افتح قائمة تعديل قائمة التشغيل وتحقق من بيانات الاعتماد، أو تواصل مع المزوّد إذا كنت تعتقد أنها لا تزال صالحة.</translation>
    </message>
    <message>
        <source>Subscription expired</source>
        <translation>انتهى الاشتراك</translation>
    </message>
    <message>
        <source>Your subscription ended on %1.

</source>
        <translation>انتهى اشتراكك في %1.

</translation>
    </message>
    <message>
        <source>Renew with your provider, then come back and try again.</source>
        <translation>جدّد اشتراكك لدى المزوّد، ثم عُد وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Account banned</source>
        <translation>الحساب محظور</translation>
    </message>
    <message>
        <source>The provider has permanently banned this account.

Contact your provider to find out why. We can&apos;t open the playlist while the account is in this state.</source>
        <translation>حظر المزوّد هذا الحساب نهائيًا.

تواصل مع المزوّد لمعرفة السبب. لا يمكننا فتح قائمة التشغيل ما دام الحساب في هذه الحالة.</translation>
    </message>
    <message>
        <source>Account disabled</source>
        <translation>الحساب معطّل</translation>
    </message>
    <message>
        <source>The provider has temporarily disabled this account.

This usually clears once the provider re-enables it. Try again later, or contact them if it persists.</source>
        <translation>عطّل المزوّد هذا الحساب مؤقتًا.

يزول ذلك عادةً عندما يعيد المزوّد تفعيله. حاول مرة أخرى لاحقًا، أو تواصل معه إذا استمرت المشكلة.</translation>
    </message>
    <message>
        <source>Account not active</source>
        <translation>الحساب غير نشط</translation>
    </message>
    <message>
        <source>The provider returned an unexpected status%1 for this account, so we can&apos;t open the playlist right now.</source>
        <translation>أعاد المزوّد حالة غير متوقعة%1 لهذا الحساب، لذا لا يمكننا فتح قائمة التشغيل الآن.</translation>
    </message>
    <message>
        <source>

Provider message: %1</source>
        <translation>

رسالة المزوّد: %1</translation>
    </message>
    <message>
        <source>No playlists yet.</source>
        <translation>لا توجد قوائم تشغيل بعد.</translation>
    </message>
    <message>
        <source>Add your first playlist to get started.</source>
        <translation>أضف قائمة التشغيل الأولى للبدء.</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>إضافة قائمة تشغيل</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Continue offline</source>
        <translation>المتابعة دون اتصال</translation>
    </message>
    <message>
        <source>New playlist</source>
        <translation>قائمة تشغيل جديدة</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Loading playlists…</source>
        <translation>جارٍ تحميل قوائم التشغيل…</translation>
    </message>
    <message>
        <source>Your</source>
        <translation>قوائم التشغيل</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>الخاصة بك</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 playlist(s) in total.</source>
        <translation>
            <numerusform>إجمالي قوائم التشغيل لديك: %1.</numerusform>
            <numerusform>إجمالي قوائم التشغيل لديك: %1.</numerusform>
            <numerusform>إجمالي قوائم التشغيل لديك: %1.</numerusform>
            <numerusform>إجمالي قوائم التشغيل لديك: %1.</numerusform>
            <numerusform>إجمالي قوائم التشغيل لديك: %1.</numerusform>
            <numerusform>إجمالي قوائم التشغيل لديك: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Connection closed</source>
        <translation>أُغلق الاتصال</translation>
    </message>
    <message>
        <source>We couldn&apos;t verify this playlist&apos;s account because the connection closed before the server&apos;s answer was complete. Try again.</source>
        <translation>تعذّر التحقق من حساب قائمة التشغيل هذه لأن الاتصال أُغلق قبل اكتمال ردّ الخادم. حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>GoogleOAuth</name>
    <message>
        <source>Failed to start local callback listener: %1</source>
        <translation>تعذّر بدء مستمع رد الاتصال المحلي: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t open your browser to sign in.</source>
        <translation>تعذّر فتح المتصفح لتسجيل الدخول.</translation>
    </message>
    <message>
        <source>Invalid OAuth callback request.</source>
        <translation>طلب رد اتصال OAuth غير صالح.</translation>
    </message>
    <message>
        <source>OAuth callback missing query parameters.</source>
        <translation>يفتقد رد اتصال OAuth إلى معلمات الاستعلام.</translation>
    </message>
    <message>
        <source>Sign-in cancelled</source>
        <translation>تم إلغاء تسجيل الدخول</translation>
    </message>
    <message>
        <source>No changes were made. Close this tab and return to Orvanto.</source>
        <translation>لم يتم إجراء أي تغييرات. أغلق علامة التبويب هذه وعُد إلى Orvanto.</translation>
    </message>
    <message>
        <source>Signed in</source>
        <translation>تم تسجيل الدخول</translation>
    </message>
    <message>
        <source>You&apos;re signed in</source>
        <translation>لقد سجّلت الدخول</translation>
    </message>
    <message>
        <source>Welcome back. You can return to Orvanto and continue.</source>
        <translation>مرحبًا بعودتك. يمكنك العودة إلى Orvanto والمتابعة.</translation>
    </message>
    <message>
        <source>Sign in timed out. Please try again.</source>
        <translation>انتهت مهلة تسجيل الدخول. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Token exchange failed: %1</source>
        <translation>فشل تبادل الرمز المميز: %1</translation>
    </message>
    <message>
        <source>Google did not return an id_token.</source>
        <translation>لم تُرجع Google الرمز id_token.</translation>
    </message>
</context>
<context>
    <name>LoginWindow</name>
    <message>
        <source>Your playlists,</source>
        <translation>قوائم التشغيل الخاصة بك،</translation>
    </message>
    <message>
        <source>anywhere.</source>
        <translation>في كل مكان.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Cloud-stored M3U playlists you can reach from any of your devices. No exports, no re-pasting links.</source>
        <translation>قوائم تشغيل M3U مخزّنة في السحابة يمكنك الوصول إليها من أي جهاز من أجهزتك. بلا تصدير، وبلا إعادة لصق الروابط.</translation>
    </message>
    <message>
        <source>One cloud, every device</source>
        <translation>سحابة واحدة لكل الأجهزة</translation>
    </message>
    <message>
        <source>Save once, sign in anywhere. No re-pasting, no setup.</source>
        <translation>احفظ مرة واحدة وسجّل الدخول من أي مكان. بلا إعادة لصق، وبلا إعداد.</translation>
    </message>
    <message>
        <source>Built-in security</source>
        <translation>أمان مدمج</translation>
    </message>
    <message>
        <source>Two-factor auth, OAuth, and active device control.</source>
        <translation>مصادقة ثنائية وOAuth والتحكم في الأجهزة النشطة.</translation>
    </message>
    <message>
        <source>Fast, clean, private</source>
        <translation>سريع ونظيف وخاص</translation>
    </message>
    <message>
        <source>No ads, no tracking. Just your playlists.</source>
        <translation>بلا إعلانات وبلا تتبّع. قوائم التشغيل الخاصة بك فقط.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Don&apos;t have an account?</source>
        <translation>ليس لديك حساب؟</translation>
    </message>
    <message>
        <source>Sign up</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>تسجيل الدخول باستخدام Google</translation>
    </message>
    <message>
        <source>Sign in with Apple</source>
        <translation>تسجيل الدخول باستخدام Apple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>or continue with email</source>
        <translation>أو تابع باستخدام البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>عنوان البريد الإلكتروني</translation>
    </message>
    <message>
        <source>you@example.com</source>
        <translation>you@example.com</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Your password</source>
        <translation>كلمة المرور الخاصة بك</translation>
    </message>
    <message>
        <source>Show / hide password</source>
        <translation>إظهار / إخفاء كلمة المرور</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>Go to homepage</source>
        <translation>الانتقال إلى الصفحة الرئيسية</translation>
    </message>
    <message>
        <source>Signing in…</source>
        <translation>جارٍ تسجيل الدخول…</translation>
    </message>
    <message>
        <source>Finish signing in in your browser.</source>
        <translation>أكمل تسجيل الدخول في متصفحك.</translation>
    </message>
    <message>
        <source>Email is required.</source>
        <translation>البريد الإلكتروني مطلوب.</translation>
    </message>
    <message>
        <source>A valid email is required.</source>
        <translation>يلزم إدخال بريد إلكتروني صالح.</translation>
    </message>
    <message>
        <source>Password is required.</source>
        <translation>كلمة المرور مطلوبة.</translation>
    </message>
    <message>
        <source>Password must be at least 6 characters.</source>
        <translation>يجب ألا تقل كلمة المرور عن 6 أحرف.</translation>
    </message>
    <message>
        <source>Connection problem</source>
        <translation>مشكلة في الاتصال</translation>
    </message>
    <message>
        <source>Server problem</source>
        <translation>مشكلة في الخادم</translation>
    </message>
    <message>
        <source>Email not verified</source>
        <translation>البريد الإلكتروني غير مؤكَّد</translation>
    </message>
    <message>
        <source>Apple sign in failed</source>
        <translation>فشل تسجيل الدخول باستخدام Apple</translation>
    </message>
    <message>
        <source>Google sign in failed</source>
        <translation>فشل تسجيل الدخول باستخدام Google</translation>
    </message>
    <message>
        <source>Sign in failed</source>
        <translation>فشل تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>PlayerActionMenu</name>
    <message>
        <source>Normal</source>
        <translation>عادية</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>System</source>
        <translation>النظام</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>ورق</translation>
    </message>
    <message>
        <source>Mist</source>
        <translation>ضباب</translation>
    </message>
    <message>
        <source>Sage</source>
        <translation>مريمية</translation>
    </message>
    <message>
        <source>Iris</source>
        <translation>سوسن</translation>
    </message>
    <message>
        <source>Solarized Light</source>
        <translation>Solarized Light</translation>
    </message>
    <message>
        <source>Latte</source>
        <translation>لاتيه</translation>
    </message>
    <message>
        <source>Dawn</source>
        <translation>فجر</translation>
    </message>
    <message>
        <source>Gruvbox Light</source>
        <translation>Gruvbox Light</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>ثلج</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>منتصف الليل</translation>
    </message>
    <message>
        <source>Fjord</source>
        <translation>فيورد</translation>
    </message>
    <message>
        <source>Mocha</source>
        <translation>موكا</translation>
    </message>
    <message>
        <source>Abyss</source>
        <translation>هاوية</translation>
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
        <translation>يلزم تحديث حرج</translation>
    </message>
    <message>
        <source>Orvanto needs to install a critical update before you can continue.</source>
        <translation>يحتاج Orvanto إلى تثبيت تحديث حرج قبل أن تتمكن من المتابعة.</translation>
    </message>
</context>
<context>
    <name>app::PlaylistSession</name>
    <message>
        <source>The connection closed before the panel&apos;s answer was complete. Try again.</source>
        <translation>أُغلق الاتصال قبل اكتمال استجابة لوحة التحكم. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The panel answered with an error (HTTP %1). Try again later.</source>
        <translation>ردّت لوحة التحكم بخطأ (HTTP %1). حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>The panel stopped answering or could not be reached. Check your connection or try again.</source>
        <translation>توقفت لوحة التحكم عن الاستجابة أو تعذّر الوصول إليها. تحقق من اتصالك أو حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The panel sent something other than its answer (an error or sign-in page, for example). Try again later.</source>
        <translation>أرسلت لوحة التحكم شيئًا غير استجابتها (صفحة خطأ أو صفحة تسجيل دخول مثلًا). حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>The panel&apos;s answer was not the list that was asked for. Try again later.</source>
        <translation>لم تكن استجابة لوحة التحكم هي القائمة المطلوبة. حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>The panel&apos;s answer was cut off before its end. Try again.</source>
        <translation>انقطع رد اللوحة قبل أن يكتمل. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>This playlist is missing a public identifier from the server. Refresh the playlists list and try again.</source>
        <translation>تفتقد قائمة التشغيل هذه إلى معرّف عام من الخادم. حدّث قائمة قوائم التشغيل وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Could not open the local cache for this playlist.</source>
        <translation>تعذّر فتح ذاكرة التخزين المؤقت المحلية لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>This playlist has no offline content yet.
Connect once to download it, then it will be available offline.</source>
        <translation>لا يوجد لقائمة التشغيل هذه محتوى متاح دون اتصال بعد.
اتصل مرة واحدة لتنزيله، وبعدها سيصبح متاحًا دون اتصال.</translation>
    </message>
    <message>
        <source>This playlist URL is not valid.</source>
        <translation>عنوان URL لقائمة التشغيل هذه غير صالح.</translation>
    </message>
    <message>
        <source>The playlist URL does not contain Xtream credentials.
Username and password query parameters are required.</source>
        <translation>لا يحتوي عنوان URL لقائمة التشغيل على بيانات اعتماد Xtream.
يلزم وجود معلمتَي الاستعلام username وpassword.</translation>
    </message>
    <message>
        <source>Connecting to server…</source>
        <translation>جارٍ الاتصال بالخادم…</translation>
    </message>
    <message>
        <source>The server rejected the credentials for this playlist.</source>
        <translation>رفض الخادم بيانات الاعتماد لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>%1  ·  %2 received</source>
        <translation>%1  ·  تم استلام %2</translation>
    </message>
    <message>
        <source>The panel refused this playlist&apos;s account while syncing. The saved catalogue is kept.</source>
        <translation>رفضت لوحة التحكم حساب قائمة التشغيل هذه أثناء المزامنة. سيُحتفَظ بالكتالوج المحفوظ.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1 categories to the cache.</source>
        <translation>تعذّر حفظ فئات %1 في ذاكرة التخزين المؤقت.</translation>
    </message>
    <message>
        <source>0 / %1  ·  0%</source>
        <translation>0 / %1  ·  0%</translation>
    </message>
    <message>
        <source>Loading Live TV</source>
        <translation>جارٍ تحميل البث المباشر</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>البث المباشر</translation>
    </message>
    <message>
        <source>Loading channels</source>
        <translation>جارٍ تحميل القنوات</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Live TV channels to the cache. The cache file may be locked.</source>
        <translation>تعذّر حفظ قنوات البث المباشر في ذاكرة التخزين المؤقت. ربما يكون ملف ذاكرة التخزين المؤقت مقفلًا.</translation>
    </message>
    <message>
        <source>The panel sent no channels; the saved ones are kept.</source>
        <translation>لم ترسل لوحة التحكم أي قنوات؛ سيُحتفَظ بالقنوات المحفوظة.</translation>
    </message>
    <message>
        <source>Loading Movies</source>
        <translation>جارٍ تحميل الأفلام</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>Loading movies</source>
        <translation>جارٍ تحميل الأفلام</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Movies to the cache. The cache file may be locked.</source>
        <translation>تعذّر حفظ الأفلام في ذاكرة التخزين المؤقت. ربما يكون ملف ذاكرة التخزين المؤقت مقفلًا.</translation>
    </message>
    <message>
        <source>The panel sent no movies; the saved ones are kept.</source>
        <translation>لم ترسل لوحة التحكم أي أفلام؛ سيُحتفَظ بالأفلام المحفوظة.</translation>
    </message>
    <message>
        <source>Loading Series</source>
        <translation>جارٍ تحميل المسلسلات</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Loading series</source>
        <translation>جارٍ تحميل المسلسلات</translation>
    </message>
    <message>
        <source>Couldn&apos;t save Series to the cache. The cache file may be locked.</source>
        <translation>تعذّر حفظ المسلسلات في ذاكرة التخزين المؤقت. ربما يكون ملف ذاكرة التخزين المؤقت مقفلًا.</translation>
    </message>
    <message>
        <source>The panel sent no series; the saved ones are kept.</source>
        <translation>لم ترسل لوحة التحكم أي مسلسلات؛ سيُحتفَظ بالمسلسلات المحفوظة.</translation>
    </message>
    <message>
        <source>Finishing up</source>
        <translation>جارٍ الإنهاء</translation>
    </message>
    <message>
        <source>Saving to local cache</source>
        <translation>جارٍ الحفظ في ذاكرة التخزين المؤقت المحلية</translation>
    </message>
    <message>
        <source>The server didn&apos;t respond within 30 seconds. Check your connection or try again.</source>
        <translation>لم يستجب الخادم خلال 30 ثانية. تحقق من اتصالك أو حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Downloading playlist</source>
        <translation>جارٍ تنزيل قائمة التشغيل</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3%</translation>
    </message>
    <message>
        <source>The playlist is larger than %1 and was not imported.</source>
        <translation>حجم قائمة التشغيل أكبر من %1 ولم يتم استيرادها.</translation>
    </message>
    <message>
        <source>The server returned an empty playlist.</source>
        <translation>أعاد الخادم قائمة تشغيل فارغة.</translation>
    </message>
    <message>
        <source>Parsing playlist</source>
        <translation>جارٍ تحليل قائمة التشغيل</translation>
    </message>
    <message>
        <source>Parsing %1  ·  0.0s</source>
        <translation>جارٍ تحليل %1  ·  0.0 ث</translation>
    </message>
    <message>
        <source>This URL does not appear to be a valid M3U playlist.</source>
        <translation>لا يبدو أن عنوان URL هذا قائمة تشغيل M3U صالحة.</translation>
    </message>
    <message>
        <source>Playlist downloaded but contains no entries.</source>
        <translation>تم تنزيل قائمة التشغيل لكنها لا تحتوي على أي عناصر.</translation>
    </message>
    <message>
        <source>Couldn&apos;t import the playlist. The cache file may be locked or the disk may be full.</source>
        <translation>تعذّر استيراد قائمة التشغيل. ربما يكون ملف ذاكرة التخزين المؤقت مقفلًا أو القرص ممتلئًا.</translation>
    </message>
    <message numerus="yes">
        <source>Saving %1 category(ies)</source>
        <translation>
            <numerusform>جارٍ حفظ الفئات: %1</numerusform>
            <numerusform>جارٍ حفظ الفئات: %1</numerusform>
            <numerusform>جارٍ حفظ الفئات: %1</numerusform>
            <numerusform>جارٍ حفظ الفئات: %1</numerusform>
            <numerusform>جارٍ حفظ الفئات: %1</numerusform>
            <numerusform>جارٍ حفظ الفئات: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The disk is full, so the catalogue could not be saved. Free some space and try again.</source>
        <translation>القرص ممتلئ، لذا تعذّر حفظ الكتالوج. أفرغ بعض المساحة وحاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>app::UpdateDownloader</name>
    <message>
        <source>Could not create the download file (%1).</source>
        <translation>تعذّر إنشاء ملف التنزيل (%1).</translation>
    </message>
    <message>
        <source>The downloaded file is incomplete (%1 of %2 bytes).</source>
        <translation>الملف الذي تم تنزيله غير مكتمل (%1 من %2 بايت).</translation>
    </message>
    <message>
        <source>Could not write the download to disk (%1).</source>
        <translation>تعذّرت كتابة التنزيل على القرص (%1).</translation>
    </message>
    <message>
        <source>The download failed (%1).</source>
        <translation>فشل التنزيل (%1).</translation>
    </message>
    <message>
        <source>The download server responded with HTTP %1.</source>
        <translation>استجاب خادم التنزيل بالرمز HTTP %1.</translation>
    </message>
    <message>
        <source>The downloaded file failed its integrity check.</source>
        <translation>فشل الملف الذي تم تنزيله في التحقق من السلامة.</translation>
    </message>
    <message>
        <source>Could not save the installer (%1).</source>
        <translation>تعذّر حفظ برنامج التثبيت (%1).</translation>
    </message>
</context>
<context>
    <name>guide::EpgWorker</name>
    <message>
        <source>The program guide could not be read: %1</source>
        <translation>تعذّرت قراءة دليل البرامج: %1</translation>
    </message>
    <message>
        <source>Could not open local cache.</source>
        <translation>تعذّر فتح ذاكرة التخزين المؤقت المحلية.</translation>
    </message>
    <message>
        <source>Invalid EPG URL.</source>
        <translation>عنوان URL لـ EPG غير صالح.</translation>
    </message>
    <message>
        <source>Could not store the downloaded guide.</source>
        <translation>تعذّر تخزين دليل البرامج الذي تم تنزيله.</translation>
    </message>
    <message>
        <source>Could not update local cache.</source>
        <translation>تعذّر تحديث ذاكرة التخزين المؤقت المحلية.</translation>
    </message>
    <message>
        <source>The program guide is larger than %1.</source>
        <translation>حجم دليل البرامج أكبر من %1.</translation>
    </message>
    <message>
        <source>Could not process the program guide.</source>
        <translation>تعذّرت معالجة دليل البرامج.</translation>
    </message>
    <message>
        <source>Empty EPG response.</source>
        <translation>استجابة EPG فارغة.</translation>
    </message>
    <message>
        <source>The provider&apos;s guide is broken (%1) and was not used; the stored guide is kept.</source>
        <translation>دليل البرامج من المزوّد تالف (%1) ولم يُستخدم؛ سيُحتفظ بالدليل المحفوظ.</translation>
    </message>
    <message numerus="yes">
        <source>The provider&apos;s guide is broken (%1); only the %n programme(s) before it are stored.</source>
        <translation>
            <numerusform>دليل البرامج من المزوّد تالف (%1)؛ لم يُحفظ أي برنامج قبله (%n).</numerusform>
            <numerusform>دليل البرامج من المزوّد تالف (%1)؛ لم يُحفظ سوى برنامج واحد قبله (%n).</numerusform>
            <numerusform>دليل البرامج من المزوّد تالف (%1)؛ لم يُحفظ سوى برنامجين قبله (%n).</numerusform>
            <numerusform>دليل البرامج من المزوّد تالف (%1)؛ لم يُحفظ سوى %n برامج قبله.</numerusform>
            <numerusform>دليل البرامج من المزوّد تالف (%1)؛ لم يُحفظ سوى %n برنامجًا قبله.</numerusform>
            <numerusform>دليل البرامج من المزوّد تالف (%1)؛ لم يُحفظ سوى %n برنامج قبله.</numerusform>
        </translation>
    </message>
    <message>
        <source>The provider&apos;s guide lists no programmes; the stored guide is kept.</source>
        <translation>لا يحتوي دليل المزوّد على أي برامج؛ سيُحتفظ بالدليل المحفوظ.</translation>
    </message>
    <message>
        <source>The provider&apos;s guide lists no programmes.</source>
        <translation>لا يحتوي دليل المزوّد على أي برامج.</translation>
    </message>
    <message>
        <source>The disk is full: %1 free, about %2 needed to store the program guide. The stored guide is kept.</source>
        <translation>القرص ممتلئ: المساحة الحرة %1، ويلزم نحو %2 لحفظ دليل البرامج. سيُحتفظ بالدليل المحفوظ.</translation>
    </message>
    <message>
        <source>The program guide is larger than %1 once unpacked.</source>
        <translation>حجم دليل البرامج بعد فك ضغطه أكبر من %1.</translation>
    </message>
</context>
<context>
    <name>human</name>
    <message>
        <source>Network request failed.</source>
        <translation>فشل طلب الشبكة.</translation>
    </message>
    <message>
        <source>An unknown network error occurred.</source>
        <translation>حدث خطأ غير معروف في الشبكة.</translation>
    </message>
    <message>
        <source>Bad request format (HTTP 400). The server didn&apos;t understand the request.</source>
        <translation>تنسيق الطلب غير صالح (HTTP 400). لم يفهم الخادم الطلب.</translation>
    </message>
    <message>
        <source>Authentication failed (HTTP 401). Check your username and password.</source>
        <translation>فشلت المصادقة (HTTP 401). تحقق من اسم المستخدم وكلمة المرور.</translation>
    </message>
    <message>
        <source>Payment required (HTTP 402). Your subscription may be inactive.</source>
        <translation>يلزم الدفع (HTTP 402). ربما يكون اشتراكك غير نشط.</translation>
    </message>
    <message>
        <source>Access denied (HTTP 403). Your account may be expired or your IP may be blocked.</source>
        <translation>تم رفض الوصول (HTTP 403). ربما انتهت صلاحية حسابك أو تم حظر عنوان IP الخاص بك.</translation>
    </message>
    <message>
        <source>The playlist URL was not found on the server (HTTP 404).</source>
        <translation>لم يتم العثور على عنوان URL لقائمة التشغيل على الخادم (HTTP 404).</translation>
    </message>
    <message>
        <source>The server doesn&apos;t allow this method (HTTP 405).</source>
        <translation>لا يسمح الخادم بهذه الطريقة (HTTP 405).</translation>
    </message>
    <message>
        <source>The server can&apos;t return the playlist in a usable format (HTTP 406).</source>
        <translation>لا يستطيع الخادم إرجاع قائمة التشغيل بتنسيق قابل للاستخدام (HTTP 406).</translation>
    </message>
    <message>
        <source>Proxy authentication required (HTTP 407).</source>
        <translation>تلزم المصادقة على الخادم الوكيل (HTTP 407).</translation>
    </message>
    <message>
        <source>The server timed out waiting for the request (HTTP 408).</source>
        <translation>انتهت مهلة انتظار الخادم للطلب (HTTP 408).</translation>
    </message>
    <message>
        <source>Request conflicts with the server&apos;s state (HTTP 409).</source>
        <translation>يتعارض الطلب مع حالة الخادم (HTTP 409).</translation>
    </message>
    <message>
        <source>The playlist is permanently gone from the server (HTTP 410).</source>
        <translation>أُزيلت قائمة التشغيل نهائيًا من الخادم (HTTP 410).</translation>
    </message>
    <message>
        <source>The server requires a content length (HTTP 411).</source>
        <translation>يتطلب الخادم تحديد طول المحتوى (HTTP 411).</translation>
    </message>
    <message>
        <source>A precondition failed (HTTP 412).</source>
        <translation>فشل شرط مسبق (HTTP 412).</translation>
    </message>
    <message>
        <source>Request is too large (HTTP 413).</source>
        <translation>الطلب كبير جدًا (HTTP 413).</translation>
    </message>
    <message>
        <source>Request URL is too long (HTTP 414).</source>
        <translation>عنوان URL للطلب طويل جدًا (HTTP 414).</translation>
    </message>
    <message>
        <source>Unsupported content type (HTTP 415).</source>
        <translation>نوع محتوى غير مدعوم (HTTP 415).</translation>
    </message>
    <message>
        <source>Requested range can&apos;t be satisfied (HTTP 416).</source>
        <translation>لا يمكن تلبية النطاق المطلوب (HTTP 416).</translation>
    </message>
    <message>
        <source>The server couldn&apos;t meet the request&apos;s expectations (HTTP 417).</source>
        <translation>تعذّر على الخادم تلبية توقعات الطلب (HTTP 417).</translation>
    </message>
    <message>
        <source>The request was sent to the wrong server (HTTP 421).</source>
        <translation>أُرسل الطلب إلى الخادم الخطأ (HTTP 421).</translation>
    </message>
    <message>
        <source>The server understood the request but can&apos;t process it (HTTP 422).</source>
        <translation>فهم الخادم الطلب لكنه لا يستطيع معالجته (HTTP 422).</translation>
    </message>
    <message>
        <source>The resource is locked (HTTP 423).</source>
        <translation>المورد مقفل (HTTP 423).</translation>
    </message>
    <message>
        <source>The server won&apos;t process an early request (HTTP 425).</source>
        <translation>لن يعالج الخادم طلبًا مبكرًا (HTTP 425).</translation>
    </message>
    <message>
        <source>The server requires an upgraded protocol (HTTP 426).</source>
        <translation>يتطلب الخادم بروتوكولًا مُحدَّثًا (HTTP 426).</translation>
    </message>
    <message>
        <source>The server requires a precondition (HTTP 428).</source>
        <translation>يتطلب الخادم شرطًا مسبقًا (HTTP 428).</translation>
    </message>
    <message>
        <source>Too many requests. Wait a moment and try again (HTTP 429).</source>
        <translation>طلبات كثيرة جدًا. انتظر قليلًا وحاول مرة أخرى (HTTP 429).</translation>
    </message>
    <message>
        <source>Request headers are too large (HTTP 431).</source>
        <translation>ترويسات الطلب كبيرة جدًا (HTTP 431).</translation>
    </message>
    <message>
        <source>The content is legally unavailable (HTTP 451).</source>
        <translation>المحتوى غير متاح لأسباب قانونية (HTTP 451).</translation>
    </message>
    <message>
        <source>The server crashed while processing the request (HTTP 500). Try again later.</source>
        <translation>تعطّل الخادم أثناء معالجة الطلب (HTTP 500). حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>The server doesn&apos;t support this operation (HTTP 501).</source>
        <translation>لا يدعم الخادم هذه العملية (HTTP 501).</translation>
    </message>
    <message>
        <source>Bad gateway. The server got a bad response from upstream (HTTP 502).</source>
        <translation>بوابة غير صالحة. تلقّى الخادم استجابة غير صالحة من الخادم الرئيسي (HTTP 502).</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable (HTTP 503). Try again later.</source>
        <translation>الخادم غير متاح مؤقتًا (HTTP 503). حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>Gateway timed out (HTTP 504). Try again later.</source>
        <translation>انتهت مهلة البوابة (HTTP 504). حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>HTTP version not supported by the server (HTTP 505).</source>
        <translation>لا يدعم الخادم إصدار HTTP هذا (HTTP 505).</translation>
    </message>
    <message>
        <source>The server has a variant negotiation loop (HTTP 506).</source>
        <translation>توجد حلقة تفاوض على المتغيرات في الخادم (HTTP 506).</translation>
    </message>
    <message>
        <source>The server is out of storage (HTTP 507).</source>
        <translation>نفدت مساحة التخزين على الخادم (HTTP 507).</translation>
    </message>
    <message>
        <source>The server detected a request loop (HTTP 508).</source>
        <translation>اكتشف الخادم حلقة في الطلبات (HTTP 508).</translation>
    </message>
    <message>
        <source>The server requires further request extensions (HTTP 510).</source>
        <translation>يتطلب الخادم امتدادات إضافية للطلب (HTTP 510).</translation>
    </message>
    <message>
        <source>Network authentication required (HTTP 511).</source>
        <translation>تلزم مصادقة الشبكة (HTTP 511).</translation>
    </message>
    <message>
        <source>The server returned an unexpected response.</source>
        <translation>أعاد الخادم استجابة غير متوقعة.</translation>
    </message>
    <message>
        <source>The server refused the connection. It may be down or blocking your IP.</source>
        <translation>رفض الخادم الاتصال. ربما يكون متوقفًا أو يحظر عنوان IP الخاص بك.</translation>
    </message>
    <message>
        <source>The server closed the connection before the response was complete.</source>
        <translation>أغلق الخادم الاتصال قبل اكتمال الاستجابة.</translation>
    </message>
    <message>
        <source>Couldn&apos;t find the server. The URL may be wrong or you may be offline.</source>
        <translation>تعذّر العثور على الخادم. ربما يكون عنوان URL خاطئًا أو أنك غير متصل.</translation>
    </message>
    <message>
        <source>Download timed out. The server didn&apos;t respond within 30 seconds.</source>
        <translation>انتهت مهلة التنزيل. لم يستجب الخادم خلال 30 ثانية.</translation>
    </message>
    <message>
        <source>Secure (HTTPS) connection failed. The certificate may be invalid or expired.</source>
        <translation>فشل الاتصال الآمن (HTTPS). ربما تكون الشهادة غير صالحة أو منتهية الصلاحية.</translation>
    </message>
    <message>
        <source>Your network connection is failing.</source>
        <translation>اتصال الشبكة لديك يتعطّل.</translation>
    </message>
    <message>
        <source>Background network requests are not allowed.</source>
        <translation>طلبات الشبكة في الخلفية غير مسموح بها.</translation>
    </message>
    <message>
        <source>The server redirected too many times.</source>
        <translation>أعاد الخادم التوجيه مرات كثيرة جدًا.</translation>
    </message>
    <message>
        <source>The server redirected from HTTPS to HTTP, which is not allowed.</source>
        <translation>أعاد الخادم التوجيه من HTTPS إلى HTTP، وهذا غير مسموح به.</translation>
    </message>
    <message>
        <source>Proxy server error. Check your proxy settings.</source>
        <translation>خطأ في الخادم الوكيل. تحقق من إعدادات الخادم الوكيل.</translation>
    </message>
    <message>
        <source>The requested operation isn&apos;t permitted on this content.</source>
        <translation>العملية المطلوبة غير مسموح بها على هذا المحتوى.</translation>
    </message>
    <message>
        <source>The server asked us to resend the request, which can&apos;t be done safely.</source>
        <translation>طلب الخادم إعادة إرسال الطلب، ولا يمكن فعل ذلك بأمان.</translation>
    </message>
    <message>
        <source>Protocol error. The server&apos;s response is malformed.</source>
        <translation>خطأ في البروتوكول. استجابة الخادم مشوّهة.</translation>
    </message>
    <message>
        <source>Unexpected HTTP response: %1</source>
        <translation>استجابة HTTP غير متوقعة: %1</translation>
    </message>
    <message>
        <source>The server rejected the request (HTTP %1).</source>
        <translation>رفض الخادم الطلب (HTTP %1).</translation>
    </message>
    <message>
        <source>Server error (HTTP %1). Try again later.</source>
        <translation>خطأ في الخادم (HTTP %1). حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message numerus="yes">
        <source>Download timed out. The server didn&apos;t respond within %1 second(s).</source>
        <translation>
            <numerusform>انتهت مهلة التنزيل. لم يستجب الخادم خلال %1 ثانية.</numerusform>
            <numerusform>انتهت مهلة التنزيل. لم يستجب الخادم خلال %1 ثانية.</numerusform>
            <numerusform>انتهت مهلة التنزيل. لم يستجب الخادم خلال %1 ثانيتين.</numerusform>
            <numerusform>انتهت مهلة التنزيل. لم يستجب الخادم خلال %1 ثوانٍ.</numerusform>
            <numerusform>انتهت مهلة التنزيل. لم يستجب الخادم خلال %1 ثانية.</numerusform>
            <numerusform>انتهت مهلة التنزيل. لم يستجب الخادم خلال %1 ثانية.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>net::SpeedTest</name>
    <message>
        <source>Couldn&apos;t reach the speed test server.</source>
        <translation>تعذّر الوصول إلى خادم اختبار السرعة.</translation>
    </message>
    <message>
        <source>The speed test connection dropped.</source>
        <translation>انقطع اتصال اختبار السرعة.</translation>
    </message>
</context>
<context>
    <name>ovui::AccountView</name>
    <message>
        <source>General info</source>
        <translation>معلومات عامة</translation>
    </message>
    <message>
        <source>EPG settings</source>
        <translation>إعدادات EPG</translation>
    </message>
    <message>
        <source>Playlist settings</source>
        <translation>إعدادات قائمة التشغيل</translation>
    </message>
    <message>
        <source>Player settings</source>
        <translation>إعدادات المشغّل</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>الاتصالات</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>التخصيص</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>يُرجى الانتظار...</translation>
    </message>
</context>
<context>
    <name>ovui::AppChromeBar</name>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Your playlist is updating</source>
        <translation>يجري تحديث قائمة التشغيل</translation>
    </message>
</context>
<context>
    <name>ovui::CategoryBrowserView</name>
    <message>
        <source>Live</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>البحث</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>All Movies</source>
        <translation>كل الأفلام</translation>
    </message>
    <message>
        <source>All Series</source>
        <translation>كل المسلسلات</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>كل القنوات</translation>
    </message>
    <message>
        <source>Search in category</source>
        <translation>البحث في الفئة</translation>
    </message>
    <message>
        <source>Lock category</source>
        <translation>قفل الفئة</translation>
    </message>
    <message>
        <source>Unlock category</source>
        <translation>إلغاء قفل الفئة</translation>
    </message>
    <message>
        <source>Hide category</source>
        <translation>إخفاء الفئة</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Remove protection in Settings, under Parental control.</source>
        <translation>تتعذّر قراءة كلمة مرور الرقابة الأبوية على هذا الجهاز. أزِل الحماية من الإعدادات، ضمن الرقابة الأبوية.</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>كلمة مرور غير صحيحة</translation>
    </message>
    <message>
        <source>Parental password required</source>
        <translation>تلزم كلمة مرور الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Set a parental password in Settings, under Parental control, before locking categories.</source>
        <translation>عيّن كلمة مرور للرقابة الأبوية من الإعدادات، ضمن الرقابة الأبوية، قبل قفل الفئات.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 category(ies)</source>
        <translation>
            <numerusform>البحث في الفئات (%1)</numerusform>
            <numerusform>البحث في الفئات (%1)</numerusform>
            <numerusform>البحث في الفئات (%1)</numerusform>
            <numerusform>البحث في الفئات (%1)</numerusform>
            <numerusform>البحث في الفئات (%1)</numerusform>
            <numerusform>البحث في الفئات (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ColorPickerField</name>
    <message>
        <source>Pick a color</source>
        <translation>اختر لونًا</translation>
    </message>
</context>
<context>
    <name>ovui::ConnectionsPanel</name>
    <message>
        <source>Playlist API</source>
        <translation>واجهة API لقائمة التشغيل</translation>
    </message>
    <message>
        <source>Sent when this app contacts your provider, including the playlist download and API calls.</source>
        <translation>يُرسَل عندما يتصل هذا التطبيق بمزوّدك، بما في ذلك تنزيل قائمة التشغيل واستدعاءات API.</translation>
    </message>
    <message>
        <source>HTTP User-Agent header sent when downloading the playlist and making API calls (live URLs, auth, catalog). Some providers block unknown agents; leave empty to use the app default.</source>
        <translation>ترويسة HTTP User-Agent التي تُرسَل عند تنزيل قائمة التشغيل وإجراء استدعاءات API (عناوين URL للبث المباشر، والمصادقة، والكتالوج). يحظر بعض المزوّدين الوكلاء غير المعروفين؛ اتركه فارغًا لاستخدام القيمة الافتراضية للتطبيق.</translation>
    </message>
    <message>
        <source>Give up on a playlist or API request if no data arrives in time.</source>
        <translation>التخلي عن طلب قائمة التشغيل أو API إذا لم تصل البيانات في الوقت المحدد.</translation>
    </message>
    <message>
        <source>How long to wait for the first byte from a playlist or API request before treating it as failed. Increase on slow networks; zero uses the built-in default.</source>
        <translation>مدة انتظار البايت الأول من طلب قائمة التشغيل أو API قبل اعتباره فاشلًا. زِد القيمة في الشبكات البطيئة؛ القيمة صفر تستخدم الإعداد الافتراضي المدمج.</translation>
    </message>
    <message>
        <source>EPG</source>
        <translation>EPG</translation>
    </message>
    <message>
        <source>Sent when downloading the program guide for this playlist.</source>
        <translation>يُرسَل عند تنزيل دليل البرامج لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>User-Agent for program guide downloads. Only some external XMLTV hosts check this header.</source>
        <translation>User-Agent لتنزيلات دليل البرامج. لا تتحقق من هذه الترويسة إلا بعض مضيفات XMLTV الخارجية.</translation>
    </message>
    <message>
        <source>Give up on a guide download if it stalls without data.</source>
        <translation>التخلي عن تنزيل الدليل إذا توقف دون بيانات.</translation>
    </message>
    <message>
        <source>Same limit for guide downloads, which can be large and slow on busy providers.</source>
        <translation>الحد نفسه لتنزيلات الدليل، التي قد تكون كبيرة وبطيئة لدى المزوّدين المزدحمين.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Sent when fetching channel logos and poster artwork.</source>
        <translation>يُرسَل عند جلب شعارات القنوات وصور الملصقات.</translation>
    </message>
    <message>
        <source>User-Agent for poster and channel logo requests. Useful when a CDN rejects the default agent.</source>
        <translation>User-Agent لطلبات الملصقات وشعارات القنوات. مفيد عندما ترفض شبكة CDN الوكيل الافتراضي.</translation>
    </message>
    <message>
        <source>Give up on an artwork download if it stalls without data.</source>
        <translation>التخلي عن تنزيل الصورة إذا توقف دون بيانات.</translation>
    </message>
    <message>
        <source>Same limit for artwork downloads. Lower values fail faster on dead image links.</source>
        <translation>الحد نفسه لتنزيلات الصور. القيم الأقل تفشل أسرع مع روابط الصور المعطّلة.</translation>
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
        <translation>التوافق</translation>
    </message>
    <message>
        <source>Endpoint the player connects to when streaming. The host you entered and the one the API reports can differ, in which case both are valid choices.</source>
        <translation>نقطة النهاية التي يتصل بها المشغّل عند البث. قد يختلف المضيف الذي أدخلته عن المضيف الذي يُبلغ عنه API، وفي هذه الحالة يكون كلاهما خيارًا صالحًا.</translation>
    </message>
    <message>
        <source>Some providers expose a different host for streams than the API server you logged into. Pick the endpoint that actually plays for you. Changing host only affects live streams, not catalog sync.</source>
        <translation>يوفّر بعض المزوّدين مضيفًا للبث يختلف عن خادم API الذي سجّلت الدخول إليه. اختر نقطة النهاية التي تعمل لديك فعلًا. لا يؤثر تغيير المضيف إلا في البث المباشر، وليس في مزامنة الكتالوج.</translation>
    </message>
    <message>
        <source>MPEG-TS and HLS use the standard /live/ path with the matching extension. Compatibility drops /live/ and the extension, useful when an ISP blocks the /live/ route.</source>
        <translation>يستخدم MPEG-TS وHLS المسار القياسي /live/ مع الامتداد المطابق. أما التوافق فيحذف /live/ والامتداد، وهو مفيد عندما يحظر مزوّد الإنترنت المسار /live/.</translation>
    </message>
    <message>
        <source>Stream host</source>
        <translation>مضيف البث</translation>
    </message>
    <message>
        <source>Stream format</source>
        <translation>تنسيق البث</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>إظهار المعلومات</translation>
    </message>
    <message>
        <source>Live streaming</source>
        <translation>البث المباشر</translation>
    </message>
    <message>
        <source>User agents</source>
        <translation>وكلاء المستخدم</translation>
    </message>
    <message>
        <source>Connection timeouts</source>
        <translation>مهلات الاتصال</translation>
    </message>
    <message>
        <source>Leave empty to use the default.</source>
        <translation>اتركه فارغًا لاستخدام القيمة الافتراضية.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>Default · %1 s</source>
        <translation>افتراضي · %1 ث</translation>
    </message>
    <message>
        <source>from playlist URL (HTTPS)</source>
        <translation>من عنوان URL لقائمة التشغيل (HTTPS)</translation>
    </message>
    <message>
        <source>from playlist URL</source>
        <translation>من عنوان URL لقائمة التشغيل</translation>
    </message>
    <message>
        <source>from server</source>
        <translation>من الخادم</translation>
    </message>
    <message>
        <source>from server (HTTPS)</source>
        <translation>من الخادم (HTTPS)</translation>
    </message>
    <message>
        <source>(no endpoint available)</source>
        <translation>(لا تتوفر نقطة نهاية)</translation>
    </message>
</context>
<context>
    <name>ovui::CustomizePanel</name>
    <message>
        <source>Search</source>
        <translation>البحث</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>مربعات الحوار</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>التشغيل</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>سجل المشاهدة</translation>
    </message>
    <message>
        <source>Search result limit</source>
        <translation>حد نتائج البحث</translation>
    </message>
    <message>
        <source>How many matches each category shows for a search.</source>
        <translation>عدد النتائج المطابقة التي تعرضها كل فئة عند البحث.</translation>
    </message>
    <message>
        <source>Caps how many results appear per category (Live, Movies, Series) when you search. Higher values or Unlimited can slow searches on very large playlists. Takes effect on your next search.</source>
        <translation>يحدّد عدد النتائج التي تظهر في كل فئة (مباشر، الأفلام، المسلسلات) عند البحث. قد تؤدي القيم الأعلى أو خيار بلا حدود إلى إبطاء البحث في قوائم التشغيل الكبيرة جدًا. يسري التغيير في عملية البحث التالية.</translation>
    </message>
    <message>
        <source>Confirm before closing the player</source>
        <translation>التأكيد قبل إغلاق المشغّل</translation>
    </message>
    <message>
        <source>Ask before stopping a stream you are watching.</source>
        <translation>السؤال قبل إيقاف بث تشاهده.</translation>
    </message>
    <message>
        <source>When on, closing a movie or series while it is playing asks for confirmation first. Turn it off to close right away.</source>
        <translation>عند التفعيل، يطلب إغلاق فيلم أو مسلسل أثناء تشغيله تأكيدًا أولًا. أوقف الخيار للإغلاق فورًا.</translation>
    </message>
    <message>
        <source>Auto play next episode</source>
        <translation>تشغيل الحلقة التالية تلقائيًا</translation>
    </message>
    <message>
        <source>Jump to the next episode automatically as the current one ends.</source>
        <translation>الانتقال إلى الحلقة التالية تلقائيًا عند انتهاء الحلقة الحالية.</translation>
    </message>
    <message>
        <source>When on, the next episode starts on its own shortly before the current one finishes. Applies to series, not movies or live.</source>
        <translation>عند التفعيل، تبدأ الحلقة التالية من تلقاء نفسها قبيل انتهاء الحلقة الحالية. ينطبق على المسلسلات، لا على الأفلام أو البث المباشر.</translation>
    </message>
    <message>
        <source>Switch before the end</source>
        <translation>التبديل قبل النهاية</translation>
    </message>
    <message>
        <source>How many seconds before the end the next episode takes over.</source>
        <translation>عدد الثواني قبل النهاية التي تبدأ فيها الحلقة التالية.</translation>
    </message>
    <message>
        <source>The next episode takes over this many seconds before the current one ends, so there is no gap between them.</source>
        <translation>تبدأ الحلقة التالية قبل انتهاء الحلقة الحالية بهذا العدد من الثواني، فلا تكون بينهما فجوة.</translation>
    </message>
    <message>
        <source>Minimum watch time</source>
        <translation>الحد الأدنى لوقت المشاهدة</translation>
    </message>
    <message>
        <source>How long you must watch before it is added to your history.</source>
        <translation>المدة التي يجب أن تشاهدها قبل إضافة العنصر إلى السجل.</translation>
    </message>
    <message>
        <source>Anything you watch for less than this many seconds is not saved to your history. Applies to live channels, movies, and episodes.</source>
        <translation>لا يُحفَظ في السجل أي شيء تشاهده لمدة تقل عن هذا العدد من الثواني. ينطبق على القنوات المباشرة والأفلام والحلقات.</translation>
    </message>
    <message>
        <source>Entries to keep</source>
        <translation>العناصر المحفوظة</translation>
    </message>
    <message>
        <source>How many recent entries each category keeps.</source>
        <translation>عدد العناصر الأخيرة التي تحتفظ بها كل فئة.</translation>
    </message>
    <message>
        <source>Live, Movies, and Episodes each keep up to this many recent entries. Older entries drop off as you watch more.</source>
        <translation>تحتفظ كل من فئات مباشر والأفلام والحلقات بهذا العدد من العناصر الأخيرة كحد أقصى. تُزال العناصر الأقدم كلما شاهدت المزيد.</translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation>%1 نتيجة</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 عنصر</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>بلا حدود</translation>
    </message>
</context>
<context>
    <name>ovui::DetailMovieInfoPanel</name>
    <message>
        <source>Cast: %1</source>
        <translation>طاقم التمثيل: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>المخرج: %1</translation>
    </message>
</context>
<context>
    <name>ovui::DetailPage</name>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>انتهى</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Getting information</source>
        <translation>جارٍ جلب المعلومات</translation>
    </message>
    <message>
        <source>Watch Trailer</source>
        <translation>مشاهدة الإعلان</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>مسح سجل المشاهدة</translation>
    </message>
    <message>
        <source>Scene preview</source>
        <translation>معاينة المشاهد</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>معلومات البث</translation>
    </message>
    <message>
        <source>Movie details cannot be loaded right now.</source>
        <translation>يتعذّر تحميل تفاصيل الفيلم الآن.</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>غير متصل.</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>إغلاق المشغّل</translation>
    </message>
    <message>
        <source>This will stop the stream you&apos;re watching. Are you sure?</source>
        <translation>سيؤدي هذا إلى إيقاف البث الذي تشاهده. هل أنت متأكد؟</translation>
    </message>
    <message>
        <source>Keep watching</source>
        <translation>متابعة المشاهدة</translation>
    </message>
    <message>
        <source>Forget your resume positions for every episode of &quot;%1&quot;? This cannot be undone.</source>
        <translation>هل تريد نسيان مواضع الاستئناف لكل حلقات &quot;%1&quot;؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Forget your resume position for &quot;%1&quot;? This cannot be undone.</source>
        <translation>هل تريد نسيان موضع الاستئناف لـ&quot;%1&quot;؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>تم مسح سجل المشاهدة.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>تعذّر مسح سجل المشاهدة.</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>مؤقت النوم · يتوقف خلال %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>مؤقت النوم</translation>
    </message>
    <message>
        <source>Playback stopped</source>
        <translation>توقف التشغيل</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>أوقف مؤقت النوم البث.</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>تعذّر إنشاء عنوان URL لـ&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 · S%2 E%3</source>
        <translation>%1 · الموسم %2 الحلقة %3</translation>
    </message>
    <message>
        <source>The disk is full: the watch position is not being saved.</source>
        <translation>القرص ممتلئ: لا يُحفظ موضع المشاهدة.</translation>
    </message>
    <message>
        <source>The watch position could not be saved.</source>
        <translation>تعذّر حفظ موضع المشاهدة.</translation>
    </message>
</context>
<context>
    <name>ovui::DetailSeriesInfoPanel</name>
    <message>
        <source>%1 min/ep</source>
        <translation>%1 د/حلقة</translation>
    </message>
    <message>
        <source>Cast: %1</source>
        <translation>طاقم التمثيل: %1</translation>
    </message>
    <message>
        <source>Director: %1</source>
        <translation>المخرج: %1</translation>
    </message>
</context>
<context>
    <name>ovui::DetailSeriesPanel</name>
    <message>
        <source>Episode · %1</source>
        <translation>الحلقات · %1</translation>
    </message>
</context>
<context>
    <name>ovui::DialogHeader</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>ovui::EpgGuideDrawer</name>
    <message>
        <source>This channel has no EPG identifier, so no programme data is available.</source>
        <translation>لا تحتوي هذه القناة على معرّف EPG، لذا لا تتوفر بيانات البرامج.</translation>
    </message>
    <message>
        <source>Programme guide isn&apos;t available yet. Try again in a moment.</source>
        <translation>دليل البرامج غير متاح بعد. حاول مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>No programmes for this day.</source>
        <translation>لا توجد برامج لهذا اليوم.</translation>
    </message>
    <message>
        <source>PROGRAM GUIDE</source>
        <translation>دليل البرامج</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>القناة</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>غدًا</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>ddd, MMM d</source>
        <translation>ddd، d MMM</translation>
    </message>
</context>
<context>
    <name>ovui::EpgNowNextStrip</name>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
<context>
    <name>ovui::EpgSettingsPanel</name>
    <message>
        <source>Manual refresh</source>
        <translation>التحديث اليدوي</translation>
    </message>
    <message>
        <source>Force re-download now.</source>
        <translation>فرض إعادة التنزيل الآن.</translation>
    </message>
    <message>
        <source>Force the player to re-download the program guide for this playlist, even if the cache hasn&apos;t expired yet.</source>
        <translation>يفرض على المشغّل إعادة تنزيل دليل البرامج لقائمة التشغيل هذه، حتى لو لم تنتهِ صلاحية ذاكرة التخزين المؤقت بعد.</translation>
    </message>
    <message>
        <source>Enable EPG fetching</source>
        <translation>تفعيل جلب EPG</translation>
    </message>
    <message>
        <source>Download program guide data for this playlist.</source>
        <translation>تنزيل بيانات دليل البرامج لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>Master switch for this playlist. When off the app stops downloading new program guide data but keeps anything already cached.</source>
        <translation>المفتاح الرئيسي لقائمة التشغيل هذه. عند إيقافه يتوقف التطبيق عن تنزيل بيانات دليل البرامج الجديدة، لكنه يحتفظ بكل ما هو مخزّن مؤقتًا.</translation>
    </message>
    <message>
        <source>EPG source</source>
        <translation>مصدر EPG</translation>
    </message>
    <message>
        <source>Where this playlist&apos;s program guide comes from.</source>
        <translation>مصدر دليل البرامج لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>Provider EPG uses the guide served by your provider. XMLTV URL downloads guide data from a separate file you specify. Changing the source discards stale cache on the next refresh.</source>
        <translation>يستخدم EPG المزوّد الدليل الذي يقدّمه مزوّدك. أما عنوان URL لـ XMLTV فينزّل بيانات الدليل من ملف منفصل تحدده أنت. يؤدي تغيير المصدر إلى تجاهل ذاكرة التخزين المؤقت القديمة عند التحديث التالي.</translation>
    </message>
    <message>
        <source>Used when source is XMLTV URL.</source>
        <translation>يُستخدَم عندما يكون المصدر عنوان URL لـ XMLTV.</translation>
    </message>
    <message>
        <source>Refresh interval</source>
        <translation>فترة التحديث</translation>
    </message>
    <message>
        <source>How often this device redownloads the guide.</source>
        <translation>عدد مرات إعادة تنزيل هذا الجهاز للدليل.</translation>
    </message>
    <message>
        <source>Minimum wait before this device automatically re-downloads the program guide in the background. Manual refresh can always fetch sooner.</source>
        <translation>الحد الأدنى للانتظار قبل أن يعيد هذا الجهاز تنزيل دليل البرامج تلقائيًا في الخلفية. يمكن للتحديث اليدوي جلبه قبل ذلك دائمًا.</translation>
    </message>
    <message>
        <source>Time shift</source>
        <translation>إزاحة الوقت</translation>
    </message>
    <message>
        <source>Offset every programme time by this many hours.</source>
        <translation>إزاحة وقت كل برنامج بهذا العدد من الساعات.</translation>
    </message>
    <message>
        <source>Shifts every programme start and end time by the chosen offset. Use when guide times are consistently early or late compared to what actually airs.</source>
        <translation>يزيح وقت بداية كل برنامج ونهايته بالمقدار المختار. استخدمه عندما تكون أوقات الدليل مبكرة أو متأخرة باستمرار مقارنةً بما يُبَث فعلًا.</translation>
    </message>
    <message>
        <source>Show now-playing on channel cards</source>
        <translation>عرض البرنامج الحالي على بطاقات القنوات</translation>
    </message>
    <message>
        <source>Current programme under each title.</source>
        <translation>البرنامج الحالي تحت كل عنوان.</translation>
    </message>
    <message>
        <source>Display the current programme name and a thin progress bar under each live channel&apos;s title.</source>
        <translation>عرض اسم البرنامج الحالي وشريط تقدّم رفيع تحت عنوان كل قناة مباشرة.</translation>
    </message>
    <message>
        <source>EPG time display</source>
        <translation>عرض وقت EPG</translation>
    </message>
    <message>
        <source>Timezone for programme times.</source>
        <translation>المنطقة الزمنية لأوقات البرامج.</translation>
    </message>
    <message>
        <source>Auto follows your system&apos;s timezone. Override only if the provider publishes times in a fixed timezone that differs from yours.</source>
        <translation>يتبع الوضع التلقائي المنطقة الزمنية لنظامك. لا تغيّره إلا إذا كان المزوّد ينشر الأوقات بمنطقة زمنية ثابتة تختلف عن منطقتك.</translation>
    </message>
    <message>
        <source>Last update</source>
        <translation>آخر تحديث</translation>
    </message>
    <message>
        <source>Next update</source>
        <translation>التحديث التالي</translation>
    </message>
    <message>
        <source>Cached</source>
        <translation>المخزّن مؤقتًا</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <translation>تحديث الآن</translation>
    </message>
    <message>
        <source>Custom XMLTV URL</source>
        <translation>عنوان URL مخصص لـ XMLTV</translation>
    </message>
    <message>
        <source>%1%2 h</source>
        <translation>%1%2 س</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>التحديثات</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>دليل البرامج</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Provider EPG</source>
        <translation>EPG المزوّد</translation>
    </message>
    <message>
        <source>XMLTV URL</source>
        <translation>عنوان URL لـ XMLTV</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>تم الإلغاء</translation>
    </message>
    <message>
        <source>%1 ch  /  %2 pg</source>
        <translation>%1 قناة  /  %2 برنامج</translation>
    </message>
    <message>
        <source>Updating now…</source>
        <translation>جارٍ التحديث الآن…</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>Failed · %1</source>
        <translation>فشل · %1</translation>
    </message>
    <message>
        <source>Not downloaded yet</source>
        <translation>لم يتم التنزيل بعد</translation>
    </message>
    <message>
        <source>Due now · %1</source>
        <translation>مستحق الآن · %1</translation>
    </message>
    <message>
        <source>Cache sync disabled</source>
        <translation>مزامنة ذاكرة التخزين المؤقت معطّلة</translation>
    </message>
    <message>
        <source>Waiting for an EPG source</source>
        <translation>في انتظار مصدر EPG</translation>
    </message>
    <message>
        <source>Downloading guide data…</source>
        <translation>جارٍ تنزيل بيانات الدليل…</translation>
    </message>
    <message>
        <source>Writing to local cache…</source>
        <translation>جارٍ الكتابة في ذاكرة التخزين المؤقت المحلية…</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1 min</source>
        <translation>فشلت آخر مزامنة · إعادة المحاولة خلال %1 د</translation>
    </message>
    <message>
        <source>Last sync failed · retrying in %1s</source>
        <translation>فشلت آخر مزامنة · إعادة المحاولة خلال %1 ث</translation>
    </message>
    <message>
        <source>Cache up to date</source>
        <translation>ذاكرة التخزين المؤقت محدّثة</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>جارٍ التنزيل…</translation>
    </message>
    <message>
        <source>Provider EPG URL</source>
        <translation>عنوان URL لـ EPG المزوّد</translation>
    </message>
    <message>
        <source>Supported formats: .xml, .xml.gz, .gz</source>
        <translation>التنسيقات المدعومة: .xml و.xml.gz و.gz</translation>
    </message>
    <message>
        <source>Read-only, provided by your provider.</source>
        <translation>للقراءة فقط، يقدّمه مزوّدك.</translation>
    </message>
    <message>
        <source>https://guide.example.com/epg.xml.gz</source>
        <translation>https://guide.example.com/epg.xml.gz</translation>
    </message>
    <message>
        <source>Downloading…  ·  %1 MB</source>
        <translation>جارٍ التنزيل…  ·  %1 م.ب</translation>
    </message>
    <message>
        <source>Downloading… %1%  ·  %2 / %3 MB</source>
        <translation>جارٍ التنزيل… %1%  ·  %2 / %3 م.ب</translation>
    </message>
    <message>
        <source>Saving programmes…</source>
        <translation>جارٍ حفظ البرامج…</translation>
    </message>
    <message>
        <source>Writing… %1%  ·  %2 / %3 programmes</source>
        <translation>جارٍ الكتابة… %1%  ·  %2 / %3 برنامج</translation>
    </message>
    <message>
        <source>Device clock: %1  (%2)</source>
        <translation>ساعة الجهاز: %1  (%2)</translation>
    </message>
</context>
<context>
    <name>ovui::FavoriteButton</name>
    <message>
        <source>Remove from favorites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source> Saved</source>
        <translation> في المفضلة</translation>
    </message>
    <message>
        <source> Favorite</source>
        <translation> المفضلة</translation>
    </message>
</context>
<context>
    <name>ovui::FavoritesView</name>
    <message>
        <source>Nothing here yet</source>
        <translation>لا يوجد شيء هنا بعد</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>لا توجد نتائج مطابقة</translation>
    </message>
    <message>
        <source>Clear %1?</source>
        <translation>مسح %1؟</translation>
    </message>
    <message>
        <source>This will remove all your saved %1 favorites. This cannot be undone.</source>
        <translation>سيؤدي هذا إلى إزالة كل %1 المحفوظة في المفضلة. لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>القنوات المباشرة</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>series</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Search your favorites</source>
        <translation>البحث في المفضلة</translation>
    </message>
    <message>
        <source>No favorites yet</source>
        <translation>لا توجد عناصر مفضلة بعد</translation>
    </message>
    <message>
        <source>Tap the heart on a channel, movie, or series to save it here.</source>
        <translation>اضغط على القلب في قناة أو فيلم أو مسلسل لحفظه هنا.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message numerus="yes">
        <source>%1 favorite(s)</source>
        <translation>
            <numerusform>المفضلة: %1</numerusform>
            <numerusform>المفضلة: %1</numerusform>
            <numerusform>المفضلة: %1</numerusform>
            <numerusform>المفضلة: %1</numerusform>
            <numerusform>المفضلة: %1</numerusform>
            <numerusform>المفضلة: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::GeneralInfoPanel</name>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Subscription expires</source>
        <translation>ينتهي الاشتراك</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Trial account</source>
        <translation>حساب تجريبي</translation>
    </message>
    <message>
        <source>Max connections</source>
        <translation>الحد الأقصى للاتصالات</translation>
    </message>
    <message>
        <source>Allowed formats</source>
        <translation>التنسيقات المسموح بها</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Port (HTTP)</source>
        <translation>المنفذ (HTTP)</translation>
    </message>
    <message>
        <source>Port (HTTPS)</source>
        <translation>المنفذ (HTTPS)</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Server time</source>
        <translation>وقت الخادم</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>Provider message</source>
        <translation>رسالة المزوّد</translation>
    </message>
    <message>
        <source>M3U playlist</source>
        <translation>قائمة تشغيل M3U</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>إخفاء كلمة المرور</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
</context>
<context>
    <name>ovui::GridPane</name>
    <message>
        <source>A-Z</source>
        <translation>أ-ي</translation>
    </message>
    <message>
        <source>Z-A</source>
        <translation>ي-أ</translation>
    </message>
    <message>
        <source>Rating: high</source>
        <translation>التقييم: الأعلى</translation>
    </message>
    <message>
        <source>Rating: low</source>
        <translation>التقييم: الأدنى</translation>
    </message>
    <message>
        <source>Recently added</source>
        <translation>المضافة حديثًا</translation>
    </message>
    <message>
        <source>Oldest added</source>
        <translation>الأقدم إضافةً</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>series</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Search in %1</source>
        <translation>البحث في %1</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>أول %1 من نتائج كثيرة</translation>
    </message>
    <message>
        <source>No movies</source>
        <translation>لا توجد أفلام</translation>
    </message>
    <message>
        <source>No series</source>
        <translation>لا توجد مسلسلات</translation>
    </message>
    <message>
        <source>This playlist has no movies.</source>
        <translation>لا تحتوي قائمة التشغيل هذه على أفلام.</translation>
    </message>
    <message>
        <source>This playlist has no series.</source>
        <translation>لا تحتوي قائمة التشغيل هذه على مسلسلات.</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 movie(s)</source>
        <translation>
            <numerusform>البحث في الأفلام (%1)</numerusform>
            <numerusform>البحث في الأفلام (%1)</numerusform>
            <numerusform>البحث في الأفلام (%1)</numerusform>
            <numerusform>البحث في الأفلام (%1)</numerusform>
            <numerusform>البحث في الأفلام (%1)</numerusform>
            <numerusform>البحث في الأفلام (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 series</source>
        <translation>
            <numerusform>البحث في المسلسلات (%1)</numerusform>
            <numerusform>البحث في المسلسلات (%1)</numerusform>
            <numerusform>البحث في المسلسلات (%1)</numerusform>
            <numerusform>البحث في المسلسلات (%1)</numerusform>
            <numerusform>البحث في المسلسلات (%1)</numerusform>
            <numerusform>البحث في المسلسلات (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::HCarousel</name>
    <message>
        <source>Scroll left</source>
        <translation>التمرير لليسار</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>التمرير لليمين</translation>
    </message>
</context>
<context>
    <name>ovui::HiddenCategoriesPanel</name>
    <message>
        <source>No categories</source>
        <translation>لا توجد فئات</translation>
    </message>
    <message>
        <source>This playlist has no Live, Movies, or Series categories to manage yet.</source>
        <translation>لا تحتوي قائمة التشغيل هذه بعد على فئات مباشر أو أفلام أو مسلسلات لإدارتها.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>%1/%2 categories</source>
        <translation>الفئات: %1/%2</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>إظهار الكل</translation>
    </message>
    <message>
        <source>Hide all</source>
        <translation>إخفاء الكل</translation>
    </message>
</context>
<context>
    <name>ovui::HistoryView</name>
    <message>
        <source>Nothing here yet</source>
        <translation>لا يوجد شيء هنا بعد</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>لا توجد نتائج مطابقة</translation>
    </message>
    <message>
        <source>Clear %1 history?</source>
        <translation>مسح سجل %1؟</translation>
    </message>
    <message>
        <source>This will remove your watch history for %1. This cannot be undone.</source>
        <translation>سيؤدي هذا إلى إزالة سجل مشاهدة %1. لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>live channels</source>
        <translation>القنوات المباشرة</translation>
    </message>
    <message>
        <source>channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>episodes</source>
        <translation>الحلقات</translation>
    </message>
    <message>
        <source>Search your history</source>
        <translation>البحث في السجل</translation>
    </message>
    <message>
        <source>No history yet</source>
        <translation>لا يوجد سجل بعد</translation>
    </message>
    <message>
        <source>Channels, movies, and episodes you watch will show up here.</source>
        <translation>ستظهر هنا القنوات والأفلام والحلقات التي تشاهدها.</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>CHANNELS</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>EPISODES</source>
        <translation>الحلقات</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s)</source>
        <translation>
            <numerusform>العناصر: %1</numerusform>
            <numerusform>العناصر: %1</numerusform>
            <numerusform>العناصر: %1</numerusform>
            <numerusform>العناصر: %1</numerusform>
            <numerusform>العناصر: %1</numerusform>
            <numerusform>العناصر: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::KeyValueEditor</name>
    <message>
        <source>Add parameter</source>
        <translation>إضافة معلمة</translation>
    </message>
    <message>
        <source>key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Remove parameter</source>
        <translation>إزالة المعلمة</translation>
    </message>
</context>
<context>
    <name>ovui::LegacyImportDialog</name>
    <message>
        <source>Import from Fernhollow</source>
        <translation>الاستيراد من Fernhollow</translation>
    </message>
    <message>
        <source>We found these accounts from your previous app. Choose which ones to add to your library.</source>
        <translation>عثرنا على هذه الحسابات من تطبيقك السابق. اختر الحسابات التي تريد إضافتها إلى مكتبتك.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Adding...</source>
        <translation>جارٍ الإضافة...</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>تمت الإضافة</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
</context>
<context>
    <name>ovui::LiveChannelDelegate</name>
    <message>
        <source>Direct source (external link)</source>
        <translation>مصدر مباشر (رابط خارجي)</translation>
    </message>
</context>
<context>
    <name>ovui::LiveChannelOverlay</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Previous category</source>
        <translation>الفئة السابقة</translation>
    </message>
    <message>
        <source>Next category</source>
        <translation>الفئة التالية</translation>
    </message>
    <message>
        <source>Browse categories</source>
        <translation>استعراض الفئات</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
</context>
<context>
    <name>ovui::LivePane</name>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Play in Multi Screen</source>
        <translation>التشغيل في الشاشات المتعددة</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>معلومات البث</translation>
    </message>
    <message>
        <source>Program guide</source>
        <translation>دليل البرامج</translation>
    </message>
    <message>
        <source>Remove from favorites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>Sort A-Z</source>
        <translation>ترتيب أ-ي</translation>
    </message>
    <message>
        <source>Sort Z-A</source>
        <translation>ترتيب ي-أ</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>Sleep timer · stops in %1</source>
        <translation>مؤقت النوم · يتوقف خلال %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>مؤقت النوم</translation>
    </message>
    <message>
        <source>Stream stopped</source>
        <translation>توقف البث</translation>
    </message>
    <message>
        <source>Your stream was stopped by the sleep timer.</source>
        <translation>أوقف مؤقت النوم البث.</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>اختر قناة</translation>
    </message>
    <message>
        <source>Search live channels</source>
        <translation>البحث في القنوات المباشرة</translation>
    </message>
    <message>
        <source>No live channels</source>
        <translation>لا توجد قنوات مباشرة</translation>
    </message>
    <message>
        <source>This playlist has no live channels.</source>
        <translation>لا تحتوي قائمة التشغيل هذه على قنوات مباشرة.</translation>
    </message>
    <message>
        <source>Catch-up</source>
        <translation>الأرشيف</translation>
    </message>
    <message numerus="yes">
        <source>Search in %1 live channel(s)</source>
        <translation>
            <numerusform>البحث في القنوات المباشرة (%1)</numerusform>
            <numerusform>البحث في القنوات المباشرة (%1)</numerusform>
            <numerusform>البحث في القنوات المباشرة (%1)</numerusform>
            <numerusform>البحث في القنوات المباشرة (%1)</numerusform>
            <numerusform>البحث في القنوات المباشرة (%1)</numerusform>
            <numerusform>البحث في القنوات المباشرة (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::LogsDialog</name>
    <message>
        <source>Debug</source>
        <translation>تصحيح الأخطاء</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Verbose</source>
        <translation>مفصّل</translation>
    </message>
    <message>
        <source>Application Logs</source>
        <translation>سجلات التطبيق</translation>
    </message>
    <message>
        <source>Search logs</source>
        <translation>البحث في السجلات</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>نسخ الكل</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message numerus="yes">
        <source>%n new logs</source>
        <translation>
            <numerusform>%n سجل جديد</numerusform>
            <numerusform>%n سجل جديد</numerusform>
            <numerusform>%n سجلان جديدان</numerusform>
            <numerusform>%n سجلات جديدة</numerusform>
            <numerusform>%n سجلًا جديدًا</numerusform>
            <numerusform>%n سجل جديد</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>تم النسخ إلى الحافظة</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>حفظ السجلات</translation>
    </message>
    <message>
        <source>Log files (*.log);;Text files (*.txt);;All files (*)</source>
        <translation>ملفات السجل (*.log);;ملفات نصية (*.txt);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>The logs could not be saved</source>
        <translation>تعذّر حفظ السجلات</translation>
    </message>
</context>
<context>
    <name>ovui::M3uGeneratorDialog</name>
    <message>
        <source>Generate Playlist URL</source>
        <translation>إنشاء عنوان URL لقائمة التشغيل</translation>
    </message>
    <message>
        <source>Generate playlist URL</source>
        <translation>إنشاء عنوان URL لقائمة التشغيل</translation>
    </message>
    <message>
        <source>Server URL</source>
        <translation>عنوان URL للخادم</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Enter the server URL.</source>
        <translation>أدخل عنوان URL للخادم.</translation>
    </message>
    <message>
        <source>Enter the username.</source>
        <translation>أدخل اسم المستخدم.</translation>
    </message>
    <message>
        <source>Enter the password.</source>
        <translation>أدخل كلمة المرور.</translation>
    </message>
</context>
<context>
    <name>ovui::MessageDialog</name>
    <message>
        <source>Success</source>
        <translation>تم بنجاح</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
</context>
<context>
    <name>ovui::ParentalGate</name>
    <message>
        <source>Enter your parental password to view this category.</source>
        <translation>أدخل كلمة مرور الرقابة الأبوية لعرض هذه الفئة.</translation>
    </message>
    <message>
        <source>Enter your parental password to view &apos;%1&apos;.</source>
        <translation>أدخل كلمة مرور الرقابة الأبوية لعرض &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Locked category</source>
        <translation>فئة مقفلة</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>كلمة مرور الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>إلغاء القفل</translation>
    </message>
</context>
<context>
    <name>ovui::PlaceholderLayer</name>
    <message>
        <source>Not available in this version.</source>
        <translation>غير متاح في هذا الإصدار.</translation>
    </message>
</context>
<context>
    <name>ovui::PlayerSettingsPanel</name>
    <message>
        <source>Smaller</source>
        <translation>أصغر</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>صغير</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>كبير</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>أكبر</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>رفيع</translation>
    </message>
    <message>
        <source>Thick</source>
        <translation>سميك</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>خفيف</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Strong</source>
        <translation>قوي</translation>
    </message>
    <message>
        <source>Use custom styling</source>
        <translation>استخدام تنسيق مخصص</translation>
    </message>
    <message>
        <source>Override VLC defaults with font, size, color, outline, and background.</source>
        <translation>تجاوز الإعدادات الافتراضية لـ VLC بالخط والحجم واللون والحد والخلفية.</translation>
    </message>
    <message>
        <source>Off keeps VLC&apos;s built-in subtitle styling. Turn on only if you want to customize text subtitles (SRT, ASS, etc.). Saved styling applies the next time you start the app.</source>
        <translation>عند الإيقاف يُحتفَظ بتنسيق الترجمة المدمج في VLC. لا تفعّله إلا إذا أردت تخصيص الترجمات النصية (SRT وASS وغيرها). يُطبَّق التنسيق المحفوظ عند تشغيل التطبيق في المرة القادمة.</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Typeface used for text-based subtitles.</source>
        <translation>الخط المستخدم في الترجمات النصية.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Relative subtitle size on the video.</source>
        <translation>الحجم النسبي للترجمة على الفيديو.</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>Foreground color for rendered subtitle text.</source>
        <translation>لون الواجهة لنص الترجمة المعروض.</translation>
    </message>
    <message>
        <source>Text outline</source>
        <translation>حد النص</translation>
    </message>
    <message>
        <source>Border around letters for readability on bright scenes.</source>
        <translation>حد حول الحروف لتسهيل القراءة في المشاهد الساطعة.</translation>
    </message>
    <message>
        <source>Outline color</source>
        <translation>لون الحد</translation>
    </message>
    <message>
        <source>Color of the letter border.</source>
        <translation>لون حد الحروف.</translation>
    </message>
    <message>
        <source>Background box</source>
        <translation>مربع الخلفية</translation>
    </message>
    <message>
        <source>Semi-transparent box behind the subtitle line.</source>
        <translation>مربع شبه شفاف خلف سطر الترجمة.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Fill color when a background box is enabled.</source>
        <translation>لون التعبئة عند تفعيل مربع الخلفية.</translation>
    </message>
    <message>
        <source>Per-stream options</source>
        <translation>خيارات كل بث</translation>
    </message>
    <message>
        <source>libvlc options applied to every stream this playlist opens, one :key=value per row (leave the value empty for a flag). Takes effect the next time you open a stream, no restart needed.</source>
        <translation>خيارات libvlc التي تُطبَّق على كل بث تفتحه قائمة التشغيل هذه، خيار :key=value واحد في كل صف (اترك القيمة فارغة للعلامة). يسري عند فتح بث في المرة القادمة، دون الحاجة إلى إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Advanced libVLC media options passed to every stream opened from this playlist. Use one :key=value per line, or a flag name with no value. Wrong values can break playback; restore defaults if unsure.</source>
        <translation>خيارات وسائط libVLC متقدمة تُمرَّر إلى كل بث يُفتح من قائمة التشغيل هذه. استخدم خيار :key=value واحدًا في كل سطر، أو اسم علامة دون قيمة. قد تعطّل القيم الخاطئة التشغيل؛ استعِد الإعدادات الافتراضية إن لم تكن متأكدًا.</translation>
    </message>
    <message>
        <source>Auto-reconnect live streams</source>
        <translation>إعادة الاتصال التلقائي بالبث المباشر</translation>
    </message>
    <message>
        <source>When a live stream is interrupted, try to reopen it automatically before showing an error.</source>
        <translation>عند انقطاع بث مباشر، حاول إعادة فتحه تلقائيًا قبل عرض خطأ.</translation>
    </message>
    <message>
        <source>If the provider drops a live stream, the player reopens the same channel a few times instead of freezing the picture. If every attempt fails, an error is shown so you are not left waiting.</source>
        <translation>إذا قطع المزوّد بثًا مباشرًا، يعيد المشغّل فتح القناة نفسها بضع مرات بدلًا من تجميد الصورة. وإذا فشلت كل المحاولات يُعرَض خطأ حتى لا تبقى منتظرًا.</translation>
    </message>
    <message>
        <source>Reconnect attempts</source>
        <translation>محاولات إعادة الاتصال</translation>
    </message>
    <message>
        <source>How many times to retry before giving up.</source>
        <translation>عدد مرات إعادة المحاولة قبل التوقف.</translation>
    </message>
    <message>
        <source>Delay between attempts</source>
        <translation>المهلة بين المحاولات</translation>
    </message>
    <message>
        <source>How long to wait before each retry.</source>
        <translation>مدة الانتظار قبل كل إعادة محاولة.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>Custom subtitle appearance</source>
        <translation>مظهر مخصص للترجمة</translation>
    </message>
    <message>
        <source>Playback parameters</source>
        <translation>معلمات التشغيل</translation>
    </message>
    <message>
        <source>Live reconnect</source>
        <translation>إعادة الاتصال بالبث المباشر</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n محاولة</numerusform>
            <numerusform>%n محاولة</numerusform>
            <numerusform>%n محاولتان</numerusform>
            <numerusform>%n محاولات</numerusform>
            <numerusform>%n محاولة</numerusform>
            <numerusform>%n محاولة</numerusform>
        </translation>
    </message>
    <message>
        <source>System default</source>
        <translation>الافتراضي للنظام</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>يلزم إعادة التشغيل</translation>
    </message>
    <message>
        <source>Subtitle styling changed. The app needs to restart for it to apply in playback. Restart now?</source>
        <translation>تم تغيير تنسيق الترجمة. يحتاج التطبيق إلى إعادة التشغيل ليُطبَّق أثناء العرض. هل تريد إعادة التشغيل الآن؟</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>إعادة التشغيل الآن</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>يُرجى إغلاق التطبيق وإعادة فتحه يدويًا.</translation>
    </message>
    <message>
        <source>Live reconnect settings saved.</source>
        <translation>تم حفظ إعدادات إعادة الاتصال بالبث المباشر.</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistCard</name>
    <message>
        <source>More options</source>
        <translation>مزيد من الخيارات</translation>
    </message>
    <message>
        <source>Password-protected</source>
        <translation>محمية بكلمة مرور</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>جارٍ الحذف</translation>
    </message>
    <message>
        <source>API</source>
        <translation>API</translation>
    </message>
    <message>
        <source>Opens via provider API</source>
        <translation>تُفتح عبر API المزوّد</translation>
    </message>
    <message>
        <source>M3U</source>
        <translation>M3U</translation>
    </message>
    <message>
        <source>Opens as a raw M3U playlist</source>
        <translation>تُفتح كقائمة تشغيل M3U خام</translation>
    </message>
    <message>
        <source>Add notes</source>
        <translation>إضافة ملاحظات</translation>
    </message>
    <message>
        <source>Never synced</source>
        <translation>لم تتم المزامنة قط</translation>
    </message>
    <message>
        <source>Synced just now</source>
        <translation>تمت المزامنة للتو</translation>
    </message>
    <message>
        <source>Synced %1 min ago</source>
        <translation>تمت المزامنة قبل %1 د</translation>
    </message>
    <message>
        <source>Synced %1 h ago</source>
        <translation>تمت المزامنة قبل %1 س</translation>
    </message>
    <message>
        <source>Synced %1 d ago</source>
        <translation>تمت المزامنة قبل %1 يوم</translation>
    </message>
    <message>
        <source>Synced %1</source>
        <translation>تمت المزامنة في %1</translation>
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
        <translation>التمرير لليسار</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>التمرير لليمين</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistDetailPage</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Something went wrong</source>
        <translation>حدث خطأ ما</translation>
    </message>
    <message>
        <source>Back to playlists</source>
        <translation>العودة إلى قوائم التشغيل</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Show app logs</source>
        <translation>عرض سجلات التطبيق</translation>
    </message>
    <message>
        <source>Playlist updated</source>
        <translation>تم تحديث قائمة التشغيل</translation>
    </message>
    <message>
        <source>View details</source>
        <translation>عرض التفاصيل</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Updating your &amp;ldquo;%1&amp;rdquo; playlist…</source>
        <translation>جارٍ تحديث قائمة التشغيل &amp;ldquo;%1&amp;rdquo;…</translation>
    </message>
    <message>
        <source>Parsing %1  ·  %2s</source>
        <translation>جارٍ تحليل %1  ·  %2 ث</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>جارٍ الاتصال</translation>
    </message>
    <message>
        <source>Reaching server</source>
        <translation>جارٍ الوصول إلى الخادم</translation>
    </message>
    <message>
        <source>Playlist updated in the background</source>
        <translation>تم تحديث قائمة التشغيل في الخلفية</translation>
    </message>
    <message>
        <source>Your playlist is already up to date</source>
        <translation>قائمة التشغيل محدّثة بالفعل</translation>
    </message>
    <message>
        <source>Could not build a URL for &quot;%1&quot;.</source>
        <translation>تعذّر إنشاء عنوان URL لـ&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Playing &quot;%1&quot; in Multi Screen (%2/%3).</source>
        <translation>جارٍ تشغيل &quot;%1&quot; في الشاشات المتعددة (%2/%3).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already playing in Multi Screen.</source>
        <translation>&quot;%1&quot; قيد التشغيل بالفعل في الشاشات المتعددة.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و </translation>
    </message>
    <message>
        <source>, and </source>
        <translation>، و </translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>البث المباشر</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>الفئات</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Too many changes to list individually (%1 total).</source>
        <translation>التغييرات كثيرة جدًا بحيث يتعذّر سردها واحدًا تلو الآخر (%1 إجمالًا).</translation>
    </message>
    <message numerus="yes">
        <source>%1 entries without an address were skipped.</source>
        <translation>
            <numerusform>العناصر المتخطاة بلا عنوان: %1.</numerusform>
            <numerusform>العناصر المتخطاة بلا عنوان: %1.</numerusform>
            <numerusform>العناصر المتخطاة بلا عنوان: %1.</numerusform>
            <numerusform>العناصر المتخطاة بلا عنوان: %1.</numerusform>
            <numerusform>العناصر المتخطاة بلا عنوان: %1.</numerusform>
            <numerusform>العناصر المتخطاة بلا عنوان: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Since the last update, %1.</source>
        <translation>منذ آخر تحديث: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Multi Screen is full (%1 stream(s)). Close one there first.</source>
        <translation>
            <numerusform>الشاشات المتعددة ممتلئة (البثوث: %1). أغلق أحدها أولًا.</numerusform>
            <numerusform>الشاشات المتعددة ممتلئة (البثوث: %1). أغلق أحدها أولًا.</numerusform>
            <numerusform>الشاشات المتعددة ممتلئة (البثوث: %1). أغلق أحدها أولًا.</numerusform>
            <numerusform>الشاشات المتعددة ممتلئة (البثوث: %1). أغلق أحدها أولًا.</numerusform>
            <numerusform>الشاشات المتعددة ممتلئة (البثوث: %1). أغلق أحدها أولًا.</numerusform>
            <numerusform>الشاشات المتعددة ممتلئة (البثوث: %1). أغلق أحدها أولًا.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 قناة</numerusform>
            <numerusform>%1 قناة</numerusform>
            <numerusform>%1 قناتان</numerusform>
            <numerusform>%1 قنوات</numerusform>
            <numerusform>%1 قناةً</numerusform>
            <numerusform>%1 قناة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s)</source>
        <translation>
            <numerusform>%1 فيلم</numerusform>
            <numerusform>%1 فيلم</numerusform>
            <numerusform>%1 فيلمان</numerusform>
            <numerusform>%1 أفلام</numerusform>
            <numerusform>%1 فيلمًا</numerusform>
            <numerusform>%1 فيلم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series</source>
        <translation>
            <numerusform>%1 مسلسل</numerusform>
            <numerusform>%1 مسلسل</numerusform>
            <numerusform>%1 مسلسلان</numerusform>
            <numerusform>%1 مسلسلات</numerusform>
            <numerusform>%1 مسلسلًا</numerusform>
            <numerusform>%1 مسلسل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 category(ies)</source>
        <translation>
            <numerusform>%1 فئة</numerusform>
            <numerusform>%1 فئة</numerusform>
            <numerusform>%1 فئتان</numerusform>
            <numerusform>%1 فئات</numerusform>
            <numerusform>%1 فئةً</numerusform>
            <numerusform>%1 فئة</numerusform>
        </translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Showing the catalogue saved on %1.</source>
        <translation>يُعرض الكتالوج المحفوظ في %1.</translation>
    </message>
    <message>
        <source>The update failed: %1</source>
        <translation>فشل التحديث: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) added</source>
        <translation>
            <numerusform>القنوات المضافة: %1</numerusform>
            <numerusform>القنوات المضافة: %1</numerusform>
            <numerusform>القنوات المضافة: %1</numerusform>
            <numerusform>القنوات المضافة: %1</numerusform>
            <numerusform>القنوات المضافة: %1</numerusform>
            <numerusform>القنوات المضافة: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s) removed</source>
        <translation>
            <numerusform>القنوات المحذوفة: %1</numerusform>
            <numerusform>القنوات المحذوفة: %1</numerusform>
            <numerusform>القنوات المحذوفة: %1</numerusform>
            <numerusform>القنوات المحذوفة: %1</numerusform>
            <numerusform>القنوات المحذوفة: %1</numerusform>
            <numerusform>القنوات المحذوفة: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) added</source>
        <translation>
            <numerusform>الأفلام المضافة: %1</numerusform>
            <numerusform>الأفلام المضافة: %1</numerusform>
            <numerusform>الأفلام المضافة: %1</numerusform>
            <numerusform>الأفلام المضافة: %1</numerusform>
            <numerusform>الأفلام المضافة: %1</numerusform>
            <numerusform>الأفلام المضافة: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 movie(s) removed</source>
        <translation>
            <numerusform>الأفلام المحذوفة: %1</numerusform>
            <numerusform>الأفلام المحذوفة: %1</numerusform>
            <numerusform>الأفلام المحذوفة: %1</numerusform>
            <numerusform>الأفلام المحذوفة: %1</numerusform>
            <numerusform>الأفلام المحذوفة: %1</numerusform>
            <numerusform>الأفلام المحذوفة: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series added</source>
        <translation>
            <numerusform>المسلسلات المضافة: %1</numerusform>
            <numerusform>المسلسلات المضافة: %1</numerusform>
            <numerusform>المسلسلات المضافة: %1</numerusform>
            <numerusform>المسلسلات المضافة: %1</numerusform>
            <numerusform>المسلسلات المضافة: %1</numerusform>
            <numerusform>المسلسلات المضافة: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 series removed</source>
        <translation>
            <numerusform>المسلسلات المحذوفة: %1</numerusform>
            <numerusform>المسلسلات المحذوفة: %1</numerusform>
            <numerusform>المسلسلات المحذوفة: %1</numerusform>
            <numerusform>المسلسلات المحذوفة: %1</numerusform>
            <numerusform>المسلسلات المحذوفة: %1</numerusform>
            <numerusform>المسلسلات المحذوفة: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistFormDialog</name>
    <message>
        <source>Add Playlist</source>
        <translation>إضافة قائمة تشغيل</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>تعديل قائمة التشغيل</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>My playlist</source>
        <translation>قائمة التشغيل الخاصة بي</translation>
    </message>
    <message>
        <source>Playlist URL</source>
        <translation>عنوان URL لقائمة التشغيل</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>كلمة مرور القفل</translation>
    </message>
    <message>
        <source>UI-level extra password, asked when opening this playlist on a native player. Leave empty for no lock.</source>
        <translation>كلمة مرور إضافية على مستوى الواجهة تُطلَب عند فتح قائمة التشغيل هذه في المشغّل. اتركها فارغة لعدم القفل.</translation>
    </message>
    <message>
        <source>Provider API support</source>
        <translation>دعم API المزوّد</translation>
    </message>
    <message>
        <source>Enable if your provider supports a playlist API. Disable for plain M3U URLs.</source>
        <translation>فعّله إذا كان مزوّدك يدعم واجهة API لقوائم التشغيل. عطّله لعناوين URL العادية لـ M3U.</translation>
    </message>
    <message>
        <source>Advanced options</source>
        <translation>خيارات متقدمة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Added successfully</source>
        <translation>تمت الإضافة بنجاح</translation>
    </message>
    <message>
        <source>Updated successfully</source>
        <translation>تم التحديث بنجاح</translation>
    </message>
    <message>
        <source>Adding…</source>
        <translation>جارٍ الإضافة…</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>جارٍ التحديث…</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Name cannot be empty.</source>
        <translation>لا يمكن أن يكون الاسم فارغًا.</translation>
    </message>
    <message>
        <source>Playlist URL cannot be empty.</source>
        <translation>لا يمكن أن يكون عنوان URL لقائمة التشغيل فارغًا.</translation>
    </message>
    <message>
        <source>Could not add playlist</source>
        <translation>تعذّرت إضافة قائمة التشغيل</translation>
    </message>
    <message>
        <source>Could not update playlist</source>
        <translation>تعذّر تحديث قائمة التشغيل</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistMenu</name>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Reload cache</source>
        <translation>إعادة تحميل ذاكرة التخزين المؤقت</translation>
    </message>
    <message>
        <source>Delete cache</source>
        <translation>حذف ذاكرة التخزين المؤقت</translation>
    </message>
    <message>
        <source>Delete settings</source>
        <translation>حذف الإعدادات</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistNavMenu</name>
    <message>
        <source>Exit playlist</source>
        <translation>الخروج من قائمة التشغيل</translation>
    </message>
</context>
<context>
    <name>ovui::PlaylistSettingsPanel</name>
    <message>
        <source>Refresh interval</source>
        <translation>فترة التحديث</translation>
    </message>
    <message>
        <source>How long the local catalog is considered fresh.</source>
        <translation>المدة التي يُعَد فيها الكتالوج المحلي حديثًا.</translation>
    </message>
    <message>
        <source>Live channels, movies, and series stay cached on this device for the chosen window. After it elapses, the next playlist open re-fetches from the server.</source>
        <translation>تبقى القنوات المباشرة والأفلام والمسلسلات مخزّنة مؤقتًا على هذا الجهاز طوال المدة المختارة. وبعد انقضائها، يُعاد جلبها من الخادم عند فتح قائمة التشغيل في المرة التالية.</translation>
    </message>
    <message>
        <source>Refresh on every open</source>
        <translation>التحديث عند كل فتح</translation>
    </message>
    <message>
        <source>Always re-fetch when entering this playlist.</source>
        <translation>إعادة الجلب دائمًا عند الدخول إلى قائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>Bypasses the cache window. Use it for small playlists where freshness matters more than load time.</source>
        <translation>يتجاوز مدة ذاكرة التخزين المؤقت. استخدمه لقوائم التشغيل الصغيرة حيث تهم حداثة البيانات أكثر من وقت التحميل.</translation>
    </message>
    <message>
        <source>Update in the background</source>
        <translation>التحديث في الخلفية</translation>
    </message>
    <message>
        <source>Open instantly from cache, then refresh quietly.</source>
        <translation>الفتح فورًا من ذاكرة التخزين المؤقت، ثم التحديث بهدوء.</translation>
    </message>
    <message>
        <source>When a cache already exists, the playlist opens right away and the catalog updates in the background. A small spinner in the header shows while it runs. Unavailable when &quot;Refresh on every open&quot; is on.</source>
        <translation>عند وجود ذاكرة تخزين مؤقت، تُفتح قائمة التشغيل فورًا ويُحدَّث الكتالوج في الخلفية. يظهر مؤشر دوّار صغير في الترويسة أثناء ذلك. غير متاح عند تفعيل &quot;التحديث عند كل فتح&quot;.</translation>
    </message>
    <message>
        <source>Continue watching</source>
        <translation>متابعة المشاهدة</translation>
    </message>
    <message>
        <source>Remember where you left off in movies and episodes and offer to resume.</source>
        <translation>تذكّر موضع توقفك في الأفلام والحلقات وعرض الاستئناف.</translation>
    </message>
    <message>
        <source>When on, this playlist tracks your position in movies and episodes, shows progress bars, and offers to continue. Turning it off clears the saved positions for this playlist.</source>
        <translation>عند التفعيل، تتتبع قائمة التشغيل هذه موضعك في الأفلام والحلقات، وتعرض أشرطة التقدّم، وتعرض المتابعة. يؤدي إيقافه إلى مسح المواضع المحفوظة لقائمة التشغيل هذه.</translation>
    </message>
    <message>
        <source>Resume positions</source>
        <translation>مواضع الاستئناف</translation>
    </message>
    <message>
        <source>Forget where you left off on every movie and episode in this playlist. Progress bars and the resume prompt reset.</source>
        <translation>نسيان موضع توقفك في كل فيلم وحلقة في قائمة التشغيل هذه. تُعاد تهيئة أشرطة التقدّم ومطالبة الاستئناف.</translation>
    </message>
    <message>
        <source>Clears stored watch progress for this playlist only. Movies and episodes forget where you stopped; the continue prompt and progress bars reset. Does not affect catalog cache or favorites.</source>
        <translation>يمسح تقدّم المشاهدة المخزّن لقائمة التشغيل هذه فقط. تنسى الأفلام والحلقات موضع توقفك؛ وتُعاد تهيئة مطالبة المتابعة وأشرطة التقدّم. لا يؤثر في ذاكرة التخزين المؤقت للكتالوج أو المفضلة.</translation>
    </message>
    <message>
        <source>Remember unlock for</source>
        <translation>تذكّر إلغاء القفل لمدة</translation>
    </message>
    <message>
        <source>How long a locked category stays open before the password is asked again.</source>
        <translation>المدة التي تبقى فيها الفئة المقفلة مفتوحة قبل طلب كلمة المرور مجددًا.</translation>
    </message>
    <message>
        <source>After you enter the parental password, locked categories in this playlist stay open for this long without asking again. Leaving the playlist always resets it. Choose &quot;Always ask&quot; to require the password on every locked category.</source>
        <translation>بعد إدخال كلمة مرور الرقابة الأبوية، تبقى الفئات المقفلة في قائمة التشغيل هذه مفتوحة طوال هذه المدة دون السؤال مجددًا. تؤدي مغادرة قائمة التشغيل دائمًا إلى إعادة التعيين. اختر &quot;السؤال دائمًا&quot; لطلب كلمة المرور عند كل فئة مقفلة.</translation>
    </message>
    <message>
        <source>Clear watch history</source>
        <translation>مسح سجل المشاهدة</translation>
    </message>
    <message>
        <source>Playlist data</source>
        <translation>بيانات قائمة التشغيل</translation>
    </message>
    <message>
        <source>Watch history</source>
        <translation>سجل المشاهدة</translation>
    </message>
    <message>
        <source>Parental controls</source>
        <translation>الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Always ask</source>
        <translation>السؤال دائمًا</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>Turn off continue watching</source>
        <translation>إيقاف متابعة المشاهدة</translation>
    </message>
    <message>
        <source>Stop remembering where you left off and clear the saved positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>هل تريد التوقف عن تذكّر موضع توقفك ومسح المواضع المحفوظة لكل فيلم وحلقة في قائمة التشغيل هذه؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Continue watching turned off.</source>
        <translation>تم إيقاف متابعة المشاهدة.</translation>
    </message>
    <message>
        <source>Continue watching turned off, but the saved positions could not be cleared.</source>
        <translation>تم إيقاف متابعة المشاهدة، لكن تعذّر مسح المواضع المحفوظة.</translation>
    </message>
    <message>
        <source>Forget your resume positions for every movie and episode in this playlist? This cannot be undone.</source>
        <translation>هل تريد نسيان مواضع الاستئناف لكل فيلم وحلقة في قائمة التشغيل هذه؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Watch history cleared.</source>
        <translation>تم مسح سجل المشاهدة.</translation>
    </message>
    <message>
        <source>Watch history could not be cleared.</source>
        <translation>تعذّر مسح سجل المشاهدة.</translation>
    </message>
</context>
<context>
    <name>ovui::ReportIssueDialog</name>
    <message>
        <source>Report an Issue</source>
        <translation>الإبلاغ عن مشكلة</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>الموضوع</translation>
    </message>
    <message>
        <source>Brief summary of the issue</source>
        <translation>ملخص موجز للمشكلة</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>الرسالة</translation>
    </message>
    <message>
        <source>Describe what happened and the steps to reproduce it.</source>
        <translation>صِف ما حدث وخطوات تكراره.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Attach app screenshot</source>
        <translation>إرفاق لقطة شاشة للتطبيق</translation>
    </message>
    <message>
        <source>Click to preview</source>
        <translation>انقر للمعاينة</translation>
    </message>
    <message>
        <source>Remove screenshot</source>
        <translation>إزالة لقطة الشاشة</translation>
    </message>
    <message>
        <source>This form is for app issues only. Reports are sent to %1, not to your playlist provider. Your app.log file is attached to this report to help us investigate.</source>
        <translation>هذا النموذج مخصص لمشكلات التطبيق فقط. تُرسَل البلاغات إلى %1، وليس إلى مزوّد قائمة التشغيل. يُرفَق ملف app.log بهذا البلاغ لمساعدتنا في التحقيق.</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>جارٍ الإرسال…</translation>
    </message>
    <message>
        <source>Thanks. Your report has been sent.</source>
        <translation>شكرًا لك. تم إرسال بلاغك.</translation>
    </message>
    <message>
        <source>Could not send report</source>
        <translation>تعذّر إرسال البلاغ</translation>
    </message>
    <message numerus="yes">
        <source>Minimum %1 character(s)</source>
        <translation>
            <numerusform>الحد الأدنى من الأحرف: %1</numerusform>
            <numerusform>الحد الأدنى من الأحرف: %1</numerusform>
            <numerusform>الحد الأدنى من الأحرف: %1</numerusform>
            <numerusform>الحد الأدنى من الأحرف: %1</numerusform>
            <numerusform>الحد الأدنى من الأحرف: %1</numerusform>
            <numerusform>الحد الأدنى من الأحرف: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ResultListModel</name>
    <message>
        <source>just now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>%1h</source>
        <translation>%1 س</translation>
    </message>
    <message>
        <source>%1d</source>
        <translation>%1 ي</translation>
    </message>
</context>
<context>
    <name>ovui::ReviewDialog</name>
    <message>
        <source>Enjoying Orvanto?</source>
        <translation>هل يعجبك Orvanto؟</translation>
    </message>
    <message>
        <source>Rate your experience</source>
        <translation>قيّم تجربتك</translation>
    </message>
    <message>
        <source>Your feedback helps us make the app better.</source>
        <translation>تساعدنا ملاحظاتك في تحسين التطبيق.</translation>
    </message>
    <message>
        <source>Tell us more (optional)</source>
        <translation>أخبرنا بالمزيد (اختياري)</translation>
    </message>
    <message>
        <source>What do you love, or what could be better?</source>
        <translation>ما الذي يعجبك، أو ما الذي يمكن تحسينه؟</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Your rating (%1/%2)</source>
        <translation>تقييمك (%1/%2)</translation>
    </message>
    <message>
        <source>Your rating</source>
        <translation>تقييمك</translation>
    </message>
    <message>
        <source>Submitting…</source>
        <translation>جارٍ الإرسال…</translation>
    </message>
    <message>
        <source>Thanks for your feedback.</source>
        <translation>شكرًا على ملاحظاتك.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send feedback</source>
        <translation>تعذّر إرسال الملاحظات</translation>
    </message>
</context>
<context>
    <name>ovui::SceneCell</name>
    <message>
        <source>Play from %1</source>
        <translation>التشغيل من %1</translation>
    </message>
</context>
<context>
    <name>ovui::SceneCountMenu</name>
    <message>
        <source>Scene preview</source>
        <translation>معاينة المشاهد</translation>
    </message>
    <message numerus="yes">
        <source>%1 scene(s)</source>
        <translation>
            <numerusform>المشاهد: %1</numerusform>
            <numerusform>المشاهد: %1</numerusform>
            <numerusform>المشاهد: %1</numerusform>
            <numerusform>المشاهد: %1</numerusform>
            <numerusform>المشاهد: %1</numerusform>
            <numerusform>المشاهد: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::ScenePreviewDialog</name>
    <message>
        <source>Scene preview</source>
        <translation>معاينة المشاهد</translation>
    </message>
    <message>
        <source>Capturing %1 / %2</source>
        <translation>جارٍ الالتقاط %1 / %2</translation>
    </message>
    <message>
        <source>Could not load a preview for this title.</source>
        <translation>تعذّر تحميل معاينة لهذا العنوان.</translation>
    </message>
</context>
<context>
    <name>ovui::ScreenshotButton</name>
    <message>
        <source>Capture window</source>
        <translation>التقاط النافذة</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>تم الحفظ: %1</translation>
    </message>
</context>
<context>
    <name>ovui::SearchView</name>
    <message>
        <source>No matches</source>
        <translation>لا توجد نتائج مطابقة</translation>
    </message>
    <message>
        <source>Find a channel</source>
        <translation>البحث عن قناة</translation>
    </message>
    <message>
        <source>Find a movie</source>
        <translation>البحث عن فيلم</translation>
    </message>
    <message>
        <source>Find a series</source>
        <translation>البحث عن مسلسل</translation>
    </message>
    <message>
        <source>First %1 of many</source>
        <translation>أول %1 من نتائج كثيرة</translation>
    </message>
    <message>
        <source>Search across Live, Movies, Series</source>
        <translation>البحث في مباشر والأفلام والمسلسلات</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
    <message numerus="yes">
        <source>%1 result(s)</source>
        <translation>
            <numerusform>النتائج: %1</numerusform>
            <numerusform>النتائج: %1</numerusform>
            <numerusform>النتائج: %1</numerusform>
            <numerusform>النتائج: %1</numerusform>
            <numerusform>النتائج: %1</numerusform>
            <numerusform>النتائج: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ovui::SettingsDialog</name>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>الذاكرة المؤقتة</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>التشغيل</translation>
    </message>
    <message>
        <source>Parental control</source>
        <translation>الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Show info</source>
        <translation>إظهار المعلومات</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>التشخيص</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>لون التمييز</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Image Cache</source>
        <translation>ذاكرة التخزين المؤقت للصور</translation>
    </message>
    <message>
        <source>Playback engine</source>
        <translation>محرك التشغيل</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>الأخطاء فقط</translation>
    </message>
    <message>
        <source>Warnings and errors</source>
        <translation>التحذيرات والأخطاء</translation>
    </message>
    <message>
        <source>Info, warnings and errors</source>
        <translation>المعلومات والتحذيرات والأخطاء</translation>
    </message>
    <message>
        <source>Everything (debug)</source>
        <translation>كل شيء (تصحيح الأخطاء)</translation>
    </message>
    <message>
        <source>Verbose (full diagnostics)</source>
        <translation>مفصّل (تشخيص كامل)</translation>
    </message>
    <message>
        <source>Single instance</source>
        <translation>نسخة واحدة</translation>
    </message>
    <message>
        <source>Only allow one Orvanto window at a time.</source>
        <translation>السماح بنافذة واحدة فقط من Orvanto في كل مرة.</translation>
    </message>
    <message>
        <source>When enabled, launching the app again brings the existing window to the front instead of opening a second copy.</source>
        <translation>عند التفعيل، يؤدي تشغيل التطبيق مرة أخرى إلى إبراز النافذة الحالية بدلًا من فتح نسخة ثانية.</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>الإغلاق إلى منطقة الإشعارات</translation>
    </message>
    <message>
        <source>Hide to the notification area instead of quitting.</source>
        <translation>الإخفاء في منطقة الإشعارات بدلًا من الإنهاء.</translation>
    </message>
    <message>
        <source>When enabled, pressing the X button minimises Orvanto to the system tray. Use the tray icon menu to quit fully.</source>
        <translation>عند التفعيل، يؤدي الضغط على الزر X إلى تصغير Orvanto إلى منطقة الإشعارات. استخدم قائمة أيقونة منطقة الإشعارات للإنهاء الكامل.</translation>
    </message>
    <message>
        <source>Confirm before quit</source>
        <translation>التأكيد قبل الإنهاء</translation>
    </message>
    <message>
        <source>Ask before closing the app from the dashboard or playlist.</source>
        <translation>السؤال قبل إغلاق التطبيق من لوحة المعلومات أو قائمة التشغيل.</translation>
    </message>
    <message>
        <source>Disabled automatically when &apos;Close to tray&apos; is on, since the X button won&apos;t actually quit and confirmation is unnecessary.</source>
        <translation>يُعطَّل تلقائيًا عند تفعيل &apos;الإغلاق إلى منطقة الإشعارات&apos;، لأن الزر X لن ينهي التطبيق فعليًا ولا حاجة إلى التأكيد.</translation>
    </message>
    <message>
        <source>Screenshot button</source>
        <translation>زر لقطة الشاشة</translation>
    </message>
    <message>
        <source>Show a small capture button in the bottom-right corner.</source>
        <translation>عرض زر التقاط صغير في الزاوية السفلية اليمنى.</translation>
    </message>
    <message>
        <source>Clicking it hides the button, saves a PNG of the window to Pictures/Orvanto, then restores the button.</source>
        <translation>يؤدي النقر عليه إلى إخفاء الزر، وحفظ صورة PNG للنافذة في Pictures/Orvanto، ثم إعادة إظهار الزر.</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>تفاصيل السجل</translation>
    </message>
    <message>
        <source>How much the app records in its own diagnostics log.</source>
        <translation>مقدار ما يسجّله التطبيق في سجل التشخيص الخاص به.</translation>
    </message>
    <message>
        <source>Info, warnings and errors is the default. Everything adds debug tracing for troubleshooting; Verbose also captures the deepest backend diagnostics and makes the log largest. Applies immediately.</source>
        <translation>الإعداد الافتراضي هو المعلومات والتحذيرات والأخطاء. يضيف خيار كل شيء تتبّعًا لتصحيح الأخطاء لاستكشاف المشكلات وإصلاحها؛ ويلتقط خيار مفصّل أيضًا أعمق تشخيصات الخلفية ويجعل السجل أكبر حجمًا. يُطبَّق فورًا.</translation>
    </message>
    <message>
        <source>Customization</source>
        <translation>التخصيص</translation>
    </message>
    <message>
        <source>System theme, recommended window size, and Coral accent color.</source>
        <translation>سمة النظام، وحجم النافذة الموصى به، ولون التمييز المرجاني.</translation>
    </message>
    <message>
        <source>Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you press Apply.</source>
        <translation>يعيّن السمة إلى النظام، ولون التمييز إلى المرجاني، ويمسح حجم النافذة المحفوظ. تُطبَّق التغييرات عند الضغط على تطبيق.</translation>
    </message>
    <message>
        <source>Image cache size</source>
        <translation>حجم ذاكرة التخزين المؤقت للصور</translation>
    </message>
    <message>
        <source>RAM for images.</source>
        <translation>ذاكرة RAM للصور.</translation>
    </message>
    <message>
        <source>How much RAM to keep images in memory for instant display. Higher = fewer disk reads when revisiting categories.</source>
        <translation>مقدار ذاكرة RAM المخصص للاحتفاظ بالصور في الذاكرة لعرضها فورًا. القيمة الأعلى = قراءات أقل من القرص عند العودة إلى الفئات.</translation>
    </message>
    <message>
        <source>Disk cache limit</source>
        <translation>حد ذاكرة التخزين المؤقت على القرص</translation>
    </message>
    <message>
        <source>Max disk space for images.</source>
        <translation>أقصى مساحة على القرص للصور.</translation>
    </message>
    <message>
        <source>Maximum disk space for downloaded images. Oldest files are removed when the limit is reached.</source>
        <translation>أقصى مساحة على القرص للصور التي تم تنزيلها. تُزال الملفات الأقدم عند بلوغ الحد.</translation>
    </message>
    <message>
        <source>Parental password</source>
        <translation>كلمة مرور الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Lock categories behind a password. It is kept only on this device and applies to every playlist.</source>
        <translation>اقفل الفئات بكلمة مرور. تُحفَظ على هذا الجهاز فقط وتنطبق على كل قوائم التشغيل.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Email my password</source>
        <translation>إرسال كلمة المرور بالبريد</translation>
    </message>
    <message>
        <source>Send the password to your account email if you forget it.</source>
        <translation>إرسال كلمة المرور إلى بريد حسابك الإلكتروني إذا نسيتها.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Remove protection</source>
        <translation>إزالة الحماية</translation>
    </message>
    <message>
        <source>Clear the password and unlock every category.</source>
        <translation>مسح كلمة المرور وإلغاء قفل كل الفئات.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>كلمة المرور الحالية</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Remove protection to set a new one.</source>
        <translation>تتعذّر قراءة كلمة مرور الرقابة الأبوية على هذا الجهاز. أزِل الحماية لتعيين كلمة مرور جديدة.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>تعيين كلمة المرور</translation>
    </message>
    <message>
        <source>Incorrect current password</source>
        <translation>كلمة المرور الحالية غير صحيحة</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>أدخل كلمة مرور</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source>The password could not be stored on this device.</source>
        <translation>تعذّر تخزين كلمة المرور على هذا الجهاز.</translation>
    </message>
    <message>
        <source>Parental password updated</source>
        <translation>تم تحديث كلمة مرور الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Parental password set</source>
        <translation>تم تعيين كلمة مرور الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Remove parental protection</source>
        <translation>إزالة الرقابة الأبوية</translation>
    </message>
    <message>
        <source>Enter your parental password to remove it and unlock every category.</source>
        <translation>أدخل كلمة مرور الرقابة الأبوية لإزالتها وإلغاء قفل كل الفئات.</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>كلمة مرور خاطئة</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>Parental protection removed</source>
        <translation>تمت إزالة الرقابة الأبوية</translation>
    </message>
    <message>
        <source>The parental password can&apos;t be read on this device. Removing protection clears it and unlocks every category. Continue?</source>
        <translation>تتعذّر قراءة كلمة مرور الرقابة الأبوية على هذا الجهاز. ستؤدي إزالة الحماية إلى مسحها وإلغاء قفل كل الفئات. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>You need to be signed in to do that.</source>
        <translation>يجب أن تسجّل الدخول للقيام بذلك.</translation>
    </message>
    <message>
        <source>Sent. Check your email for your parental password.</source>
        <translation>تم الإرسال. تحقق من بريدك الإلكتروني للحصول على كلمة مرور الرقابة الأبوية.</translation>
    </message>
    <message>
        <source>Sending your parental password to your email...</source>
        <translation>جارٍ إرسال كلمة مرور الرقابة الأبوية إلى بريدك الإلكتروني...</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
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
        <translation>محدود</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>كامل</translation>
    </message>
    <message>
        <source>Video engine</source>
        <translation>محرك الفيديو</translation>
    </message>
    <message>
        <source>Which libVLC generation decodes and renders video.</source>
        <translation>أي جيل من libVLC يفكّ ترميز الفيديو ويعرضه.</translation>
    </message>
    <message>
        <source>Choose the engine that decodes and renders video. The default suits most setups. Takes effect after the app restarts.</source>
        <translation>اختر المحرك الذي يفكّ ترميز الفيديو ويعرضه. يناسب الخيار الافتراضي معظم الإعدادات. يسري بعد إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>Chromecast</source>
        <translation>Chromecast</translation>
    </message>
    <message>
        <source>Discover and stream to Chromecast devices on your network. Subtitles are not supported while casting; audio tracks are.</source>
        <translation>اكتشف أجهزة Chromecast على شبكتك وابثّ إليها. الترجمات غير مدعومة أثناء البث، أما المسارات الصوتية فمدعومة.</translation>
    </message>
    <message>
        <source>Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; VLC 4.0 support will return with its stable release. Disabled by default and takes effect after the app restarts.</source>
        <translation>لا يعمل البث إلا مع محرك VLC 3.0. وهو غير ممكن على VLC 2.x، ومعطّل على VLC 4.0 لأن هذا الإصدار غير مستقر بعد. هذا قيد في VLC وليس في التطبيق؛ وسيعود دعم VLC 4.0 مع إصداره المستقر. معطّل افتراضيًا ويسري بعد إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>Log level</source>
        <translation>مستوى السجل</translation>
    </message>
    <message>
        <source>How much detail the player writes to the diagnostics log.</source>
        <translation>مقدار التفاصيل التي يكتبها المشغّل في سجل التشخيص.</translation>
    </message>
    <message>
        <source>Warnings and errors is the default. Everything (debug) captures the full VLC trace for troubleshooting; Off disables player logging. Takes effect on the next channel.</source>
        <translation>الإعداد الافتراضي هو التحذيرات والأخطاء. يلتقط خيار كل شيء (تصحيح الأخطاء) تتبّع VLC الكامل لاستكشاف المشكلات وإصلاحها؛ ويعطّل خيار إيقاف سجل المشغّل. يسري مع القناة التالية.</translation>
    </message>
    <message>
        <source>Renderer</source>
        <translation>العارض</translation>
    </message>
    <message>
        <source>GPU API used to present decoded video frames.</source>
        <translation>واجهة API لوحدة GPU المستخدمة لعرض إطارات الفيديو المفكوكة.</translation>
    </message>
    <message>
        <source>NV12 (8-bit, 4:2:0)</source>
        <translation>NV12 (8 بت، 4:2:0)</translation>
    </message>
    <message>
        <source>Color format</source>
        <translation>تنسيق الألوان</translation>
    </message>
    <message>
        <source>Pixel format the decoder delivers frames in.</source>
        <translation>تنسيق البكسل الذي يسلّم به المفكّك الإطارات.</translation>
    </message>
    <message>
        <source>Fixed at NV12 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline.</source>
        <translation>مثبّت على NV12 (8 بت 4:2:0). تتطلب أعماق البت الأعلى شاشة ومسار معالجة بدقة 10 بت.</translation>
    </message>
    <message>
        <source>Color space</source>
        <translation>فضاء الألوان</translation>
    </message>
    <message>
        <source>YUV to RGB conversion matrix used by the renderer.</source>
        <translation>مصفوفة التحويل من YUV إلى RGB التي يستخدمها العارض.</translation>
    </message>
    <message>
        <source>Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>يناسب Rec. 709 معظم محتوى HD. لا يطبّق ذلك إلا المحركان 2.2 و3.0؛ أما 4.0 فيترك القرار لوحدة GPU. يسري مع القناة التالية.</translation>
    </message>
    <message>
        <source>Color range</source>
        <translation>نطاق الألوان</translation>
    </message>
    <message>
        <source>How luma and chroma levels map to display values.</source>
        <translation>كيفية ربط مستويات السطوع واللونية بقيم العرض.</translation>
    </message>
    <message>
        <source>Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU decide. Takes effect on the next channel.</source>
        <translation>يطابق النطاق المحدود (16-235) فيديو البث التلفزيوني. لا يطبّق ذلك إلا المحركان 2.2 و3.0؛ أما 4.0 فيترك القرار لوحدة GPU. يسري مع القناة التالية.</translation>
    </message>
    <message>
        <source>Global parameters</source>
        <translation>المعلمات العامة</translation>
    </message>
    <message>
        <source>libvlc options passed when the engine starts, one --key=value per row (leave the value empty for a flag). Applies to every playlist after an app restart.</source>
        <translation>خيارات libvlc التي تُمرَّر عند بدء المحرك، خيار --key=value واحد في كل صف (اترك القيمة فارغة للعلامة). تنطبق على كل قوائم التشغيل بعد إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying it through system memory, lowering latency and CPU load.</source>
        <translation>العرض دون نسخ: يُبقي VLC 4.0 كل إطار مفكوك على وحدة GPU بدلًا من نسخه عبر ذاكرة النظام، مما يقلل زمن الاستجابة وحمل المعالج.</translation>
    </message>
    <message>
        <source>Reset the list to the stock engine parameters, then Save to apply</source>
        <translation>إعادة تعيين القائمة إلى معلمات المحرك القياسية، ثم الضغط على حفظ للتطبيق</translation>
    </message>
    <message>
        <source>Allow casting through Windows Firewall</source>
        <translation>السماح بالبث عبر جدار حماية Windows</translation>
    </message>
    <message>
        <source>To let casting work without repeated prompts, Windows needs to allow Orvanto through the firewall. You will see a permission request. Continue?</source>
        <translation>لكي يعمل البث دون مطالبات متكررة، يجب أن يسمح Windows لـ Orvanto بالمرور عبر جدار الحماية. سترى طلب إذن. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطٍّ</translation>
    </message>
    <message>
        <source>Casting is on. If Windows asks for firewall access the first time you cast, choose Allow.</source>
        <translation>البث مفعّل. إذا طلب Windows الوصول عبر جدار الحماية عند أول بث، فاختر السماح.</translation>
    </message>
    <message>
        <source>Restart required</source>
        <translation>يلزم إعادة التشغيل</translation>
    </message>
    <message>
        <source>VLC engine settings changed. The app needs to restart for them to take effect. Restart now?</source>
        <translation>تم تغيير إعدادات محرك VLC. يحتاج التطبيق إلى إعادة التشغيل لتسري. هل تريد إعادة التشغيل الآن؟</translation>
    </message>
    <message>
        <source>Restart now</source>
        <translation>إعادة التشغيل الآن</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Please close and reopen the app manually.</source>
        <translation>يُرجى إغلاق التطبيق وإعادة فتحه يدويًا.</translation>
    </message>
</context>
<context>
    <name>ovui::Sidebar</name>
    <message>
        <source>Close menu</source>
        <translation>إغلاق القائمة</translation>
    </message>
    <message>
        <source>Theme settings</source>
        <translation>إعدادات السمة</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>قوائم التشغيل</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Speed Test</source>
        <translation>اختبار السرعة</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>الشاشات المتعددة</translation>
    </message>
    <message>
        <source>App Logs</source>
        <translation>سجلات التطبيق</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Rate the App</source>
        <translation>تقييم التطبيق</translation>
    </message>
    <message>
        <source>Report an Issue</source>
        <translation>الإبلاغ عن مشكلة</translation>
    </message>
    <message>
        <source>App version: v%1 - </source>
        <translation>إصدار التطبيق: v%1 - </translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
</context>
<context>
    <name>ovui::SleepTimerMenu</name>
    <message>
        <source>Sleep timer</source>
        <translation>مؤقت النوم</translation>
    </message>
    <message>
        <source>Stops in %1</source>
        <translation>يتوقف خلال %1</translation>
    </message>
    <message>
        <source>Playback stops when the timer ends.</source>
        <translation>يتوقف التشغيل عند انتهاء المؤقت.</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Playback will stop in %1.</source>
        <translation>سيتوقف التشغيل خلال %1.</translation>
    </message>
    <message>
        <source>Sleep timer turned off.</source>
        <translation>تم إيقاف مؤقت النوم.</translation>
    </message>
</context>
<context>
    <name>ovui::SpeedTestDialog</name>
    <message>
        <source>Server: EU-Central · Frankfurt</source>
        <translation>الخادم: EU-Central · فرانكفورت</translation>
    </message>
    <message>
        <source>Speed test</source>
        <translation>اختبار السرعة</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>جاهز متى شئت</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>التنزيل</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>الرفع</translation>
    </message>
    <message>
        <source>PING</source>
        <translation>PING</translation>
    </message>
    <message>
        <source>JITTER</source>
        <translation>التذبذب</translation>
    </message>
    <message>
        <source>Start test</source>
        <translation>بدء الاختبار</translation>
    </message>
    <message>
        <source>Stop test</source>
        <translation>إيقاف الاختبار</translation>
    </message>
    <message>
        <source>Measuring latency…</source>
        <translation>جارٍ قياس زمن الاستجابة…</translation>
    </message>
    <message>
        <source>Testing download…</source>
        <translation>جارٍ اختبار التنزيل…</translation>
    </message>
    <message>
        <source>Testing upload…</source>
        <translation>جارٍ اختبار الرفع…</translation>
    </message>
    <message>
        <source>Test again</source>
        <translation>إعادة الاختبار</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Test failed</source>
        <translation>فشل الاختبار</translation>
    </message>
</context>
<context>
    <name>ovui::StreamProbeDialog</name>
    <message>
        <source>Stream info</source>
        <translation>معلومات البث</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Could not read stream information for this channel.</source>
        <translation>تعذّرت قراءة معلومات البث لهذه القناة.</translation>
    </message>
    <message>
        <source>Reading stream information for &quot;%1&quot;…</source>
        <translation>جارٍ قراءة معلومات البث لـ&quot;%1&quot;…</translation>
    </message>
    <message>
        <source>Stream info copied to clipboard.</source>
        <translation>تم نسخ معلومات البث إلى الحافظة.</translation>
    </message>
</context>
<context>
    <name>ovui::SubtitlePreview</name>
    <message>
        <source>This is a subtitle preview</source>
        <translation>هذه معاينة للترجمة</translation>
    </message>
</context>
<context>
    <name>ovui::SyncChangesDialog</name>
    <message>
        <source>Live TV</source>
        <translation>البث المباشر</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Sync changes</source>
        <translation>تغييرات المزامنة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>المضافة</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>لم تتم إضافة شيء</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>المحذوفة</translation>
    </message>
    <message>
        <source>Nothing removed</source>
        <translation>لم تتم إزالة شيء</translation>
    </message>
</context>
<context>
    <name>ovui::ThemeToggleButton</name>
    <message>
        <source>%1 mode</source>
        <translation>وضع %1</translation>
    </message>
</context>
<context>
    <name>ovui::TotpDialog</name>
    <message>
        <source>Two-Factor Authentication</source>
        <translation>المصادقة الثنائية</translation>
    </message>
    <message>
        <source>Two-factor authentication</source>
        <translation>المصادقة الثنائية</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>رمز من 6 أرقام</translation>
    </message>
    <message>
        <source>123456</source>
        <translation>123456</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Verifying…</source>
        <translation>جارٍ التحقق…</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>تحقق</translation>
    </message>
    <message>
        <source>Enter the 6-digit code.</source>
        <translation>أدخل الرمز المكوّن من 6 أرقام.</translation>
    </message>
</context>
<context>
    <name>ovui::TrailerWindow</name>
    <message>
        <source>Trailer</source>
        <translation>الإعلان</translation>
    </message>
    <message>
        <source>The trailer opened in your web browser.</source>
        <translation>فُتح الإعلان التشويقي في متصفح الويب.</translation>
    </message>
    <message>
        <source>The trailer could not be played here or opened in a web browser.</source>
        <translation>تعذّر تشغيل الإعلان التشويقي هنا أو فتحه في متصفح ويب.</translation>
    </message>
</context>
<context>
    <name>ovui::UpdateDialog</name>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Update Required</source>
        <translation>يلزم التحديث</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>جارٍ تنزيل التحديث...</translation>
    </message>
    <message>
        <source>The update could not be installed</source>
        <translation>تعذّر تثبيت التحديث</translation>
    </message>
    <message>
        <source>Open download page</source>
        <translation>فتح صفحة التنزيل</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>التحديث الآن</translation>
    </message>
    <message>
        <source>%1 / %2  ·  %3%</source>
        <translation>%1 / %2  ·  %3%</translation>
    </message>
    <message>
        <source>Verifying download...</source>
        <translation>جارٍ التحقق من التنزيل...</translation>
    </message>
    <message>
        <source>Starting installer...</source>
        <translation>جارٍ تشغيل برنامج التثبيت...</translation>
    </message>
    <message>
        <source>The installer was downloaded but could not be started. You can download the update manually from our website.</source>
        <translation>تم تنزيل برنامج التثبيت لكن تعذّر تشغيله. يمكنك تنزيل التحديث يدويًا من موقعنا.</translation>
    </message>
</context>
<context>
    <name>ovui::WelcomeDialog</name>
    <message>
        <source>Welcome to Orvanto</source>
        <translation>مرحبًا بك في Orvanto</translation>
    </message>
    <message>
        <source>Choose your language and appearance. You can change these anytime in Settings.</source>
        <translation>اختر لغتك ومظهرك. يمكنك تغييرهما في أي وقت من الإعدادات.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>السمة</translation>
    </message>
    <message>
        <source>Accent color</source>
        <translation>لون التمييز</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>استعادة الافتراضي</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>ovui::account</name>
    <message>
        <source>The settings could not be saved.</source>
        <translation>تعذّر حفظ الإعدادات.</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 ساعات</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 ساعة</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 ساعة</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 أيام</translation>
    </message>
    <message>
        <source>7 days</source>
        <translation>7 أيام</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 يومًا</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Every hour</source>
        <translation>كل ساعة</translation>
    </message>
    <message>
        <source>Every 3 hours</source>
        <translation>كل 3 ساعات</translation>
    </message>
    <message>
        <source>Every 6 hours</source>
        <translation>كل 6 ساعات</translation>
    </message>
    <message>
        <source>Every 12 hours</source>
        <translation>كل 12 ساعة</translation>
    </message>
    <message>
        <source>Every 24 hours (daily)</source>
        <translation>كل 24 ساعة (يوميًا)</translation>
    </message>
    <message>
        <source>Every 2 days</source>
        <translation>كل يومين</translation>
    </message>
    <message>
        <source>Every 3 days</source>
        <translation>كل 3 أيام</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>كل أسبوع</translation>
    </message>
    <message>
        <source>Auto (system timezone)</source>
        <translation>تلقائي (المنطقة الزمنية للنظام)</translation>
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
        <translation>إظهار المعلومات</translation>
    </message>
    <message>
        <source>Pending changes · click Save to apply</source>
        <translation>تغييرات معلّقة · انقر على حفظ لتطبيقها</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Reset these fields to their defaults, then Save to apply</source>
        <translation>إعادة تعيين هذه الحقول إلى قيمها الافتراضية، ثم الضغط على حفظ للتطبيق</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>ovui::detail</name>
    <message>
        <source>Episode %1</source>
        <translation>الحلقة %1</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بلا عنوان</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>ح%1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <translation>%1 س %2 د</translation>
    </message>
    <message>
        <source>%1m</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>Season %1</source>
        <translation>الموسم %1</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 كيلوبت/ث</translation>
    </message>
</context>
<context>
    <name>ovui::list_column</name>
    <message>
        <source>Clear all</source>
        <translation>مسح الكل</translation>
    </message>
</context>
<context>
    <name>player::CastOverlay</name>
    <message>
        <source>Cast to TV</source>
        <translation>البث إلى التلفاز</translation>
    </message>
    <message>
        <source>Still searching. Make sure your TV and this device are on the same network.</source>
        <translation>لا يزال البحث جاريًا. تأكد من أن التلفاز وهذا الجهاز على الشبكة نفسها.</translation>
    </message>
    <message>
        <source>Searching for cast devices...</source>
        <translation>جارٍ البحث عن أجهزة البث...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
</context>
<context>
    <name>player::EpisodePickerOverlay</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Previous season</source>
        <translation>الموسم السابق</translation>
    </message>
    <message>
        <source>Next season</source>
        <translation>الموسم التالي</translation>
    </message>
    <message>
        <source>Browse seasons</source>
        <translation>استعراض المواسم</translation>
    </message>
    <message>
        <source>Seasons</source>
        <translation>المواسم</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>الحلقات</translation>
    </message>
    <message>
        <source>B%1</source>
        <translation>ح%1</translation>
    </message>
</context>
<context>
    <name>player::EqualizerPanel</name>
    <message>
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
</context>
<context>
    <name>player::MultiScreenWindow</name>
    <message>
        <source>No Streams Yet</source>
        <translation>لا توجد بثوث بعد</translation>
    </message>
    <message>
        <source>Right-click a live channel and choose Play in Multi Screen. Up to %1 streams can play at once.</source>
        <translation>انقر بزر الماوس الأيمن على قناة مباشرة واختر التشغيل في الشاشات المتعددة. يمكن تشغيل ما يصل إلى %1 من البثوث في وقت واحد.</translation>
    </message>
    <message>
        <source>Multi Screen</source>
        <translation>الشاشات المتعددة</translation>
    </message>
</context>
<context>
    <name>player::PipPlaceholder</name>
    <message>
        <source>Playing in picture-in-picture</source>
        <translation>قيد التشغيل في وضع صورة داخل صورة</translation>
    </message>
</context>
<context>
    <name>player::PipWindow</name>
    <message>
        <source>Picture in Picture</source>
        <translation>صورة داخل صورة</translation>
    </message>
</context>
<context>
    <name>player::PlaybackBadgeRow</name>
    <message>
        <source>%1%2 ms</source>
        <translation>%1%2 مللي ث</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 ث</translation>
    </message>
</context>
<context>
    <name>player::Player</name>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Close player</source>
        <translation>إغلاق المشغّل</translation>
    </message>
    <message>
        <source>Casting is off</source>
        <translation>البث معطّل</translation>
    </message>
    <message>
        <source>Turn on Chromecast in Settings, then restart the app.</source>
        <translation>فعّل Chromecast من الإعدادات، ثم أعد تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>Start playback first</source>
        <translation>ابدأ التشغيل أولًا</translation>
    </message>
    <message>
        <source>Casting sends what you&apos;re watching to your TV. Open a channel or video first, then cast it. Devices on your network are discovered once playback starts.</source>
        <translation>يرسل البث ما تشاهده إلى التلفاز. افتح قناة أو فيديو أولًا، ثم ابثّه. تُكتشَف الأجهزة على شبكتك بمجرد بدء التشغيل.</translation>
    </message>
    <message>
        <source>Casting unavailable</source>
        <translation>البث غير متاح</translation>
    </message>
    <message>
        <source>Chromecast is turned off on the VLC 4.0 engine because that build is not yet stable. This is a VLC limitation, not the app. Switch to VLC 3.0 in Settings; VLC 4.0 support will return with its stable release.</source>
        <translation>Chromecast معطّل في محرك VLC 4.0 لأن هذا الإصدار غير مستقر بعد. هذا قيد في VLC وليس في التطبيق. انتقل إلى VLC 3.0 من الإعدادات؛ وسيعود دعم VLC 4.0 مع إصداره المستقر.</translation>
    </message>
    <message>
        <source>Chromecast is not available on the VLC 2.x engine. Switch to the VLC 3.0 engine in Settings to cast.</source>
        <translation>Chromecast غير متاح في محرك VLC 2.x. انتقل إلى محرك VLC 3.0 من الإعدادات للبث.</translation>
    </message>
    <message>
        <source>Casting to %1</source>
        <translation>جارٍ البث إلى %1</translation>
    </message>
    <message>
        <source>Casting failed</source>
        <translation>فشل البث</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach the device. Back to local playback.</source>
        <translation>تعذّر الوصول إلى الجهاز. تمت العودة إلى التشغيل المحلي.</translation>
    </message>
    <message>
        <source>Next episode %1</source>
        <translation>الحلقة التالية %1</translation>
    </message>
    <message>
        <source>Next episode</source>
        <translation>الحلقة التالية</translation>
    </message>
    <message>
        <source>Episode %1</source>
        <translation>الحلقة %1</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>The stream ended before it could be played.</source>
        <translation>انتهى البث قبل أن يتسنى تشغيله.</translation>
    </message>
    <message>
        <source>The live source closed the connection.</source>
        <translation>أغلق مصدر البث المباشر الاتصال.</translation>
    </message>
    <message>
        <source>Could not play stream</source>
        <translation>تعذّر تشغيل البث</translation>
    </message>
    <message>
        <source>Stream did not start</source>
        <translation>لم يبدأ البث</translation>
    </message>
    <message>
        <source>Timed out waiting for the stream</source>
        <translation>انتهت مهلة انتظار البث</translation>
    </message>
</context>
<context>
    <name>player::PlayerActionMenu</name>
    <message>
        <source>0 ms</source>
        <translation>0 مللي ث</translation>
    </message>
    <message>
        <source>%1%2 ms</source>
        <translation>%1%2 مللي ث</translation>
    </message>
    <message>
        <source>0 s</source>
        <translation>0 ث</translation>
    </message>
    <message>
        <source>%1%2 s</source>
        <translation>%1%2 ث</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>سرعة التشغيل</translation>
    </message>
    <message>
        <source>Track delay</source>
        <translation>تأخير المسار</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>إعدادات متقدمة</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>الترجمة</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>player::PlayerControlBar</name>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Restart stream</source>
        <translation>إعادة تشغيل البث</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>تشغيل / إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>كتم / إلغاء كتم الصوت</translation>
    </message>
    <message>
        <source>Cast to device</source>
        <translation>البث إلى جهاز</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>سرعة التشغيل</translation>
    </message>
    <message>
        <source>Stream info</source>
        <translation>معلومات البث</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Episodes</source>
        <translation>الحلقات</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>قائمة القنوات</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>تبديل ملء الشاشة</translation>
    </message>
    <message>
        <source>Audio tracks</source>
        <translation>المسارات الصوتية</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>لا توجد مسارات صوتية</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>الترجمات</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>لا توجد ترجمات</translation>
    </message>
    <message>
        <source>Exit picture in picture</source>
        <translation>الخروج من صورة داخل صورة</translation>
    </message>
    <message>
        <source>Picture in picture</source>
        <translation>صورة داخل صورة</translation>
    </message>
    <message>
        <source>Go Live</source>
        <translation>إلى البث المباشر</translation>
    </message>
</context>
<context>
    <name>player::PlayerEndedOverlay</name>
    <message>
        <source>Finished</source>
        <translation>انتهى</translation>
    </message>
    <message>
        <source>Would you like to watch it again?</source>
        <translation>هل تريد مشاهدته مرة أخرى؟</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>إعادة المشاهدة</translation>
    </message>
</context>
<context>
    <name>player::PlayerErrorOverlay</name>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
</context>
<context>
    <name>player::PlayerTrackOverlay</name>
    <message>
        <source>Tracks</source>
        <translation>المسارات</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>لا توجد مسارات صوتية</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>لا توجد ترجمات</translation>
    </message>
    <message>
        <source>Track %1</source>
        <translation>المسار %1</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>تعطيل</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>الترجمات</translation>
    </message>
</context>
<context>
    <name>player::ResumeOverlay</name>
    <message>
        <source>You left off at %1.</source>
        <translation>توقفت عند %1.</translation>
    </message>
    <message>
        <source>Continue · %1</source>
        <translation>متابعة · %1</translation>
    </message>
    <message>
        <source>Continue watching?</source>
        <translation>هل تريد متابعة المشاهدة؟</translation>
    </message>
</context>
<context>
    <name>player::StreamInfoOverlay</name>
    <message>
        <source>Stream type</source>
        <translation>نوع البث</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>الدقة</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>معدل الإطارات</translation>
    </message>
    <message>
        <source>Video codec</source>
        <translation>ترميز الفيديو</translation>
    </message>
    <message>
        <source>Audio codec</source>
        <translation>ترميز الصوت</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>Sample rate</source>
        <translation>معدل العينات</translation>
    </message>
    <message>
        <source>Input bitrate</source>
        <translation>معدل البت الداخل</translation>
    </message>
    <message>
        <source>Demux bitrate</source>
        <translation>معدل بت إزالة التعدد</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>المخزن المؤقت</translation>
    </message>
    <message>
        <source>Dropped frames</source>
        <translation>الإطارات المُسقطة</translation>
    </message>
    <message>
        <source>Displayed frames</source>
        <translation>الإطارات المعروضة</translation>
    </message>
    <message>
        <source>Lost audio buffers</source>
        <translation>مخازن الصوت المفقودة</translation>
    </message>
    <message>
        <source>Stream health</source>
        <translation>سلامة البث</translation>
    </message>
    <message>
        <source>Decoded</source>
        <translation>تم فك الترميز</translation>
    </message>
    <message>
        <source>Data read</source>
        <translation>البيانات المقروءة</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>جارٍ الفتح</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>قيد التشغيل</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>متوقف مؤقتًا</translation>
    </message>
    <message>
        <source>Buffering</source>
        <translation>جارٍ التخزين المؤقت</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>انتهى</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>خامل</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>معلومات البث</translation>
    </message>
    <message>
        <source>SOURCE URL</source>
        <translation>عنوان URL للمصدر</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>مباشر</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>فيلم</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>مسلسل</translation>
    </message>
    <message>
        <source>Timeshift</source>
        <translation>إزاحة زمنية</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>أحادي</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ستيريو</translation>
    </message>
    <message>
        <source>%1 ch</source>
        <translation>%1 قناة</translation>
    </message>
    <message>
        <source>%1 corr · %2 disc</source>
        <translation>%1 تالف · %2 انقطاع</translation>
    </message>
    <message>
        <source>v %1 / a %2</source>
        <translation>فيديو %1 / صوت %2</translation>
    </message>
</context>
<context>
    <name>player::VlcControllerBase</name>
    <message>
        <source>This is not a network stream address, so it was not opened.</source>
        <translation>هذا ليس عنوان بث عبر الشبكة، لذا لم يُفتح.</translation>
    </message>
</context>
<context>
    <name>player::VideoSettingsOverlay</name>
    <message>
        <source>Brightness</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>التشبع</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>غاما</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>ملء</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>إعدادات متقدمة</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>تم الحفظ</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Save to playlist</source>
        <translation>الحفظ في قائمة التشغيل</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>النسبة</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>إزالة التشابك</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>المعادل</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>نسبة العرض إلى الارتفاع</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>الاقتصاص</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>المرشّح</translation>
    </message>
</context>
<context>
    <name>player::VlcController</name>
    <message>
        <source>Could not load libvlc from %1</source>
        <translation>تعذّر تحميل libvlc من %1</translation>
    </message>
    <message>
        <source>libvlc_new returned null</source>
        <translation>أعادت الدالة libvlc_new القيمة null</translation>
    </message>
    <message>
        <source>libvlc_media_player_new returned null</source>
        <translation>أعادت الدالة libvlc_media_player_new القيمة null</translation>
    </message>
    <message>
        <source>The stream ended before it could be played.</source>
        <translation>انتهى البث قبل أن يتسنى تشغيله.</translation>
    </message>
    <message>
        <source>VLC playback error</source>
        <translation>خطأ في تشغيل VLC</translation>
    </message>
</context>
<context>
    <name>player::vlc4::Vlc4Controller</name>
    <message>
        <source>VLC playback error</source>
        <translation>خطأ في تشغيل VLC</translation>
    </message>
</context>
<context>
    <name>storage::SyncWorker</name>
    <message>
        <source>Clearing old cache</source>
        <translation>جارٍ مسح ذاكرة التخزين المؤقت القديمة</translation>
    </message>
    <message>
        <source>Saving categories</source>
        <translation>جارٍ حفظ الفئات</translation>
    </message>
    <message>
        <source>Saving channels</source>
        <translation>جارٍ حفظ القنوات</translation>
    </message>
</context>
<context>
    <name>ovui::Favourites</name>
    <message>
        <source>The disk is full: the favourite could not be removed.</source>
        <translation>القرص ممتلئ: تعذّرت إزالة المفضلة.</translation>
    </message>
    <message>
        <source>The disk is full: the favourite could not be saved.</source>
        <translation>القرص ممتلئ: تعذّر حفظ المفضلة.</translation>
    </message>
    <message>
        <source>The favourite could not be removed.</source>
        <translation>تعذّرت إزالة المفضلة.</translation>
    </message>
    <message>
        <source>The favourite could not be saved.</source>
        <translation>تعذّر حفظ المفضلة.</translation>
    </message>
</context>
<context>
    <name>ovui::WatchHistory</name>
    <message>
        <source>The disk is full: the watch history is not being saved.</source>
        <translation>القرص ممتلئ: لا يُحفظ سجل المشاهدة.</translation>
    </message>
    <message>
        <source>The watch history could not be saved.</source>
        <translation>تعذّر حفظ سجل المشاهدة.</translation>
    </message>
</context>
</TS>
