#pragma once
// The bundled faces: Inter as the system font, JetBrains Mono as the monospaced design (also the
// face for numbers that must not jitter: its digits share one advance), Comfortaa as the rounded
// design. They are compiled into the program's resources and registered once.
#include <QString>

namespace lumora::app::fonts {

// Registers every bundled face with the font database; true when all of them loaded.
bool registerBundled();

QString system();
QString monospaced();
QString rounded();
QString numeric();

}  // namespace lumora::app::fonts
