/*
 * Checks how platform::protect() and unprotect() turn secrets into stored text and back, and how
 * they handle the key file behind them. A value goes in through protect() and comes back through
 * unprotect(), whose StoredForm result tells whether the text was empty, plain, protected or
 * unreadable. The key path and the cached key are state of the whole process, so init() resets
 * them before each test function or data row, and a test that needs its own key points the path
 * into a temporary folder. Setting the path, even to the same value, drops the cached key, which
 * lets one process act as several.
 */
#include "platform/protect.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using platform::StoredForm;

class TestProtect : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void roundTrip_data();
    void roundTrip();
    void emptyStaysEmpty();
    void plainPassesThrough_data();
    void plainPassesThrough();
    void unreadableReadsEmpty_data();
    void unreadableReadsEmpty();
    void keyFileIsPrivateAndKept();
    void anotherUsersKeyCannotRead();
    void damagedKeyIsSetAside();
    void looseFolderAndKeyAreTightened();
    void noKeyLocationFailsProtect();
    void concurrentFirstUseSharesOneKey();

private:
    std::unique_ptr<orvanto::test::TestEnv> m_env;
};

void TestProtect::initTestCase()
{
    m_env = std::make_unique<orvanto::test::TestEnv>();
}

void TestProtect::init()
{
    // An empty path selects the default location under the test's app data folder again. Without
    // this, a test would inherit the path of a temporary folder that the previous one has already
    // removed.
    platform::setProtectKeyPath(QString());
}

void TestProtect::roundTrip_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::newRow("token") << QByteArray("eyJhbGciOiJIUzI1NiJ9.payload.sig");
    QTest::newRow("utf-8") << QStringLiteral("pässwörd ✓").toUtf8();
    QTest::newRow("binary with NUL") << QByteArray("\0\x01\xff\0", 4);
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("large") << QByteArray(200000, 'a');
    // The plain text may itself start with the prefix; it must be protected like other input, not
    // taken as already done.
    QTest::newRow("looks protected") << QByteArray("ovp1:AAAA");
}

void TestProtect::roundTrip()
{
    QFETCH(QByteArray, plain);
    bool ok = false;
    const QByteArray stored = platform::protect(plain, &ok);
    QVERIFY(ok);
    QVERIFY(stored.startsWith("ovp1:"));
    QVERIFY(platform::isProtected(stored));
    // Short values are left out because a byte such as 'x' can turn up in the encoded text by
    // chance.
    if (plain.size() >= 8)
        QVERIFY(!stored.contains(plain));

    StoredForm form = StoredForm::Empty;
    QCOMPARE(platform::unprotect(stored, &form), plain);
    QCOMPARE(form, StoredForm::Protected);

    // A fresh nonce each time: equal secrets do not give equal stored texts.
    QVERIFY(platform::protect(plain) != stored);

    // The text form stores the same way.
    const QString text = QString::fromUtf8(plain);
    // QString cannot hold every byte sequence: the 0xff of the binary row becomes a replacement
    // character, the bytes differ afterwards and the row skips this part.
    if (text.toUtf8() == plain) {
        const QString storedText = platform::protect(text);
        QVERIFY(platform::isProtected(storedText));
        QCOMPARE(platform::unprotect(storedText, &form), text);
        QCOMPARE(form, StoredForm::Protected);
    }
}

void TestProtect::emptyStaysEmpty()
{
    bool ok = false;
    // An empty result stands for two outcomes, and ok tells them apart: true here for empty input,
    // false in noKeyLocationFailsProtect() where no key could be had.
    QVERIFY(platform::protect(QString(), &ok).isEmpty());
    QVERIFY(ok);
    StoredForm form = StoredForm::Protected;
    QVERIFY(platform::unprotect(QString(), &form).isEmpty());
    QCOMPARE(form, StoredForm::Empty);
}

void TestProtect::plainPassesThrough_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("token") << QStringLiteral("abc123");
    // The prefix must match exactly, including its digit and case, and only at the start of the
    // text; near misses are ordinary text and come back unchanged.
    QTest::newRow("prefix without version") << QStringLiteral("ovp:abc");
    QTest::newRow("other case prefix") << QStringLiteral("OVP1:abc");
    QTest::newRow("prefix later in text") << QStringLiteral("x ovp1:abc");
}

