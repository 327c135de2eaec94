// An offscreen window for the junk section's views: the junk model as `junk`.
#pragma once

#include "app/sections/junk/JunkModel.h"
#include "sections/SectionWindow.h"

namespace lumora::app::testing {

class JunkWindow : public SectionWindow {
  public:
    JunkWindow(JunkModel& junk, const QString& body)
        : SectionWindow({"Junk", "JunkModel", "junk", "junk", "junk"}, junk, body) {}
};

}  // namespace lumora::app::testing
