/*
 * Builds one page of colour, key-value and drawer widgets for each palette row, saves it as a
 * picture and compares a corner pixel with the theme's background. page() applies the row's theme
 * before anything is built, because buildPage() already grabs pixmaps while it lays out the page.
 * The popup and the drawer need windows of their own, so popupShot() and drawerShot() open them in
 * temporary ones and return flat images, which the page then holds beside live widgets. m_env is
 * shared by the theme set-up and the saving of pictures.
 */
#include "ovui/kit/button.h"
#include "ovui/kit/coloreditor.h"
#include "ovui/kit/colorpickerfield.h"
#include "ovui/kit/colorschemepicker.h"
#include "ovui/kit/keyvalueeditor.h"
#include "ovui/kit/slideoverdrawer.h"
#include "ovui/kit/text.h"
#include "ovui/kit/videolayer.h"
#include "gallerypalettes.h"
#include "gallerywidgets.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace ovui;
using gallery::heading;
using gallery::picture;
using gallery::row;
using gallery::styled;

// The accent picker, the key-value and colour editors, the colour popup and
// an open drawer, in each palette.
class TestGalleryEditors : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void page_data();
    void page();

private:
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

// A picture standing in for a playing stream; it stays above the drawer's dimming.
class FakeVideo : public QWidget, public VideoLayer {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Read afresh by isVideoActive() and by each paint. Assigning it triggers no repaint, so
    // drawerShot() sets it before the window is shown.
    bool active = false;
    [[nodiscard]] bool isVideoActive() const override { return active; }
    void repaintVideo() override { update(); }

protected:
    // The gradient runs from the top left to the bottom right corner of the current size. The
    // caption's rectangle is inset by 12 and 8 pixels, so a 300 x 170 picture leaves it 276 x 154.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, QColor(24, 64, 110));
        g.setColorAt(1, QColor(210, 120, 60));
        p.fillRect(rect(), g);
        p.setPen(Qt::white);
        p.drawText(rect().adjusted(12, 8, -12, -8), Qt::AlignLeft | Qt::AlignBottom,
                   active ? QStringLiteral("Playing: Evening news")
                                                           : QStringLiteral("Stopped"));
    }
};

// Opens the colour popup with a real click on the swatch and returns a picture of it, or a null
// pixmap if no popup was found.
QPixmap popupShot()
{
    QWidget host;
    auto *field = new ColorPickerField(&host);
    field->setColor(QColor(46, 139, 196));
    host.show();
    QTest::mouseClick(field->swatchButton(), Qt::LeftButton);
    // The popup may hang below the host in the object tree or stand as a top-level window. Search
    // both ways; a visible top-level one wins over the child found first.
    auto *popup = host.window()->findChild<ColorPickerPopup *>();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *p = qobject_cast<ColorPickerPopup *>(w); p && p->isVisible())
            popup = p;
    }
    if (!popup)
        return {};
    // The pixmap is a copy, so it stays valid once the popup is closed and the host, with the
    // field in it, goes out of scope.
    const QPixmap shot = popup->grab();
    popup->close();
    return shot;
}

// Opens a drawer over a small page and grabs the whole window, so the dimmed page is in the
// picture too. The unique_ptr owns the window, and the widgets parented to it are deleted with it
// on both return paths.
QPixmap drawerShot()
{
    std::unique_ptr<QWidget> window(styled(nullptr, "DrawerWindow", &theme::Palette::background));
    window->resize(860, 400);
    auto *v = new QVBoxLayout(window.get());
    v->setContentsMargins(24, 20, 24, 20);
    v->setSpacing(8);
    v->addWidget(new Text(QStringLiteral("Live TV"), Text::Headline, window.get()));
    v->addWidget(new Text(QStringLiteral("Channels of the open playlist, dimmed behind the drawer."), Text::Body,
                          Text::Secondary, window.get()));
    v->addStretch();
    // One playing and one stopped picture, to show both answers of isVideoActive() under the
    // drawer. They are placed by setGeometry() outside the layout; x = 24 lines them up with the
    // layout's left margin.
    auto *playing = new FakeVideo(window.get());
    playing->active = true;
    playing->setGeometry(24, 110, 300, 170);
    auto *stopped = new FakeVideo(window.get());
    stopped->active = false;
    stopped->setGeometry(24, 290, 160, 90);

    auto *drawer = new SlideOverDrawer(window.get());
    drawer->setScrimEnabled(true);
    drawer->setWidthRatio(0.45);
    drawer->contentLayout()->addWidget(new Text(QStringLiteral("Programme guide"), Text::Title, drawer));
    // Read with fromLatin1() below, so an entry with characters beyond Latin-1 would come out
    // wrong.
    static const char *shows[] = {"18:00  Evening news", "18:30  Weather", "19:00  Documentary: The deep sea",
                                  "20:15  Film: Night train"};
    for (const char *s : shows)
        drawer->contentLayout()->addWidget(new Text(QString::fromLatin1(s), Text::Body, drawer));
    drawer->contentLayout()->addStretch();
    drawer->contentLayout()->addWidget(new Button(QStringLiteral("Open full guide"), Button::Tonal, Button::Medium,
                                                  drawer),
                                       0, Qt::AlignLeft);
    window->show();
    // The spy has to exist before the drawer opens. wait() runs the event loop and reports an
    // emission that arrives while it waits, for up to two seconds; grabbing without it would catch
    // the drawer on its way in. A timeout gives a null pixmap.
    QSignalSpy opened(drawer, &SlideOverDrawer::opened);
    drawer->openDrawer();
    if (!opened.wait(2000))
        return {};
    return window->grab();
}

