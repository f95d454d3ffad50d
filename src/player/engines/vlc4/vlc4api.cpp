/*
 * Loads the two libVLC 4 libraries from an engine folder and fills the table's function pointers
 * by symbol name. The load reports failure when a required symbol is missing.
 */
#include "player/engines/vlc4/private/vlc4api.h"

#include "platform/dynlib.h"
#include "platform/vlcpaths.h"

namespace player::vlc4 {

bool Vlc4Api::load(const std::string &engineDir)
{
    if (!loadVlcModules(engineDir, platform::vlc4CoreLibraryName().toUtf8().constData(),
                        platform::vlc4LibraryName().toUtf8().constData(), &coreModule, &libvlcModule))
        return false;
    bool complete = true;
#define ORVANTO_VLC4_RESOLVE(name, ret, args) \
    name = reinterpret_cast<ret(*) args>(platform::resolveSymbol(libvlcModule, #name));
// A null result clears complete, but the remaining names are still resolved.
#define ORVANTO_VLC4_RESOLVE_REQUIRED(name, ret, args) \
    ORVANTO_VLC4_RESOLVE(name, ret, args) \
    complete = complete && name;
    ORVANTO_VLC4_REQUIRED(ORVANTO_VLC4_RESOLVE_REQUIRED)
    ORVANTO_VLC4_OPTIONAL(ORVANTO_VLC4_RESOLVE)
#undef ORVANTO_VLC4_RESOLVE_REQUIRED
#undef ORVANTO_VLC4_RESOLVE
    return complete;
}

} // namespace player::vlc4
