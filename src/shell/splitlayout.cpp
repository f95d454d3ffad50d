/*
 * Builds two side-by-side panels and keeps their theme-dependent content current. The constructor
 * makes the empty skeleton; the owner then fills it through setHeadline, addFeature, setForm and
 * the corner setters. Headline words and icon paths are kept, so an appearance change can render
 * both again in the new colours. The corner widgets lie outside the layouts, so an event filter on
 * both panels places them again whenever a panel is resized.
 */
#include "shell/splitlayout.h"

#include "ovui/kit/text.h"
#include "shell/richtext.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ovui {

namespace {

constexpr int kHeroColumnMaxWidth = 480;
constexpr int kFormPanelMinWidth = 540;
constexpr int kFormPanelMaxWidth = 720;
// At the panel's 540 px minimum the two 24 px side margins leave 492 px, so a column of 420 px
// still fits.
constexpr int kFormColumnMinWidth = 360;
constexpr int kFormColumnMaxWidth = 420;
constexpr int kIconCircle = 42;
constexpr int kIconSize = 22;
constexpr int kCornerInset = 18;
constexpr int kFormCornerBottom = 24;

} // namespace

SplitLayout::SplitLayout(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SplitLayout"));
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_heroPanel = new QWidget(this);
    m_heroPanel->setObjectName(QStringLiteral("HeroPanel"));
    m_heroPanel->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the background on the panel itself; a bare declaration would also
    // reach its child widgets.
    theme::bindStyleSheet(m_heroPanel, [] {
        return QStringLiteral("QWidget#HeroPanel { background: %1; }").arg(theme::palette().backgroundAlt);
    });
    auto *hero = new QHBoxLayout(m_heroPanel);
    hero->setContentsMargins(48, 24, 48, 24);
    hero->setSpacing(0);
    m_heroColumn = new QWidget(m_heroPanel);
    m_heroColumn->setMaximumWidth(kHeroColumnMaxWidth);
    hero->addStretch();
    // Grows up to its maximum before the stretches take the rest, so it stays centred.
    hero->addWidget(m_heroColumn, 1);
    hero->addStretch();

    auto *column = new QVBoxLayout(m_heroColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Spare height is shared 2 to 3 with the stretch at the end: of 100 spare pixels 40 go above
    // the block and 60 below, so it sits a little over the middle.
    column->addStretch(2);
    m_headlineLabel = new QLabel(m_heroColumn);
    m_headlineLabel->setObjectName(QStringLiteral("SplitLayoutHeadline"));
    // renderHeadline() writes coloured spans, so the format is fixed instead of being detected
    // from the text.
    m_headlineLabel->setTextFormat(Qt::RichText);
    m_headlineLabel->setWordWrap(true);
    column->addWidget(m_headlineLabel);
    column->addSpacing(16);
    m_subtitle = new Text(QString(), Text::BodyLarge, Text::Muted, m_heroColumn);
    m_subtitle->setWordWrap(true);
    column->addWidget(m_subtitle);
    column->addSpacing(20);
    m_featureList = new QVBoxLayout;
    m_featureList->setSpacing(12);
    column->addLayout(m_featureList);
    column->addStretch(3);

    m_formPanel = new QWidget(this);
    m_formPanel->setObjectName(QStringLiteral("FormPanel"));
    m_formPanel->setAttribute(Qt::WA_StyledBackground);
    m_formPanel->setMinimumWidth(kFormPanelMinWidth);
    m_formPanel->setMaximumWidth(kFormPanelMaxWidth);
    theme::bindStyleSheet(m_formPanel, [] {
        return QStringLiteral("QWidget#FormPanel { background: %1; }").arg(theme::palette().surfaceRaised);
    });
    auto *form = new QHBoxLayout(m_formPanel);
    form->setContentsMargins(24, 16, 24, 16);
    form->setSpacing(0);
    m_formColumn = new QWidget(m_formPanel);
    m_formColumn->setMinimumWidth(kFormColumnMinWidth);
    m_formColumn->setMaximumWidth(kFormColumnMaxWidth);
    form->addStretch();
    form->addWidget(m_formColumn);
    form->addStretch();
    auto *formColumn = new QVBoxLayout(m_formColumn);
    formColumn->setContentsMargins(0, 0, 0, 0);
    formColumn->setSpacing(0);
    // Two stretches on purpose: setForm() inserts at index 1, between them, which is what centres
    // the form vertically.
    formColumn->addStretch();
    formColumn->addStretch();

    root->addWidget(m_heroPanel, 1);
    root->addWidget(m_formPanel, 0);

    m_heroPanel->installEventFilter(this);
    m_formPanel->installEventFilter(this);

    // The headline carries its colours inside its markup and the icons are tinted pixmaps, so
    // neither follows a new style sheet; both must be made again.
    theme::onAppearanceChanged(this, [this] {
        renderHeadline();
        refreshFeatureIcons();
    });
}

// The words are stored before rendering because renderHeadline() reads the members, not arguments.
// The subtitle is set even when the lead is empty.
void SplitLayout::setHeadline(const QString &lead, const QString &accentWord, const QString &subtitle)
{
    m_headlineLead = lead;
    m_headlineAccent = accentWord;
    m_subtitle->setText(subtitle);
    renderHeadline();
}

// The early return also covers an appearance change that comes before setHeadline(). All four
// values go into one arg() call, which replaces the markers in a single pass, so a "%1" inside a
// translated word stays as text.
void SplitLayout::renderHeadline()
{
    if (m_headlineLead.isEmpty())
        return;
    m_headlineLabel->setFont(typography::bold32());
    // The words come from the translation catalogues: escaped, so an "&" or "<"
    // in a translation shows as written instead of breaking the markup.
    m_headlineLabel->setText(QStringLiteral("<span style='color:%1;'>%2</span><br/><span style='color:%3;'>%4</span>")
                                 .arg(theme::palette().textPrimary, shell::toRichText(m_headlineLead),
                                      theme::accent().base, shell::toRichText(m_headlineAccent)));
}

// Rows are numbered from 0 in the order of these calls, and setFeatureText() and the getters use
// that number. The record only points at the widgets; they belong to the row, and the row to the
// hero column.
void SplitLayout::addFeature(const QString &iconPath, const QString &title, const QString &description)
{
    auto *row = new QWidget(m_heroColumn);
    row->setObjectName(QStringLiteral("SplitLayoutFeature"));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    FeatureRow record;
    record.iconPath = iconPath;
    record.icon = new QLabel(row);
    record.icon->setFixedSize(kIconCircle, kIconCircle);
    record.icon->setAlignment(Qt::AlignCenter);
    // The radius is half the fixed side, 42 / 2 = 21, which turns the square label into a circle.
    theme::bindStyleSheet(record.icon, [] {
        return QStringLiteral("QLabel { background: %1; border-radius: %2px; }")
            .arg(theme::accent().soft)
            .arg(kIconCircle / 2);
    });
    // Top alignment keeps the icon beside the title when the description wraps over several lines.
    layout->addWidget(record.icon, 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(2);
    record.title = new Text(title, Text::Subtitle, row);
    record.description = new Text(description, Text::Body, Text::Muted, row);
    record.description->setWordWrap(true);
    texts->addWidget(record.title);
    texts->addWidget(record.description);
    layout->addLayout(texts, 1);

    m_featureList->addWidget(row);
    // The record must be in the list before the refresh, which walks m_features and would
    // otherwise miss the new row's icon.
    m_features.append(record);
    refreshFeatureIcons();
}

void SplitLayout::setFeatureText(int index, const QString &title, const QString &description)
{
    if (index < 0 || index >= m_features.size())
        return;
    m_features[index].title->setText(title);
    m_features[index].description->setText(description);
}

// Draws the SVGs again in the current accent, 22 px inside the 42 px circle. A row with an empty
// path keeps its circle without a picture.
void SplitLayout::refreshFeatureIcons()
{
    const QColor tint = theme::parseColor(theme::accent().base);
    // The const view stops the loop from detaching the implicitly shared list.
    for (const FeatureRow &row : std::as_const(m_features)) {
        if (!row.iconPath.isEmpty())
            row.icon->setPixmap(gfx::tintedSvgPixmap(row.iconPath, tint, QSize(kIconSize, kIconSize)));
    }
}

void SplitLayout::setForm(QWidget *form)
{
    if (!form)
        return;
    form->setParent(m_formColumn);
    // The cast relies on the constructor having given this column a QVBoxLayout. An earlier form
    // is not removed: a second one would be inserted above it.
    static_cast<QVBoxLayout *>(m_formColumn->layout())->insertWidget(1, form);
}

// Null only makes the frame forget the widget; it is neither hidden nor deleted. A plain pointer
// is kept, so pass null before deleting the widget elsewhere.
void SplitLayout::setHeroCornerWidget(QWidget *widget)
{
    m_heroCornerWidget = widget;
    if (!widget)
        return;
    widget->setParent(m_heroPanel);
    widget->show();
    widget->raise();
    placeHeroCorner();
}

void SplitLayout::setFormCornerWidget(QWidget *widget)
{
    m_formCornerWidget = widget;
    if (!widget)
        return;
    // setParent() hides a widget, so show() has to follow; raise() then puts it above the form
    // column.
    widget->setParent(m_formPanel);
    widget->show();
    widget->raise();
    placeFormCorner();
}

void SplitLayout::placeHeroCorner()
{
    if (!m_heroCornerWidget)
        return;
    m_heroCornerWidget->resize(m_heroCornerWidget->sizeHint());
    m_heroCornerWidget->move(kCornerInset, kCornerInset);
}

// Works from the bottom right corner: a 100 x 30 widget in a 600 x 800 panel lands at x = 600 -
// 100 - 18 = 482 and y = 800 - 30 - 24 = 746. The resize comes first because the position depends
// on the new size.
void SplitLayout::placeFormCorner()
{
    if (!m_formCornerWidget)
        return;
    QWidget *w = m_formCornerWidget;
    w->resize(w->sizeHint());
    w->move(m_formPanel->width() - w->width() - kCornerInset, m_formPanel->height() - w->height() - kFormCornerBottom);
}

// A panel already has its new size when its resize event arrives, so the placing code can read
// width() and height(). The event is passed on, not consumed.
bool SplitLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_formPanel)
            placeFormCorner();
        else if (watched == m_heroPanel)
            placeHeroCorner();
    }
    return QWidget::eventFilter(watched, event);
}

// Null for an index outside the rows, as in the two getters below.
QLabel *SplitLayout::featureIcon(int index) const
{
    return index >= 0 && index < m_features.size() ? m_features.at(index).icon : nullptr;
}

Text *SplitLayout::featureTitle(int index) const
{
    return index >= 0 && index < m_features.size() ? m_features.at(index).title : nullptr;
}

Text *SplitLayout::featureDescription(int index) const
{
    return index >= 0 && index < m_features.size() ? m_features.at(index).description : nullptr;
}

} // namespace ovui
