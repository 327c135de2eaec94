#pragma once
// The large-files section's art: an open orange folder with two paper sheets standing in it (the
// front one bobbing) and a magnifying glass in front that traces a figure of eight while busy and
// stands still at rest. Drawn in the 240-unit design box.
#include <QPointF>
#include "app/kit/art/ArtPainter.h"

class QPainter;

namespace lumora::app::art {

struct FolderLook {
    double sheetDrop;  // units the front sheet is moved down (negative: up)
    QPointF glassShift;
    double glassTilt;  // degrees, clockwise, about (186, 172)
};

FolderLook folderLook(bool spinning, double t);
void paintFolder(ArtPainter& painter, bool spinning, double t);

}  // namespace lumora::app::art
