// An offscreen window for the privacy section's views: the privacy model as `privacy`, and the host
// with it as its property "privacy".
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
