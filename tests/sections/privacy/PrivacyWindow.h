// An offscreen window for the privacy section's views: the privacy model as `privacy`.
#pragma once

#include "app/sections/privacy/PrivacyModel.h"
#include "sections/SectionWindow.h"

namespace lumora::app::testing {

class PrivacyWindow : public SectionWindow {
  public:
    PrivacyWindow(PrivacyModel& privacy, const QString& body)
        : SectionWindow({"Privacy", "PrivacyModel", "privacy", "privacy", "privacy"}, privacy,
                        body) {}
};

}  // namespace lumora::app::testing
