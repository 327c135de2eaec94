// Every request that changes the machine is put to the authoriser for the calling process
// before anything of it is done; the version and the motion sensor are not.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <sstream>

#include "helper-protocol/HelperConstants.h"
#include "helper/AllowedTree.h"
#include "helper/HelperService.h"
#include "helper/PolkitAuthority.h"
#include "helper/PolkitMock.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::helper;
using lumora::helper_protocol::ErrorText;
using lumora::helper_protocol::OneShotReply;
using lumora::helper_protocol::RemovalFailureKind;
using lumora::helper_protocol::RemovalFailures;
using lumora::helper_protocol::PeerCheck::Peer;
using lumora::testing::PolkitMock;
using lumora::testing::TempTree;

// The fields are uid, pid and start time, in that order: the polkit case below expects the same
// caller as "unix-process 4321 987654 1234", with the pid first and the uid last.
const Peer caller{1234, 4321, 987654};

// One call of the fake authoriser, kept by value so that a test can look at it after the request
// has been answered.
struct Question {
    Peer caller;
    std::string action;
    AuthorizationDetails details;
};

// The fake authoriser writes down each question and gives one fixed answer, and the fake tools
// leave a trace file when they run. A case sends requests to a service built on these and then
// compares the questions, the replies and what is left on disk.
class HelperAuthorizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        allowed = lumora::testing::allowedTree();
        // The skip ends SetUp and keeps the test body from running, so the cases may use the
        // allowed folder and the victim without checking for them.
        if (!allowed) GTEST_SKIP() << "no folder the path policy allows removals in";
        // Both tools append to the same file "ran", so its absence alone shows that neither was
        // started.
        launchctl = tree.tool("launchctl", "echo \"$*\" >> " + tree.path("ran"));
        tccutil = tree.tool("tccutil", "echo \"$*\" >> " + tree.path("ran"));
        victim = allowed->file("victim.txt");
    }

    // The authoriser made here captures the fixture and writes to its members, so a service using
    // this environment must be gone before the fixture is. The cases keep theirs as locals of the
    // test body.
    std::shared_ptr<HelperEnvironment> environment(AuthorizationAnswer answer) {
        auto e = std::make_shared<HelperEnvironment>();
        // Every uid gets the same home and the group 100, which is also the group the caller's own
        // files are given further down.
        e->users = [](uid_t) { return UserEntry{"/home/someone", 100}; };
        e->tools.launchctl = launchctl;
        e->tools.tccutil = tccutil;
        // The last two arguments, the timeout and the wait, are left unnamed: this authoriser
        // answers at once and pays no heed to a withdrawal. The action comes as a view and is
        // copied into a string to be kept.
        e->authorize = [this, answer](const Peer& p, std::string_view action,
                                      const AuthorizationDetails& details, auto, auto) {
            // Guards the writing only. The tests read the questions without the lock, after the
            // requests have returned.
            std::lock_guard guard(lock);
            questions.push_back({p, std::string(action), details});
            return answer;
        };
        return e;
    }

    // Every changing request once; the texts they answered, in order.
    std::vector<std::string> askEverything(HelperService& service) {
        // The reply callbacks hold this vector by reference and it is returned right after the
        // last request, so each reply has to arrive before this function ends.
        std::vector<std::string> texts;
        // The count is checked before the look-up because operator[] would otherwise add an entry
        // for the victim. Any other shape of answer becomes a text that matches no refusal, so the
        // comparison in the calling test fails.
        auto failures = [&](RemovalFailures f) {
            // The authoriser's refusal is of its own kind, whatever its words.
            texts.push_back(f.size() == 1 && f.count(victim) &&
                                    f[victim].kind == RemovalFailureKind::notAllowed
                                ? f[victim].text
                                : "unexpected answer");
        };
        // An empty optional is success. It is turned into "done", which cannot be taken for a
        // refusal, since those start with "Not authorized: ".
        auto text = [&](ErrorText t) { texts.push_back(t.value_or("done")); };
        // The flag chooses between removing for good (false) and the Trash (true). The two removal
        // routes are sent different values, so both wordings of the question come up.
        service.removeItems({victim}, {}, false, OneShotReply<RemovalFailures>(failures));
        service.removeChosenItems({victim}, {}, true, OneShotReply<RemovalFailures>(failures));
        service.unloadLaunchDaemon("com.example.job",
                                   "/Library/LaunchDaemons/com.example.job.plist", std::nullopt,
                                   false, OneShotReply<ErrorText>(text));
        service.resetPrivacyPermission("Camera", "com.example.app", OneShotReply<ErrorText>(text));
        service.setLaunchJob("com.example.job", "/Library/LaunchDaemons/com.example.job.plist",
                             true, OneShotReply<ErrorText>(text));
        return texts;
    }

    // Holds the fake tools and their trace, apart from the folder in which removals are tried.
    TempTree tree;
    std::unique_ptr<TempTree> allowed;  // where removals are asked about; the victim is root's
    std::string launchctl, tccutil, victim;
    std::mutex lock;
    std::vector<Question> questions;
};

