// Files' icons in QML over a mount that answered once and then stopped: the GUI thread asks it
// nothing, an icon stuck there shows no picture and leaves later icons of other places to be shown,
// whether the images load asynchronously (the storage browser's) or not (the other sections'), the
// engine goes without waiting for the stuck read, and an icon asked while the mount was stopped
// comes to the images left on screen once it answers again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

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
            property alias stuckLater: stuckLater
            property alias stuckLaterAtOnce: stuckLaterAtOnce
            property alias stuckLast: stuckLast
            property alias local: local
            property alias localAtOnce: localAtOnce
            property alias kind: kind
            Image { id: stuck; asynchronous: true }
            Image { id: stuckAtOnce }
            Image { id: stuckLater; asynchronous: true }
            Image { id: stuckLaterAtOnce }
            Image { id: stuckLast; asynchronous: true }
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

    // One read waits in the mount; then the others are asked, more of the mount's than its cap.
    const std::vector<std::pair<const char*, const char*>> stuck = {
        {"stuck", "mount/alpha"},
        {"stuckAtOnce", "mount/beta"},
        {"stuckLater", "mount/gamma.bin"},
        {"stuckLaterAtOnce", "mount/alpha/inner"},
        {"stuckLast", "mount/delta"}};
    ASSERT_GT(static_cast<int>(stuck.size()),
              platform::MountResponsiveness::Limits{}.threadsPerMount + 1);
    show(stuck.front().first, dir.filePath(stuck.front().second));
    ASSERT_TRUE(testing::waitUntil([&] { return mount->waiting() == 1; }))
        << mount->unansweredText();
    for (std::size_t i = 1; i < stuck.size(); ++i)
        show(stuck[i].first, dir.filePath(stuck[i].second));
    show("local", dir.filePath("Local folder"));
    show("localAtOnce", dir.filePath("Local folder/notes.txt"));
    show("kind", genericIconName(FileIconKind::application));
    for (const char* name : {"local", "localAtOnce", "kind"})
        EXPECT_TRUE(testing::waitUntil([&] { return ready(name); })) << name;
    // The mount's icons show no picture, whether still asked or answered as not reached.
    for (const auto& [name, path] : stuck)
        EXPECT_TRUE(image(name)->property("sourceSize").toSize().isEmpty()) << name;
    EXPECT_EQ(mount->sparedAsked(), 0);  // the GUI thread's questions
    // The threads asleep in the mount stay within its cap, and a probe once its interval passed.
    EXPECT_LE(mount->waiting(), platform::MountResponsiveness::Limits{}.threadsPerMount + 1)
        << mount->unansweredText();

    // The engine goes at once; the stuck read's late answer touches nothing.
    root.reset();
    engine.reset();
    EXPECT_FALSE(mount->gaveUp());
    mount.reset();
    // Their end fails the stuck reads, which must end before the test's process.
    EXPECT_TRUE(lumora::testing::iconReadsEnd());
}

// An icon asked while its mount was found not answering shows no picture; once the mount answers
// again, the images left on screen show the picture without being made anew, and so does one
// shown again (its image made anew, as a list does scrolling back), whether the image loads
// asynchronously or not.
TEST(FileIconProvider, AnIconAskedWhileItsMountWasStoppedComesOnceItAnswers) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("mount"));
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
            property alias first: first
            property alias later: later
            property alias laterAtOnce: laterAtOnce
            property alias again: again
            Image { id: first; asynchronous: true }
            Image { id: later; asynchronous: true }
            Image { id: laterAtOnce }
            Image { id: again }
        })",
                      QUrl("qrc:/test/FileIconProviderAgainTest.qml"));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root);
    const QString path = dir.filePath("mount/alpha");
    const std::vector<const char*> names = {"later", "laterAtOnce", "again"};
    auto image = [&](const char* name) { return qvariant_cast<QObject*>(root->property(name)); };
    auto hasPicture = [&](const char* name) {
        return image(name)->property("status").toInt() == imageReady &&
               !image(name)->property("sourceSize").toSize().isEmpty();
    };

    // Another icon of the mount finds it not answering; its question is lost for good, as the
    // server come back forgets it (and so would hold every later question of its name), and its
    // image goes.
    const QString beta = dir.filePath("mount/beta");
    image("first")->setProperty("source", fileIconSource(beta));
    ASSERT_TRUE(testing::waitUntil([&] {
        return !platform::MountResponsiveness::shared().answering(beta.toStdString());
    })) << mount->unansweredText();
    image("first")->setProperty("source", QString());
    for (const char* name : names) image(name)->setProperty("source", fileIconSource(path));
    for (const char* name : names) EXPECT_FALSE(hasPicture(name)) << name;
    // One is shown anew while the mount still does not answer.
    image("again")->setProperty("source", QString());
    image("again")->setProperty("source", fileIconSource(path));

    // The mount answers; it is found answering once it is asked again (its probe), and the
    // images still on screen show the picture.
    mount->answerAgain();
    for (const char* name : names) {
        EXPECT_TRUE(testing::waitUntil([&] { return hasPicture(name); }, 60'000)) << name;
        EXPECT_EQ(image(name)->property("source").toString(), fileIconSource(path)) << name;
    }
    EXPECT_EQ(mount->sparedAsked(), 0);

    root.reset();
    engine.reset();
    mount.reset();
    EXPECT_TRUE(lumora::testing::iconReadsEnd());
}

}  // namespace
}  // namespace lumora::app
