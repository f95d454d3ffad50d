#pragma once

// Small helpers both libVLC controllers use.

#include "logger/logger.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

extern "C" {
struct libvlc_equalizer_t;
}

namespace player::vlcshared {

// libVLC's volume range; below 1 is silence.
inline int clampVolume(int percent)
{
    return percent < 1 ? 0 : std::min(percent, 150);
}

inline QString utf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

inline QString hostOf(const QString &url)
{
    return QUrl(url).host(QUrl::FullyDecoded);
}

inline QString redacted(const QString &url)
{
    return logger::redactUrl(QUrl(url));
}

// Posts fn to the GUI thread through the application object; fn runs only when
// the controller still exists by then.
template <typename Controller, typename Fn>
void postToGui(const QPointer<Controller> &guard, Fn fn)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app, [guard, fn = std::move(fn)]() mutable {
            if (Controller *c = guard.data())
                fn(c);
        },
        Qt::QueuedConnection);
}

// One libVLC log message, formatted into 1024 bytes (cut, always terminated),
// decoded and trimmed.
inline QString formatLogMessage(const char *format, va_list args)
{
    char buffer[1024];
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(buffer, sizeof buffer, format ? format : "", copy);
    va_end(copy);
    if (n < 0)
        buffer[0] = '\0';
    return QString::fromUtf8(buffer).trimmed();
}

// libVLC's arguments as the C array libvlc_new takes (null when empty); the
// strings live as long as this object.
class VlcArgv {
public:
    explicit VlcArgv(const QStringList &args)
    {
        for (const QString &a : args)
            m_utf8.push_back(a.toUtf8());
        for (const QByteArray &a : m_utf8)
            m_argv.push_back(a.constData());
    }
    [[nodiscard]] int count() const { return int(m_argv.size()); }
    [[nodiscard]] const char *const *data() const { return m_argv.empty() ? nullptr : m_argv.data(); }

private:
    std::vector<QByteArray> m_utf8;
    std::vector<const char *> m_argv;
};

// The equalizer queries, the same in every libVLC generation; Api is either
// function table.
template <typename Api>
QStringList equalizerPresetNames(const Api *api)
{
    QStringList names;
    if (!api || !api->libvlc_audio_equalizer_get_preset_count || !api->libvlc_audio_equalizer_get_preset_name)
        return names;
    const unsigned n = api->libvlc_audio_equalizer_get_preset_count();
    for (unsigned i = 0; i < n; ++i)
        names << utf8(api->libvlc_audio_equalizer_get_preset_name(i));
    return names;
}

// Band centres in Hz, rounded half up.
template <typename Api>
QList<int> equalizerBandFrequencies(const Api *api)
{
    QList<int> out;
    if (!api || !api->libvlc_audio_equalizer_get_band_count || !api->libvlc_audio_equalizer_get_band_frequency)
        return out;
    const unsigned n = api->libvlc_audio_equalizer_get_band_count();
    for (unsigned i = 0; i < n; ++i)
        out << int(api->libvlc_audio_equalizer_get_band_frequency(i) + 0.5f);
    return out;
}

template <typename Api>
float equalizerPreamp(const Api *api, libvlc_equalizer_t *equalizer)
{
    if (!equalizer || !api || !api->libvlc_audio_equalizer_get_preamp)
        return 0;
    return api->libvlc_audio_equalizer_get_preamp(equalizer);
}

template <typename Api>
float equalizerBandValue(const Api *api, libvlc_equalizer_t *equalizer, int band)
{
    if (!equalizer || band < 0 || !api || !api->libvlc_audio_equalizer_get_amp_at_index)
        return 0;
    return api->libvlc_audio_equalizer_get_amp_at_index(equalizer, unsigned(band));
}

} // namespace player::vlcshared
