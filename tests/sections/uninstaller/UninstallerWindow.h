// An offscreen window for the uninstaller section's views: the uninstaller model as `model`.
#pragma once

#include "app/sections/uninstaller/UninstallerModel.h"
#include "sections/SectionWindow.h"

namespace lumora::app::testing {

class UninstallerWindow : public SectionWindow {
  public:
    UninstallerWindow(UninstallerModel& model, const QString& body)
        : SectionWindow({"Uninstaller", "UninstallerModel", "model", "uninstaller", "uninstaller"},
                        model, body) {}
};

}  // namespace lumora::app::testing
