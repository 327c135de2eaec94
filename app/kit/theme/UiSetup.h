#pragma once
// Prepares a QML engine for the kit: bundled fonts, the symbol and file-icon image providers,
// and the import path of the module Lumora.Ui.
class QQmlEngine;

namespace lumora::app {

void setUpInterface(QQmlEngine& engine);

}  // namespace lumora::app
