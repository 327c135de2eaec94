// The privileged operations over the transport: the helper's answers unchanged, the fall-back
// at the time-out or without a connection, and nothing sent for nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <future>

#include "app/shell/helper/XPCExecutor.h"
#include "app/shell/model/RemovalFailureText.h"
#include "app/shell/window/InterfaceTranslations.h"
#include "helper-protocol/HelperFrame.h"
#include "platform/PathRules.h"
#include "shell/FakeHelper.h"
#include "shell/ShellFakes.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using lumora::helper_protocol::HelperOperation;
using lumora::helper_protocol::RemovalFailures;

class XPCExecutorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!helper.start()) GTEST_SKIP() << "the transport's peer checks need root";
    }
    XPCExecutor executor() const { return XPCExecutor(HelperCaller(helper.endpoint(), clock)); }

    // `count` files in `files`, with paths long enough that they go in several requests.
    std::vector<std::string> manyFiles(int count) const {
        std::vector<std::string> paths;
        std::string folder = std::string(200, 'f') + "/";
        for (int i = 0; i < count; ++i)
            paths.push_back(files.file(folder + std::to_string(i) + std::string(200, 'x')));
        return paths;
    }

    FakeHelper helper;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    lumora::testing::TempTree files;
};

TEST_F(XPCExecutorTest, AnswersTheHelpersRepliesUnchanged) {
    const std::string a = files.file("a"), b = files.file("b"), c = files.file("c");
    helper.script(HelperOperation::removeItems, RemovalFailures{{b, "Path is not allowed"}});
    helper.script(HelperOperation::removeChosenItems,
                  RemovalFailures{{"/d",
                                   {"Changed since it was listed",
                                    lumora::helper_protocol::RemovalFailureKind::changed}}});
    helper.script(HelperOperation::setLaunchJob,
                  lumora::helper_protocol::ErrorText("Launch job is not allowed"));
    XPCExecutor xpc = executor();
    EXPECT_EQ(xpc.removeItems({a, b, c}, {}, true),
              (XPCExecutor::Failures{{b, "Path is not allowed"}}));
    lumora::platform::ItemIdentity listed;
    listed.device = 8;
    listed.inode = 12;
    listed.kind = lumora::platform::ItemIdentity::Kind::file;
    listed.size = 640;
    EXPECT_EQ(xpc.removeChosen({"/d"}, {listed}, false),
              (XPCExecutor::Failures{
                  {"/d", {"Changed since it was listed", lumora::engine::FailureKind::changed}}}));
    EXPECT_EQ(
        xpc.unloadLaunchDaemon("com.x.job", "/Library/LaunchDaemons/com.x.job.plist", listed, true),
        std::nullopt);
    EXPECT_EQ(xpc.setLaunchJob("com.y", "/Library/LaunchAgents/com.y.plist", false),
              "Launch job is not allowed");
    EXPECT_EQ(xpc.resetPrivacyPermission("Camera", "com.z"), std::nullopt);

    // Each request carries exactly its operation's arguments.
    auto requests = helper.requests();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].paths, (std::vector<std::string>{a, b, c}));
    EXPECT_TRUE(requests[0].toTrash);
    // Listed with nothing, each goes as it is seen now.
    EXPECT_EQ(requests[0].listed, (XPCExecutor::Listed{lumora::platform::ItemIdentity::at(a),
                                                       lumora::platform::ItemIdentity::at(b),
                                                       lumora::platform::ItemIdentity::at(c)}));
    EXPECT_EQ(requests[1].op, HelperOperation::removeChosenItems);
    EXPECT_FALSE(requests[1].toTrash);
    EXPECT_EQ(requests[1].listed, (XPCExecutor::Listed{listed}));
    EXPECT_EQ(requests[2].label, "com.x.job");
    EXPECT_EQ(requests[2].plistPath, "/Library/LaunchDaemons/com.x.job.plist");
    EXPECT_EQ(requests[2].listed, (XPCExecutor::Listed{listed}));
    EXPECT_TRUE(requests[2].toTrash);
    EXPECT_EQ(requests[3].op, HelperOperation::setLaunchJob);
    EXPECT_FALSE(requests[3].enabled);
    EXPECT_EQ(requests[4].service, "Camera");
    EXPECT_EQ(requests[4].bundleID, "com.z");
    EXPECT_EQ(helper.connections(), 5);  // a connection of its own for every request
}

