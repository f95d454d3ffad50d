/*
 * Checks that a stacked widget asks for the largest width and the largest height found among its
 * pages, so that switching pages does not change its size hints.
 */
#include "ovui/kit/stablestackedwidget.h"
#include "support/widgettestenv.h"

#include <QTest>

using ovui::StableStackedWidget;

namespace {

// A page with fixed hints.
class HintPage : public QWidget {
public:
    HintPage(QSize hint, QSize minimum)
        : m_hint(hint)
        , m_minimum(minimum)
    {
    }
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_minimum; }

private:
    QSize m_hint, m_minimum;
};

} // namespace

class TestStableStackedWidget : public QObject {
    Q_OBJECT

private slots:
    void emptyStackHasNoHint();
    void hintIsTheLargestPageWhicheverIsShown();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestStableStackedWidget::emptyStackHasNoHint()
{
    StableStackedWidget stack;
    // An invalid size is Qt's way of saying that there is no hint.
    QCOMPARE(stack.sizeHint(), QSize(-1, -1));
    QCOMPARE(stack.minimumSizeHint(), QSize(-1, -1));
}

void TestStableStackedWidget::hintIsTheLargestPageWhicheverIsShown()
{
    StableStackedWidget stack;
    // The widest page is not the tallest, so the expected 300 x 400 matches neither page: width
    // and height must be taken separately. The minimum hints combine likewise into 120 x 90.
    stack.addWidget(new HintPage({300, 100}, {120, 40}));
    stack.addWidget(new HintPage({200, 400}, {80, 90}));
    for (int page : {0, 1}) {
        stack.setCurrentIndex(page);
        QCOMPARE(stack.sizeHint(), QSize(300, 400));
        QCOMPARE(stack.minimumSizeHint(), QSize(120, 90));
    }
}

QTEST_MAIN(TestStableStackedWidget)
#include "tst_stablestackedwidget.moc"
