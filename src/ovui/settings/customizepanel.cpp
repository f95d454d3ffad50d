/*
 * Shows a playlist's search, dialog, playback and watch history preferences in four cards, each
 * with its own save and restore buttons. The constructor builds the cards, connects them, fills
 * the lists and only then loads values, since a list can select a value only once it has items.
 * Every edit leads to updatePending(), which compares the controls with m_stored, the values last
 * loaded or saved, and sets that card's footer. Saving writes one card and copies just its fields
 * into m_stored, so unsaved edits in the other cards stay pending. Texts live in constant tables
 * and are applied again on each language change.
 */
#include "ovui/settings/customizepanel.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/combowheelguard.h"
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toggleswitch.h"
#include "ovui/settings/private/panelparts.h"

#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace ovui {

namespace {

namespace parts = settings_panel;
using iptv::customize::Card;

constexpr int kListWidth = 220;
// Must stay equal to the context in the QT_TRANSLATE_NOOP entries below, because a lookup under
// another context would not find their translations.
constexpr const char *kContext = "ovui::CustomizePanel";

// The title is the untranslated source text; retranslate() passes it through tr(), so the table
// can be a compile-time constant.
struct CardText {
    const char *title;
    const char *icon;
};

// Indexed by CardIndex: search, dialogs, playback, watch history. A reordered entry would put its
// title and icon on another card.
constexpr std::array<CardText, 4> kCards{{
    {QT_TRANSLATE_NOOP("ovui::CustomizePanel", "Search"), ":/icons/search.svg"},
    {QT_TRANSLATE_NOOP("ovui::CustomizePanel", "Dialogs"), ":/icons/shield-check.svg"},
    {QT_TRANSLATE_NOOP("ovui::CustomizePanel", "Playback"), ":/icons/skip-forward.svg"},
    {QT_TRANSLATE_NOOP("ovui::CustomizePanel", "Watch history"), ":/icons/history.svg"},
}};

// Rows in card order: search; dialogs; playback (2); watch history (2).
constexpr std::array<parts::RowText, 6> kRowTexts{{
    {QT_TRANSLATE_NOOP("ovui::CustomizePanel", "Search result limit"),
     QT_TRANSLATE_NOOP("ovui::CustomizePanel", "How many matches each category shows for a search."),
     QT_TRANSLATE_NOOP("ovui::CustomizePanel",
                       "Caps how many results appear per category (Live, Movies, Series) when you search. Higher "
                       "values or Unlimited can slow searches on very large playlists. Takes effect on your next "
                       "search.")},
    {QT_TRANSLATE_NOOP("ovui::CustomizePanel", "Confirm before closing the player"),
     QT_TRANSLATE_NOOP("ovui::CustomizePanel", "Ask before stopping a stream you are watching."),
     QT_TRANSLATE_NOOP("ovui::CustomizePanel",
                       "When on, closing a movie or series while it is playing asks for confirmation first. Turn "
                       "it off to close right away.")},
    {QT_TRANSLATE_NOOP("ovui::CustomizePanel", "Auto play next episode"),
     QT_TRANSLATE_NOOP("ovui::CustomizePanel", "Jump to the next episode automatically as the current one ends."),
     QT_TRANSLATE_NOOP("ovui::CustomizePanel",
                       "When on, the next episode starts on its own shortly before the current one finishes. "
                       "Applies to series, not movies or live.")},
    {QT_TRANSLATE_NOOP("ovui::CustomizePanel", "Switch before the end"),
     QT_TRANSLATE_NOOP("ovui::CustomizePanel", "How many seconds before the end the next episode takes over."),
     QT_TRANSLATE_NOOP("ovui::CustomizePanel",
                       "The next episode takes over this many seconds before the current one ends, so there is no "
                       "gap between them.")},
    {QT_TRANSLATE_NOOP("ovui::CustomizePanel", "Minimum watch time"),
     QT_TRANSLATE_NOOP("ovui::CustomizePanel", "How long you must watch before it is added to your history."),
     QT_TRANSLATE_NOOP("ovui::CustomizePanel",
                       "Anything you watch for less than this many seconds is not saved to your history. Applies "
                       "to live channels, movies, and episodes.")},
    {QT_TRANSLATE_NOOP("ovui::CustomizePanel", "Entries to keep"),
     QT_TRANSLATE_NOOP("ovui::CustomizePanel", "How many recent entries each category keeps."),
     QT_TRANSLATE_NOOP("ovui::CustomizePanel",
                       "Live, Movies, and Episodes each keep up to this many recent entries. Older entries drop off "
                       "as you watch more.")},
}};

// Indexes into the table in listSpec(), so both must keep the same order.
enum List : int { SearchList = 0, LeadList, MinWatchList, RetentionList };

// Describes one drop-down list: the numbers stored as item data and the label pattern each is
// shown with. A value of 5 with "%1 sec" gives the item "5 sec" holding 5.
struct ListSpec {
    std::initializer_list<int> values;
    const char *label;
    bool unlimited; // a last "Unlimited" item with 0
};

const ListSpec &listSpec(int list)
{
    // Static storage matters here: an initializer_list only refers to its numbers, and these stay
    // alive as long as the table does.
    static const std::array<ListSpec, 4> specs{{
        {{50, 100, 200, 500}, QT_TRANSLATE_NOOP("ovui::CustomizePanel", "%1 results"), true},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, QT_TRANSLATE_NOOP("ovui::CustomizePanel", "%1 sec"), false},
        {{5, 10, 30, 60}, QT_TRANSLATE_NOOP("ovui::CustomizePanel", "%1 sec"), false},
        {{50, 100, 200, 500}, QT_TRANSLATE_NOOP("ovui::CustomizePanel", "%1 entries"), true},
    }};
    // at() throws std::out_of_range for an index outside List instead of reading past the table.
    return specs.at(std::size_t(list));
}

