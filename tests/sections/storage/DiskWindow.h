// An offscreen window for the storage browser's views: the section model as `model`.
#pragma once

#include "app/sections/storage/DiskModel.h"
#include "sections/SectionWindow.h"

namespace lumora::app::testing {

class DiskWindow : public SectionWindow {
  public:
    DiskWindow(DiskModel& model, const QString& body, int width = 1100)
        : SectionWindow({"Storage", "DiskModel", "model", "disk", "storage"}, model, body, width) {}
};

// The section view under a 52-point header strip, with the confirm overlay over it.
inline const char* const diskSectionBody = R"(
    DiskSectionView {
        anchors.fill: parent
        anchors.topMargin: 52
        model: window.model
    }
    ConfirmOverlay {
        anchors.fill: parent
        ConfirmPanel {
            request: window.model.confirmRequest
            component: DiskConfirm { model: window.model }
        }
    })";

}  // namespace lumora::app::testing