// The helper takes nothing that is not described to it: an item that cannot be seen, listed
// with nothing, fails here as what its examination found, and is not sent.
TEST_F(XPCExecutorTest, AnItemListedWithNothingThatCannotBeSeenIsNotSent) {
    const std::string there = files.file("there"), missing = files.path("missing");
    const std::string underFile = there + "/x";
    XPCExecutor xpc = executor();
    const XPCExecutor::Failure gone("Уже удалено", lumora::engine::FailureKind::gone);
    EXPECT_EQ(xpc.removeItems({missing, there, underFile}, {}, false),
              (XPCExecutor::Failures{{missing, gone}, {underFile, gone}}));
    ASSERT_EQ(helper.requests().size(), 1u);
    EXPECT_EQ(helper.requests()[0].paths, std::vector<std::string>{there});
    EXPECT_TRUE(xpc.unloadLaunchDaemon("l", missing, std::nullopt, false).has_value());
    EXPECT_EQ(helper.requests().size(), 1u);
}

TEST_F(XPCExecutorTest, AnEmptyRemovalSendsNothing) {
    XPCExecutor xpc = executor();
    EXPECT_TRUE(xpc.removeItems({}, {}, true).empty());
    EXPECT_TRUE(xpc.removeChosen({}, {}, false).empty());
    EXPECT_EQ(helper.connections(), 0);
}

TEST_F(XPCExecutorTest, WithoutAnAnswerEveryPathFailsAtTheTimeOut) {
    struct Case {
        std::string name;
        HelperOperation op;
        double timeout;
        double grace;  // after the time-out, while a late reply still counts
        std::function<std::string(XPCExecutor&)> run;
        std::string expected;
    };
    std::string fallback = "Помощник не отвечает";
    std::string a = files.file("a"), b = files.file("b"), c = files.file("c");
    // The files are all still there: the helper may still be at work on them.
    std::string unanswered = "Помощник не ответил вовремя; удаление, возможно, ещё идёт";
    std::vector<Case> cases = {
        {"removal", HelperOperation::removeItems, 600, XPCExecutor::lateAnswerGrace,
         [&](XPCExecutor& x) {
             auto f = x.removeItems({a, b, a, c}, {}, false);
             return f.size() == 3 ? f[a].reason + "|" + f[b].reason + "|" + f[c].reason
                                  : "wrong size";
         },
         unanswered + "|" + unanswered + "|" + unanswered},
        {"launch-job switch", HelperOperation::setLaunchJob, 30, 0,
         [](XPCExecutor& x) { return x.setLaunchJob("l", "/p", true).value_or("done"); }, fallback},
        {"unload", HelperOperation::unloadLaunchDaemon, 30, 0,
         [&](XPCExecutor& x) {
             return x.unloadLaunchDaemon("l", a, std::nullopt, false).value_or("done");
         },
         fallback},
    };
    std::size_t started = 0;
    for (const Case& c : cases) {
        helper.script(c.op, FakeHelper::Held{});
        XPCExecutor xpc = executor();
        auto answer = std::async(std::launch::async, [&] { return c.run(xpc); });
        ASSERT_TRUE(clock->awaitTimers(++started)) << c.name;
        ASSERT_TRUE(helper.awaitRequests(started)) << c.name;
        clock->advance(c.timeout - 0.5);
        EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
            << c.name << " answered before its time-out";
        clock->advance(0.5);
        if (c.grace > 0) {
            EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
                << c.name << " answered before its grace ended";
            clock->advance(c.grace);
        }
        EXPECT_EQ(answer.get(), c.expected) << c.name;
        // The reply that comes afterwards changes nothing.
        helper.releaseHeld();
    }
}

