// What the update dialog pays for its release notes: one layout of notes of
// 500 Markdown blocks (headings, list items, code, paragraphs) as the dialog
// does it at construction and again on every appearance change, and one whole
// theme switch with the dialog open.

#include "ovui/dialogs/private/releasenotesview.h"
#include "ovui/dialogs/updatedialog.h"
#include "theme/theme.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

// Blocks in the order release notes have them: a heading, a paragraph, list
// items, now and then a code block.
QString notesOfBlocks(int blocks)
{
    QString md;
    int made = 0;
    for (int section = 1; made < blocks; ++section) {
        md += QStringLiteral("## Release 4.%1\n\n").arg(section);
        md += QStringLiteral("This release brings **faster** start-up, a calmer player and [notes](https://dunmere.app/n/%1).\n\n")
                  .arg(section);
        made += 2;
        for (int i = 0; i < 6 && made < blocks; ++i, ++made)
            md += QStringLiteral("- Item %1 of the list with `code` and *emphasis*.\n").arg(i);
        md += QLatin1Char('\n');
        if (section % 3 == 0 && made < blocks) {
            md += QStringLiteral("```\norvanto --restart --profile %1\n```\n\n").arg(section);
            ++made;
        }
        if (section % 5 == 0 && made < blocks) {
            md += QStringLiteral("### Fixes\n\n");
            ++made;
        }
    }
    return md;
}

void BM_ApplyReleaseNotes(benchmark::State &state)
{
    const QString notes = notesOfBlocks(int(state.range(0)));
    ovui::ReleaseNotesView view;
    view.resize(532, 420);
    for (auto _ : state) {
        view.render(notes);
        benchmark::DoNotOptimize(view.document()->size()); // laid out, as the next paint needs it
    }
    state.counters["blocks"] = view.document()->blockCount();
}
BENCHMARK(BM_ApplyReleaseNotes)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_ThemeSwitchWithDialog(benchmark::State &state)
{
    ApiClient::AppUpdate update;
    update.latest = QStringLiteral("4.4.0");
    update.sizeBytes = 48 << 20;
    update.releasedAt = QStringLiteral("2026-12-01T12:00:00Z");
    update.notes = notesOfBlocks(500);
    ovui::UpdateDialog dialog(update);
    bool dark = false;
    for (auto _ : state) {
        dark = !dark;
        theme::setThemeKey(dark ? QStringLiteral("dark") : QStringLiteral("light"));
        benchmark::DoNotOptimize(dialog.notesView()->document()->size());
    }
}
BENCHMARK(BM_ThemeSwitchWithDialog)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Theme switches write the settings: keep them out of the user's file.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    theme::initialize();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
