#include "guide/xmltv.h"

#include "guide/private/zonecache.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>
#include <QXmlStreamReader>

namespace guide {

namespace {

constexpr int kCancelCheckPasses = 256;
constexpr int kMaxOffsetSecs = 14 * 3600; // the widest offset the date-time parser accepts

int digitsAt(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + int(c - u'0');
    }
    return value;
}

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's method).
qint64 daysFromCivil(int year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int yoe = year - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return qint64(era) * 146097 + doe - 719468;
}

struct Stamp {
    bool valid = false;
    qint64 localSecs = 0; // the fourteen digits read as if they were UTC
};

// The fourteen leading digits, when they form a real date and time. Years
// before 1000 are left to QDateTime, which is the authority on odd ranges.
Stamp readStamp(QStringView text)
{
    Stamp s;
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 4, 2);
    const int day = digitsAt(text, 6, 2);
    const int hour = digitsAt(text, 8, 2);
    const int minute = digitsAt(text, 10, 2);
    const int second = digitsAt(text, 12, 2);
    if (year < 1000 || month < 1 || day < 1 || hour < 0 || minute < 0 || second < 0)
        return s;
    if (!QDate::isValid(year, month, day) || hour > 23 || minute > 59 || second > 59)
        return s;
    s.valid = true;
    s.localSecs = daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return s;
}

// Declines (nullopt) whenever the text is not one of the plain forms.
std::optional<XmltvTime> parseFast(QStringView text)
{
    if (text.size() == 14) {
        const Stamp s = readStamp(text);
        if (!s.valid)
            return std::nullopt;
        return XmltvTime{s.localSecs, XmltvTime::Status::NoTimeZone};
    }
    if (text.size() != 20 || text[14] != u' ' || (text[15] != u'+' && text[15] != u'-'))
        return std::nullopt;
    const int hours = digitsAt(text, 16, 2);
    const int minutes = digitsAt(text, 18, 2);
    if (hours < 0 || minutes < 0 || minutes > 59)
        return std::nullopt;
    const int offset = hours * 3600 + minutes * 60;
    if (offset > kMaxOffsetSecs)
        return std::nullopt;
    const Stamp s = readStamp(text);
    if (!s.valid)
        return std::nullopt;
    const qint64 utc = s.localSecs - (text[15] == u'-' ? -offset : offset);
    return XmltvTime{utc, XmltvTime::Status::Ok};
}

} // namespace