TEST_F(HelperAuthorizationTest, WithoutAYesNothingIsDoneAndTheRefusalSaysWhy) {
    std::vector<std::string> seen;
    for (AuthorizationAnswer answer :
         {AuthorizationAnswer::refused, AuthorizationAnswer::dismissed,
          AuthorizationAnswer::unavailable, AuthorizationAnswer::timedOut}) {
        // The questions pile up across services; without this the second answer would be compared
        // against ten actions instead of five.
        questions.clear();
        HelperService service(caller, environment(answer));
        std::string why = refusalText(answer);
        // One text for each of the five requests, all equal to the refusal of the answer under
        // test.
        EXPECT_EQ(askEverything(service), std::vector<std::string>(5, why));
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        EXPECT_EQ(why.rfind("Not authorized: ", 0), 0u) << why;
        seen.push_back(why);
        EXPECT_TRUE(allowed->exists("victim.txt"));
        EXPECT_FALSE(tree.exists("ran")) << "a tool ran";

        // Each request asked for its own action, for the calling process.
        std::vector<std::string> actions;
        for (const Question& q : questions) {
            actions.push_back(q.action);
            EXPECT_EQ(q.caller.pid, caller.pid);
            EXPECT_EQ(q.caller.startTime, caller.startTime);
            EXPECT_EQ(q.caller.uid, caller.uid);
        }
        // The order is that of the calls in askEverything. The two removal routes have separate
        // actions, so a decision on one is not a decision on the other.
        EXPECT_EQ(actions, (std::vector<std::string>{
                               "com.zelto.Lumora.Helper.remove-items",
                               "com.zelto.Lumora.Helper.remove-chosen-items",
                               "com.zelto.Lumora.Helper.unload-launch-daemon",
                               "com.zelto.Lumora.Helper.reset-privacy-permission",
                               "com.zelto.Lumora.Helper.set-launch-job",
                           }));
    }
    // Only neighbouring duplicates are dropped by std::unique, hence the sort. It returns the end
    // unchanged when the four texts all differ.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "one text for two answers";
}

TEST_F(HelperAuthorizationTest, EachQuestionSaysWhatIsAskedForWhomToApprove) {
    HelperService service(caller, environment(AuthorizationAnswer::refused));
    // The texts are not needed here; the call provides the first five questions, and the two
    // requests after it the sixth and seventh.
    askEverything(service);
    service.removeItems({allowed->path("line\nbreak"), allowed->path("b"), allowed->path("c")}, {},
                        true, OneShotReply<RemovalFailures>([](RemovalFailures) {}));
    service.setLaunchJob("com.example.job", "/Library/LaunchAgents/com.example.job.plist", false,
                         OneShotReply<ErrorText>([](ErrorText) {}));
    // The quotation marks belong to the detail itself, so the expected strings carry them too.
    const std::string job = "\"/Library/LaunchDaemons/com.example.job.plist\"";
    const std::string quoted = "\"" + victim + "\"";
    // Each entry holds the wording of the request, the number of items and the quoted paths. A
    // permission reset counts as one item but names no path. In the raw string the line break is a
    // backslash followed by the letter n, two characters, as the question must show it.
    const std::vector<AuthorizationDetails> expected = {
        {"remove for good", 1, {quoted}},
        {"move to the Trash", 1, {quoted}},
        {"unload a launch daemon", 1, {job}},
        {"reset a privacy permission", 1, {}},
        {"switch a launch job on", 1, {job}},
        // A line break in a path would read as a line of the dialog's own text; every item is
        // named, not only the first.
        {"move to the Trash",
         3,
         {"\"" + allowed->root() + R"(/line\nbreak")", "\"" + allowed->root() + "/b\"",
          "\"" + allowed->root() + "/c\""}},
        {"switch a launch job off", 1, {R"("/Library/LaunchAgents/com.example.job.plist")"}},
    };
    // Stops the test on a mismatch, as the loop below indexes both lists by the same position.
    ASSERT_EQ(questions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(questions[i].details, expected[i]) << questions[i].action;
}

