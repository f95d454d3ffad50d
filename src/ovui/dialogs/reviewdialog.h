#pragma once

#include "ovui/kit/layer.h"

#include <QMetaObject>

class ApiClient;
class QPlainTextEdit;

namespace ovui {

class Button;
class DialogHeader;
class Text;

// A painted row of five stars: hovering previews a rating, a left click sets
// it. A rating once set can be changed but not cleared.
class StarRatingWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStarSize = 30;
    static constexpr int kPitch = 38; // star and gap

    explicit StarRatingWidget(QWidget *parent = nullptr);

    [[nodiscard]] int rating() const { return m_rating; }
    [[nodiscard]] int hoverValue() const { return m_hover; }
    [[nodiscard]] static constexpr int maximum() { return 5; }
    // The star (1..5) under a horizontal position in the widget.
    [[nodiscard]] static int starAt(double x);

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void ratingChanged(int rating);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_rating = 0;
    int m_hover = 0;
};

// Asks for one to five stars and an optional comment and sends them as a
// review; closes with 1 once the review was accepted and remembers that in
// "review/submitted". GUI thread.
class ReviewDialog : public LayerWidget {
    Q_OBJECT
public:
    static constexpr int kCommentMax = 1000;
    static constexpr int kWidth = 420;

    ReviewDialog(ApiClient *api, QWidget *parent = nullptr);

    [[nodiscard]] ApiClient *api() const { return m_api; }
    [[nodiscard]] StarRatingWidget *stars() const { return m_stars; }
    [[nodiscard]] Text *ratingCaption() const { return m_ratingCaption; }
    [[nodiscard]] QPlainTextEdit *commentEdit() const { return m_comment; }
    [[nodiscard]] Button *notNowButton() const { return m_notNow; }
    [[nodiscard]] Button *submitButton() const { return m_submit; }
    [[nodiscard]] bool isSubmitting() const { return m_submitting; }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void submit();
    void setSubmitting(bool on);
    void updateRatingCaption();
    void updateSubmitEnabled();
    void retranslate();
    void onReviewSubmitted();
    void onReviewSubmitFailed(const QString &userMessage);
    void dropConnections();

    ApiClient *m_api = nullptr; // not owned
    DialogHeader *m_header = nullptr;
    Text *m_intro = nullptr;
    Text *m_ratingCaption = nullptr;
    StarRatingWidget *m_stars = nullptr;
    Text *m_commentCaption = nullptr;
    QPlainTextEdit *m_comment = nullptr;
    Button *m_notNow = nullptr;
    Button *m_submit = nullptr;
    bool m_submitting = false;
    QMetaObject::Connection m_sentConnection;
    QMetaObject::Connection m_failedConnection;
};

} // namespace ovui
