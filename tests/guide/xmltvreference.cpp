#include "xmltvreference.h"

#include "guide/private/zonecache.h"

#include <QXmlStreamReader>

namespace orvanto::test {

namespace {
constexpr int kCancelCheckPasses = 256;
} // namespace

// Token by token, so that reading can stop wherever the bytes given so far
// end and go on when more arrive.
struct ReferenceXmltvReader::Impl {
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
    guide::detail::ZoneCache zones;
    quint64 passes = 0;
    bool finished = false;
    // The reader goes back to the start of an unfinished token whenever it
    // runs out of bytes; trying again only once the bytes waiting since the
    // last complete token have doubled keeps a long token linear to read.
    qint64 fed = 0;        // bytes given so far
    qint64 progressAt = 0; // fed when the last token came out
    qint64 triedAt = 0;    // bytes waiting at the last try that gave nothing; 0 none
};

ReferenceXmltvReader::ReferenceXmltvReader(Sink sink, std::function<bool()> isCancelled)
    : d(std::make_unique<Impl>()),
      m_sink(std::move(sink)),
      m_isCancelled(std::move(isCancelled))
{
}

ReferenceXmltvReader::~ReferenceXmltvReader() = default;

ReferenceXmltvReader::State ReferenceXmltvReader::feed(const QByteArray &bytes)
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

ReferenceXmltvReader::State ReferenceXmltvReader::finish()
{
    if (m_state != State::NeedData)
        return m_state;
    if (m_isCancelled && m_isCancelled())
        return m_state = State::Cancelled;
    d->finished = true;
    return run();
}

ReferenceXmltvReader::State ReferenceXmltvReader::run()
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
                const guide::XmltvTime start = d->zones.parse(attributes.value(QLatin1StringView("start")));
                if (start.utcSecs && channel.isEmpty()) {
                    ++m_missingChannel;
                    d->skipDepth = d->depth;
                } else if (start.utcSecs) {
                    d->programmeDepth = d->depth;
                    d->row = storage::EpgProgrammeRow{};
                    d->row.channelId = channel.toString();
                    d->row.startUtc = *start.utcSecs;
                    const guide::XmltvTime stop = d->zones.parse(attributes.value(QLatin1StringView("stop")));
                    d->row.stopUtc = stop.utcSecs;
                    d->rowWithoutZone = start.status == guide::XmltvTime::Status::NoTimeZone
                                        || stop.status == guide::XmltvTime::Status::NoTimeZone;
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

} // namespace orvanto::test
