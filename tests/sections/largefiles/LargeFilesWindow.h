// An offscreen window for the large files section's views: the large files model as `model`.
#pragma once

#include "app/sections/largefiles/LargeFilesModel.h"
#include "sections/SectionWindow.h"

namespace lumora::app::testing {

class LargeFilesWindow : public SectionWindow {
  public:
    LargeFilesWindow(LargeFilesModel& model, const QString& body, int width = 1100)
        : SectionWindow({"LargeFiles", "LargeFilesModel", "model", "largeFiles", "largefiles"},
                        model, body, width) {}
};

}  // namespace lumora::app::testing