void TestProtect::plainPassesThrough()
{
    QFETCH(QString, stored);
    StoredForm form = StoredForm::Empty;
    QCOMPARE(platform::unprotect(stored, &form), stored);
    QCOMPARE(form, StoredForm::Plain);
    QCOMPARE(platform::unprotect(stored.toUtf8(), &form), stored.toUtf8());
    QCOMPARE(form, StoredForm::Plain);
}

void TestProtect::unreadableReadsEmpty_data()
{
    QTest::addColumn<QByteArray>("stored");
    const QByteArray good = platform::protect(QByteArray("secret-value"));
    // Drops the five characters of "ovp1:" and decodes the rest, so the rows can damage single
    // bytes and encode them again. The blob holds the nonce first, then the ciphertext, and the
    // tag at the end.
    const QByteArray blob = QByteArray::fromBase64(good.mid(5));
    auto flipped = [&](qsizetype at) {
        QByteArray b = blob;
        b[at] = char(b.at(at) ^ 0x01);
        return QByteArray("ovp1:") + b.toBase64();
    };
    QTest::newRow("nonce changed") << flipped(0);
    QTest::newRow("ciphertext changed") << flipped(14);
    QTest::newRow("tag changed") << flipped(blob.size() - 1);
    QTest::newRow("truncated") << QByteArray("ovp1:") + blob.left(blob.size() - 4).toBase64();
    QTest::newRow("too short") << QByteArray("ovp1:") + blob.left(10).toBase64();
    QTest::newRow("prefix only") << QByteArray("ovp1:");
    QTest::newRow("not base64") << QByteArray("ovp1:@@@not*base64@@@");
}

void TestProtect::unreadableReadsEmpty()
{
    QFETCH(QByteArray, stored);
    StoredForm form = StoredForm::Empty;
    // Has to come before the call. It swallows one matching message, and the test fails if that
    // message never arrives, so the warning is checked too.
    QTest::ignoreMessage(QtWarningMsg, "unprotect failed value unreadable, read as empty");
    QVERIFY(platform::unprotect(stored, &form).isEmpty());
    QCOMPARE(form, StoredForm::Unreadable);
}