// Maps the panel's card index to the settings library's card by name, so neither enum depends on
// the other's order or numeric values.
Card libraryCard(CustomizePanel::CardIndex card)
{
    switch (card) {
    case CustomizePanel::SearchCard:
        return Card::Search;
    case CustomizePanel::DialogsCard:
        return Card::Dialogs;
    case CustomizePanel::PlaybackCard:
        return Card::Playback;
    case CustomizePanel::HistoryCard:
        // Leaves the switch for the final return, which gives the function a result on every path.
        // With no default label, compilers can warn about a card added later but not handled here.
        break;
    }
    return Card::History;
}

// Reads the number behind the current item, not its text. Without a current item the data is an
// invalid QVariant that converts to 0, the number "Unlimited" also carries, so the lists have to
// be filled before this is used.
int valueOf(const QComboBox *combo) { return combo->currentData().toInt(); }

} // namespace

CustomizePanel::CustomizePanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CustomizePanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    // Creates the controls and footers that the connections below dereference, so it has to come
    // first.
    for (int card = SearchCard; card <= HistoryCard; ++card)
        buildCard(CardIndex(card), layout);
    layout->addStretch(1);

    connect(m_searchLimit, &QComboBox::currentIndexChanged, this, [this] { updatePending(SearchCard); });
    connect(m_confirm, &ToggleSwitch::toggled, this, [this] { updatePending(DialogsCard); });
    // The switch also governs the lead time row, so that row is updated together with the card's
    // pending state.
    connect(m_autoNext, &ToggleSwitch::toggled, this, [this](bool on) {
        applyLeadEnabled(on);
        updatePending(PlaybackCard);
    });
    connect(m_lead, &QComboBox::currentIndexChanged, this, [this] { updatePending(PlaybackCard); });
    connect(m_minWatch, &QComboBox::currentIndexChanged, this, [this] { updatePending(HistoryCard); });
    connect(m_retention, &QComboBox::currentIndexChanged, this, [this] { updatePending(HistoryCard); });
    // The lambdas capture the card number by value, since the loop variable is gone by the time a
    // button is clicked.
    for (int card = SearchCard; card <= HistoryCard; ++card) {
        const account::CardFooter &footer = m_footers.at(std::size_t(card));
        connect(footer.saveButton, &QPushButton::clicked, this, [this, card] { save(CardIndex(card)); });
        connect(footer.restoreButton, &QPushButton::clicked, this,
                [this, card] { restoreDefaults(CardIndex(card)); });
    }

    // Fills the lists, which loadPlaylist() needs in order to select values in them.
    retranslate();
    // Gives the controls and m_stored a matching start state before a playlist is set.
    loadPlaylist(QString());
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// Builds one card from top to bottom: section, rows, footer. The section title starts empty
// because retranslate() sets it.
void CustomizePanel::buildCard(CardIndex card, QVBoxLayout *layout)
{
    auto *section = new Section(QString(), QString::fromLatin1(kCards.at(card).icon), this);
    m_sections.at(card) = section;
    QVBoxLayout *body = section->cardLayout();
    QWidget *frame = section->card();
    // Hands out the addresses of the row's entries in m_rows, through which retranslate() and
    // applyLeadEnabled() later reach the labels. The row number must match the order of kRowTexts.
    const auto addRow = [&](int row, QWidget *control, bool divider) {
        const parts::RowText &text = kRowTexts.at(std::size_t(row));
        account::makeControlRow(body, frame, tr(text.title), tr(text.description), control, divider, QString(),
                                &m_rows.at(row).title,
                                &m_rows.at(row).description, &m_rows.at(row).info);
    };
    const auto list = [&] { return parts::makeCombo(frame, this, kListWidth); };
    switch (card) {
    case SearchCard:
        m_searchLimit = list();
        addRow(0, m_searchLimit, false);
        break;
    case DialogsCard:
        m_confirm = new ToggleSwitch(frame);
        addRow(1, m_confirm, false);
        break;
    case PlaybackCard:
        m_autoNext = new ToggleSwitch(frame);
        addRow(2, m_autoNext, false);
        m_lead = list();
        addRow(3, m_lead, true);
        break;
    case HistoryCard:
        m_minWatch = list();
        addRow(4, m_minWatch, false);
        m_retention = list();
        addRow(5, m_retention, true);
        break;
    }
    m_footers.at(card) = account::addCardSaveFooter(body, frame);
    layout->addWidget(section);
}

