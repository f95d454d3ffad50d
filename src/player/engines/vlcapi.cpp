/*
 * Opens the VLC core and libvlc at run time and fills VlcApi's slots with the functions found in
 * libvlc. The required and optional macro lists are expanded once into the name arrays and again
 * into the lookups, so both follow the same lists. load() opens the modules first and then
 * resolves; when it fails, failureStage and missingSymbol tell the caller where.
 */
#include "player/engines/private/vlcapi.h"

#include "platform/dynlib.h"
#include "platform/vlcpaths.h"

#include <QString>

namespace player {

namespace {

#define ORVANTO_VLC_NAME(name, ret, args) #name,
const char *const kRequired[] = {ORVANTO_VLC_REQUIRED(ORVANTO_VLC_NAME)};
const char *const kOptional[] = {ORVANTO_VLC_OPTIONAL(ORVANTO_VLC_NAME)};
#undef ORVANTO_VLC_NAME

constexpr int kAttempts = 3;
constexpr int kRetryPauseMs = 120;

template <typename Fn>
void resolve(void *module, const char *name, Fn &slot)
{
    slot = reinterpret_cast<Fn>(platform::resolveSymbol(module, name));
}

} // namespace

const char *const *vlcRequiredNames(int *count)
{
    *count = int(std::size(kRequired));
    return kRequired;
}

const char *const *vlcOptionalNames(int *count)
{
    *count = int(std::size(kOptional));
    return kOptional;
}

bool loadVlcModules(const std::string &engineDir, const char *coreName, const char *libName, void **coreModule,
                    void **libvlcModule)
{
    // No search-folder call is needed here: the core is loaded first with
    // global symbols, so libvlc's dependency on it is already met.
    const QString dir = QString::fromUtf8(engineDir.data(), qsizetype(engineDir.size()));
    // An empty folder leaves bare library names, so the system's own library search applies.
    const QString prefix = dir.isEmpty() ? QString() : dir + QLatin1Char('/');
    const QString corePath = prefix + QString::fromUtf8(coreName);
    const QString libPath = prefix + QString::fromUtf8(libName);
    // Only libvlc decides success; the core's result is not tested. Three failed attempts sleep
    // twice, 240 ms in all.
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        *coreModule = platform::loadLibrary(corePath);
        *libvlcModule = platform::loadLibrary(libPath);
        if (*libvlcModule)
            return true;
        if (attempt < kAttempts)
            platform::sleepMilliseconds(kRetryPauseMs);
    }
    return false;
}

bool VlcApi::load(const std::string &engineDir)
{
    failureStage.clear();
    missingSymbol.clear();
    if (!loadVlcModules(engineDir, platform::vlcCoreLibraryName().toUtf8().constData(),
                        platform::vlcLibraryName().toUtf8().constData(), &coreModule, &libvlcModule)) {
        failureStage = "dll-open";
        return false;
    }

    // A missing name does not end the lookup: the remaining slots are still filled, and
    // missingSymbol keeps the first name that failed.
    bool complete = true;
#define ORVANTO_VLC_RESOLVE_REQUIRED(name, ret, args) \
    resolve(libvlcModule, #name, name); \
    if (!name) { \
        if (complete) \
            missingSymbol = #name; \
        complete = false; \
    }
    ORVANTO_VLC_REQUIRED(ORVANTO_VLC_RESOLVE_REQUIRED)
#undef ORVANTO_VLC_RESOLVE_REQUIRED
    if (!complete)
        failureStage = "symbol";

// A missing optional function leaves the result alone, so callers must test its slot before each
// call.
#define ORVANTO_VLC_RESOLVE_OPTIONAL(name, ret, args) resolve(libvlcModule, #name, name);
    ORVANTO_VLC_OPTIONAL(ORVANTO_VLC_RESOLVE_OPTIONAL)
#undef ORVANTO_VLC_RESOLVE_OPTIONAL
    return complete;
}

} // namespace player
