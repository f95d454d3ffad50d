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

} // namespace orvanto::test
