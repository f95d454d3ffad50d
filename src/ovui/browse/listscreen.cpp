#include "ovui/browse/private/listscreen.h"

#include "ovui/browse/resultchip.h"
#include "ovui/kit/gradientdivider.h"
#include "ovui/kit/gradientlineedit.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QBoxLayout>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace ovui::list_screen {

namespace {

constexpr int kChipPitchPx = 64 + 6;    // chip height plus the list's spacing
constexpr int kMinViewportPx = 720;     // before the column is laid out
constexpr int kPageSize = 32;           // chips per page widget
constexpr char kPageName[] = "ResultChipPage";

} // namespace

GradientLineEdit *makeField(QWidget *parent)
{
    auto *field = new GradientLineEdit(parent);
    field->setFocusPolicy(Qt::ClickFocus);
    field->setMinimumWidth(360);
    field->setMaximumWidth(520);
    field->setClearButtonEnabled(true);
    field->setLeadingSearchIcon(16);
    field->setFont(typography::regular15());
    theme::bindStyleSheet(field, [] {
        return QStringLiteral("QLineEdit {  border: none;  border-radius: 0;  padding: %2px %3px;  "
                              "background: transparent;  color: %1;}")
            .arg(theme::palette().textPrimary)
            .arg(10)
            .arg(6);
    });
    return field;
}

void addFieldRow(QBoxLayout *into, GradientLineEdit *field)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addStretch(1);
    row->addWidget(field, 0, Qt::AlignVCenter);
    row->addStretch(1);
    into->addLayout(row, 0);
}

ColumnsRow addColumnsRow(QWidget *parent, QBoxLayout *into)
{
    static const std::array<QString, 3> icons = {QStringLiteral(":/icons/tv.svg"), QStringLiteral(":/icons/film.svg"),
                                                 QStringLiteral(":/icons/clapperboard.svg")};
    ColumnsRow out;
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        out.columns.at(size_t(i)) = list_column::build(parent, QString(), icons.at(size_t(i)), QString(), true);
        row->addWidget(out.columns.at(size_t(i)).root);
        if (i < 2) {
            auto *divider = new VerticalGradientDivider(parent);
            row->addWidget(divider, 0, Qt::AlignVCenter);
            (i == 0 ? out.dividerA : out.dividerB) = divider;
        }
    }
    row->addStretch(1);
    into->addLayout(row, 1);
    return out;
}

void keepOutOfWindowMinimum(QWidget *view, QLayout *root)
{
    root->setSizeConstraint(QLayout::SetNoConstraint);
    view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void dropFocusOnOutsidePress(const QWidget *view, QWidget *field, const QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress || !view->isVisible() || !field->hasFocus())
        return;
    const QPoint at = static_cast<const QMouseEvent *>(event)->globalPosition().toPoint();
    if (!QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).contains(at))
        field->clearFocus();
}

// Chips go into pages of kPageSize: adding one re-lays out its page and the
// short list of pages, not every chip of a column a thousand long, and Qt's
// paint passes walk pages, not chips.
void insertChip(list_column::Column &column, ResultChip *chip)
{
    const int count = column.list->count();
    QWidget *last = count >= 2 ? column.list->itemAt(count - 2)->widget() : nullptr;
    auto *page = last && last->objectName() == QLatin1String(kPageName) ? last : nullptr;
    if (!page || page->layout()->count() >= kPageSize) {
        page = new QWidget;
        page->setObjectName(QLatin1String(kPageName));
        auto *layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(column.list->spacing());
        column.list->insertWidget(count < 2 ? 0 : count - 1, page);
        page->show();
    }
    page->layout()->addWidget(chip);
    // Now, not on the layout's next turn: a batch costs what it shows.
    chip->show();
}

QList<ResultChip *> chipsOf(const list_column::Column &column)
{
    QList<ResultChip *> out;
    for (int i = 0; column.list && i < column.list->count(); ++i) {
        QWidget *page = column.list->itemAt(i)->widget();
        if (!page || page->objectName() != QLatin1String(kPageName))
            continue;
        for (int j = 0; j < page->layout()->count(); ++j) {
            if (auto *chip = qobject_cast<ResultChip *>(page->layout()->itemAt(j)->widget()))
                out.append(chip);
        }
    }
    return out;
}

