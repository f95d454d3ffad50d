#include "guide/xmltv.h"

#include "guide/private/documentsplit.h"
#include "guide/private/zonecache.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <iterator>

#include <expat.h>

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

namespace {

// Names in a namespace come as "uri\x01local"; no namespace name can hold
// the byte, since XML forbids it.
constexpr XML_Char kNamespaceSeparator = '\x01';
// XML_Parse takes an int length.
constexpr qsizetype kMaxSlice = qsizetype(1) << 30;
// Bytes of a document head searched for its declaration.
constexpr qsizetype kMaxHeadBytes = 1024;

const char *localName(const XML_Char *name)
{
    const char *separator = std::strrchr(name, kNamespaceSeparator);
    return separator ? separator + 1 : name;
}

bool sameName(const char *a, const char *b)
{
    return std::strcmp(a, b) == 0;
}

// The encodings expat reads itself, as Qt reads them. Every other one the
// document may declare is decoded with Qt and given to expat as UTF-8, so
// that a guide in windows-1251 or Shift_JIS reads as it always did.
bool expatReadsItself(QByteArrayView name)
{
    for (const char *own : {"UTF-8", "UTF-16", "UTF-16BE", "UTF-16LE", "ISO-8859-1"}) {
        if (name.compare(QByteArrayView(own), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// "<?xml" and a blank: "<?xmlfoo" is an instruction, not the declaration.
bool startsDeclaration(QByteArrayView head)
{
    return head.size() > 5 && head.startsWith("<?xml") && isBlank(head[5]);
}

// The value of encoding="..." in an XML declaration at the start of head;
// empty when there is none (or the head is not in an ASCII-like encoding).
QByteArray declaredEncoding(QByteArrayView head)
{
    if (!startsDeclaration(head))
        return {};
    const qsizetype end = head.indexOf("?>");
    const QByteArrayView declaration = head.first(end < 0 ? head.size() : end);
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    qsizetype i = at + 8;
    const auto blank = [&](qsizetype k) { return k < declaration.size() && isBlank(declaration[k]); };
    while (blank(i))
        ++i;
    if (i >= declaration.size() || declaration[i] != '=')
        return {};
    ++i;
    while (blank(i))
        ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return {};
    const char quote = declaration[i];
    const qsizetype close = declaration.indexOf(quote, i + 1);
    if (close < 0)
        return {};
    return declaration.sliced(i + 1, close - i - 1).toByteArray();
}

} // namespace

// Driven by expat's callbacks; a handler that must end the reading stops the
// parser and leaves the reason in `stopped`.
struct XmltvReader::Impl {
    enum class Capture { None, Title, Desc };

    XmltvReader *owner = nullptr;
    XML_Parser parser = nullptr;
    int depth = 0;          // open elements
    int programmeDepth = 0; // depth of the programme being read; 0 outside
    int skipDepth = 0;      // depth of an element ignored with its content; 0 none
    Capture capture = Capture::None;
    int captureDepth = 0;
    QByteArray text; // UTF-8 of the title or description being read
    storage::EpgProgrammeRow row;
    bool rowWithoutZone = false;
    detail::ZoneCache zones;
    // Programmes come channel by channel: one shared string per run of them.
    QByteArray lastChannelUtf8;
    QString lastChannel;
    quint64 passes = 0;
    State stopped = State::NeedData;
    QString stopError; // with stopped Failed

    // Until the document's declaration is seen, its first bytes wait here.
    bool started = false;
    QByteArray head;
    std::optional<QStringDecoder> decoder; // set for encodings expat does not read itself

    // What the token bound is measured against, in bytes given to expat:
    // all since the last end tag, comment, instruction or CDATA bound is
    // one open item (text with the start tags in it, or an unfinished token).
    qint64 fed = 0;
    qint64 itemEnd = 0; // just past the last of those
    qint64 longestItem = 0; // the widest gap between two of those seen

    ~Impl()
    {
        if (parser)
            XML_ParserFree(parser);
    }

    static Impl *from(void *data) { return static_cast<Impl *>(data); }

    void stop(State why)
    {
        if (stopped == State::NeedData) {
            stopped = why;
            XML_StopParser(parser, XML_FALSE);
        }
    }

    // One reader pass; false once the reading has been stopped.
    bool pass()
    {
        if (stopped != State::NeedData)
            return false;
        if (++passes % kCancelCheckPasses == 0 && owner->m_isCancelled && owner->m_isCancelled()) {
            stop(State::Cancelled);
            return false;
        }
        return true;
    }

    void markupSeen()
    {
        const qint64 end = qint64(XML_GetCurrentByteIndex(parser)) + XML_GetCurrentByteCount(parser);
        if (end > itemEnd) {
            const qint64 at = std::min(end, fed);
            longestItem = std::max(longestItem, at - itemEnd);
            itemEnd = at;
        }
    }

    // Character data is reported only while a title or description is read:
    // expat skips the rest (most of a guide) far faster than a handler could.
    void captureText(bool on) { XML_SetCharacterDataHandler(parser, on ? &Impl::onText : nullptr); }

    QString channel(const char *value)
    {
        const QByteArrayView bytes(value);
        if (bytes != QByteArrayView(lastChannelUtf8)) {
            lastChannelUtf8 = bytes.toByteArray();
            lastChannel = QString::fromUtf8(bytes);
        }
        return lastChannel;
    }

    XmltvTime time(const char *value)
    {
        // Times are short and ASCII: read them without a heap string.
        char16_t wide[32];
        qsizetype n = 0;
        for (; value[n] && n < qsizetype(std::size(wide)); ++n) {
            if (static_cast<unsigned char>(value[n]) >= 0x80)
                return zones.parse(QString::fromUtf8(value));
            wide[n] = char16_t(value[n]);
        }
        if (value[n])
            return zones.parse(QString::fromUtf8(value));
        return zones.parse(QStringView(wide, n));
    }

    void startProgramme(const XML_Char **attributes)
    {
        const char *channelValue = "";
        const char *startValue = "";
        const char *stopValue = "";
        for (const XML_Char **a = attributes; *a; a += 2) {
            if (sameName(a[0], "channel"))
                channelValue = a[1];
            else if (sameName(a[0], "start"))
                startValue = a[1];
            else if (sameName(a[0], "stop"))
                stopValue = a[1];
        }
        const XmltvTime start = time(startValue);
        const bool noChannel = *channelValue == '\0';
        if (start.utcSecs && noChannel) {
            ++owner->m_missingChannel;
            skipDepth = depth;
        } else if (start.utcSecs) {
            programmeDepth = depth;
            row = storage::EpgProgrammeRow{};
            row.channelId = channel(channelValue);
            row.startUtc = *start.utcSecs;
            const XmltvTime stop = time(stopValue);
            row.stopUtc = stop.utcSecs;
            rowWithoutZone = start.status == XmltvTime::Status::NoTimeZone
                             || stop.status == XmltvTime::Status::NoTimeZone;
        } else {
            if (!noChannel)
                ++owner->m_unparseable;
            skipDepth = depth;
        }
    }

    static void XMLCALL onStart(void *data, const XML_Char *name, const XML_Char **attributes)
    {
        Impl *d = from(data);
        if (!d->pass())
            return;
        ++d->depth;
        if (d->skipDepth)
            return;
        const char *local = localName(name);
        if (!d->programmeDepth) {
            if (sameName(local, "programme"))
                d->startProgramme(attributes);
            return;
        }
        if (d->capture != Capture::None)
            return; // markup inside a title or description: its text counts
        if (d->depth == d->programmeDepth + 1 && sameName(local, "title") && d->row.title.isEmpty()) {
            d->capture = Capture::Title;
        } else if (d->depth == d->programmeDepth + 1 && sameName(local, "desc") && !d->row.description) {
            d->capture = Capture::Desc;
        } else {
            d->skipDepth = d->depth;
            return;
        }
        d->captureDepth = d->depth;
        d->text.clear();
        d->captureText(true);
    }

    static void XMLCALL onEnd(void *data, const XML_Char *)
    {
        Impl *d = from(data);
        if (!d->pass())
            return;
        d->markupSeen();
        if (d->skipDepth == d->depth) {
            d->skipDepth = 0;
        } else if (!d->skipDepth && d->capture != Capture::None && d->captureDepth == d->depth) {
            QString value = QString::fromUtf8(d->text).trimmed();
            if (d->capture == Capture::Title)
                d->row.title = std::move(value);
            else if (!value.isEmpty())
                d->row.description = std::move(value);
            d->capture = Capture::None;
            d->captureText(false);
        } else if (!d->skipDepth && d->programmeDepth == d->depth) {
            d->programmeDepth = 0;
            ++d->owner->m_accepted;
            if (d->rowWithoutZone)
                ++d->owner->m_timezoneLess;
            d->owner->m_sink(std::move(d->row));
            d->row = storage::EpgProgrammeRow{};
        }
        --d->depth;
    }

    static void XMLCALL onText(void *data, const XML_Char *s, int len)
    {
        Impl *d = from(data);
        if (d->pass() && !d->skipDepth)
            d->text.append(s, len);
    }

    static void XMLCALL onComment(void *data, const XML_Char *)
    {
        Impl *d = from(data);
        if (d->pass())
            d->markupSeen();
    }
    static void XMLCALL onInstruction(void *data, const XML_Char *, const XML_Char *) { onComment(data, nullptr); }
    // Expat takes any version number; guides declaring another than 1.0
    // were always refused, and still are.
    static void XMLCALL onDeclaration(void *data, const XML_Char *version, const XML_Char *, int)
    {
        Impl *d = from(data);
        if (version && !sameName(version, "1.0")) {
            d->stopError = QStringLiteral("Unsupported XML version %1 at line 1.").arg(QString::fromUtf8(version));
            d->stop(State::Failed);
        }
    }
    static void XMLCALL onCdataBound(void *data) { onComment(data, nullptr); }

    // Whether the head may still be the start of a declaration not yet complete.
    [[nodiscard]] bool headUndecided() const
    {
        if (head.size() < 5)
            return true;
        QByteArrayView text(head);
        if (text.startsWith("\xEF\xBB\xBF"))
            text = text.sliced(3);
        return head.size() < kMaxHeadBytes && (text.size() < 6 || (startsDeclaration(text) && !text.contains("?>")));
    }

    // Makes the parser for the encoding the head tells; false without memory.
    bool start()
    {
        started = true;
        const std::optional<QStringConverter::Encoding> byMark = QStringConverter::encodingForData(head);
        if (byMark == QStringConverter::Utf32LE || byMark == QStringConverter::Utf32BE) {
            decoder.emplace(*byMark);
        } else if (!byMark || *byMark == QStringConverter::Utf8) {
            QByteArrayView text(head);
            if (text.startsWith("\xEF\xBB\xBF"))
                text = text.sliced(3);
            const QByteArray name = declaredEncoding(text);
            if (!name.isEmpty() && !expatReadsItself(name)) {
                QStringDecoder named(name.constData());
                if (named.isValid())
                    decoder.emplace(std::move(named));
            }
        }
        parser = XML_ParserCreateNS(decoder ? "UTF-8" : nullptr, kNamespaceSeparator);
        if (!parser)
            return false;
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, &Impl::onStart, &Impl::onEnd);
        XML_SetXmlDeclHandler(parser, &Impl::onDeclaration);
        XML_SetCommentHandler(parser, &Impl::onComment);
        XML_SetProcessingInstructionHandler(parser, &Impl::onInstruction);
        XML_SetCdataSectionHandler(parser, &Impl::onCdataBound, &Impl::onCdataBound);
        // Linear in a long token: a partial one is tried again only once the
        // bytes behind it have doubled.
        XML_SetReparseDeferralEnabled(parser, XML_TRUE);
        return true;
    }

    // Hands bytes to expat in slices it can take; false once it failed or stopped.
    bool parse(QByteArrayView bytes, bool final)
    {
        QByteArray decoded;
        if (decoder) {
            decoded = QString(decoder->decode(bytes)).toUtf8();
            bytes = decoded;
        }
        do {
            const qsizetype slice = std::min(bytes.size(), kMaxSlice);
            const bool last = slice == bytes.size();
            fed += slice;
            if (XML_Parse(parser, bytes.data(), int(slice), final && last ? XML_TRUE : XML_FALSE) != XML_STATUS_OK)
                return false;
            bytes = bytes.sliced(slice);
        } while (!bytes.isEmpty());
        return true;
    }
};

XmltvReader::XmltvReader(Sink sink, std::function<bool()> isCancelled)
    : d(std::make_unique<Impl>()),
      m_sink(std::move(sink)),
      m_isCancelled(std::move(isCancelled))
{
    d->owner = this;
}

XmltvReader::~XmltvReader() = default;

XmltvReader::State XmltvReader::feed(const QByteArray &bytes)
{
    if (m_state != State::NeedData)
        return m_state;
    if (m_isCancelled && m_isCancelled())
        return m_state = State::Cancelled;
    if (bytes.isEmpty())
        return m_state;
    if (!d->started) {
        d->head += bytes;
        if (d->headUndecided())
            return m_state;
        if (!d->start())
            return outOfMemory();
        return run(std::exchange(d->head, QByteArray()), false);
    }
    return run(bytes, false);
}

XmltvReader::State XmltvReader::finish()
{
    if (m_state != State::NeedData)
        return m_state;
    if (m_isCancelled && m_isCancelled())
        return m_state = State::Cancelled;
    if (!d->started && !d->start())
        return outOfMemory();
    return run(std::exchange(d->head, QByteArray()), true);
}

qint64 XmltvReader::longestItemBytes() const
{
    return std::max(d->longestItem, d->fed - d->itemEnd);
}

XmltvReader::State XmltvReader::outOfMemory()
{
    m_error = QStringLiteral("Out of memory.");
    return m_state = State::Failed;
}

XmltvReader::State XmltvReader::run(QByteArrayView bytes, bool final)
{
    if (!d->parse(bytes, final)) {
        if (d->stopped != State::NeedData) {
            m_error = d->stopError;
            return m_state = d->stopped;
        }
        const XML_Error code = XML_GetErrorCode(d->parser);
        // Only the end of the input can leave these: everything before it read well.
        m_endedEarly = final
                    && (code == XML_ERROR_NO_ELEMENTS || code == XML_ERROR_UNCLOSED_TOKEN
                        || code == XML_ERROR_PARTIAL_CHAR || code == XML_ERROR_UNCLOSED_CDATA_SECTION);
        QString text = QString::fromLatin1(XML_ErrorString(code));
        if (text.isEmpty())
            text = QStringLiteral("XML error %1").arg(int(code));
        text[0] = text[0].toUpper();
        m_error = QStringLiteral("%1 at line %2, column %3.")
                      .arg(text)
                      .arg(XML_GetCurrentLineNumber(d->parser))
                      .arg(XML_GetCurrentColumnNumber(d->parser) + 1);
        return m_state = State::Failed;
    }
    if (final)
        return m_state = State::Ended;
    if (d->fed - d->itemEnd > kMaxTokenBytes) {
        m_error = QStringLiteral("A single XML item (comment, tag or text) is longer than %1 MiB.")
                      .arg(kMaxTokenBytes >> 20);
        return m_state = State::TokenTooLong;
    }
    return m_state;
}

namespace detail {

bool readsAsPlainUtf8(QByteArrayView head)
{
    if (head.size() < 2 || head.contains('\0'))
        return false;
    const std::optional<QStringConverter::Encoding> byMark = QStringConverter::encodingForData(head);
    if (byMark && *byMark != QStringConverter::Utf8)
        return false;
    QByteArrayView text(head);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    if (startsDeclaration(text)) {
        // The reader decides on the first kMaxHeadBytes: a longer declaration
        // may be read another way.
        const qsizetype end = text.indexOf("?>");
        if (end < 0 || end + 2 + (head.size() - text.size()) >= kMaxHeadBytes)
            return false;
    }
    const QByteArray name = declaredEncoding(text);
    return name.isEmpty() || name.compare("UTF-8", Qt::CaseInsensitive) == 0;
}

} // namespace detail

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
