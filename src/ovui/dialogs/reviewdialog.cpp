/*
 * Paints a five-star rating row and runs the dialog that sends the chosen rating with an optional
 * comment. A click on a star emits ratingChanged, which refreshes the caption and decides whether
 * the submit button is enabled. Submitting locks the form, connects to the ApiClient's success and
 * failure signals and then starts the request. Success stores a setting, closes the dialog and
 * shows a toast; failure unlocks the form with its input intact. The m_submitting flag ties these
 * steps together: it blocks a second send and controls the button's text and state.
 */
#include "ovui/dialogs/reviewdialog.h"

#include "account/apiclient.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/dialogs/private/formparts.h"
#include "ovui/kit/button.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toast.h"
#include "settings/keys/review.h"
#include "settings/writecheck.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace Qt::StringLiterals;

namespace ovui {

StarRatingWidget::StarRatingWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"StarRating"_s);
    // Without tracking, Qt delivers move events only while a button is held, so plain hovering
    // would show no preview.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    theme::onAppearanceChanged(this, [this] { update(); });
}

// The last star has no gap after it: 38 * 4 + 30 gives a width of 182.
QSize StarRatingWidget::sizeHint() const
{
    return {kPitch * (maximum() - 1) + kStarSize, kStarSize};
}

// Divides by the pitch, so the gap after a star counts as part of that star: x = 37.4 rounds to 37
// and gives star 1, x = 37.6 rounds to 38 and gives star 2. The clamp turns negative positions
// into star 1 and anything past the row into star 5.
int StarRatingWidget::starAt(double x)
{
    // Saturated: a pointer far outside the widget still names an end star.
    const double rounded = std::round(x);
    // Converting a double outside int's range is undefined behaviour in C++, so both limits are
    // tested before the cast.
    const int px = rounded >= std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
                   : rounded <= std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                                : static_cast<int>(rounded);
    return std::clamp(px / kPitch, 0, maximum() - 1) + 1;
}

void StarRatingWidget::mouseMoveEvent(QMouseEvent *event)
{
    const int index = starAt(event->position().x());
    if (index != m_hover) {
        m_hover = index;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void StarRatingWidget::leaveEvent(QEvent *event)
{
    // Zero means no star is hovered; painting then falls back to the set rating.
    if (m_hover != 0) {
        m_hover = 0;
        update();
    }
    QWidget::leaveEvent(event);
}

void StarRatingWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int index = starAt(event->position().x());
    // Clicking the current star emits nothing, so ratingChanged always means a new value. The
    // first click always emits, because the rating starts at 0 and starAt() returns at least 1.
    if (index == m_rating)
        return;
    m_rating = index;
    update();
    emit ratingChanged(m_rating);
}

void StarRatingWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.setPen(Qt::NoPen);
    // The preview replaces the rating even when it is lower: with a rating of 4 and the pointer on
    // star 2, two stars are filled.
    const int filled = m_hover >= 1 ? m_hover : m_rating;
    const QColor on = theme::parseColor(theme::accent().base);
    const QColor off = theme::parseColor(theme::palette().progressTrack);
    for (int i = 0; i < maximum(); ++i) {
        const QRectF square(kPitch * i, 0, kStarSize, kStarSize);
        const QPointF centre = square.center();
        // For a 30 pixel square the tips lie 14.4 from the centre and the notches about 6.05.
        const double outer = 0.48 * std::min(square.width(), square.height());
        const double inner = 0.42 * outer;
        QPainterPath star;
        for (int k = 0; k < 10; ++k) {
            // Ten points, 36 degrees apart, alternate between tip and notch. Starting at -90
            // degrees puts the first tip at the top, since y grows downwards.
            const double angle = (k * 36.0 - 90.0) * std::numbers::pi / 180.0;
            const double r = k % 2 == 0 ? outer : inner;
            const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
            if (k == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        p.fillPath(star, i < filled ? on : off);
    }
}

ReviewDialog::ReviewDialog(ApiClient *api, QWidget *parent)
    : LayerWidget(parent)
    , m_api(api)
{
    setObjectName(u"ReviewDialog"_s);
    setBackgroundColorFunction([] { return theme::parseColor(theme::palette().surfaceRaised); });
    setFixedWidth(kWidth);

    const DialogFrame frame = buildDialogFrame(this, u":/icons/heart.svg"_s);
    QVBoxLayout *root = frame.column;
    m_header = frame.header;
    m_dragHandle = m_header;

    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 20, 24, 24);
    layout->setSpacing(12);
    m_intro = new Text(QString(), Text::Body, Text::Muted, content);
    m_intro->setWordWrap(true);
    m_ratingCaption = new Text(QString(), Text::BodyStrong, content);
    m_ratingCaption->setObjectName(u"ReviewRatingCaption"_s);
    m_stars = new StarRatingWidget(content);
    m_commentCaption = new Text(QString(), Text::BodyStrong, content);
    m_comment = new QPlainTextEdit(content);
    m_comment->setObjectName(u"ReviewComment"_s);
    m_comment->setFixedHeight(110);
    m_comment->setFont(typography::regular13());
    m_comment->setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next control instead of typing a tab into the comment.
    m_comment->setTabChangesFocus(true);
    theme::bindStyleSheet(m_comment, [] { return detail::formEditorStyleSheet(false); });
    layout->addWidget(m_intro);
    layout->addWidget(m_ratingCaption);
    layout->addWidget(m_stars, 0, Qt::AlignLeft);
    layout->addWidget(m_commentCaption);
    layout->addWidget(m_comment);
    root->addWidget(content);

    QHBoxLayout *footerLayout = detail::addFormFooter(root, this, u"ReviewDialogFooter"_s);
    QWidget *footer = footerLayout->parentWidget();
    footerLayout->addStretch(1);
    m_notNow = new Button(QString(), Button::Outlined, Button::Small, footer);
    m_notNow->setObjectName(u"ReviewNotNow"_s);
    m_submit = new Button(QString(), Button::Solid, Button::Small, footer);
    m_submit->setObjectName(u"ReviewSubmit"_s);
    m_submit->setDefault(true);
    footerLayout->addWidget(m_notNow);
    footerLayout->addWidget(m_submit);

    connect(m_header, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    connect(m_notNow, &QPushButton::clicked, this, &LayerWidget::reject);
    connect(m_submit, &QPushButton::clicked, this, [this] { submit(); });
    connect(m_stars, &StarRatingWidget::ratingChanged, this, [this] {
        updateRatingCaption();
        updateSubmitEnabled();
    });
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] { detail::cutEditorText(m_comment, kCommentMax); });
    i18n::onLanguageChanged(this, [this] { retranslate(); });

    // The labels and buttons were created with empty texts. This call dereferences nearly all of
    // them, so it must stay after their creation.
    retranslate();
    updateSubmitEnabled();
}