TEST_F(XPCExecutorTest, WithoutAHelperTheFallBackComesAtOnce) {
    XPCExecutor xpc(HelperCaller(helper.nowhere(), clock));
    const std::string a = files.file("a");
    EXPECT_EQ(xpc.removeItems({a}, {}, true), (XPCExecutor::Failures{{a, "Помощник не отвечает"}}));
    EXPECT_EQ(xpc.resetPrivacyPermission("Camera", "com.z"), "Помощник не отвечает");
    EXPECT_EQ(clock->pending(), 0u);  // no timer left armed
}

TEST_F(XPCExecutorTest, AHugeRemovalGoesInRequestsThatFitAndTheirAnswersAreJoined) {
    std::vector<std::string> paths;
    for (int i = 0; i < 2500; ++i)
        paths.push_back("/Library/Caches/" + std::to_string(i) + "/" + std::string(200, 'x') + "/" +
                        std::string(200, 'y') + "/" + std::string(198, 'z'));
    // What was listed at each path, of the largest values.
    XPCExecutor::Listed listed;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        lumora::platform::ItemIdentity identity;
        identity.device = ~dev_t{0};
        identity.inode = ~ino_t{0} - i;
        identity.kind = lumora::platform::ItemIdentity::Kind::folder;
        identity.size = INT64_MAX;
        listed.push_back(identity);
    }
    helper.script(HelperOperation::removeItems, RemovalFailures{{paths.front(), "first"}});
    helper.script(HelperOperation::removeItems, RemovalFailures{});
    helper.script(HelperOperation::removeItems, RemovalFailures{{paths.back(), "last"}});
    XPCExecutor xpc = executor();
    EXPECT_EQ(xpc.removeItems(paths, listed, false),
              (XPCExecutor::Failures{{paths.front(), "first"}, {paths.back(), "last"}}));

    auto requests = helper.requests();
    ASSERT_EQ(requests.size(), 3u);
    std::vector<std::string> sent;
    XPCExecutor::Listed sentListed;
    for (const auto& r : requests) {
        sent.insert(sent.end(), r.paths.begin(), r.paths.end());
        sentListed.insert(sentListed.end(), r.listed.begin(), r.listed.end());
        std::optional<std::string> request = lumora::helper_protocol::encodeRequest(r);
        ASSERT_TRUE(request);
        EXPECT_LE(request->size(), lumora::helper_protocol::HelperFrame::maximumSize);
        // The largest answer the helper could give fits in a frame.
        RemovalFailures worst;
        for (const auto& p : r.paths) worst[p] = std::string(256, '"');
        auto answer = lumora::helper_protocol::encodeReply({~0ull, worst});
        ASSERT_TRUE(answer);
        EXPECT_LE(answer->size(), lumora::helper_protocol::HelperFrame::maximumSize);
    }
    EXPECT_EQ(sent, paths);
    EXPECT_EQ(sentListed, listed);
}