XmltvTime parseXmltvTimeReference(QStringView text)
{
    if (text.isEmpty())
        return {};
    const QDateTime parsed = QDateTime::fromString(text.toString(), QStringLiteral("yyyyMMddHHmmss t"));
    if (parsed.isValid())
        return XmltvTime{parsed.toSecsSinceEpoch(), XmltvTime::Status::Ok};
    if (text.size() < 14)
        return {};
    // Nothing but blanks after the digits: no zone given. A zone that is
    // given but not understood is not guessed.
    if (!text.sliced(14).trimmed().isEmpty())
        return {};
    const QDate date = QDate::fromString(text.first(8).toString(), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(text.sliced(8, 6).toString(), QStringLiteral("HHmmss"));
    if (date.isValid() && time.isValid())
        return XmltvTime{QDateTime(date, time, QTimeZone::utc()).toSecsSinceEpoch(), XmltvTime::Status::NoTimeZone};
    return {};
}

XmltvTime parseXmltvTime(QStringView text)
{
    if (const auto fast = parseFast(text))
        return *fast;
    return parseXmltvTimeReference(text);
}

// Token by token, so that reading can stop wherever the bytes given so far
// end and go on when more arrive.
struct XmltvReader::Impl {
    enum class Capture { None, Title, Desc };

    QXmlStreamReader xml;
    int depth = 0;          // open elements
    int programmeDepth = 0; // depth of the programme being read; 0 outside
    int skipDepth = 0;      // depth of an element ignored with its content; 0 none
    Capture capture = Capture::None;
    int captureDepth = 0;
    QString text;
    storage::EpgProgrammeRow row;
    bool rowWithoutZone = false;
    detail::ZoneCache zones;
    quint64 passes = 0;
    bool finished = false;
    // The reader goes back to the start of an unfinished token whenever it
    // runs out of bytes; trying again only once the bytes waiting since the
    // last complete token have doubled keeps a long token linear to read.
    qint64 fed = 0;        // bytes given so far
    qint64 progressAt = 0; // fed when the last token came out
    qint64 triedAt = 0;    // bytes waiting at the last try that gave nothing; 0 none
};

XmltvReader::XmltvReader(Sink sink, std::function<bool()> isCancelled)
    : d(std::make_unique<Impl>()),
      m_sink(std::move(sink)),
      m_isCancelled(std::move(isCancelled))
{
}

XmltvReader::~XmltvReader() = default;

XmltvReader::State XmltvReader::feed(const QByteArray &bytes)
{
    if (m_state != State::NeedData)
        return m_state;
    if (m_isCancelled && m_isCancelled())
        return m_state = State::Cancelled;
    if (!bytes.isEmpty()) {
        d->xml.addData(bytes);
        d->fed += bytes.size();
    }
    const qint64 waiting = d->fed - d->progressAt;
    if (d->triedAt > 0 && waiting < 2 * d->triedAt && waiting <= kMaxTokenBytes)
        return m_state; // still inside the same token
    return run();
}

XmltvReader::State XmltvReader::finish()
{
    if (m_state != State::NeedData)
        return m_state;
    if (m_isCancelled && m_isCancelled())
        return m_state = State::Cancelled;
    d->finished = true;
    return run();
}

XmltvReader::State XmltvReader::run()
{
    using Capture = Impl::Capture;
    QXmlStreamReader &xml = d->xml;
    for (;;) {
        if (++d->passes % kCancelCheckPasses == 0 && m_isCancelled && m_isCancelled())
            return m_state = State::Cancelled;

        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token != QXmlStreamReader::Invalid) {
            d->progressAt = d->fed;
            d->triedAt = 0;
        }
        switch (token) {
        case QXmlStreamReader::Invalid:
            if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
                const qint64 waiting = d->fed - d->progressAt;
                if (waiting > kMaxTokenBytes) {
                    m_error = QStringLiteral("A single XML item (comment, tag or text) is longer than %1 MiB.")
                                  .arg(kMaxTokenBytes >> 20);
                    return m_state = State::TokenTooLong;
                }
                if (!d->finished) {
                    // Rewinds to the last complete token; more bytes go on from there.
                    --d->passes;
                    d->triedAt = waiting;
                    return m_state = State::NeedData;
                }
            }
            m_error = xml.errorString();
            return m_state = State::Failed;
        case QXmlStreamReader::EndDocument:
            return m_state = State::Ended;
        case QXmlStreamReader::StartElement: {
            ++d->depth;
            if (d->skipDepth)
                break;
            const QStringView name = xml.name();
            if (!d->programmeDepth) {
                if (name != u"programme")
                    break;
                const QXmlStreamAttributes attributes = xml.attributes();
                const QStringView channel = attributes.value(QLatin1StringView("channel"));
                const XmltvTime start = d->zones.parse(attributes.value(QLatin1StringView("start")));
                if (start.utcSecs && channel.isEmpty()) {
                    ++m_missingChannel;
                    d->skipDepth = d->depth;
                } else if (start.utcSecs) {
                    d->programmeDepth = d->depth;
                    d->row = storage::EpgProgrammeRow{};
                    d->row.channelId = channel.toString();
                    d->row.startUtc = *start.utcSecs;
                    const XmltvTime stop = d->zones.parse(attributes.value(QLatin1StringView("stop")));
                    d->row.stopUtc = stop.utcSecs;
                    d->rowWithoutZone = start.status == XmltvTime::Status::NoTimeZone
                                        || stop.status == XmltvTime::Status::NoTimeZone;
                } else {
                    if (!channel.isEmpty())
                        ++m_unparseable;
                    d->skipDepth = d->depth;
                }
                break;
            }
            if (d->capture != Capture::None)
                break; // markup inside a title or description: its text counts
            if (d->depth == d->programmeDepth + 1 && name == u"title" && d->row.title.isEmpty()) {
                d->capture = Capture::Title;
            } else if (d->depth == d->programmeDepth + 1 && name == u"desc" && !d->row.description) {
                d->capture = Capture::Desc;
            } else {
                d->skipDepth = d->depth;
                break;
            }
            d->captureDepth = d->depth;
            d->text.clear();
            break;
        }
        case QXmlStreamReader::EndElement:
            if (d->skipDepth == d->depth) {
                d->skipDepth = 0;
            } else if (!d->skipDepth && d->capture != Capture::None && d->captureDepth == d->depth) {
                QString value = d->text.trimmed();
                if (d->capture == Capture::Title)
                    d->row.title = std::move(value);
                else if (!value.isEmpty())
                    d->row.description = std::move(value);
                d->capture = Capture::None;
            } else if (!d->skipDepth && d->programmeDepth == d->depth) {
                d->programmeDepth = 0;
                ++m_accepted;
                if (d->rowWithoutZone)
                    ++m_timezoneLess;
                m_sink(std::move(d->row));
                d->row = storage::EpgProgrammeRow{};
            }
            --d->depth;
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            if (d->capture != Capture::None && !d->skipDepth)
                d->text += xml.text();
            break;
        default:
            break;
        }
    }
}

XmltvParseResult parseXmltv(const QByteArray &body, const std::function<bool()> &isCancelled)
{
    XmltvParseResult result;
    if (body.isEmpty())
        return result;
    XmltvReader reader([&result](storage::EpgProgrammeRow &&row) { result.programmes.append(std::move(row)); },
                       isCancelled);
    XmltvReader::State state = reader.feed(body);
    if (state == XmltvReader::State::NeedData)
        state = reader.finish();
    result.timezoneLessCount = reader.timezoneLessCount();
    result.unparseableCount = reader.unparseableCount();
    result.missingChannelCount = reader.missingChannelCount();
    if (state == XmltvReader::State::Cancelled) {
        result.programmes.clear();
        return result;
    }
    if (state == XmltvReader::State::Failed || state == XmltvReader::State::TokenTooLong) {
        result.error = reader.errorString();
        result.hasError = true;
    }
    return result;
}

} // namespace guide
