/*
 * Renders two pages for each palette row, one of message dialogs and one of the other kit widgets,
 * and saves both as pictures. The dialogs are grabbed from small windows of their own, so their
 * page holds finished images and can be saved at once. The controls page is live: its toasts slide
 * in and its progress chip moves towards a target. buildControlsPage() therefore hands back
 * pointers to them, and pages() waits for them to come to rest before it saves. The theme has to
 * be applied before either page is built, as the grabbed images keep their colours.
 */
#include "ovui/kit/appchromebar.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/emptystate.h"
#include "ovui/kit/layer.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/popupmenubase.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/text.h"
#include "ovui/kit/textfield.h"
#include "ovui/kit/toast.h"
#include "gallerypalettes.h"
#include "gallerywidgets.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace ovui;

// The dialogs, messages, menus and page widgets of the kit, in each palette.
class TestGalleryPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pages_data();
    void pages();

private:
    // Keeps the test environment for the whole run: startTheme() sets it up once and each row
    // saves its pictures through it.
    orvanto::test::WidgetTestEnv m_env;
};

using gallery::heading;
using gallery::picture;
using gallery::row;
using gallery::styled;

namespace {

// A small window with a page behind its own layer host, showing one dialog.
QPixmap dialogShot(MessageDialog::Kind kind, bool input)
{
    // The window owns the page, the layer host and the dialog. All of them go when the function
    // returns, and just the grabbed image is left.
    auto window = std::unique_ptr<QWidget>(styled(nullptr, "DialogWindow", &theme::Palette::background));
    window->resize(620, 330);
    auto *v = new QVBoxLayout(window.get());
    v->setContentsMargins(24, 20, 24, 20);
    v->addWidget(new Text(QStringLiteral("Library"), Text::Headline, window.get()));
    v->addWidget(new Text(QStringLiteral("Channels, movies and series of the open playlist."), Text::Body,
                          Text::Secondary, window.get()));
    v->addStretch();
    // Parented to the window and not kept in a variable; LayerHost::forWindow() finds it again
    // below. It has to be there before the dialog is shown and placed.
    new LayerHost(window.get());
    window->show();
    auto *d = new MessageDialog(window.get());
    // Both tables are indexed by the kind, so their order must follow the values of
    // MessageDialog::Kind, 0 to 3.
    static const char *titles[] = {"Playlist saved", "Update installed", "Delete playlist?", "Could not connect"};
    // The second text has a line break, and the third has quotes and a tag, to show how the dialog
    // lays out such text.
    static const char *texts[] = {
        "Your changes are stored and apply the next time the playlist opens.",
        "Version 2.4 is ready.\nRestart to use it.",
        "\"Home\" and its favourites will be removed from this device. <b>Markup</b> stays plain text.",
        "The server did not answer within 20 seconds. Check the address and try again."};
    // With input set, the kind argument is not used: the dialog is an Information one with a text
    // field as its content.
    if (input) {
        d->setWindowTitle(QStringLiteral("Rename playlist"));
        d->setKind(MessageDialog::Information);
        d->setText(QStringLiteral("Give the playlist a name you will recognise."));
        d->setButtons(MessageDialog::ConfirmCancel);
        d->setConfirmText(QStringLiteral("Rename"));
        auto *field = new TextField(QStringLiteral("Name"));
        field->setText(QStringLiteral("Living room"));
        field->setHelperText(QStringLiteral("Up to 40 characters"));
        d->setContent(field);
    } else {
        d->setWindowTitle(QString::fromLatin1(titles[kind]));
        d->setKind(kind);
        d->setText(QString::fromLatin1(texts[kind]));
        // A warning asks a question, so it gets two buttons and its own word for confirming; the
        // other kinds just have Ok.
        d->setButtons(kind == MessageDialog::Warning ? MessageDialog::ConfirmCancel : MessageDialog::Ok);
        if (kind == MessageDialog::Warning)
            d->setConfirmText(QStringLiteral("Delete"));
    }
    d->show();
    // Place the dialog again once it is shown, then let pending layout and paint events run, so
    // that the grab has its final position.
    LayerHost::forWindow(window.get())->reposition(d);
    QCoreApplication::processEvents();
    // Grabs the window rather than the dialog, to have the page behind it in the picture.
    return window->grab();
}

// Returns a page without a parent for the caller to own. It contains still pictures, so nothing on
// it needs waiting for.
QWidget *buildDialogsPage()
{
    QWidget *page = styled(nullptr, "DialogsPage", &theme::Palette::backgroundAlt);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setSpacing(16);
    // Counts cells in a grid of two columns: i / 2 is the row and i % 2 the column. The four kinds
    // fill rows 0 and 1; i is then 4, which puts the input dialog in row 2, column 0.
    int i = 0;
    for (int kind = 0; kind < 4; ++kind, ++i)
        grid->addWidget(picture(dialogShot(MessageDialog::Kind(kind), false), page), i / 2, i % 2);
    grid->addWidget(picture(dialogShot(MessageDialog::Information, true), page), i / 2, i % 2);
    return page;
}

// Puts one toast of each kind in a row and appends a pointer to each to toasts. The pointers are
// QPointers, so one turns null if its toast is deleted before the caller looks at it.
QWidget *toastStrip(QWidget *parent, std::vector<QPointer<Toast>> &toasts)
{
    auto *strip = new QWidget(parent);
    auto *h = new QHBoxLayout(strip);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(12);
    // Indexed by Toast::Kind, so the order must follow that enum's values 0 to 3.
    static const char *texts[] = {"Guide updated", "Playlist saved", "Only 2 GB left on disk",
                                  "Could not load the channel list"};
    for (int k = 0; k < 4; ++k) {
        // Each toast has a host of its own with a fixed size. That keeps the toasts apart and
        // gives pages() a known height to work out the resting position from.
        QWidget *host = styled(strip, "ToastHost", &theme::Palette::surface);
        host->setFixedSize(290, 96);
        h->addWidget(host);
        Toast::show(host, QString::fromLatin1(texts[k]), Toast::Kind(k), 60000);
        // The result of show() is not used here; the toast is looked up in its host, which was
        // made just above and holds no other.
        toasts.push_back(host->findChild<Toast *>());
    }
    h->addStretch();
    return strip;
}

// The menu is never shown. adjustSize() gives it the size its items ask for, and grab() then
// renders it off screen, so no popup takes the mouse or the focus. It covers a current, a plain, a
// disabled, an overlong and a dangerous item.
QPixmap menuShot()
{
    PopupMenuBase menu(QStringLiteral("GalleryMenu"), 200);
    menu.addCurrentItem(QStringLiteral(":/icons/check.svg"), QStringLiteral("Living room"));
    menu.addItem(QStringLiteral(":/icons/list-music.svg"), QStringLiteral("Sports package"));
    MenuItemButton *off = menu.addItem(QStringLiteral(":/icons/cloud.svg"), QStringLiteral("Offline copy"));
    off->setEnabled(false);
    menu.addGap();
    menu.addDivider();
    menu.addGap();
    menu.addItem(QStringLiteral(":/icons/settings.svg"), QStringLiteral("Edit playlist with a long name here"));
    menu.addItem(QStringLiteral(":/icons/trash-2.svg"), QStringLiteral("Delete"), MenuItemButton::Danger);
    menu.adjustSize();
    return menu.grab();
}

// Builds the live page and returns it without a parent. The caller owns it, and through it the
// widgets in toasts and chip, so chip must not be used once the page is gone.
QWidget *buildControlsPage(std::vector<QPointer<Toast>> &toasts, WatchProgressChip *&chip)
{
    QWidget *page = styled(nullptr, "ControlsPage", &theme::Palette::background);
    page->setFixedWidth(1260);
    auto *col = new QVBoxLayout(page);
    // No margin on the left and at the top, so that the chrome bar reaches those edges. The body
    // layout below adds the left margin of 28 back for the other rows.
    col->setContentsMargins(0, 0, 28, 28);
    col->setSpacing(12);

    auto *bar = new AppChromeBar(page);
    bar->setPlaylists({{1, QStringLiteral("Living room")}, {2, QStringLiteral("Sports")}}, 1);
    bar->setUpdating(true);
    col->addWidget(bar);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(28, 0, 0, 0);
    body->setSpacing(12);
    col->addLayout(body);

    body->addWidget(heading("Buttons", page));
    // The names are matched to Button::Variant by position. Each variant gets six buttons: three
    // sizes, then a pill, a disabled and a loading one, which makes 24 in all.
    static const char *variants[] = {"Solid", "Outlined", "Ghost", "Tonal"};
    for (int v = 0; v < 4; ++v) {
        QHBoxLayout *h = row(body);
        for (int s = 0; s < 3; ++s)
            h->addWidget(new Button(QString::fromLatin1(variants[v]), Button::Variant(v), Button::Size(s), page));
        auto *pill = new Button(QStringLiteral("Pill"), Button::Variant(v), Button::Medium, page);
        pill->setPill(true);
        h->addWidget(pill);
        auto *disabled = new Button(QStringLiteral("Disabled"), Button::Variant(v), Button::Medium, page);
        disabled->setEnabled(false);
        h->addWidget(disabled);
        auto *loading = new Button(QStringLiteral("Signing in"), Button::Variant(v), Button::Medium, page);
        loading->setMinimumWidth(170); // room beside the spinner, as screens give a loading button
        loading->setLoading(true);
        h->addWidget(loading);
        h->addStretch();
    }
    QHBoxLayout *links = row(body, 20);
    links->addWidget(new Link(QStringLiteral("Forgot password?"), Link::Regular, page));
    links->addWidget(new Link(QStringLiteral("Small link"), Link::Small, page));
    auto *iconLink = new Link(QStringLiteral("What is this?"), Link::Regular, page);
    iconLink->setLeadingIcon(QStringLiteral(":/icons/info.svg"));
    links->addWidget(iconLink);
    links->addWidget(new OAuthButton(QStringLiteral("Continue with Provider"), QStringLiteral(":/icons/globe.svg"), page));
    links->addWidget(new FavoriteButton(page));
    // Three forms of the favourite button stand side by side: as created, marked, and marked with
    // the icon alone.
    auto *saved = new FavoriteButton(page);
    saved->setFavorite(true);
    links->addWidget(saved);
    auto *heart = new FavoriteButton(page);
    heart->setIconOnly(true, 36, 22);
    heart->setFavorite(true);
    links->addWidget(heart);
    links->addWidget(new BackButton(QStringLiteral("Back"), page));
    links->addStretch();

    QHBoxLayout *headers = row(body, 16);
    // The colours are passed as functions, not as values, so the card can ask for them again when
    // it needs them.
    QFrame *headerCard = makeCard(page, QStringLiteral("HeaderCard"), &theme::raisedSurfaceColor, 12, &theme::borderColor);
    headerCard->setFixedWidth(460);
    auto *hc = new QVBoxLayout(headerCard);
    hc->setContentsMargins(0, 0, 0, 0);
    auto *header = new DialogHeader(headerCard);
    header->setTitle(QStringLiteral("Settings"));
    header->setIcon(QStringLiteral(":/icons/settings.svg"));
    hc->addWidget(header);
    headers->addWidget(headerCard, 0, Qt::AlignTop);
    // Rows of a section belong in its inner card: they take section->card() as parent and go into
    // cardLayout(). The divider's inset of 16 matches the side margins of the text lines, so the
    // line starts where the text does.
    auto *section = new Section(QStringLiteral("Playback"), QStringLiteral(":/icons/gauge.svg"), page);
    section->setFixedWidth(360);
    auto *line1 = new Text(QStringLiteral("Hardware decoding"), Text::Body, section->card());
    line1->setContentsMargins(16, 12, 16, 12);
    section->cardLayout()->addWidget(line1);
    auto *div = new Divider(section->card());
    div->setInset(16);
    section->cardLayout()->addWidget(div);
    auto *line2 = new Text(QStringLiteral("Resume where I left off"), Text::Body, section->card());
    line2->setContentsMargins(16, 12, 16, 12);
    section->cardLayout()->addWidget(line2);
    headers->addWidget(section, 0, Qt::AlignTop);
    // A picture of the menu, because a real popup would be a window of its own and not part of the
    // page.
    headers->addWidget(picture(menuShot(), page), 0, Qt::AlignTop);
    headers->addStretch();

    body->addWidget(heading("Text fields", page));
    QHBoxLayout *fields = row(body, 16);
    // Each field shows one state: hint and helper text, an error, hidden input with a trailing
    // button, read-only, and disabled.
    auto *server = new TextField(QStringLiteral("Server address"), page);
    server->setPlaceholderText(QStringLiteral("https://"));
    server->setHelperText(QStringLiteral("The address your provider gave you"));
    auto *user = new TextField(QStringLiteral("User name"), page);
    user->setText(QStringLiteral("ada"));
    user->setError(QStringLiteral("This user name is not known to the server"));
    auto *code = new TextField(QStringLiteral("Code"), page);
    code->setEchoMode(QLineEdit::Password);
    code->setText(QStringLiteral("secret"));
    code->addTrailingButton(QStringLiteral("Show"));
    auto *readOnly = new TextField(QStringLiteral("Device id"), page);
    readOnly->setText(QStringLiteral("A1B2-C3D4"));
    readOnly->setReadOnly(true);
    auto *disabledField = new TextField(QStringLiteral("Proxy"), page);
    disabledField->setText(QStringLiteral("none"));
    disabledField->setDisabled(true);
    // A common width for all five. The page is 1260 wide and loses 28 on each side, which leaves
    // 1204; five fields take 1120, so 84 remain for the gaps between them. A sixth field would not
    // fit.
    for (TextField *f : {server, user, code, readOnly, disabledField}) {
        f->setFixedWidth(224);
        fields->addWidget(f, 0, Qt::AlignTop);
    }
    fields->addStretch();

    body->addWidget(heading("Toasts", page));
    body->addWidget(toastStrip(page, toasts));

    body->addWidget(heading("Badges", page));
    QHBoxLayout *badges = row(body, 8);
    // In the order of Badge::Variant, as the index is cast to it. The loop's bound of 8 must
    // change together with this table.
    static const char *badgeNames[] = {"Muted", "Accent", "AccentSoft", "Success", "Warning", "Danger", "Info", "Neutral"};
    for (int v = 0; v < 8; ++v)
        badges->addWidget(new Badge(QString::fromLatin1(badgeNames[v]), Badge::Variant(v), page));
    // By the table above these are Accent, Success and Danger, here with an icon.
    for (int v : {1, 3, 5}) {
        auto *b = new Badge(QStringLiteral("LIVE"), Badge::Variant(v), page);
        b->setIcon(QStringLiteral(":/icons/zap.svg"));
        badges->addWidget(b);
    }
    auto *rating = new RatingBadge(page);
    rating->setRating(7.8);
    badges->addWidget(rating);
    badges->addStretch();

    body->addWidget(heading("Progress and indicators", page));
    QHBoxLayout *progress = row(body, 20);
    // An empty, a partly filled and a nearly full bar. Each has to leave the indeterminate state
    // for its value to count; the sweep bar further down is left as created.
    for (double value : {0.0, 0.35, 0.8}) {
        auto *bar = new ProgressBar(page);
        bar->setIndeterminate(false);
        bar->setValue(value);
        bar->setFixedWidth(180);
        progress->addWidget(bar, 0, Qt::AlignVCenter);
    }
    auto *thick = new ProgressBar(page);
    thick->setIndeterminate(false);
    thick->setBarHeight(8);
    thick->setValue(0.6);
    thick->setTrackVisible(false);
    thick->setFixedWidth(180);
    progress->addWidget(thick, 0, Qt::AlignVCenter);
    auto *sweep = new ProgressBar(page);
    sweep->setFixedWidth(180);
    progress->addWidget(sweep, 0, Qt::AlignVCenter);
    // Assigned through the reference parameter, so that pages() can follow the chip's progress.
    chip = new WatchProgressChip(page);
    // 2520 of 5400 is about 0.47. The chip does not have to show that at once; pages() waits until
    // the shown and the target fraction agree.
    chip->setProgress(2520, 5400);
    progress->addWidget(chip, 0, Qt::AlignVCenter);
    auto *playing = new NowPlayingIndicator(page);
    playing->setFixedSize(16, 11);
    playing->setPlaying(false);
    progress->addWidget(playing, 0, Qt::AlignVCenter);
    progress->addStretch();

    body->addWidget(heading("Empty state and guidance", page));
    QHBoxLayout *empty = row(body, 40);
    empty->addWidget(new EmptyState(QStringLiteral(":/icons/heart.svg"), QStringLiteral("No favourites yet"),
                                    QStringLiteral("Mark channels with the heart to find them here."),
                                    EmptyState::Medium, page));
    auto *beacon = new AttentionBeacon(page);
    // A phase set by hand gives the beacon a known point to be drawn from.
    beacon->setPhase(0.3);
    empty->addWidget(beacon);
    empty->addWidget(new GuidanceArrow(QStringLiteral("Add your first playlist here"), page));
    auto *avatar = new Avatar(page);
    avatar->setName(QStringLiteral("Ada Lovelace"));
    empty->addWidget(avatar, 0, Qt::AlignVCenter);
    empty->addStretch();
    return page;
}

} // namespace