// Where a run holds more items than one administrator's question names, the helper asks no one;
// those items go again in parts a question names whole, in their order, and the answers are
// joined. A part the helper still refuses so is not cut again: its items fail unasked.
TEST_F(XPCExecutorTest, ARunWithMoreItemsToNameThanAQuestionShowsGoesAgainInParts) {
    using Kind = lumora::helper_protocol::RemovalFailureKind;
    const lumora::helper_protocol::RemovalFailure unasked("not asked", Kind::tooManyToName);
    std::vector<std::string> paths;
    XPCExecutor::Listed listed;
    RemovalFailures first;
    for (int i = 0; i < 20; ++i) {
        paths.push_back("/Library/Caches/" + std::to_string(100 + i));
        first[paths.back()] = unasked;
        lumora::platform::ItemIdentity identity;
        identity.inode = static_cast<ino_t>(100 + i);
        listed.push_back(identity);
    }
    first[paths[3]] = {"Path is not allowed", Kind::protectedPath};
    helper.script(HelperOperation::removeChosenItems, first);
    helper.script(HelperOperation::removeChosenItems, RemovalFailures{});
    helper.script(HelperOperation::removeChosenItems,
                  RemovalFailures{{paths[12], {"busy", Kind::inUse}}});
    helper.script(HelperOperation::removeChosenItems, RemovalFailures{{paths[19], unasked}});
    XPCExecutor xpc = executor();
    EXPECT_EQ(xpc.removeChosen(paths, listed, true),
              (XPCExecutor::Failures{
                  {paths[3], XPCExecutor::Failure("Path is not allowed",
                                                  lumora::engine::FailureKind::protectedPath)},
                  {paths[12], XPCExecutor::Failure("busy", lumora::engine::FailureKind::inUse)},
                  {paths[19],
                   XPCExecutor::Failure("not asked", lumora::engine::FailureKind::notAllowed)}}));
    std::vector<std::string> again = paths;
    again.erase(again.begin() + 3);
    XPCExecutor::Listed listedAgain = listed;
    listedAgain.erase(listedAgain.begin() + 3);
    const std::vector<std::vector<std::string>> sent = {paths,
                                                        {again.begin(), again.begin() + 8},
                                                        {again.begin() + 8, again.begin() + 16},
                                                        {again.begin() + 16, again.end()}};
    auto requests = helper.requests();
    ASSERT_EQ(requests.size(), sent.size());
    // Each part carries what was listed at its paths.
    const std::vector<XPCExecutor::Listed> sentListed = {
        listed,
        {listedAgain.begin(), listedAgain.begin() + 8},
        {listedAgain.begin() + 8, listedAgain.begin() + 16},
        {listedAgain.begin() + 16, listedAgain.end()}};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(requests[i].paths, sent[i]) << i;
        EXPECT_EQ(requests[i].listed, sentListed[i]) << i;
        EXPECT_EQ(requests[i].op, HelperOperation::removeChosenItems);
        EXPECT_TRUE(requests[i].toTrash);
    }
}

// The helper refuses a request holding a path no system call could take, whole: such a path
// fails here as too long, in the interface's words, and the rest of the removal goes; a name
// longer than ext4's 255 bytes, as exFAT, NTFS and FUSE file systems hold, goes too.
TEST_F(XPCExecutorTest, APathTheSystemWouldNotTakeFailsWithoutBeingSent) {
    const std::string tooLong = "/Library/Caches/" + std::string(PATH_MAX, 'x');
    const std::string nameTooLong =
        "/Library/Caches/" + std::string(lumora::platform::path::longestName + 1, 'x');
    std::string cyrillic = "/media/u/stick/";
    for (int i = 0; i < 150; ++i) cyrillic += "ж";  // 300 bytes
    helper.script(HelperOperation::removeItems, RemovalFailures{});
    XPCExecutor xpc = executor();
    lumora::platform::ItemIdentity a, b;
    a.inode = 1;
    b.inode = 2;
    XPCExecutor::Failures failures =
        xpc.removeItems({"/a", tooLong, cyrillic, nameTooLong, "/b"}, {a, a, b, a, b}, true);
    const XPCExecutor::Failure expected(std::strerror(ENAMETOOLONG),
                                        lumora::engine::FailureKind::nameTooLong);
    EXPECT_EQ(failures, (XPCExecutor::Failures{{tooLong, expected}, {nameTooLong, expected}}));
    auto requests = helper.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].paths, (std::vector<std::string>{"/a", cyrillic, "/b"}));
    EXPECT_EQ(requests[0].listed, (XPCExecutor::Listed{a, b, b}));
    const QString words = removalFailureText({tooLong, expected.reason, expected.kind});
    EXPECT_EQ(words, "Имя слишком длинное для этой файловой системы");
    EXPECT_EQ(xpc.setLaunchJob("com.y", tooLong, false), words.toStdString());
    EXPECT_EQ(helper.requests().size(), 1u);
}

TEST_F(XPCExecutorTest, AfterARunWithoutAnAnswerTheRestIsNotSent) {
    std::vector<std::string> paths = manyFiles(2500);
    helper.script(HelperOperation::removeItems, FakeHelper::Held{});
    XPCExecutor xpc = executor();
    auto answer = std::async(std::launch::async, [&] { return xpc.removeItems(paths, {}, true); });
    ASSERT_TRUE(clock->awaitTimers(1));
    ASSERT_TRUE(helper.awaitRequests(1));
    clock->advance(600 + XPCExecutor::lateAnswerGrace);
    XPCExecutor::Failures failures = answer.get();
    EXPECT_EQ(failures.size(), paths.size());
    EXPECT_EQ(failures[paths.back()], XPCExecutor::Failure("Помощник не отвечает"));
    EXPECT_EQ(helper.requests().size(), 1u);
    helper.releaseHeld();
}

