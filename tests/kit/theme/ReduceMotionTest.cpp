/*
 * Tables how an optional text override and an optional desktop setting combine into one
 * reduce-motion answer.
 */
#include "app/kit/theme/ReduceMotion.h"

#include <gtest/gtest.h>

namespace lumora::app {
namespace {

TEST(ReduceMotion, TheOverrideWinsOverTheDesktop) {
    struct Row {
        std::optional<std::string_view> override;
        std::optional<bool> desktopAnimations;
        bool reduce;
    };
    // The desktop value says that animations are on, so it counts inverted: false gives true. With
    // neither value present, motion is not reduced.
    const Row rows[] = {
        {std::nullopt, std::nullopt, false},
        {std::nullopt, true, false},
        {std::nullopt, false, true},
        {"1", true, true},
        {"true", std::nullopt, true},
        {"0", false, false},
        {"off", false, false},
        {"maybe", false, true},  // unreadable: desktop decides
    };
    for (const Row& row : rows) {
        EXPECT_EQ(reduceMotion(row.override, row.desktopAnimations), row.reduce)
            << row.override.value_or("(none)");
    }
}

}  // namespace
}  // namespace lumora::app