void ReviewDialog::retranslate()
{
    setWindowTitle(tr("Enjoying Orvanto?"));
    m_header->setTitle(tr("Rate your experience"));
    m_intro->setText(tr("Your feedback helps us make the app better."));
    m_commentCaption->setText(tr("Tell us more (optional)"));
    m_comment->setPlaceholderText(tr("What do you love, or what could be better?"));
    m_notNow->setText(tr("Not now"));
    // A language change during a send must not replace the progress text; setSubmitting(false)
    // later sets the label in the language then active.
    if (!m_submitting)
        m_submit->setText(tr("Submit"));
    updateRatingCaption();
}

void ReviewDialog::updateRatingCaption()
{
    const int rating = m_stars->rating();
    m_ratingCaption->setText(rating >= 1 ? tr("Your rating (%1/%2)").arg(rating).arg(StarRatingWidget::maximum())
                                         : tr("Your rating"));
}

void ReviewDialog::updateSubmitEnabled()
{
    m_submit->setEnabled(m_stars->rating() >= 1 && !m_submitting);
}

// The flag is stored first because updateSubmitEnabled() reads it. The header's close request is
// not blocked here, so the dialog can still be rejected during a send.
void ReviewDialog::setSubmitting(bool on)
{
    m_submitting = on;
    m_stars->setDisabled(on);
    m_comment->setReadOnly(on);
    m_notNow->setDisabled(on);
    m_submit->setText(on ? tr("Submitting…") : tr("Submit"));
    updateSubmitEnabled();
}

// Also fine before the first send: disconnecting an empty connection handle does nothing.
void ReviewDialog::dropConnections()
{
    disconnect(m_sentConnection);
    disconnect(m_failedConnection);
}

void ReviewDialog::submit()
{
    const int rating = m_stars->rating();
    if (m_submitting || rating == 0 || !m_api)
        return;
    // Locking and connecting come before the request, so a result signalled from within
    // submitReview() would still be received and its unlocking not overwritten.
    setSubmitting(true);
    // Handlers can remain from a send during which the dialog was hidden; dropping them keeps one
    // result from being handled twice.
    dropConnections();
    m_sentConnection = connect(m_api, &ApiClient::reviewSubmitted, this, [this] { onReviewSubmitted(); });
    m_failedConnection = connect(m_api, &ApiClient::reviewSubmitFailed, this,
                                 [this](const ApiClient::Error &err) { onReviewSubmitFailed(err.userMessage()); });
    qCInfo(logger::lcUi()).noquote() << u"submitting review rating=%1"_s.arg(rating);
    m_api->submitReview(rating, m_comment->toPlainText().trimmed());
}

void ReviewDialog::onReviewSubmitted()
{
    dropConnections();
    qCInfo(logger::lcUi()).noquote() << "review submitted";
    // Refused, the automatic prompt may ask again; the write check logs that.
    (void)iptv::storeSetting(QLatin1String(settings::review::kSubmitted), true, "review_submitted");
    // The window is looked up before closing, and the toast goes there because the dialog itself
    // is going away. If the dialog is its own window, no toast is shown.
    QWidget *w = window();
    const bool hasWindow = w && w != this;
    done(1);
    if (hasWindow)
        Toast::show(w, tr("Thanks for your feedback."), Toast::Success, 3000);
}

// Rating and comment are left untouched, so the user can submit again at once.
void ReviewDialog::onReviewSubmitFailed(const QString &userMessage)
{
    dropConnections();
    qCWarning(logger::lcUi()).noquote() << "review submit failed";
    setSubmitting(false);
    MessageDialog::showError(this, tr("Couldn't send feedback"), userMessage);
}

// Unlocks the form when it is hidden in mid-send, so it is usable if shown again. The request is
// not cancelled and the result handlers stay connected, so a late success still reaches
// onReviewSubmitted() while the dialog exists.
void ReviewDialog::hideEvent(QHideEvent *event)
{
    if (m_submitting)
        setSubmitting(false);
    LayerWidget::hideEvent(event);
}

} // namespace ovui
