#pragma once
// The size a wrapped title is drawn at so that it breaks only between words: a word wider than
// the title's box would otherwise be broken anywhere, with no hyphen ("Installationsprogra|mme").
// The font's own size where each word fits the width, else the largest smaller whole pixel size
// at which each does, never below `smallest`; at that one a word still too wide is elided by the
// view rather than broken.
#include <QFont>
#include <QString>

namespace lumora::app {

int wordFittingPixelSize(const QString& text, QFont font, double width, int smallest);

}  // namespace lumora::app
