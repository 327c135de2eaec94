// The program entry of the application `lumora`.
#include <QtQml/qqmlextensionplugin.h>

#include "app/shell/LumoraApp.h"

Q_IMPORT_QML_PLUGIN(Lumora_UiPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ShellPlugin)

int main(int argc, char** argv) {
    return lumora::app::LumoraApp::main(argc, argv);
}
