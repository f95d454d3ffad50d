/*
 * Declares a settings widget that works on one playlist at a time and keeps its public id and last
 * stored values in members. CardIndex ties the parts together: the same index picks a card's
 * section and its footer. The key and value helpers are static, so other code can read a
 * preference without building the panel.
 */
#pragma once

#include "ovui/settings/accountform.h"
#include "settings/customize.h"

#include <QString>
#include <QVariant>
#include <QWidget>

#include <array>

class QComboBox;

namespace ovui {

class GappedComboBox;
class Section;
class ToggleSwitch;

// The "Customize" tab: the playlist's search, dialog, playback and watch
// history preferences in four cards that save separately. The values live in
// the settings library; the static members forward to it. GUI thread.
class CustomizePanel : public QWidget {
    Q_OBJECT
public:
    using Preferences = iptv::customize::Preferences;
    // The values index m_sections and m_footers, so they must run from 0 without gaps. A fifth
    // card needs both arrays enlarged; otherwise at() throws std::out_of_range.
    enum CardIndex : int { SearchCard = 0, DialogsCard, PlaybackCard, HistoryCard };

    explicit CustomizePanel(QWidget *parent = nullptr);

    [[nodiscard]] static QString globalKey(const char *key) { return iptv::customize::globalKey(key); }
    [[nodiscard]] static QString settingKey(const QString &publicId, const char *key)
    {
        return iptv::customize::settingKey(publicId, key);
    }
    [[nodiscard]] static QVariant settingValue(const QString &publicId, const char *key,
                                               const QVariant &defaultValue)
    {
        return iptv::customize::settingValue(publicId, key, defaultValue);
    }
    [[nodiscard]] static Preferences loadPreferences(const QString &publicId)
    {
        return iptv::customize::loadPreferences(publicId);
    }

    void loadPlaylist(const QString &publicId);
    void retranslate();

    [[nodiscard]] QString publicId() const { return m_publicId; }
    // Returns a reference into the panel, so a caller that needs the values for longer than the
    // panel lives must copy them.
    [[nodiscard]] const Preferences &storedValues() const { return m_stored; }
    [[nodiscard]] const account::CardFooter &footer(CardIndex card) const { return m_footers.at(card); }
    // Null until the card has been built, because the array starts out zeroed.
    [[nodiscard]] Section *section(CardIndex card) const { return m_sections.at(card); }
    [[nodiscard]] GappedComboBox *searchLimitList() const { return m_searchLimit; }
    [[nodiscard]] GappedComboBox *leadList() const { return m_lead; }
    [[nodiscard]] GappedComboBox *minWatchList() const { return m_minWatch; }
    [[nodiscard]] GappedComboBox *retentionList() const { return m_retention; }
    [[nodiscard]] ToggleSwitch *confirmSwitch() const { return m_confirm; }
    [[nodiscard]] ToggleSwitch *autoNextSwitch() const { return m_autoNext; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildCard(CardIndex card, QVBoxLayout *layout);
    void updatePending(CardIndex card);
    void updateAllPending();
    [[nodiscard]] bool isPending(CardIndex card) const;
    [[nodiscard]] Preferences shownValues() const;
    void save(CardIndex card);
    void restoreDefaults(CardIndex card);
    void applyLeadEnabled(bool on);
    void fillChoices(QComboBox *combo, int list);

    QString m_publicId;
    Preferences m_stored;
    bool m_loading = false;

    // The empty braces matter: without them the raw pointers would start with indeterminate
    // values.
    std::array<Section *, 4> m_sections{};
    std::array<account::CardFooter, 4> m_footers{};
    // Six entries, as many as there are control pointers below; a new row with a control needs
    // this size raised too.
    std::array<account::RowTexts, 6> m_rows{};
    GappedComboBox *m_searchLimit = nullptr;
    GappedComboBox *m_lead = nullptr;
    GappedComboBox *m_minWatch = nullptr;
    GappedComboBox *m_retention = nullptr;
    ToggleSwitch *m_confirm = nullptr;
    ToggleSwitch *m_autoNext = nullptr;
};

} // namespace ovui
