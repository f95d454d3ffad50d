/*
 * Builds a single page of colour swatches, text roles and tones, icons, buttons and spinners, then
 * photographs and checks it once per data row. The helpers hand colours over as functions instead
 * of fixed values, so a widget can ask again when the theme changes. The test depends on that: it
 * shows the page first and sets the theme key and accent afterwards, so the live page has to
 * recolour itself. It then waits for the accent colour to settle, saves a screenshot through the
 * shared environment, and checks a background pixel, the subtitle and the icon pixmaps.
 */
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/spinner.h"
#include "ovui/kit/text.h"
#include "gallerypalettes.h"
#include "support/widgettestenv.h"
#include "theme/icons.h"
#include "theme/theme.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QSettings>
#include <QTest>
#include <QVBoxLayout>

using ovui::IconButton;
using ovui::Text;

// Every kit piece of the foundation on one page, in each palette.
class TestGallery : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before the rest, then calls palettes once per row added by
    // palettes_data. The two are paired by the _data suffix, so they must be renamed together.
    void initTestCase();
    void palettes_data();
    void palettes();

private:
    // Shared by all rows: initTestCase starts the theme with it, and palettes saves its
    // screenshots through it.
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

// The sheet's selector must be "#" plus the name given here, or the rule matches nothing. With a
// null parent the caller owns the widget, as palettes does for the page.
QWidget *styled(QWidget *parent, const QString &name, std::function<QString()> sheet)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    // Makes the plain widget paint the background, border and rounded corners from its style
    // sheet.
    w->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(w, std::move(sheet));
    return w;
}

Text *section(const QString &title, QWidget *parent)
{
    return new Text(title.toUpper(), Text::Overline, Text::Muted, parent);
}

// Pairs a colour chip with its name below. The colour comes as a function because it is read each
// time the sheet text is built, not once when the swatch is made.
QWidget *swatch(const QString &name, std::function<QString()> colour, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    // The lambda keeps its own copy of the colour function, since it outlives this call. All chips
    // share one object name without clashing, because each sheet is bound to its own chip.
    QWidget *chip = styled(box, "Swatch", [colour] {
        return QStringLiteral("#Swatch { background: %1; border: 1px solid %2; border-radius: 8px; }")
            .arg(colour(), theme::palette().border);
    });
    chip->setFixedSize(90, 40);
    v->addWidget(chip);
    auto *label = new Text(name, Text::Caption, Text::Secondary, box);
    // Same width as the chip, so a long name cannot widen its grid column.
    label->setFixedWidth(90);
    v->addWidget(label);
    return box;
}

