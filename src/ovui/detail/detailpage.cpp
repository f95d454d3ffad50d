#include "ovui/detail/detailpage.h"

#include "player/player.h"

#include <QKeyEvent>
#include <QLayout>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ovui {

DetailPage::DetailPage(QWidget *parent)
    : QWidget(parent)
{
    buildChrome();
}

DetailPage::~DetailPage() = default;

void DetailPage::buildChrome()
{
    setObjectName(QStringLiteral("DetailPage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(0);
    m_stack = new QStackedWidget(this);
    m_loadingPage = new QWidget(m_stack);
    m_errorPage = new QWidget(m_stack);
    m_contentPage = new QWidget(m_stack);
    m_stack->addWidget(m_loadingPage);
    m_stack->addWidget(m_errorPage);
    m_stack->addWidget(m_contentPage);
    layout->addWidget(m_stack, 1);
    m_playerHost = new QWidget(m_contentPage);
    m_playerHost->setObjectName(QStringLiteral("DetailPlayerHost"));
    auto *hostLayout = new QVBoxLayout(m_playerHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    m_player = new player::Player(player::Player::Config::detailPreset(), m_playerHost);
    hostLayout->addWidget(m_player, 0, Qt::AlignHCenter | Qt::AlignTop);
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(5000);
    connect(m_player, &player::Player::fullscreenToggleRequested, this, [this] { emit fullscreenToggleRequested(m_player); });
    connect(m_player, &player::Player::pipRequested, this, [this] { emit pipRequested(m_player); });
}

void DetailPage::setSession(app::PlaylistSession *session)
{
    m_session = session;
}

QString DetailPage::errorText() const
{
    return {};
}

bool DetailPage::eventFilter(QObject *watched, QEvent *event)
{
    return QWidget::eventFilter(watched, event);
}

void DetailPage::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}

void DetailPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
}

} // namespace ovui
