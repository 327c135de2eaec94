// The blur-lift a section view's screens enter with: its level is 1 as a new screen starts coming
// in (faded, lowered, blurred) and 0 once it rests. Header only.
#pragma once

#include <QQuickItem>

#include "sections/SectionWindow.h"

namespace lumora::app::testing {

// The level of the outermost blur-lift in the window; -1 when there is none.
inline double sectionLiftLevel(const SectionWindow& window) {
    QQuickItem* content = window.find(QStringLiteral("blurLift.content"));
    if (!content || !content->parentItem()) return -1;
    return content->parentItem()->property("level").toDouble();
}

}  // namespace lumora::app::testing