// The helper may go on after the application stopped waiting (a password typed late, a tree
// that takes long): judged against what was there before the run was sent, what went since
// counts as removed, what was gone before as already gone, what is still there as unanswered.
TEST_F(XPCExecutorTest, ARunUnansweredPastItsGraceIsJudgedByWhatWentSinceItWasSent) {
    std::vector<std::string> paths = manyFiles(2500);
    std::string kept = files.file("kept.txt");
    std::string link = files.link("dangling", files.file("target.txt"));
    std::string folder = files.folder("gone-folder");
    files.file("gone-folder/inside.txt");
    std::string goneBefore = files.path("never-there.txt");
    paths.insert(paths.begin(), {kept, link, folder, goneBefore});
    helper.script(HelperOperation::removeItems, FakeHelper::Held{});
    XPCExecutor xpc = executor();
    auto answer = std::async(std::launch::async, [&] { return xpc.removeItems(paths, {}, false); });
    ASSERT_TRUE(clock->awaitTimers(1));
    ASSERT_TRUE(helper.awaitRequests(1));
    const std::vector<std::string> firstRun = helper.requests()[0].paths;
    ASSERT_LT(firstRun.size(), paths.size()) << "more than one run";
    // Meanwhile the helper removes all of the first run but the kept file and the link, whose
    // target goes instead; part of it after the time-out.
    for (std::size_t i = 0; i < firstRun.size() / 2; ++i)
        if (firstRun[i] != kept && firstRun[i] != link) std::filesystem::remove_all(firstRun[i]);
    std::filesystem::remove(files.path("target.txt"));
    // What was never sent stays failed, even where it is gone.
    std::filesystem::remove(paths.back());
    clock->advance(600);
    for (std::size_t i = firstRun.size() / 2; i < firstRun.size(); ++i)
        std::filesystem::remove_all(firstRun[i]);
    clock->advance(XPCExecutor::lateAnswerGrace);
    XPCExecutor::Failures failures = answer.get();
    const XPCExecutor::Failure unanswered(
        "Помощник не ответил вовремя; удаление, возможно, ещё идёт",
        lumora::engine::FailureKind::unanswered);
    EXPECT_EQ(failures.count(folder), 0u);
    EXPECT_EQ(failures.count(firstRun.back()), 0u);
    EXPECT_EQ(failures[kept], unanswered);
    EXPECT_EQ(failures[link], unanswered) << "a link is looked at itself, not where it points";
    EXPECT_EQ(failures[goneBefore],
              XPCExecutor::Failure("Уже удалено", lumora::engine::FailureKind::gone))
        << "gone before the run was sent: not removed by the helper, not counted";
    EXPECT_EQ(failures[paths.back()], XPCExecutor::Failure("Помощник не отвечает"));
    // The item gone before anything was sent is not in the run: nothing described it.
    EXPECT_EQ(std::count(firstRun.begin(), firstRun.end(), goneBefore), 0);
    EXPECT_EQ(failures.size(), 2 + paths.size() - firstRun.size());
    EXPECT_EQ(helper.requests().size(), 1u);
    helper.releaseHeld();
}