QWidget *buildGallery()
{
    QWidget *page = styled(nullptr, "Gallery", [] {
        return QStringLiteral("#Gallery { background: %1; }").arg(theme::palette().background);
    });
    // Less the 28 pixel side margins this leaves 1204. Twelve swatches of 90 with 6 between them
    // take 1146, so a thirteenth column would not fit.
    page->setFixedWidth(1260);
    auto *col = new QVBoxLayout(page);
    col->setContentsMargins(28, 24, 28, 28);
    col->setSpacing(14);

    auto *title = new Text(QStringLiteral("Orvanto widget kit"), Text::Headline, page);
    col->addWidget(title);
    auto *sub = new Text(page);
    // The test finds this label by its object name to check the palette's name.
    sub->setObjectName("PaletteName");
    sub->setRole(Text::BodyLarge);
    sub->setTone(Text::Secondary);
    col->addWidget(sub);
    // The test takes this sentence apart by counting words from the end, so a change in wording
    // must be matched there.
    const auto describe = [sub] {
        sub->setText(QStringLiteral("%1 palette, %2 accent")
                         .arg(theme::palette().name, theme::accentName(theme::accentIndex())));
    };
    // Registered for later theme changes, then called once directly so the label has text from the
    // start.
    theme::onAppearanceChanged(sub, describe);
    describe();

    // Swatches.
    col->addWidget(section("Palette", page));
    auto *swatches = new QGridLayout;
    swatches->setHorizontalSpacing(6);
    swatches->setVerticalSpacing(8);
    using Role = QString theme::Palette::*;
    // Member pointers rather than colour strings: each is applied to whichever palette is current
    // when the sheet is built. A stored string would stay at the colours of the theme the page was
    // built under.
    const QList<QPair<QString, Role>> roles = {
        {"background", &theme::Palette::background},       {"surface", &theme::Palette::surface},
        {"surfaceHover", &theme::Palette::surfaceHover},   {"surfacePressed", &theme::Palette::surfacePressed},
        {"caption", &theme::Palette::captionBackground},   {"panel", &theme::Palette::panelBackground},
        {"textPrimary", &theme::Palette::textPrimary},     {"textSecondary", &theme::Palette::textSecondary},
        {"textMuted", &theme::Palette::textMuted},         {"textSubtle", &theme::Palette::textSubtle},
        {"textDisabled", &theme::Palette::textDisabled},   {"borderSubtle", &theme::Palette::borderSubtle},
        {"border", &theme::Palette::border},               {"borderStrong", &theme::Palette::borderStrong},
        {"success", &theme::Palette::successSolid},        {"successSoft", &theme::Palette::successSoft},
        {"warning", &theme::Palette::warningSolid},        {"warningSoft", &theme::Palette::warningSoft},
        {"danger", &theme::Palette::dangerSolid},          {"dangerSoft", &theme::Palette::dangerSoft},
        {"info", &theme::Palette::infoSolid},              {"infoSoft", &theme::Palette::infoSoft},
        {"scrim", &theme::Palette::scrim},                 {"hoverOverlay", &theme::Palette::hoverOverlay},
    };
    // Runs on through both loops, so the accents follow the palette colours in one grid. The 24
    // palette roles fill rows 0 and 1, and the first accent has i = 24, which lands at row 24 / 12
    // = 2, column 24 % 12 = 0.
    int i = 0;
    for (const auto &[name, role] : roles) {
        swatches->addWidget(swatch(name, [role] { return theme::palette().*role; }, page), i / 12, i % 12);
        ++i;
    }
    using AccentRole = QString theme::Accent::*;
    const QList<QPair<QString, AccentRole>> accentRoles = {
        {"accent", &theme::Accent::base},     {"hover", &theme::Accent::hover},
        {"pressed", &theme::Accent::pressed}, {"soft", &theme::Accent::soft},
        {"softStrong", &theme::Accent::softStrong}, {"bright", &theme::Accent::bright},
        {"tint", &theme::Accent::tint}};
    for (const auto &[name, role] : accentRoles) {
        swatches->addWidget(swatch(name, [role] { return theme::accent().*role; }, page), i / 12, i % 12);
        ++i;
    }
    col->addLayout(swatches);

    // Text roles and tones.
    col->addWidget(section("Text roles", page));
    // Each number is used both as a Text::Role and as an index into roleNames, so the names must
    // stay in the order of the enum: 4 is captioned "TitleLarge" and drawn as Text::Role(4). A new
    // number here needs a name at the same position.
    const QList<QList<int>> roleRows = {{0, 1}, {2, 3}, {4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16}};
    const QStringList roleNames = {"Display", "HeadlineLarge", "Headline", "HeadlineSmall", "TitleLarge",
                                   "Title", "TitleSmall", "SubtitleLarge", "Subtitle", "BodyLarge", "Body",
                                   "BodySmall", "BodyStrong", "BodySmallStrong", "CaptionStrong", "Caption",
                                   "OVERLINE"};
    for (const QList<int> &rolesInRow : roleRows) {
        auto *row = new QHBoxLayout;
        row->setSpacing(22);
        // Bottom alignment lines up texts of different heights along their lower edge.
        for (int r : rolesInRow)
            row->addWidget(new Text(roleNames[r], Text::Role(r), page), 0, Qt::AlignBottom);
        row->addStretch();
        col->addLayout(row);
    }
    col->addWidget(section("Tones", page));
    auto *toneRow = new QHBoxLayout;
    toneRow->setSpacing(14);
    // The position in this list is cast to Text::Tone, so the order must follow that enum. The
    // loop ends with the list, and a tone without a name here is not shown.
    const QStringList toneNames = {"Primary", "Secondary", "Muted", "Subtle", "Disabled", "OnAccent",
                                   "Inverse", "Accent", "Danger", "Success", "Warning", "Grey"};
    for (int t = 0; t < toneNames.size(); ++t) {
        auto *label = new Text(toneNames[t], Text::BodyStrong, Text::Tone(t), page);
        if (t == Text::OnAccent || t == Text::Inverse) {
            // Shown on the fill they are made for.
            QWidget *chip = styled(page, "ToneChip", [t] {
                return QStringLiteral("#ToneChip { background: %1; border-radius: 6px; }")
                    .arg(t == Text::OnAccent ? theme::accent().base : theme::palette().popoverBackground);
            });
            auto *h = new QHBoxLayout(chip);
            h->setContentsMargins(8, 3, 8, 3);
            // The label was made as a child of the page, but the chip's layout places children of
            // the chip, so it moves there first.
            label->setParent(chip);
            h->addWidget(label);
            toneRow->addWidget(chip);
        } else {
            toneRow->addWidget(label);
        }
    }
    toneRow->addStretch();
    col->addLayout(toneRow);

    // Icons.
    col->addWidget(section("Icons", page));
    auto *icons = new QGridLayout;
    icons->setSpacing(4);
    QStringList paths;
    // Without the Subdirectories flag the iterator stays in the top folder, so the vidstack icons
    // are left for the video panel below.
    for (QDirIterator it(":/icons", {"*.svg"}, QDir::Files); it.hasNext();)
        paths << it.next();
    // The iterator promises no order; sorting keeps each icon in the same cell from run to run.
    paths.sort();
    // Rows of 26: 26 buttons of 34 with gaps of 4 take 984 pixels, within the page's 1204. Icon 26
    // starts row 1 at column 0.
    for (int k = 0; k < paths.size(); ++k) {
        auto *b = new IconButton(page);
        b->setVariant(IconButton::Ghost);
        b->setButtonSize(34);
        b->setSvgIcon(paths[k], 20, [] { return theme::parseColor(theme::palette().textPrimary); });
        b->setToolTip(QFileInfo(paths[k]).baseName());
        icons->addWidget(b, k / 26, k % 26);
    }
    col->addLayout(icons);

    // Icon buttons: every variant; the over-video ones on a video panel.
    col->addWidget(section("Icon buttons and spinners", page));
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    // Indexed by variant number from 0 up to and including Flat. With five icons Flat can be 4 at
    // most, so a variant added before it needs another entry here.
    const QStringList variantIcons = {":/icons/x.svg", ":/icons/menu.svg", ":/icons/chevron-right.svg",
                                      ":/icons/camera.svg", ":/icons/settings.svg"};
    for (int v = 0; v <= IconButton::Flat; ++v) {
        auto *b = new IconButton(page);
        b->setVariant(v);
        b->setButtonSize(38);
        // Only Tonal gets a colour function, the rest pass an empty one. The explicit ColorFn
        // gives both branches of the conditional the same type.
        b->setSvgIcon(variantIcons[v], 18,
                      v == IconButton::Tonal ? IconButton::ColorFn([] { return theme::accentColor(); })
                                             : IconButton::ColorFn());
        buttons->addWidget(b);
    }
    auto *toggle = new ovui::ThemeToggleButton(page, 38, 18);
    buttons->addWidget(toggle);

    QWidget *video = styled(page, "VideoPanel", [] {
        return QStringLiteral("#VideoPanel { background: %1; border-radius: 10px; }").arg(theme::palette().videoBase);
    });
    auto *vrow = new QHBoxLayout(video);
    vrow->setContentsMargins(12, 6, 12, 6);
    vrow->setSpacing(6);
    QStringList videoIcons;
    for (QDirIterator it(":/icons/vidstack", {"*.svg"}, QDir::Files); it.hasNext();)
        videoIcons << it.next();
    videoIcons.sort();
    for (const QString &path : std::as_const(videoIcons)) {
        auto *b = new IconButton(video);
        b->setVariant(IconButton::OverVideo);
        b->setButtonSize(36);
        b->setSvgIcon(path, 24, [] { return theme::parseColor(theme::palette().videoText); });
        vrow->addWidget(b);
    }
    buttons->addWidget(video);
    buttons->addStretch();
    col->addLayout(buttons);

    auto *spinners = new QHBoxLayout;
    spinners->setSpacing(20);
    // Read in step with angles, by the same index. The third spinner, for example, is 28 pixels,
    // stands at 150 degrees and is the first with its track visible.
    const int sizes[] = {14, 20, 28, 40};
    const double angles[] = {0, 60, 150, 250};
    for (int s = 0; s < 4; ++s) {
        auto *sp = new ovui::Spinner(page, sizes[s]);
        sp->setTrackVisible(s >= 2);
        sp->setAngle(angles[s]);
        spinners->addWidget(sp);
    }
    auto *rotating = new ovui::RotatingIcon(page, 20);
    rotating->setAngle(45);
    // This icon takes a finished pixmap with the tint already in it, so a new one has to be made
    // after each theme change. The call below sets the first one.
    theme::onAppearanceChanged(rotating, [rotating] {
        rotating->setPixmap(gfx::tintedSvgPixmap(":/icons/loader-circle.svg", theme::accentColor(), QSize(20, 20)));
    });
    rotating->setPixmap(gfx::tintedSvgPixmap(":/icons/loader-circle.svg", theme::accentColor(), QSize(20, 20)));
    spinners->addWidget(rotating);
    spinners->addStretch();
    col->addLayout(spinners);
    return page;
}

} // namespace