void TestProtect::keyFileIsPrivateAndKept()
{
    const QString keyPath = platform::protectKeyPath();
    QCOMPARE(keyPath, QDir(m_env->appDataDir()).filePath(QStringLiteral("keys/protect.key")));
    const QString stored = platform::protect(QStringLiteral("lock-password"));
    QVERIFY(QFileInfo::exists(keyPath));
    QCOMPARE(QFileInfo(keyPath).size(), 32);
    // Qt reports the owner's rights and the current user's rights as separate flags; for a file of
    // one's own both are set, so mode 0600 shows as four flags.
    QCOMPARE(QFile::permissions(keyPath), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    const QFile::Permissions dirPerms = QFile::permissions(QFileInfo(keyPath).absolutePath());
    // The current user's flags are masked out, leaving owner, group and others to compare: exactly
    // 0700.
    QCOMPARE(dirPerms & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(QDir(QFileInfo(keyPath).absolutePath()).entryList(QDir::Files).size() == 1); // no temporaries left

    // A new process (here: a dropped cache) reads the same key from the file.
    platform::setProtectKeyPath(QString());
    QCOMPARE(platform::unprotect(stored), QStringLiteral("lock-password"));
}

void TestProtect::anotherUsersKeyCannotRead()
{
    const QString stored = platform::protect(QStringLiteral("token-of-user-a"));
    QTemporaryDir other;
    platform::setProtectKeyPath(other.filePath(QStringLiteral("keys/protect.key")));
    QVERIFY(!platform::protect(QStringLiteral("token-of-user-b")).isEmpty()); // makes user b's key

    StoredForm form = StoredForm::Empty;
    QTest::ignoreMessage(QtWarningMsg, "unprotect failed value unreadable, read as empty");
    QVERIFY(platform::unprotect(stored, &form).isEmpty());
    QCOMPARE(form, StoredForm::Unreadable);

    // Without any key file nothing protected can be read, and none is made for it.
    platform::setProtectKeyPath(other.filePath(QStringLiteral("none/protect.key")));
    QTest::ignoreMessage(QtWarningMsg, "unprotect failed value unreadable, read as empty");
    QVERIFY(platform::unprotect(stored).isEmpty());
    QVERIFY(!QFileInfo::exists(other.filePath(QStringLiteral("none"))));
}

void TestProtect::damagedKeyIsSetAside()
{
    QTemporaryDir dir;
    const QString keyPath = dir.filePath(QStringLiteral("keys/protect.key"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("keys"))));
    QFile f(keyPath);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Five bytes instead of the 32 of a whole key. Closing the file writes them out before
    // protect() reads it.
    f.write("short");
    f.close();
    platform::setProtectKeyPath(keyPath);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^protect key unusable, replaced path=")));
    bool ok = false;
    const QString stored = platform::protect(QStringLiteral("value"), &ok);
    QVERIFY(ok);
    QCOMPARE(platform::unprotect(stored), QStringLiteral("value"));
    QCOMPARE(QFileInfo(keyPath).size(), 32);
    const QStringList aside = QDir(dir.filePath(QStringLiteral("keys"))).entryList({QStringLiteral("protect.key.bad-*")});
    QCOMPARE(aside.size(), 1);
}

// A folder or key left open to others (a copied profile, an old version) is
// made private again before the key is used.
void TestProtect::looseFolderAndKeyAreTightened()
{
    QTemporaryDir dir;
    const QString keys = dir.filePath(QStringLiteral("keys"));
    const QString keyPath = keys + QStringLiteral("/protect.key");
    // Mode 0755 in Qt's flags; it is set explicitly after mkpath() because the umask shapes what
    // mkpath() creates.
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser
                                    | QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup
                                    | QFile::ReadOther | QFile::ExeOther;
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    QVERIFY(QDir().mkpath(keys));
    QVERIFY(QFile::setPermissions(keys, open));

    platform::setProtectKeyPath(keyPath);
    const QByteArray stored = platform::protect(QByteArray("value"));
    QVERIFY(!stored.isEmpty());
    QCOMPARE(QFile::permissions(keys) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(QFile::setPermissions(keyPath, ownerOnly | QFile::ReadGroup | QFile::ReadOther));
    platform::setProtectKeyPath(keyPath); // read the file again
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^protect key readable by others, tightened")));
    // Reading the old value back proves that the key was kept and only its mode changed, from 0644
    // to 0600.
    QCOMPARE(platform::unprotect(stored), QByteArray("value"));
    QCOMPARE(QFile::permissions(keyPath), ownerOnly);
}

void TestProtect::noKeyLocationFailsProtect()
{
    QTemporaryDir dir;
    // A regular file stands where a folder is needed, so creating the path fails whatever rights
    // the test runs with, even as root.
    QFile blocker(dir.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    platform::setProtectKeyPath(dir.filePath(QStringLiteral("file/keys/protect.key")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^protect failed key unavailable")));
    bool ok = true;
    QVERIFY(platform::protect(QStringLiteral("secret"), &ok).isEmpty()); // never the secret in the clear
    QVERIFY(!ok);
}

void TestProtect::concurrentFirstUseSharesOneKey()
{
    QTemporaryDir dir;
    platform::setProtectKeyPath(dir.filePath(QStringLiteral("keys/protect.key")));
    constexpr int kThreads = 8;
    // Sized before the threads start: each one writes its own element, so no lock is needed and
    // the vector never reallocates under them.
    std::vector<QByteArray> stored(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&stored, i] { stored[size_t(i)] = platform::protect(QByteArray::number(i)); });
    for (std::thread &t : threads)
        t.join();
    platform::setProtectKeyPath(dir.filePath(QStringLiteral("keys/protect.key"))); // drop the cache
    // If two threads had made different keys, the file would hold just one of them and values
    // protected with the other would read as empty here.
    for (int i = 0; i < kThreads; ++i)
        QCOMPARE(platform::unprotect(stored[size_t(i)]), QByteArray::number(i));
}

QTEST_GUILESS_MAIN(TestProtect)
#include "tst_protect.moc"
