/*
 * Turns an opened input into a plain-text report, reading only fields FFmpeg has already filled
 * in, without any further input. buildStreamReport writes the container part and then calls
 * streamBlock for each stream, which adds the video or audio lines by codec type. Most unknown
 * values drop their line, while a missing name within a line shows as "?". The functions keep no
 * state, so a report depends only on the context and address passed in.
 */
#include "logger/logger.h"
#include "media/private/ffmpegcommon.h"

#include <QUrl>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/pixdesc.h>
#include <libavutil/rational.h>
#include <libavutil/samplefmt.h>
}

#include <cmath>

namespace media {

namespace {

// FFmpeg's value of an unknown level (FF_LEVEL_UNKNOWN, renamed in later versions).
constexpr int kUnknownLevel = -99;
// Upper bound for both terms of the reduced aspect ratio; av_reduce approximates a ratio that does
// not fit.
constexpr int kMaxAspectTerm = 1024 * 1024;

// The label brings its own padding, so a new label must be filled up to the same width for the
// values to stay in one column.
QString line(const char *label, const QString &value)
{
    return QLatin1String(label) + value + QLatin1Char('\n');
}

// Takes microseconds: 3725500000 is 3725.5 s and reads 01:02:05.500. FFmpeg's marker for an
// unknown duration is negative, so it falls under the first test together with 0.
QString durationText(int64_t durationUs)
{
    if (durationUs <= 0)
        return QStringLiteral("live / unknown");
    const double seconds = double(durationUs) / 1000000.0;
    const int whole = int(seconds);
    const int hours = whole / 3600;
    const int minutes = whole % 3600 / 60;
    const double rest = seconds - hours * 3600.0 - minutes * 60.0;
    return QString::asprintf("%02d:%02d:%06.3f", hours, minutes, rest);
}

const AVDictionaryEntry *entry(const AVDictionary *dict, const char *key)
{
    // Without AV_DICT_MATCH_CASE the key is matched without regard to case.
    return av_dict_get(dict, key, nullptr, 0);
}

QString videoLines(const AVStream *stream)
{
    const AVCodecParameters *par = stream->codecpar;
    QString out = line("Resolution:    ", QStringLiteral("%1x%2").arg(par->width).arg(par->height));
    const AVRational sar = par->sample_aspect_ratio;
    // The display ratio is the pixel shape times the frame size: 720x576 with SAR 16:15 gives
    // 11520:8640, reduced to 4:3. The products are made in 64 bits because they can exceed an int.
    // An unset SAR has a numerator of 0 and gets no line.
    if (sar.num > 0) {
        int num = 0;
        int den = 0;
        av_reduce(&num, &den, int64_t(sar.num) * par->width, int64_t(sar.den) * par->height, kMaxAspectTerm);
        out += line("Aspect ratio:  ",
                    QStringLiteral("%1:%2  (SAR %3:%4)").arg(num).arg(den).arg(sar.num).arg(sar.den));
    }
    out += line("Pixel format:  ", cStringText(av_get_pix_fmt_name(AVPixelFormat(par->format))));
    // An average rate of 0/0 means unknown and would divide by zero, hence the test of both terms.
    // The raw rate is added only when it differs by more than 0.01: an average of 30000/1001 with
    // a raw 60000/1001 reads "29.970 fps  (raw 59.940 fps)".
    const AVRational avg = stream->avg_frame_rate;
    if (avg.num > 0 && avg.den > 0) {
        const double rate = av_q2d(avg);
        QString text = QString::asprintf("%.3f fps", rate);
        const AVRational raw = stream->r_frame_rate;
        if (raw.den > 0 && raw.num > 0 && std::abs(av_q2d(raw) - rate) > 0.01)
            text += QString::asprintf("  (raw %.3f fps)", av_q2d(raw));
        out += line("Frame rate:    ", text);
    }
    const char *space = av_color_space_name(par->color_space);
    const char *primaries = av_color_primaries_name(par->color_primaries);
    const char *transfer = av_color_transfer_name(par->color_trc);
    // The order is color space, primaries, transfer and, in brackets, range. One known name is
    // enough for the line; the range alone is not.
    if (space || primaries || transfer) {
        out += line("Color:         ", QStringLiteral("%1 / %2 / %3 (%4)")
                                           .arg(cStringText(space), cStringText(primaries), cStringText(transfer),
                                                cStringText(av_color_range_name(par->color_range))));
    }
    return out;
}

QString audioLines(const AVStream *stream)
{
    const AVCodecParameters *par = stream->codecpar;
    // If the layout cannot be described, the buffer is emptied and the brackets stay empty, as in
    // "6 ()".
    char layout[128] = {};
    if (av_channel_layout_describe(&par->ch_layout, layout, sizeof layout) < 0)
        layout[0] = '\0';
    QString out = line("Channels:      ",
                       QStringLiteral("%1 (%2)").arg(par->ch_layout.nb_channels).arg(QString::fromUtf8(layout)));
    out += line("Sample rate:   ", QStringLiteral("%1 Hz").arg(par->sample_rate));
    if (const char *format = av_get_sample_fmt_name(AVSampleFormat(par->format)))
        out += line("Sample format: ", QString::fromUtf8(format));
    return out;
}

QString streamBlock(const AVStream *stream, unsigned index)
{
    const AVCodecParameters *par = stream->codecpar;
    QString head = QStringLiteral("\n---- Stream #%1 : %2").arg(index).arg(cStringText(av_get_media_type_string(par->codec_type)).toUpper());
    // The container's own stream number in hexadecimal, so 256 shows as 0x100; 0 is taken as no
    // number and left out.
    if (stream->id != 0)
        head += QStringLiteral("  (id 0x%1)").arg(uint(stream->id), 0, 16);
    QString out = head + QStringLiteral(" ----\n");

    QString codec = cStringText(avcodec_get_name(par->codec_id));
    const AVCodecDescriptor *descriptor = avcodec_descriptor_get(par->codec_id);
    if (descriptor && descriptor->long_name)
        codec += QStringLiteral(" [%1]").arg(QString::fromUtf8(descriptor->long_name));
    if (const char *profile = avcodec_profile_name(par->codec_id, par->profile))
        codec += QStringLiteral(" (profile %1)").arg(QString::fromUtf8(profile));
    out += line("Codec:         ", codec);
    if (par->level != kUnknownLevel)
        out += line("Level:         ", QString::number(par->level));

    // Other types, such as subtitles and data, get only the lines common to all streams.
    if (par->codec_type == AVMEDIA_TYPE_VIDEO)
        out += videoLines(stream);
    else if (par->codec_type == AVMEDIA_TYPE_AUDIO)
        out += audioLines(stream);

    if (par->bit_rate > 0)
        out += line("Bitrate:       ", QStringLiteral("%1 kb/s").arg(par->bit_rate / 1000));
    // Language and title are picked out for quick reading and appear again in the metadata list
    // below, which prints the whole dictionary.
    if (const AVDictionaryEntry *language = entry(stream->metadata, "language"))
        out += line("Language:      ", cStringText(language->value));
    if (const AVDictionaryEntry *title = entry(stream->metadata, "title"))
        out += line("Title:         ", cStringText(title->value));
    out += line("Disposition:   ", dispositionText(stream->disposition));
    const QString metadata = metadataText(stream->metadata, QStringLiteral("  "));
    if (!metadata.isEmpty())
        out += QStringLiteral("Metadata:\n") + metadata;
    return out;
}

} // namespace

QString cStringText(const char *text)
{
    return text ? QString::fromUtf8(text) : QStringLiteral("?");
}

// The flags are independent bits, so several names can apply and are joined in table order:
// default and forced together give "default, forced". Bits outside the table are ignored, and a
// stream carrying only such bits reads "none".
QString dispositionText(int disposition)
{
    static const struct {
        int flag;
        const char *name;
    } kFlags[] = {
        {AV_DISPOSITION_DEFAULT, "default"},
        {AV_DISPOSITION_FORCED, "forced"},
        {AV_DISPOSITION_HEARING_IMPAIRED, "hearing impaired"},
        {AV_DISPOSITION_VISUAL_IMPAIRED, "visual impaired"},
        {AV_DISPOSITION_COMMENT, "comment"},
        {AV_DISPOSITION_LYRICS, "lyrics"},
        {AV_DISPOSITION_KARAOKE, "karaoke"},
    };
    QStringList names;
    for (const auto &f : kFlags) {
        if (disposition & f.flag)
            names.append(QLatin1String(f.name));
    }
    return names.isEmpty() ? QStringLiteral("none") : names.join(QStringLiteral(", "));
}

// Handing the previous entry back to av_dict_get moves the search on, and null ends the loop. A
// null dictionary gives an empty text, by which the callers know to leave out their heading.
QString metadataText(const AVDictionary *dict, const QString &indent)
{
    QString out;
    const AVDictionaryEntry *e = nullptr;
    while ((e = av_dict_get(dict, "", e, AV_DICT_IGNORE_SUFFIX)))
        out += indent + cStringText(e->key) + QStringLiteral(": ") + cStringText(e->value) + QLatin1Char('\n');
    return out;
}

QString buildStreamReport(const AVFormatContext *ctx, const QString &url)
{
    QString out = QStringLiteral("Stream information\n==================\n");
    // Only the redacted form of the address enters the report, since it may hold credentials and
    // the text is meant to be shown.
    out += line("URL:           ", logger::redactUrl(QUrl(url)));
    if (ctx->iformat)
        out += line("Container:     ", QStringLiteral("%1 (%2)").arg(cStringText(ctx->iformat->long_name),
                                                                     cStringText(ctx->iformat->name)));
    out += line("Duration:      ", durationText(ctx->duration));
    // Microseconds as well: 1400000 prints as 1.400 s. A start at 0 is the ordinary case and gets
    // no line.
    if (ctx->start_time != AV_NOPTS_VALUE && ctx->start_time != 0)
        out += line("Start time:    ", QString::asprintf("%.3f s", double(ctx->start_time) / 1000000.0));
    // Whole kilobits, rounded down: 2500999 bits per second show as 2500 kb/s.
    if (ctx->bit_rate > 0)
        out += line("Overall rate:  ", QStringLiteral("%1 kb/s").arg(ctx->bit_rate / 1000));
    out += line("Streams:       ", QString::number(ctx->nb_streams));
    const QString metadata = metadataText(ctx->metadata, QStringLiteral("  "));
    if (!metadata.isEmpty())
        out += QStringLiteral("\nFormat metadata:\n") + metadata;
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        out += streamBlock(ctx->streams[i], i);
    return out;
}

} // namespace media
