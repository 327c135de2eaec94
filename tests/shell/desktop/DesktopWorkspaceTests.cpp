// The desktop's links and reveals through an opener that fails after it has started: the caller
// hears so, once, on a session bus where no file manager answers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "PrivateBus.h"
#include "app/shell/desktop/Workspace.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::app;
using lumora::app::testing::PrivateBus;
using lumora::testing::TempTree;

TEST_F(PrivateBus, WhatTheOpenerFailsToOpenIsSaid) {
    TempTree tree;
    const std::string opener = tree.tool("opener", "printf '%s' \"$1\" > \"${0%/*}/link\"; exit 3");
    DesktopWorkspace desktop(connect("workspace.client"), address.toStdString(), opener);
    struct Case {
        const char* what;
        std::function<bool(std::function<void()> failed)> ask;
        std::string link;  // what the opener was given
    };
    const std::vector<Case> cases = {
        {"a file's double click",
         [&](auto failed) { return desktop.openURL("file:///home/ann/a%20b.txt", failed); },
         "file:///home/ann/a%20b.txt"},
        {"a folder",
         [&](auto failed) { return desktop.openURL("file:///home/ann/Movies", failed); },
         "file:///home/ann/Movies"},
        {"items shown in their folder, no file manager on the bus",
         [&](auto failed) {
             return desktop.reveal({"/home/ann/x/a.mov", "/home/ann/x/y/b.mov"}, failed);
         },
         "file:///home/ann/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int failures = 0;
        EXPECT_TRUE(c.ask([&] { ++failures; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return failures > 0; }, 30000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(tree.read("link"), c.link);
    }
}

}  // namespace