// Also serves as the first fill of the lists, called from the constructor. It needs all cards
// built, as it goes through each section, row, footer and list.
void CustomizePanel::retranslate()
{
    for (std::size_t card = 0; card < kCards.size(); ++card)
        m_sections.at(card)->setTitle(tr(kCards.at(card).title));
    for (std::size_t row = 0; row < kRowTexts.size(); ++row)
        parts::applyRowText(m_rows.at(row), kRowTexts.at(row), kContext);
    for (const account::CardFooter &footer : m_footers)
        account::retranslateFooter(footer);
    fillChoices(m_searchLimit, SearchList);
    fillChoices(m_lead, LeadList);
    fillChoices(m_minWatch, MinWatchList);
    fillChoices(m_retention, RetentionList);
}

// Rebuilds a list in the current language. The number is kept as item data, so selecting and
// reading a value never depends on translated text.
void CustomizePanel::fillChoices(QComboBox *combo, int list)
{
    const ListSpec &spec = listSpec(list);
    const QString item = QStringLiteral(":/icons/list-filter.svg");
    const QString icon = list == LeadList || list == MinWatchList ? QStringLiteral(":/icons/timer.svg") : item;
    // The list's signals are blocked: a refill never changes a card's state.
    parts::refill(combo, [&] {
        for (const int value : spec.values)
            addTintedIconItem(combo, icon, tr(spec.label).arg(value), value);
        // 0 stands for no limit and comes last: the search list runs 50, 100, 200, 500, Unlimited.
        if (spec.unlimited)
            addTintedIconItem(combo, QStringLiteral(":/icons/infinity.svg"), tr("Unlimited"), 0);
    });
}

// Greys out the lead time while auto play is off. The chosen number stays in the list, so it is
// still compared and saved with the playback card.
void CustomizePanel::applyLeadEnabled(bool on)
{
    m_lead->setEnabled(on);
    // Row 3 is "Switch before the end" in kRowTexts; moving that row means changing this index.
    const account::RowTexts &row = m_rows.at(3);
    row.title->setEnabled(on);
    if (row.description)
        row.description->setEnabled(on);
}

// Binds the panel to a playlist and replaces whatever the controls showed, including unsaved
// edits.
void CustomizePanel::loadPlaylist(const QString &publicId)
{
    // Setting the controls one by one emits change signals; the flag keeps updatePending() from
    // judging a half-loaded panel.
    m_loading = true;
    m_publicId = publicId;
    // Keeps the values as loaded, even where a list can't show them. A stored search limit of 75
    // is not among the items, so the list shows something else and the search card comes up
    // pending.
    m_stored = loadPreferences(publicId);
    parts::selectDataOrFirst(m_searchLimit, m_stored.searchResultLimit);
    m_confirm->setChecked(m_stored.confirmClosePlayer);
    m_autoNext->setChecked(m_stored.autoPlayNextEpisode);
    parts::selectDataOrFirst(m_lead, m_stored.autoNextLeadSecs);
    // Called directly so the row is right even if setChecked() changes nothing and no signal
    // arrives.
    applyLeadEnabled(m_stored.autoPlayNextEpisode);
    parts::selectDataOrFirst(m_minWatch, m_stored.historyMinSecs);
    parts::selectDataOrFirst(m_retention, m_stored.historyRetention);
    // Must be cleared before the next call, because updatePending() returns at once while it is
    // set.
    m_loading = false;
    updateAllPending();
}

// Collects all six values whichever card is asking; callers pick out the fields of their own card.
CustomizePanel::Preferences CustomizePanel::shownValues() const
{
    Preferences shown;
    shown.searchResultLimit = valueOf(m_searchLimit);
    shown.confirmClosePlayer = m_confirm->isChecked();
    shown.autoPlayNextEpisode = m_autoNext->isChecked();
    shown.autoNextLeadSecs = valueOf(m_lead);
    shown.historyMinSecs = valueOf(m_minWatch);
    shown.historyRetention = valueOf(m_retention);
    return shown;
}

