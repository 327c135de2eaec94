// The program entry of the application `lumora`: the shell with the sections built so far.

#include "app/sections/BuiltModules.h"
#include "app/sections/BuiltSections.h"
#include "app/shell/window/LumoraApp.h"

int main(int argc, char** argv) {
    using namespace lumora::app;
    return LumoraApp::main(argc, argv, builtSections());
}
