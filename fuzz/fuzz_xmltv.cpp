// Feeds arbitrary bytes to the guide reader and the gzip inflation. The first
// byte picks the piece size of the incremental runs and whether the rest is
// inflated first. Besides crashes and sanitizer findings it checks that
//  - the in-memory inflation and the piecewise one agree;
//  - the reader fed in pieces takes the same programmes as the whole-body read;
//  - the expat reader agrees with the QXmlStreamReader one it replaced,
//    whole and in pieces;
//  - the direct and the cached time readings agree with the QDateTime one.

#include "guide/gzip.h"
#include "guide/private/zonecache.h"
#include "guide/xmltv.h"
#include "xmltvcompare.h"
#include "xmltvreference.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

using orvanto::test::sameProgramme;

// A document the old reader took and expat refuses is not a fault (expat
// keeps to the XML rules for names and characters); each new kind of
// refusal is printed once, for the run's record.
void checkSameAsReference(const QByteArray &body, qsizetype piece)
{
    bool stricter = false;
    QString error;
    const QString difference =
        orvanto::test::xmltvDifference<orvanto::test::ReferenceXmltvReader>(body, piece, &stricter, &error);
    if (stricter) {
        static QSet<QString> seen;
        const QString kind = error.section(QStringLiteral(" at line"), 0, 0);
        if (!seen.contains(kind)) {
            seen.insert(kind);
            std::fprintf(stderr, "stricter than the old reader: %s\n", qPrintable(kind));
        }
    }
    if (!difference.isEmpty()) {
        std::fprintf(stderr, "readers differ (piece %lld): %s\n", static_cast<long long>(piece), qPrintable(difference));
        std::abort();
    }
}

void checkTime(QStringView text)
{
    const guide::XmltvTime fast = guide::parseXmltvTime(text);
    const guide::XmltvTime reference = guide::parseXmltvTimeReference(text);
    check(fast.status == reference.status && fast.utcSecs == reference.utcSecs);
    static guide::detail::ZoneCache cache;
    const guide::XmltvTime cached = cache.parse(text);
    check(cached.status == reference.status && cached.utcSecs == reference.utcSecs);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool installed = [] {
        qInstallMessageHandler(quiet);
        return true;
    }();
    (void)installed;
    if (size < 1)
        return 0;
    const int piece = 1 + (data[0] & 0x3F);
    const bool inflateFirst = data[0] & 0x40;
    QByteArray body(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    // Times: the body itself, and with a digit-heavy prefix to reach the fast path.
    checkTime(QString::fromLatin1(body.left(24)));
    checkTime(QString::fromLatin1(QByteArray("20240131183000") + body.left(8)));
    checkTime(QString::fromLatin1(QByteArray("20250330015959 ") + body.left(14)));

    if (inflateFirst) {
        constexpr qint64 kLimit = 1 << 22;
        QByteArray whole;
        QString error;
        const bool ok = guide::inflateGzip(body, whole, error, kLimit);
        QByteArray pieces;
        guide::GzipInflater inflater([&pieces](const char *p, qsizetype n) { pieces.append(p, n); }, kLimit);
        bool piecesOk = true;
        for (qsizetype at = 0; at < body.size() && piecesOk; at += piece)
            piecesOk = inflater.feed(body.constData() + at, std::min<qsizetype>(piece, body.size() - at));
        piecesOk = piecesOk && inflater.finish();
        if (!body.isEmpty()) {
            check(ok == piecesOk);
            if (ok)
                check(whole == pieces);
        }
        if (!ok)
            return 0;
        body = whole;
    }

    const guide::XmltvParseResult result = guide::parseXmltv(body, {});
    QList<storage::EpgProgrammeRow> rows;
    guide::XmltvReader reader([&rows](storage::EpgProgrammeRow &&row) { rows.append(std::move(row)); });
    auto state = guide::XmltvReader::State::NeedData;
    for (qsizetype at = 0; at < body.size() && state == guide::XmltvReader::State::NeedData; at += piece)
        state = reader.feed(body.mid(at, piece));
    if (state == guide::XmltvReader::State::NeedData)
        state = reader.finish();
    // Where the whole read ended cleanly, reading in pieces must take the
    // same programmes (it may stop earlier only at the end of the root, or
    // refuse a token past its bound, which whole bodies this small never hold).
    if (!result.hasError && state != guide::XmltvReader::State::TokenTooLong) {
        check(rows.size() == result.programmes.size());
        for (qsizetype i = 0; i < rows.size(); ++i)
            check(sameProgramme(rows.at(i), result.programmes.at(i)));
    }
    checkSameAsReference(body, piece);
    return 0;
}
