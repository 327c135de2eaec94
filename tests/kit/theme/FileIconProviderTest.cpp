// Files' icons in QML over a mount that answered once and then stopped: the GUI thread asks it
// nothing, an icon stuck there shows no picture and leaves later icons of other places to be shown,
// whether the images load asynchronously (the storage browser's) or not (the other sections'), and
// the engine goes without waiting for the stuck read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/kit/theme/FileIcon.h"
#include "app/kit/theme/IconCache.h"
#include "app/kit/theme/UiSetup.h"
#include "platform/MountResponsiveness.h"
#include "support/IconReadsEnd.h"
#include "support/StalledMount.h"
#include "support/WindowSettling.h"

namespace lumora::app {
namespace {

constexpr int imageReady = 1;  // Image.Ready

TEST(FileIconProvider, AnIconStuckOnAMountHoldsBackNoOtherIconNorTheEngine) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("mount") && QDir(dir.path()).mkpath("Local folder"));
    auto mount =
        std::make_unique<lumora::testing::StalledMount>(dir.filePath("mount").toStdString());
    if (!mount->error().empty()) GTEST_SKIP() << mount->error();
    mount->stopAnswering(::gettid());

    auto engine = std::make_unique<QQmlEngine>();
    setUpInterface(*engine);
    QQmlComponent component(engine.get());
    component.setData(R"(
        import QtQuick
        Item {
            property alias stuck: stuck
            property alias stuckAtOnce: stuckAtOnce
            property alias local: local
            property alias localAtOnce: localAtOnce
            property alias kind: kind
            Image { id: stuck; asynchronous: true }
            Image { id: stuckAtOnce }
            Image { id: local; asynchronous: true }
            Image { id: localAtOnce }
            Image { id: kind }
        })",
                      QUrl("qrc:/test/FileIconProviderTest.qml"));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root);
    auto image = [&](const char* name) { return qvariant_cast<QObject*>(root->property(name)); };
    auto show = [&](const char* name, const QString& path) {
        image(name)->setProperty("source", fileIconSource(path));
    };
    auto ready = [&](const char* name) {
        return image(name)->property("status").toInt() == imageReady;
    };

    // One read waits in the mount; then the others are asked.
    show("stuck", dir.filePath("mount/alpha"));
    ASSERT_TRUE(testing::waitUntil([&] { return mount->waiting() == 1; }))
        << mount->unansweredText();
    show("stuckAtOnce", dir.filePath("mount/beta"));
    show("local", dir.filePath("Local folder"));
    show("localAtOnce", dir.filePath("Local folder/notes.txt"));
    show("kind", genericIconName(FileIconKind::application));
    for (const char* name : {"local", "localAtOnce", "kind"})
        EXPECT_TRUE(testing::waitUntil([&] { return ready(name); })) << name;
    // The mount's icons show no picture, whether still asked or answered as not reached.
    for (const char* name : {"stuck", "stuckAtOnce"})
        EXPECT_TRUE(image(name)->property("sourceSize").toSize().isEmpty()) << name;
    EXPECT_EQ(mount->sparedAsked(), 0);  // the GUI thread's questions
    // The threads asleep in the mount stay within its cap.
    EXPECT_LE(mount->waiting(), platform::MountResponsiveness::Limits{}.threadsPerMount)
        << mount->unansweredText();

    // The engine goes at once; the stuck read's late answer touches nothing.
    root.reset();
    engine.reset();
    EXPECT_FALSE(mount->gaveUp());
    mount.reset();
    // Their end fails the stuck reads, which must end before the test's process.
    EXPECT_TRUE(lumora::testing::iconReadsEnd());
}

}  // namespace
}  // namespace lumora::app
