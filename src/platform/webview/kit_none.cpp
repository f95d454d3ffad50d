#include "platform/webview/private/engine_p.h"

// Built without a browser engine: no view, so callers take their browser path.
namespace webview::kit {

namespace detail {

std::unique_ptr<View> createEngineView(const Config &)
{
    return nullptr;
}

} // namespace detail

bool hasEngine()
{
    return false;
}

void prepareApplication() {}

} // namespace webview::kit
