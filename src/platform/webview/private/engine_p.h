#pragma once

#include "platform/webview/kit.h"

namespace webview::kit::detail {

// The back end this build carries (one of kit_none.cpp, kit_webengine.cpp).
[[nodiscard]] std::unique_ptr<View> createEngineView(const Config &config);

} // namespace webview::kit::detail