// Compares values instead of remembering that something was touched. With a stored lead time of 5,
// choosing 7 makes the playback card pending and going back to 5 clears it.
bool CustomizePanel::isPending(CardIndex card) const
{
    const Preferences shown = shownValues();
    switch (card) {
    case SearchCard:
        return shown.searchResultLimit != m_stored.searchResultLimit;
    case DialogsCard:
        return shown.confirmClosePlayer != m_stored.confirmClosePlayer;
    case PlaybackCard:
        return shown.autoPlayNextEpisode != m_stored.autoPlayNextEpisode ||
               shown.autoNextLeadSecs != m_stored.autoNextLeadSecs;
    case HistoryCard:
        return shown.historyMinSecs != m_stored.historyMinSecs ||
               shown.historyRetention != m_stored.historyRetention;
    }
    return false;
}

void CustomizePanel::updatePending(CardIndex card)
{
    if (m_loading)
        return;
    account::setFooterPending(m_footers.at(card), isPending(card));
}

void CustomizePanel::updateAllPending()
{
    for (int card = SearchCard; card <= HistoryCard; ++card)
        updatePending(CardIndex(card));
}

// Stores one card under the current playlist's identifier and takes over its values as the new
// baseline.
void CustomizePanel::save(CardIndex card)
{
    const Preferences shown = shownValues();
    // On failure m_stored is left alone, so the card stays pending and the user can try again.
    if (!iptv::customize::saveCard(m_publicId, libraryCard(card), shown)) {
        settings_panel::reportNotSaved(this);
        return;
    }
    // Copies this card's fields only. Assigning the whole of shown would make unsaved edits in
    // other cards look saved.
    switch (card) {
    case SearchCard:
        m_stored.searchResultLimit = shown.searchResultLimit;
        qCInfo(logger::lcUi()).noquote()
            << QStringLiteral("search result limit saved limit=%1").arg(shown.searchResultLimit);
        break;
    case DialogsCard:
        m_stored.confirmClosePlayer = shown.confirmClosePlayer;
        qCInfo(logger::lcUi()).noquote()
            << QStringLiteral("confirm close player saved enabled=%1").arg(parts::flagText(shown.confirmClosePlayer));
        break;
    case PlaybackCard:
        m_stored.autoPlayNextEpisode = shown.autoPlayNextEpisode;
        m_stored.autoNextLeadSecs = shown.autoNextLeadSecs;
        qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("auto next episode saved enabled=%1 leadSecs=%2")
                                                    .arg(parts::flagText(shown.autoPlayNextEpisode))
                                                    .arg(shown.autoNextLeadSecs);
        break;
    case HistoryCard:
        m_stored.historyMinSecs = shown.historyMinSecs;
        m_stored.historyRetention = shown.historyRetention;
        qCInfo(logger::lcUi()).noquote() << QStringLiteral("watch history prefs saved minSecs=%1 retention=%2")
                                                .arg(shown.historyMinSecs)
                                                .arg(shown.historyRetention);
        break;
    }
    // The shown and stored values now agree for this card, so its pending state is cleared.
    updatePending(card);
}

// Puts default values into the card's controls only. Neither the storage nor m_stored changes
// until Save is clicked, so the card becomes pending if the defaults differ from what is stored.
void CustomizePanel::restoreDefaults(CardIndex card)
{
    // The defaults are the member values of a default-constructed Preferences.
    const Preferences defaults;
    switch (card) {
    case SearchCard:
        parts::selectDataIfPresent(m_searchLimit, defaults.searchResultLimit);
        break;
    case DialogsCard:
        m_confirm->setChecked(defaults.confirmClosePlayer);
        break;
    case PlaybackCard:
        m_autoNext->setChecked(defaults.autoPlayNextEpisode);
        parts::selectDataIfPresent(m_lead, defaults.autoNextLeadSecs);
        applyLeadEnabled(defaults.autoPlayNextEpisode);
        break;
    case HistoryCard:
        parts::selectDataIfPresent(m_minWatch, defaults.historyMinSecs);
        parts::selectDataIfPresent(m_retention, defaults.historyRetention);
        break;
    }
    // Untranslated names for the log, in CardIndex order.
    static constexpr std::array<const char *, 4> kNames{"search", "dialogs", "playback", "watch history"};
    qCInfo(logger::lcUi()).noquote() << QStringLiteral("customize %1 reset pending save")
                                            .arg(QLatin1String(kNames.at(card)));
    updatePending(card);
}

// Returning true ends the event here, so the watched widget never receives it; everything else
// takes the normal QWidget path.
bool CustomizePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (guardComboWheel(watched, event))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace ovui
