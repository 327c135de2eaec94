#pragma once
// Icon reads still out when a UI test is done: a stuck one ends once its mount goes, and then
// draws a generic icon with Qt's icon theme, so it must end before the application object does.
#include <QTest>

#include "app/kit/theme/IconCache.h"

namespace lumora::testing {

// Whether every icon read still out ended within 20 s.
inline bool iconReadsEnd() {
    return QTest::qWaitFor([] { return app::iconCache().fetching() == 0; }, 20'000);
}

// A UI test program's status: its tests', or a failure should an icon read outlive them, which
// is a test's fault.
inline int afterIconReads(int testsStatus) {
    return iconReadsEnd() ? testsStatus : 1;
}

}  // namespace lumora::testing