// The administrator approves what the dialog names. Items only the helper could remove (root's
// here) are all named; the caller's own may be summed up as how many more; where those to be
// named are more than a question shows, no one is asked and each item says so.
TEST_F(HelperAuthorizationTest, TheQuestionNamesEveryItemTheCallerCouldNotRemoveAlone) {
    // The folder is given to the caller as well as the files in it, because on Unix removing an
    // entry depends on the rights to its folder and not only on the file.
    const std::string own = allowed->folder("own");
    ::chown(own.c_str(), caller.uid, 100);
    // Makes files named from 1 up to the count and returns their paths in that order, so element 0
    // is the file "1". Files not handed to the caller keep the owner they were created with.
    auto paths = [&](const std::string& folder, int count, bool callers) {
        std::vector<std::string> made;
        for (int i = 1; i <= count; ++i) {
            made.push_back(allowed->file(folder + "/" + std::to_string(i)));
            if (callers) ::chown(made.back().c_str(), caller.uid, 100);
        }
        return made;
    };
    // Nine is one more than the eight paths that the second question below names.
    const std::vector<std::string> roots = paths("roots", 9, false);
    // Eleven items of the caller's own: eight are named and the other three are only counted.
    const std::vector<std::string> callers = paths("own", 11, true);
    HelperService service(caller, environment(AuthorizationAnswer::refused));
    std::vector<RemovalFailures> answers;
    // Makes a fresh reply for each request; the answers are appended, so their index is that of
    // the request.
    auto keep = [&] {
        return OneShotReply<RemovalFailures>([&](RemovalFailures f) { answers.push_back(f); });
    };
    service.removeItems({roots[0], roots[1]}, {}, false, keep());
    service.removeChosenItems(callers, {}, true, keep());
    service.removeItems(roots, {}, false, keep());
    // Three requests but two questions: the one with nine of root's items is turned down without
    // asking.
    ASSERT_EQ(questions.size(), 2u);
    // The first path has the plain key "path" and numbering starts with "path2" for the second.
    EXPECT_EQ(questions[0].details.pairs(), (std::vector<std::pair<std::string, std::string>>{
                                                {"request", "remove for good"},
                                                {"items", "2"},
                                                {"path", "\"" + roots[0] + "\""},
                                                {"path2", "\"" + roots[1] + "\""}}));
    std::vector<std::pair<std::string, std::string>> named = {{"request", "move to the Trash"},
                                                              {"items", "11"}};
    for (int i = 1; i <= 8; ++i)
        named.emplace_back(i == 1 ? "path" : "path" + std::to_string(i),
                           "\"" + callers[i - 1] + "\"");
    // The remainder is 11 - 8 = 3.
    named.emplace_back("more", "3");
    EXPECT_EQ(questions[1].details.pairs(), named);
    ASSERT_EQ(answers.size(), 3u);
    // Each of the nine paths gets its own entry with the same reason; none is left out for having
    // been part of a refused whole.
    RemovalFailures unasked;
    for (const std::string& p : roots)
        unasked[p] = {moreThanAQuestionNames, RemovalFailureKind::tooManyToName};
    EXPECT_EQ(answers[2], unasked);
}

