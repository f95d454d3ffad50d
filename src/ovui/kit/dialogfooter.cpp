/*
 * Builds a fixed-height strip with a horizontal button row, styled from the palette role it is
 * given.
 */
#include "ovui/kit/dialogfooter.h"

#include "ovui/kit/metrics.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QHBoxLayout>

namespace ovui {

DialogFooter::DialogFooter(const QString &objectName, Role background, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(objectName);
    // A plain QWidget subclass needs this to paint its style sheet background.
    setAttribute(Qt::WA_StyledBackground);
    const Metrics::Dialog &m = metrics().dialog;
    setFixedHeight(m.footerHeight);
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(m.footerMargins);
    m_row->setSpacing(m.footerSpacing);
    // The name is captured by value because the function can outlive the constructor's reference.
    theme::bindStyleSheet(this, [name = objectName, background] {
        const theme::Palette &p = theme::palette();
        return QStringLiteral("QWidget#%1 {  background: %2;  border-top: 1px solid %3;"
                              "  border-bottom-left-radius: %4px;  border-bottom-right-radius: %4px;}")
            .arg(name, p.*background, p.border)
            .arg(metrics().radius.card);
    });
}

} // namespace ovui
