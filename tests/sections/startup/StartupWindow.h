// An offscreen window for the startup section's views: the startup model as `startup`.
#pragma once

#include "app/sections/startup/StartupModel.h"
#include "sections/SectionWindow.h"

namespace lumora::app::testing {

class StartupWindow : public SectionWindow {
  public:
    StartupWindow(StartupModel& startup, const QString& body, int width = 1100)
        : SectionWindow({"Startup", "StartupModel", "startup", "startup", "startup"}, startup, body,
                        width) {}
};

}  // namespace lumora::app::testing