// A path the rules refuse on its form alone is refused without asking anyone about it; the rest
// of its request is asked about, and only the rest.
TEST_F(HelperAuthorizationTest, APathRefusedOnItsFormAloneAsksNoOne) {
    // Between them these are not absolute, are empty, have "." or ".." or an empty component, are
    // the root itself, or end in a slash.
    const std::string malformed[] = {"relative/path",
                                     "",
                                     ".",
                                     "..",
                                     "/Library/Caches/..",
                                     "/Library/./Caches/a",
                                     "/Library//Caches/a",
                                     "/",
                                     "/Library/Caches/"};
    using Route = void (HelperService::*)(const std::vector<std::string>&,
                                          const lumora::helper_protocol::ListedItems&, bool,
                                          OneShotReply<RemovalFailures>);
    // Both removal routes have the same signature, so the same checks run on each through a
    // pointer to member.
    for (Route route : {&HelperService::removeItems, &HelperService::removeChosenItems}) {
        for (const std::string& p : malformed) {
            questions.clear();
            // The authoriser would say yes, so a refusal here can come only from the check of the
            // path.
            HelperService service(caller, environment(AuthorizationAnswer::authorized));
            RemovalFailures failures;
            (service.*route)({p}, {}, false, OneShotReply<RemovalFailures>([&](RemovalFailures f) {
                                 failures = std::move(f);
                             }));
            EXPECT_TRUE(questions.empty()) << p;
            // The entry is keyed by the path just as it was sent, not by a tidied form of it.
            EXPECT_EQ(failures,
                      (RemovalFailures{{p, {pathNotAllowed, RemovalFailureKind::protectedPath}}}))
                << p;
        }
        questions.clear();
        // Refusing this time keeps the victim in place for the second route, and lets the two
        // kinds of failure be told apart in one reply: the form of the path for one item, the
        // authoriser's answer for the other.
        HelperService service(caller, environment(AuthorizationAnswer::refused));
        RemovalFailures failures;
        (service.*route)({"relative", victim}, {}, false,
                         OneShotReply<RemovalFailures>([&](RemovalFailures f) { failures = f; }));
        ASSERT_EQ(questions.size(), 1u);
        // Two items were sent, yet the question counts one: the malformed path is taken out before
        // the counting.
        EXPECT_EQ(questions[0].details,
                  (AuthorizationDetails{"remove for good", 1, {"\"" + victim + "\""}}));
        EXPECT_EQ(failures.at("relative").kind, RemovalFailureKind::protectedPath);
        EXPECT_EQ(failures.at(victim).kind, RemovalFailureKind::notAllowed);
    }
    // A launch job's property list is a path too.
    questions.clear();
    HelperService service(caller, environment(AuthorizationAnswer::authorized));
    std::vector<std::string> texts;
    auto text = [&] { return OneShotReply<ErrorText>([&](ErrorText t) { texts.push_back(*t); }); };
    // This path lacks its leading slash; the one after it has a ".." component.
    service.unloadLaunchDaemon("com.example.job", "Library/LaunchDaemons/j.plist", std::nullopt,
                               false, text());
    service.setLaunchJob("com.example.job", "/Library/LaunchDaemons/../j.plist", true, text());
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(texts, std::vector<std::string>(2, launchJobNotAllowed));
}

// The same through polkit itself: it hears of the well-formed path alone.
TEST_F(HelperAuthorizationTest, ARelativePathAsksPolkitNothing) {
    PolkitMock polkit;
    // An empty string means the mock is up; otherwise it is the reason, which becomes the skip
    // message.
    std::string why = polkit.start();
    if (!why.empty()) GTEST_SKIP() << why;
    const std::string record = polkit.path("asked");
    ASSERT_TRUE(polkit.answerWith(PolkitMock::recordingTo(record, false)));
    // The answer given here plays no part, as the authoriser is replaced on the next line by one
    // that talks to the mock.
    auto e = environment(AuthorizationAnswer::refused);
    // The authority is a temporary that is gone after this statement, while the authoriser made
    // from it is called later, so the authoriser must not depend on that object.
    e->authorize = PolkitAuthority(polkit.address()).authorizer();
    HelperService service(caller, e);
    RemovalFailures failures;
    auto keep = [&] {
        return OneShotReply<RemovalFailures>([&](RemovalFailures f) { failures = std::move(f); });
    };
    service.removeItems({"Library/Caches/a"}, {}, false, keep());
    EXPECT_EQ(failures.at("Library/Caches/a").kind, RemovalFailureKind::protectedPath);
    // The record is created by the first question, so a file that cannot be opened means none has
    // been put yet.
    EXPECT_FALSE(std::ifstream(record).is_open()) << "polkit was asked";
    service.removeItems({"../a", victim}, {}, false, keep());
    std::ifstream in(record);
    std::stringstream asked;
    asked << in.rdbuf();
    // Comparing the whole file also shows that there was exactly one question. The details stand
    // in alphabetical order of their keys here, unlike in pairs(), where the request comes first.
    // Of the two items sent only one is counted.
    EXPECT_EQ(asked.str(),
              "unix-process 4321 987654 1234 com.zelto.Lumora.Helper.remove-items 1 "
              "items=1 path=\"" +
                  victim + "\" request=remove for good\n");
    EXPECT_EQ(failures.at("../a").kind, RemovalFailureKind::protectedPath);
    EXPECT_EQ(failures.at(victim).kind, RemovalFailureKind::notAllowed);
    EXPECT_TRUE(allowed->exists("victim.txt"));
}

