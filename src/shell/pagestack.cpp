/*
 * Stacks full-size pages and shows the one at m_currentIndex. addPage and setCurrentPage change
 * the index first and then call relayout, which applies it to the pages' visibility and geometry.
 */
#include "shell/pagestack.h"

#include <QResizeEvent>

PageStack::PageStack(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

int PageStack::addPage(QWidget *page)
{
    if (!page)
        return -1;
    const int index = int(m_pages.size());
    m_pages.append(page);
    page->setParent(this);
    if (m_currentIndex < 0) {
        m_currentIndex = index;
        page->show();
    } else {
        page->hide();
    }
    relayout();
    return index;
}

QWidget *PageStack::currentPage() const
{
    return m_currentIndex >= 0 && m_currentIndex < m_pages.size() ? m_pages.at(m_currentIndex) : nullptr;
}

bool PageStack::isHiddenToTray() const
{
    const QWidget *top = window();
    // A window that never had the property set yields an invalid QVariant, which reads as false.
    return top && top->property(kTrayHideProperty).toBool();
}

void PageStack::setCurrentPage(QWidget *page)
{
    const int index = int(m_pages.indexOf(page));
    if (index < 0 || index == m_currentIndex)
        return;
    // Set before relayout, so a page that asks for currentPage() from its hide event already gets
    // the new page.
    m_currentIndex = index;
    relayout();
    // sizeHint comes from the current page, so the parent layout has to ask for it again.
    updateGeometry();
}

void PageStack::relayout()
{
    for (int i = 0; i < m_pages.size(); ++i) {
        QWidget *page = m_pages.at(i);
        if (i == m_currentIndex) {
            page->setGeometry(rect());
            page->show();
        } else {
            page->hide();
        }
    }
}

QSize PageStack::sizeHint() const
{
    const QWidget *page = currentPage();
    return page ? page->sizeHint() : QSize(0, 0);
}

void PageStack::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Hidden pages keep their old size; relayout gives them the right one when they become
    // current.
    if (QWidget *page = currentPage())
        page->setGeometry(rect());
}
