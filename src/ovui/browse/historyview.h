#pragma once

#include "ovui/browse/private/saveditemsview.h"

namespace ovui {

// The History tab: what was watched in the open playlist, newest first, in
// LIVE, MOVIES and EPISODES columns (CHANNELS alone for M3U), each chip with
// the time of its last play. At most "history_retention" entries per kind
// (below 1: all). The filter queries the store 200 ms after the last key.
class HistoryView : public SavedItemsView {
    Q_OBJECT
public:
    // The store is not owned and may be null.
    explicit HistoryView(storage::PlaylistDb *store, QWidget *parent = nullptr);

    void reload() override;
    [[nodiscard]] int retentionLimit() const { return m_retentionLimit; }

protected:
    void retranslate() override;
    void clearType(const QString &type) override;
    void removeEntry(const storage::ContentRow &row) override;
    [[nodiscard]] bool showsTimes() const override { return true; }
    [[nodiscard]] QString countText(int n) const override;

private:
    [[nodiscard]] QString typeLabel(const QString &type) const;

    int m_retentionLimit = 100;
    bool m_hasHistory = false;
};

} // namespace ovui