// Returns a page without a parent, so the caller owns it. The two shots are taken while it is
// being built and keep the colours of that moment; a later theme change would not reach them.
QWidget *buildPage()
{
    QWidget *page = styled(nullptr, "EditorsPage", &theme::Palette::background);
    // Only the width is fixed; the height follows from the contents.
    page->setFixedWidth(1000);
    auto *col = new QVBoxLayout(page);
    col->setContentsMargins(28, 24, 28, 28);
    col->setSpacing(12);

    QHBoxLayout *top = row(col, 40);
    auto *left = new QVBoxLayout;
    left->setSpacing(12);
    left->addWidget(heading(QStringLiteral("Accent color"), page));
    // page() finds this picker by its type, so a second one on the page would make that search
    // ambiguous.
    left->addWidget(new ColorSchemePicker(page), 0, Qt::AlignLeft);
    left->addWidget(heading(QStringLiteral("Color picker"), page));
    QHBoxLayout *pickers = new QHBoxLayout;
    pickers->setSpacing(12);
    // A white, a bright and a nearly black swatch, to show the field's outline against both ends
    // of the lightness range.
    for (const QColor &c : {QColor(255, 255, 255), QColor(255, 214, 0), QColor(20, 20, 20)}) {
        auto *f = new ColorPickerField(page);
        f->setColor(c);
        pickers->addWidget(f);
    }
    auto *disabled = new ColorPickerField(page);
    disabled->setColor(QColor(120, 180, 90));
    disabled->setEnabled(false);
    pickers->addWidget(disabled);
    pickers->addStretch();
    left->addLayout(pickers);
    left->addStretch();
    top->addLayout(left);

    auto *right = new QVBoxLayout;
    right->setSpacing(12);
    right->addWidget(heading(QStringLiteral("Key-value editor"), page));
    auto *kv = new KeyValueEditor(20, page);
    kv->setPairs({{QStringLiteral("user-agent"), QStringLiteral("Orvanto/1.0")},
                  {QStringLiteral("referer"), QStringLiteral("https://example.org/")},
                  {QStringLiteral("network-caching"), QStringLiteral("1500")}});
    kv->setFixedWidth(470);
    right->addWidget(kv);
    right->addStretch();
    top->addLayout(right);
    top->addStretch();

    col->addWidget(heading(QStringLiteral("Color editor and popup"), page));
    QHBoxLayout *editors = row(col, 32);
    QWidget *card = styled(page, "EditorCard", &theme::Palette::surface);
    auto *cv = new QVBoxLayout(card);
    cv->setContentsMargins(12, 12, 12, 12);
    auto *editor = new ColorEditor(card);
    editor->loadColor(QColor(232, 93, 117));
    cv->addWidget(editor);
    editors->addWidget(card, 0, Qt::AlignTop);
    editors->addWidget(picture(popupShot(), page), 0, Qt::AlignTop);
    editors->addStretch();

    col->addWidget(heading(QStringLiteral("Drawer over its scrim"), page));
    col->addWidget(picture(drawerShot(), page), 0, Qt::AlignLeft);
    return page;
}

} // namespace

void TestGalleryEditors::initTestCase()
{
    // A skip here, before the first row, skips the whole test: with another font the text would
    // have other widths and the pictures could not be compared.
    if (!orvanto::test::WidgetTestEnv::pinnedFamilyInstalled())
        QSKIP("the pinned test font (fonts-dejavu-core) is not installed");
    gallery::startTheme(m_env);
}

void TestGalleryEditors::page_data() { gallery::addPaletteRows(); }

// The theme comes first, then the page, then the picture. The picker is never told the accent by
// buildPage(), so its value shows that it took it from the theme. Pixel (2, 2) is read back from
// the saved file; it lies inside the page's margins of 28 and 24, where nothing but the background
// is drawn.
void TestGalleryEditors::page()
{
    QFETCH(QString, key);
    QFETCH(int, accent);
    QVERIFY(gallery::applyRow(key, accent));

    std::unique_ptr<QWidget> page(buildPage());
    auto *picker = page->findChild<ColorSchemePicker *>();
    QVERIFY(picker);
    QCOMPARE(picker->value(), accent);
    const QString path = gallery::shoot(m_env, page.get(), "gallery-editors-" + key);
    QVERIFY(!path.isEmpty());
    QCOMPARE(QImage(path).pixelColor(2, 2).rgb(), theme::backgroundColor().rgb());
}

QTEST_MAIN(TestGalleryEditors)
#include "tst_gallery_editors.moc"
