// What the program sets up in its process before it makes its QGuiApplication, asked in a program
// started anew: the environment it changes is the whole process's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/shell/window/LumoraApp.h"
#include "support/SpawnedStep.h"

namespace {

using lumora::app::LumoraApp;

// Arguments: the value QT_XCB_NO_MITSHM has before (or "unset"), the value wanted after.
LUMORA_SPAWNED_STEP(sharedWindowImageAfterPreparing) {
    if (arguments.at(0) == "unset") {
        ::unsetenv("QT_XCB_NO_MITSHM");
    } else {
        ::setenv("QT_XCB_NO_MITSHM", arguments.at(0).c_str(), 1);
    }
    LumoraApp::prepareProcess();
    const char* value = std::getenv("QT_XCB_NO_MITSHM");
    if (value && value == arguments.at(1)) return "";
    return std::string("QT_XCB_NO_MITSHM is ") + (value ? value : "unset");
}

// A window image shared with the X server makes each frame wait for the server's answer, read by
// another thread: the window's image is copied to the server instead, unless the user said.
TEST(ProcessPreparation, TheWindowsImageIsCopiedToTheXServerUnlessTheEnvironmentSaysOtherwise) {
    struct Case {
        std::string before, after;
    } cases[] = {{"unset", "1"}, {"0", "0"}, {"1", "1"}};
    for (const Case& c : cases)
        EXPECT_EQ(
            lumora::testing::runSpawnedStep("sharedWindowImageAfterPreparing", {c.before, c.after}),
            "")
            << c.before;
}

}  // namespace
