// The player's overlay cards and the video settings store, offscreen.
#include "support/testenv.h"
#include "theme/theme.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The store's file is a temporary one, never the user's.
    const auto env = std::make_unique<orvanto::test::TestEnv>();
    theme::initialize();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
