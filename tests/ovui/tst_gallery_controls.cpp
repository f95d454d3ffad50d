/*
 * Lays out tab bars, search fields, switches, an open combo box, segmented controls and a carousel
 * on one page, and saves a screenshot per data row. Here the row's theme is applied before the
 * page is built, because the combo box goes in as a finished picture that cannot recolour itself.
 * buildPage collects the parts from the helpers and hands back the carousel and its day control,
 * which the test needs once the page is shown. It then scrolls to the chosen day, waits for the
 * movement to end, and only then takes the screenshot and checks its background.
 */
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/gradientdivider.h"
#include "ovui/kit/gradientlineedit.h"
#include "ovui/kit/hcarousel.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/segmentedcontrol.h"
#include "ovui/kit/tabbar.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toggleswitch.h"
#include "gallerypalettes.h"
#include "gallerywidgets.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace ovui;

// The selection and input controls of the kit on one page, in each palette.
class TestGalleryControls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void page_data();
    void page();

private:
    // Has to outlive the single rows: the theme is started with it once, and each row saves its
    // screenshot through it.
    orvanto::test::WidgetTestEnv m_env;
};

using gallery::heading;
using gallery::picture;
using gallery::row;
using gallery::styled;

namespace {

// How the browsing screens dress the search field.
void styleSearch(GradientLineEdit *field)
{
    // Must match the selector in the sheet below. Both search fields carry this name, which is
    // fine because each has a sheet of its own.
    field->setObjectName("GallerySearch");
    theme::bindStyleSheet(field, [] {
        const theme::Palette &p = theme::palette();
        return QStringLiteral("#GallerySearch { background: transparent; border: none; padding: 8px 4px; color: %1; "
                              "font-size: 14px; }")
            .arg(p.textPrimary);
    });
    field->setFixedWidth(300);
}

QWidget *tabBars(QWidget *page)
{
    auto *box = new QWidget(page);
    auto *col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(14);
    auto *fit = new TabBar(box);
    fit->setTabs({"Overview", "Episodes", "Cast and crew", "Related"});
    fit->setCurrentIndex(1, false);
    // Pins the bar to the width its tabs ask for, so the layout cannot stretch it. The hint
    // depends on the labels, so setTabs comes first.
    fit->setFixedWidth(fit->sizeHint().width());
    col->addWidget(fit);
    auto *equal = new TabBar(box);
    equal->setTabs({"Account", "Devices", "Sync"});
    equal->setSizing(TabBar::Equal);
    equal->setFixedWidth(420);
    col->addWidget(equal);

    // Over video: a card on the video's black, as the player's track card.
    QWidget *video = styled(box, "GalleryVideo", &theme::Palette::videoPanelSolid, 12);
    // The margins of 16 and 14 leave the tab bar 388 by 36 pixels.
    video->setFixedSize(420, 64);
    auto *vl = new QVBoxLayout(video);
    vl->setContentsMargins(16, 14, 16, 14);
    auto *over = new TabBar(video);
    over->setTabs({"Audio", "Subtitles"});
    over->setVariant(TabBar::OverVideo);
    over->setSizing(TabBar::Equal);
    vl->addWidget(over);
    col->addWidget(video);
    return box;
}

QWidget *searchFields(QWidget *page)
{
    auto *box = new QWidget(page);
    auto *col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(10);
    auto *empty = new GradientLineEdit(box);
    empty->setPlaceholderText("Search channels");
    empty->setLeadingSearchIcon(16);
    empty->setTrailingSortIcon(14);
    // Only this field is given a sort state; the typed one below stays at its default, so the page
    // shows both.
    empty->setSortState(1);
    empty->setSortToolTip("Sort A-Z");
    styleSearch(empty);
    col->addWidget(empty);
    auto *typed = new GradientLineEdit(box);
    typed->setLeadingSearchIcon(16);
    typed->setTrailingSortIcon(14);
    typed->setText("sport");
    styleSearch(typed);
    col->addWidget(typed);
    col->addSpacing(6);
    col->addWidget(new GradientDivider(box));
    return box;
}

QWidget *switches(QWidget *page)
{
    auto *box = new QWidget(page);
    auto *col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(10);
    auto *h = new QHBoxLayout;
    h->setSpacing(16);
    // Covers the four combinations: 0 is off, 1 is on, 2 is off and disabled, 3 is on and
    // disabled.
    for (int i = 0; i < 4; ++i) {
        auto *s = new ToggleSwitch(box);
        s->setChecked(i % 2 == 1);
        s->setEnabled(i < 2);
        h->addWidget(s);
    }
    h->addWidget(new Text("Hardware decoding", Text::Body, box));
    h->addStretch();
    col->addLayout(h);
    col->addWidget(new CategoryToggleChip("1", "Sports", true, box));
    // A deliberately long name, to show how the chip copes within the box's fixed 420 pixels.
    col->addWidget(new CategoryToggleChip("2", "International news and documentaries in many languages", false, box));
    box->setFixedWidth(420);
    return box;
}

// A field with its list open: the list is a window of its own, so both are
// grabbed and laid together where the screen has them.
QPixmap openComboShot()
{
    // Lives on the stack and owns the combo box, so both are gone when the picture is returned.
    QWidget window;
    window.setObjectName("ComboWindow");
    window.setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(&window, [] {
        return QStringLiteral("#ComboWindow { background: %1; }").arg(theme::palette().background);
    });
    auto *combo = new GappedComboBox(&window);
    combo->popupGap = 4;
    combo->setIconSize(QSize(16, 16));
    theme::bindStyleSheet(combo, &theme::comboBoxStyleSheet);
    // The colour is read once here. That is enough for a picture, provided the row's theme is
    // already applied.
    combo->setArrowIcon("chevron-down.svg", theme::parseColor(theme::palette().textMuted));
    addTintedIconItem(combo, ":/icons/globe.svg", "English");
    addTintedIconItem(combo, ":/icons/captions.svg", "Subtitles only");
    addTintedIconItem(combo, ":/icons/volume-2.svg", "Original audio");
    addTintedIconItem(combo, ":/icons/moon.svg", "Night mode");
    combo->setGeometry(0, 0, 240, 38);
    window.resize(240, 38);
    // The window has to be on screen before the list opens, because the list takes its place from
    // the field.
    window.show();
    combo->showPopup();
    // The view sits inside a container widget, and that container is the popup window to grab.
    QWidget *popup = combo->view()->parentWidget();
    QCoreApplication::processEvents();
    const QPixmap field = window.grab();
    const QPixmap list = popup->grab();
    // Both are top-level windows, so their positions are screen coordinates and the difference is
    // where the list lies relative to the field.
    const QPoint offset = popup->pos() - window.pos();
    // Large enough for both: an offset of (0, 42) and a list of 240 by 150 give 240 by 192. The
    // list is expected to open no higher and no further left than the field, as the picture starts
    // at the field's corner.
    QPixmap shot(std::max(240, offset.x() + list.width()), std::max(38, offset.y() + list.height()));
    // A new pixmap has undefined contents, and the gap between field and list is never painted
    // over.
    shot.fill(Qt::transparent);
    QPainter p(&shot);
    p.drawPixmap(0, 0, field);
    p.drawPixmap(offset.x(), offset.y(), list);
    // Painting must be finished before the pixmap is handed out.
    p.end();
    combo->hidePopup();
    return shot;
}

// Segments share the width equally: give each the widest one's width, as screens do.
void fitWidest(SegmentedControl *control)
{
    int widest = 0;
    for (int i = 0; i < control->count(); ++i)
        widest = std::max(widest, control->segment(i).preferredWidth);
    // Adds 2 pixels per segment and 2 more for the whole: three segments with a widest of 80 give
    // 3 * 82 + 2 = 248. The segments must be set before this is called.
    control->setFixedWidth(control->count() * (widest + 2) + 2);
}

// The content browser's section tabs, the live section playing elsewhere.
SegmentedControl *sectionTabs(QWidget *page)
{
    auto *tabs = new SegmentedControl(page);
    // Labels, values and icons belong together by position. The calls below address a segment by
    // its value, such as "live", not by its label.
    tabs->setSegments({"Live", "Movies", "Series", "Favourites"}, {"live", "movies", "series", "favourites"},
                      {":/icons/zap.svg", ":/icons/list-video.svg", ":/icons/library.svg", ":/icons/heart.svg"});
    tabs->setIconOffset("live", -1);
    tabs->setCurrentValue("movies");
    // Marks a segment other than the selected one, so both states can be seen side by side.
    tabs->setNowPlaying("live", true);
    fitWidest(tabs);
    return tabs;
}

// The guide's day row, scrolled so the chosen day is in view.
HCarousel *dayCarousel(QWidget *page, SegmentedControl *&days)
{
    auto *carousel = new HCarousel(page);
    carousel->setScrollStep(220);
    carousel->setFixedSize(620, 44);
    // Handed back through the reference parameter, because the test needs it to find the chosen
    // day.
    days = new SegmentedControl;
    static const char *names[] = {"Yesterday", "Today", "Tomorrow", "Friday", "Saturday", "Sunday", "Monday",
                                  "Tuesday"};
    QStringList labels;
    QVariantList values;
    for (int d = 0; d < 8; ++d) {
        labels << QString::fromLatin1(names[d]);
        values << d;
    }
    days->setSegments(labels, values);
    // Values equal positions here, so 4 is "Saturday". The test scrolls to segmentAnchor(4), and
    // the two numbers must change together. The scrolling itself happens there, after the page is
    // shown.
    days->setCurrentValue(4);
    carousel->addItem(days);
    return carousel;
}

QWidget *buildPage(HCarousel *&carousel, SegmentedControl *&days)
{
    QWidget *page = styled(nullptr, "ControlsGallery", &theme::Palette::background);
    page->setFixedWidth(1000);
    auto *col = new QVBoxLayout(page);
    col->setContentsMargins(28, 24, 28, 28);
    col->setSpacing(14);

    col->addWidget(heading("Tab bars", page));
    QHBoxLayout *top = row(col, 40);
    top->addWidget(tabBars(page), 0, Qt::AlignTop);
    top->addWidget(searchFields(page), 0, Qt::AlignTop);
    top->addStretch();

    col->addWidget(heading("Switches and chips", page));
    QHBoxLayout *mid = row(col, 40);
    mid->addWidget(switches(page), 0, Qt::AlignTop);
    // The combo box is opened and grabbed while the page is being built, so the theme must be
    // right by then.
    mid->addWidget(picture(openComboShot(), page), 0, Qt::AlignTop);
    mid->addStretch();

    col->addWidget(heading("Segmented controls and carousel", page));
    QHBoxLayout *tabs = row(col, 16);
    tabs->addWidget(sectionTabs(page));
    auto *small = new SegmentedControl(page);
    small->setSegments({"Small", "Medium", "Large"}, {0, 1, 2});
    fitWidest(small);
    small->setEnabled(false);
    tabs->addStretch();
    QHBoxLayout *smallRow = row(col, 16);
    smallRow->addWidget(small);
    smallRow->addStretch();
    carousel = dayCarousel(page, days);
    col->addWidget(carousel);
    col->addStretch();
    return page;
}

} // namespace

