#pragma once

#include <QLoggingCategory>

namespace platform {

// The logger area sits above this one, so the platform layer declares its own
// handle on the "system" category; Qt matches categories by name, so its lines
// are filtered and written exactly like logger::lcSystem()'s.
const QLoggingCategory &lcSystem();

} // namespace platform
