/*
 * Holds the one Metrics instance, built with its defaults on first use.
 */
#include "ovui/kit/metrics.h"

namespace ovui {

const Metrics &metrics()
{
    static const Metrics shared;
    return shared;
}

} // namespace ovui