// A reply that comes after the time-out but within the grace, on the same connection, is the
// answer: the files still on disk here were not the helper's to judge by.
TEST_F(XPCExecutorTest, AReplyInTheGraceAfterTheTimeOutIsTheAnswer) {
    std::string a = files.file("a"), b = files.file("b");
    RemovalFailures late{{b, {"busy", lumora::helper_protocol::RemovalFailureKind::inUse}}};
    helper.script(HelperOperation::removeChosenItems, FakeHelper::Held{late});
    XPCExecutor xpc = executor();
    auto answer = std::async(std::launch::async, [&] {
        return xpc.removeChosen({a, b}, {}, true);
    });
    ASSERT_TRUE(clock->awaitTimers(1));
    ASSERT_TRUE(helper.awaitRequests(1));
    clock->advance(600);
    EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
        << "the connection was given up at the time-out";
    helper.releaseHeld();
    EXPECT_EQ(answer.get(),
              (XPCExecutor::Failures{
                  {b, XPCExecutor::Failure("busy", lumora::engine::FailureKind::inUse)}}));
    EXPECT_EQ(clock->pending(), 0u) << "no timer left armed";
}

// Each kind of failure the helper answers reaches the interface as the same kind of a failure
// of the application's own, in the interface language; a failure of no known kind keeps the
// helper's words beside the interface's.
TEST_F(XPCExecutorTest, EachKindTheHelperAnswersReadsInTheInterfaceLanguage) {
    using Kind = lumora::helper_protocol::RemovalFailureKind;
    struct Case {
        Kind kind;
        const char* ru;
        const char* de;
    } cases[] = {
        {Kind::gone, "Уже удалено", "Bereits entfernt"},
        {Kind::noPermission, "Нет прав на удаление", "Keine Berechtigung zum Löschen"},
        {Kind::inUse, "Используется", "In Verwendung"},
        {Kind::readOnly, "Диск только для чтения", "Schreibgeschütztes Volume"},
        {Kind::protectedPath, "Защищено от удаления", "Vor dem Löschen geschützt"},
        {Kind::notAllowed, "Нет разрешения администратора",
         "Keine Freigabe durch den Administrator"},
        {Kind::trashBusy, "Корзина была занята или изменилась: попробуйте ещё раз",
         "Der Papierkorb war belegt oder hat sich inzwischen geändert: versuchen Sie es erneut"},
        {Kind::noTrash, "Здесь нет Корзины: можно только удалить навсегда",
         "Hier gibt es keinen Papierkorb: nur endgültiges Löschen ist möglich"},
        {Kind::notReadable, "Вам недоступно для чтения: можно только удалить навсегда",
         "Für Sie nicht lesbar: nur endgültiges Löschen ist möglich"},
        {Kind::nameTooLong, "Имя слишком длинное для этой файловой системы",
         "Name zu lang für dieses Dateisystem"},
        {Kind::nameRefused, "Имя не подходит для этой файловой системы",
         "Name für dieses Dateisystem ungültig"},
        {Kind::noSpace, "На диске не осталось места", "Kein Platz mehr auf dem Volume"},
        {Kind::diskError, "Ошибка чтения или записи диска",
         "Fehler beim Lesen oder Schreiben des Volumes"},
        {Kind::unreachable, "Диск не отвечает", "Das Volume antwortet nicht"},
        {Kind::systemError, "Ошибка системы", "Systemfehler"},
        {Kind::other, "Ошибка системы: helper's words", "Systemfehler: helper's words"},
    };
    RemovalFailures answered;
    std::vector<std::string> paths;
    for (const Case& c : cases) {
        paths.push_back("/Library/Caches/" + std::to_string(static_cast<int>(c.kind)));
        answered[paths.back()] = {"helper's words", c.kind};
    }
    helper.script(HelperOperation::removeItems, answered);
    XPCExecutor::Failures failures = executor().removeItems(
        paths, XPCExecutor::Listed(paths.size(), lumora::platform::ItemIdentity{}), false);
    ASSERT_EQ(failures.size(), paths.size());
    for (const char* language : {"ru", "de"}) {
        InterfaceTranslations translations(language);
        ASSERT_TRUE(translations.loaded()) << language;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const XPCExecutor::Failure& f = failures.at(paths[i]);
            EXPECT_EQ(f.reason, "helper's words");
            EXPECT_EQ(removalFailureText({paths[i], f.reason, f.kind}),
                      QString::fromUtf8(language == std::string("ru") ? cases[i].ru : cases[i].de))
                << language << " " << paths[i];
        }
    }
    // The other tests run in Russian.
    InterfaceTranslations russian("ru");
}

}  // namespace