void TestGalleryPages::initTestCase()
{
    // A skip at this point covers the whole test, as text set in another font would change the
    // layouts in the pictures.
    if (!orvanto::test::WidgetTestEnv::pinnedFamilyInstalled())
        QSKIP("the pinned test font (fonts-dejavu-core) is not installed");
    gallery::startTheme(m_env);
}

void TestGalleryPages::pages_data() { gallery::addPaletteRows(); }

// Saves the dialogs page at once, but shows the controls page itself and waits for its moving
// parts first.
void TestGalleryPages::pages()
{
    QFETCH(QString, key);
    QFETCH(int, accent);
    QVERIFY(gallery::applyRow(key, accent));

    std::unique_ptr<QWidget> dialogs(buildDialogsPage());
    QVERIFY(!gallery::shoot(m_env, dialogs.get(), "gallery-dialogs-" + key).isEmpty());

    std::vector<QPointer<Toast>> toasts;
    // Filled in by buildControlsPage(), which has to run before the chip is used below.
    WatchProgressChip *chip = nullptr;
    std::unique_ptr<QWidget> controls(buildControlsPage(toasts, chip));
    // Show and size the page before looking at positions: the toasts' places depend on their
    // hosts' final geometry.
    controls->show();
    controls->resize(controls->sizeHint());
    for (const QPointer<Toast> &t : toasts) {
        // Null if the toast has already been deleted; the next line would then follow a null
        // pointer.
        QVERIFY(t);
        // Compared again and again until it holds or the time runs out. At rest a toast ends 40
        // pixels above its host's bottom: in a host 96 high, a toast of 44 would stop at y = 96 -
        // 44 - 40 = 12.
        QTRY_COMPARE(t->y(), t->parentWidget()->height() - t->height() - 40); // slid in
    }
    QTRY_COMPARE(chip->shownFraction(), chip->targetFraction());
    // The page is already on show and at rest, so it is saved straight through m_env, and its path
    // is logged here.
    const QString controlsPath = m_env.saveScreenshot(controls.get(), "gallery-controls-" + key);
    QVERIFY(!controlsPath.isEmpty());
    qInfo().noquote() << "screenshot" << controlsPath;
    // The page has no top or left margin, so pixel (2, 2) falls on the chrome bar. The bar has to
    // show the theme's background there.
    QCOMPARE(QImage(controlsPath).pixelColor(2, 2).rgb(), theme::backgroundColor().rgb());
}

QTEST_MAIN(TestGalleryPages)
#include "tst_gallerypages.moc"
