#include "app/kit/controls/CapsuleMask.h"

#include <gtest/gtest.h>

namespace lumora::app {
namespace {

TEST(CapsuleMask, OnlyTheCapsuleTakesClicks) {
    const QSizeF button(160, 44);
    struct Row {
        QPointF point;
        bool inside;
    };
    const Row rows[] = {
        {{80, 22}, true},    // middle
        {{1, 22}, true},     // left end, on the spine's line
        {{2, 2}, false},     // outside the rounded corner
        {{158, 42}, false},  // the other corner
        {{22, 1}, true},     // top edge above the left end's centre
        {{80, 44}, true},    // bottom edge
        {{-1, 22}, false},   // outside the box
        {{80, 45}, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(insideCapsule(button, row.point), row.inside)
            << row.point.x() << ", " << row.point.y();
    }
    EXPECT_TRUE(insideCapsule({20, 20}, {10, 10}));  // a circle
}

}  // namespace
}  // namespace lumora::app
