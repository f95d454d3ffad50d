/*
 * Routes view creation to the test factory while one is set, otherwise to the linked back end; the
 * factory is read at each call.
 */
#include "platform/webview/kit.h"

#include "platform/webview/private/engine_p.h"

namespace webview::kit {

namespace {

Factory &testFactory()
{
    static Factory factory;
    return factory;
}

} // namespace

std::unique_ptr<View> create(const Config &config)
{
    if (const Factory &factory = testFactory())
        return factory(config);
    return detail::createEngineView(config);
}

void setFactoryForTests(Factory factory)
{
    testFactory() = std::move(factory);
}

} // namespace webview::kit
