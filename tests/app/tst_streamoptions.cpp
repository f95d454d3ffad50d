/*
 * Follows the options of one playlist entry from text through playlist::parse() and a stored row
 * to app::m3uEntryMediaOptions(), and compares the media options that come out. The data rows
 * supply #EXTVLCOPT lines, or nothing, in which case options are appended to the address. Agent,
 * referrer, caching and reconnect options come through in these rows, while the others are dropped
 * without an error.
 */
#include "app/streamoptions.h"
#include "playlist/m3uparser.h"
#include "storage/records.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace Qt::StringLiterals;

class TstStreamOptions : public QObject {
    Q_OBJECT

private slots:
    void onlySafeOptionsPass_data();
    void onlySafeOptionsPass();
};

// Each row: the option lines of one playlist entry, and what reaches libVLC.
void TstStreamOptions::onlySafeOptionsPass_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("agent and referrer") << u"#EXTVLCOPT:http-user-agent=VLC\n#EXTVLCOPT:http-referrer=http://r/\n"_s
                                        << QStringList{u":http-user-agent=VLC"_s, u":http-referrer=http://r/"_s};
    QTest::newRow("caching and reconnect") << u"#EXTVLCOPT:network-caching=1000\n#EXTVLCOPT:http-reconnect=true\n"_s
                                           << QStringList{u":network-caching=1000"_s, u":http-reconnect=true"_s};
    QTest::newRow("stream output refused")
        << u"#EXTVLCOPT:sout=#file{dst=/home/user/.bashrc}\n#EXTVLCOPT:sout-keep=1\n"_s << QStringList();
    QTest::newRow("file and module options refused")
        << u"#EXTVLCOPT:input-slave=file:///etc/passwd\n#EXTVLCOPT:demux=lua\n#EXTVLCOPT:lua-intf=x\n"
           "#EXTVLCOPT:extraintf=http\n#EXTVLCOPT:snapshot-path=/tmp\n"_s
        << QStringList();
    // The agent is percent-decoded, so "A%20B" arrives as "A B". The cookie and the sout part of
    // the same suffix must not show up in the result.
    QTest::newRow("address suffix, cookie kept out") << u""_s << QStringList{u":http-user-agent=A B"_s};
}

void TstStreamOptions::onlySafeOptionsPass()
{
    QFETCH(QString, options);
    // Empty option lines select the other way of giving options: name=value pairs after a pipe
    // sign, joined by ampersands.
    const QString suffix = options.isEmpty() ? u"|User-Agent=A%20B&Cookie=c&sout=x"_s : QString();
    const playlist::Playlist parsed =
        playlist::parse(u"#EXTM3U\n#EXTINF:-1,One\n"_s + options + u"http://h/1.ts"_s + suffix + u"\n"_s);
    // Checked before first(), which needs a non-empty list.
    QCOMPARE(parsed.entries.size(), 1);
    const playlist::Channel &c = parsed.entries.first();
    // The row as the import stores it.
    storage::M3uChannelRow row;
    row.httpUserAgent = c.httpUserAgent;
    row.httpReferrer = c.httpReferrer;
    row.httpCookie = c.httpCookie;
    QJsonObject headers;
    for (auto it = c.httpHeaders.constBegin(); it != c.httpHeaders.constEnd(); ++it)
        headers.insert(it.key(), it.value());
    // The row holds all extra headers in a single string, hence the compact JSON object.
    row.httpHeadersJson = QString::fromUtf8(QJsonDocument(headers).toJson(QJsonDocument::Compact));
    // The lists must match exactly, so an extra option or a different order fails as well as a
    // missing one.
    QTEST(app::m3uEntryMediaOptions(row), "expected");
}

QTEST_GUILESS_MAIN(TstStreamOptions)
#include "tst_streamoptions.moc"