TEST_F(HelperAuthorizationTest, WithoutAnAuthoriserEverythingIsRefused) {
    auto e = environment(AuthorizationAnswer::authorized);
    // Takes away the authoriser that would have approved, so the refusals below come from its
    // absence, in the same words as when it is unavailable.
    e->authorize = nullptr;
    HelperService service(caller, e);
    EXPECT_EQ(askEverything(service),
              std::vector<std::string>(5, refusalText(AuthorizationAnswer::unavailable)));
    EXPECT_TRUE(allowed->exists("victim.txt"));
}

TEST_F(HelperAuthorizationTest, TheVersionTheMotionSensorAndAnEmptyRemovalAskNoOne) {
    HelperService service(caller, environment(AuthorizationAnswer::refused));
    std::string version;
    service.version(OneShotReply<std::string>([&](std::string v) { version = v; }));
    service.setMotionSensor(false, OneShotReply<bool>([](bool) {}));
    // Starts out with an entry so that finding it empty later proves that the reply arrived and
    // was empty, rather than never having come.
    RemovalFailures failures{{"x", "y"}};
    service.removeItems({}, {}, true, OneShotReply<RemovalFailures>([&](RemovalFailures f) {
                            failures = std::move(f);
                        }));
    EXPECT_EQ(version, lumora::helper_protocol::HelperConstants::version);
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(questions.empty());
}

// The path policy's refusal comes before the question: no administrator is asked about it.
TEST_F(HelperAuthorizationTest, APathThePolicyRefusesIsRefusedBeforeTheQuestion) {
    HelperService service(caller, environment(AuthorizationAnswer::authorized));
    RemovalFailures failures;
    service.removeItems(
        {"/usr/lib", victim}, {}, false,
        OneShotReply<RemovalFailures>([&](RemovalFailures f) { failures = std::move(f); }));
    // Only the refused path is reported. The victim was removed, and an item that succeeds has no
    // entry.
    EXPECT_EQ(failures,
              (RemovalFailures{{"/usr/lib", {pathNotAllowed, RemovalFailureKind::protectedPath}}}));
    // The protected path does not hold back the rest of the request: the victim is still asked
    // about, alone, and then removed.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].details,
              (AuthorizationDetails{"remove for good", 1, {"\"" + victim + "\""}}));
    EXPECT_FALSE(allowed->exists("victim.txt"));
}

// The helper gave the request's place to another while polkit decided: the request is refused
// whatever the decision, and nothing of it is done.
TEST_F(HelperAuthorizationTest, ARequestWithdrawnWhileItWaitedIsRefusedWhateverTheDecision) {
    auto e = environment(AuthorizationAnswer::authorized);
    auto wait = std::make_shared<lumora::helper_protocol::DecisionWait>();
    // Copied before the member is overwritten, so that the wrapper calls the recording authoriser
    // and not itself.
    Authorizer decide = e->authorize;
    e->authorize = [decide, wait](const Peer& p, std::string_view action,
                                  const AuthorizationDetails& details, auto timeout, auto w) {
        // The wait handed over with the reply must reach the authoriser as the same object, or
        // withdrawing it would have no effect on this request.
        EXPECT_EQ(w, wait.get());
        // Withdrawn before the decision is returned. The decision is still a yes, so the refusal
        // below can come only from the service looking at the wait afterwards.
        EXPECT_TRUE(wait->withdraw());
        return decide(p, action, details, timeout, w);
    };
    HelperService service(caller, e);
    RemovalFailures failures;
    service.removeItems(
        {victim}, {}, false,
        OneShotReply<RemovalFailures>([&](RemovalFailures f) { failures = f; }, {}, wait));
    EXPECT_EQ(failures, (RemovalFailures{{victim,
                                          {refusalText(AuthorizationAnswer::withdrawn),
                                           RemovalFailureKind::notAllowed}}}));
    EXPECT_TRUE(allowed->exists("victim.txt"));
    // The question was put once, which shows that the refusal came after it and not in place of
    // it.
    EXPECT_EQ(questions.size(), 1u);
}

}  // namespace