ChipFill::ChipFill(std::array<list_column::Column *, 3> columns, PlaceChip place, QObject *parent)
    : QObject(parent)
    , m_columns(columns)
    , m_place(std::move(place))
{
    for (list_column::Column *c : m_columns) {
        if (!c || !c->scroll)
            continue;
        QScrollBar *bar = c->scroll->verticalScrollBar();
        connect(bar, &QScrollBar::valueChanged, this, &ChipFill::onDemand);
        connect(bar, &QScrollBar::rangeChanged, this, &ChipFill::onDemand);
    }
}

int ChipFill::pendingCount() const
{
    int n = 0;
    for (size_t i = 0; i < 3; ++i)
        n += int(m_rows.at(i).size()) - m_next.at(i);
    return n;
}

void ChipFill::start(const std::array<QList<storage::ContentRow>, 3> &rows, int firstBatch, bool freezeUntilSettled)
{
    cancel();
    m_rows = rows;
    m_next = {};
    m_placed = {};
    m_turn = 0;
    m_freezeUntilSettled = freezeUntilSettled;
    freeze(true);
    // What is seen now comes at once; the page below it follows turn by turn.
    m_pagesAhead = 1;
    for (int i = 0; i < firstBatch && placeNext(); ++i) {
    }
    m_pagesAhead = kPagesAhead;
    if (!freezeUntilSettled)
        freeze(false);
    if (anyWantsMore()) {
        schedule();
        return;
    }
    freeze(false);
    emit settled();
}

void ChipFill::cancel()
{
    ++m_generation;
    m_scheduled = false;
    m_rows = {};
    m_next = {};
    freeze(false);
}

bool ChipFill::wantsMore(int column) const
{
    const size_t c = size_t(column);
    if (m_next.at(c) >= m_rows.at(c).size())
        return false;
    const list_column::Column *col = m_columns.at(c);
    if (!col || !col->scroll)
        return true;
    const int viewport = std::max(kMinViewportPx, col->scroll->viewport()->height());
    const int reach = col->scroll->verticalScrollBar()->value() + m_pagesAhead * viewport;
    return m_placed.at(c) * kChipPitchPx < reach;
}

bool ChipFill::anyWantsMore() const { return wantsMore(0) || wantsMore(1) || wantsMore(2); }

bool ChipFill::placeNext()
{
    for (int tries = 0; tries < 3; ++tries) {
        const int c = m_turn;
        m_turn = (m_turn + 1) % 3;
        if (!wantsMore(c))
            continue;
        const storage::ContentRow row = m_rows.at(size_t(c)).at(m_next.at(size_t(c))++);
        ++m_placed.at(size_t(c));
        m_place(c, row);
        return true;
    }
    return false;
}

void ChipFill::schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this, gen = m_generation] { step(gen); });
}

void ChipFill::step(int generation)
{
    if (generation != m_generation)
        return;
    m_scheduled = false;
    // By time, not count: a chip costs what its text and the machine make it.
    // Whole rounds keep the columns side by side.
    QElapsedTimer clock;
    clock.start();
    bool placed = true;
    while (placed) {
        for (int i = 0; i < kStepSize && (placed = placeNext()); ++i) {
        }
        if (clock.nsecsElapsed() >= m_stepBudgetNs)
            break;
    }
    if (anyWantsMore()) {
        schedule();
        return;
    }
    freeze(false);
    emit settled();
}

void ChipFill::onDemand()
{
    if (!m_scheduled && anyWantsMore())
        schedule();
}

void ChipFill::freeze(bool frozen)
{
    if (frozen == m_frozen)
        return;
    m_frozen = frozen;
    for (list_column::Column *c : m_columns) {
        if (c && c->scroll)
            c->scroll->setUpdatesEnabled(!frozen);
    }
}

} // namespace ovui::list_screen