void TestGallery::initTestCase()
{
    // A skip here skips the whole test. Text sizes depend on the font, so another font would give
    // a different layout.
    if (!orvanto::test::WidgetTestEnv::pinnedFamilyInstalled())
        QSKIP("the pinned test font (fonts-dejavu-core) is not installed");
    gallery::startTheme(m_env);
}

// The rows must supply the columns "key" and "accent", which palettes fetches by name.
void TestGallery::palettes_data() { gallery::addPaletteRows(); }

void TestGallery::palettes()
{
    QFETCH(QString, key);
    QFETCH(int, accent);
    // The page has no parent, so the pointer deletes it with its children, also when a failed
    // check returns early.
    std::unique_ptr<QWidget> page(buildGallery());
    page->show();
    // Set after the page is built and shown, so the colours of this row can only arrive through
    // the theme bindings.
    theme::setThemeKey(key);
    theme::setAccentIndex(accent);
    // Polls until the accent colour in use equals the accent's base colour, so that the screenshot
    // is not taken before it has arrived.
    QTRY_COMPARE(theme::accentColor(), theme::parseColor(theme::accent().base));
    QCoreApplication::processEvents();
    // The restyling and the new subtitle can change the layout's needs, so the page is sized after
    // the pending events have run.
    page->adjustSize();
    const QString path = m_env.saveScreenshot(page.get(), "gallery-" + key);
    QVERIFY(!path.isEmpty());
    qInfo().noquote() << "screenshot" << path;

    const QImage shot(path);
    // Point (4, 4) lies inside the page margins of 28 and 24, where no child covers the
    // background.
    QCOMPARE(shot.pixelColor(4, 4).rgb(), theme::backgroundColor().rgb());
    // Drops the last three words and keeps the rest: "X palette, Y accent" gives "X", and a
    // palette name of several words stays whole. This relies on the accent's name being a single
    // word.
    QCOMPARE(page->findChild<Text *>("PaletteName")->text().section(' ', 0, -4), theme::palette().name);
    // The search is recursive, so it reaches the buttons in the video panel too. On failure the
    // message names the icon's path.
    for (auto *b : page->findChildren<IconButton *>())
        QVERIFY2(!b->pixmap().isNull(), qPrintable(b->svgPath()));
}

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