void TestGalleryControls::initTestCase()
{
    // Skips the whole test, since the layout depends on the metrics of this font.
    if (!orvanto::test::WidgetTestEnv::pinnedFamilyInstalled())
        QSKIP("the pinned test font (fonts-dejavu-core) is not installed");
    gallery::startTheme(m_env);
}

void TestGalleryControls::page_data() { gallery::addPaletteRows(); }

void TestGalleryControls::page()
{
    QFETCH(QString, key);
    QFETCH(int, accent);
    // Must come before buildPage, which bakes theme colours into the combo box picture.
    QVERIFY(gallery::applyRow(key, accent));

    // Filled in by buildPage. The page owns the carousel, so the pointer is valid only as long as
    // the page lives.
    HCarousel *carousel = nullptr;
    SegmentedControl *days = nullptr;
    std::unique_ptr<QWidget> page(buildPage(carousel, days));
    page->show();
    page->resize(page->sizeHint());
    QCoreApplication::processEvents();
    // Waits for the selection pill, which would otherwise be absent from the screenshot.
    QTRY_VERIFY(days->isPillVisible());
    carousel->ensureVisible(days->segmentAnchor(4));
    // A value above 0 is reached while the carousel is still moving, so the end of the glide is
    // awaited as well. This needs a day row wider than the carousel's 620 pixels, with the chosen
    // day out of view at first.
    QTRY_VERIFY(carousel->scrollBar()->value() > 0 && !carousel->isGliding());
    // Once scrolled, there are days to the left, so the left arrow must be usable.
    QVERIFY(carousel->leftArrow()->isEnabled());
    const QString path = m_env.saveScreenshot(page.get(), "gallery-selection-controls-" + key);
    QVERIFY(!path.isEmpty());
    qInfo().noquote() << "screenshot" << path;
    // Point (2, 2) is in the page margin, where only the background is drawn.
    QCOMPARE(QImage(path).pixelColor(2, 2).rgb(), theme::backgroundColor().rgb());
}

QTEST_MAIN(TestGalleryControls)
#include "tst_gallery_controls.moc"
