#include "ovui/detail/detailpage.h"

namespace ovui {

void DetailPage::openMovie(const storage::ContentRow &row)
{
    Q_UNUSED(row);
    ++m_generation;
    m_mode = 0;
}

void DetailPage::openSeries(const storage::ContentRow &row)
{
    Q_UNUSED(row);
    ++m_generation;
    m_mode = 1;
}

} // namespace ovui
