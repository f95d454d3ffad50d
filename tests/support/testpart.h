#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace orvanto::test {

// A heavy case table runs split over several CTest cases (orvanto_split_test
// in CMake), so that none of them nears its time-out on a loaded machine:
// each case names its part in ORVANTO_TEST_PART. Run by hand, without the
// variable, every part runs.
[[nodiscard]] inline bool inTestPart(const char *part)
{
    const QByteArray only = qgetenv("ORVANTO_TEST_PART");
    return only.isEmpty() || only == part;
}

// Whether this run's part is group or one of group's ("movie_whole" is one
// of "movie"'s), so that a part's fixture fills only what its group reads.
[[nodiscard]] inline bool inTestPartGroup(const char *group)
{
    const QByteArray only = qgetenv("ORVANTO_TEST_PART");
    const QByteArray name(group);
    return only.isEmpty() || only == name || only.startsWith(name + '_');
}

} // namespace orvanto::test
