// The inventory of a home whose applications folder holds a link into a mount that stopped
// answering, and a mount of its own that stopped, beside bundles on the home's disk: the scan
// ends, lists the home's applications, keeps the silent bundle by its name and names both mounts,
// and leaves no more threads asleep in a mount than its cap.
//
// The scan runs in a program of its own (a spawned step) with a time limit, so that a scan that
// waits on the mount fails the test instead of hanging it; the mounts spare the step's own
// thread, so that what the scan asks of them there is seen at once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/apps/AppInventory.h"
#include "platform/MountResponsiveness.h"
#include "support/MacTree.h"
#include "support/SpawnedStep.h"
#include "support/StalledMount.h"
#include "support/TempTree.h"

namespace {

namespace engine = lumora::engine;
using lumora::testing::MacTree;
using lumora::testing::StalledMount;

std::string joined(const std::set<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "" : ", ") + t;
    return out;
}

// Arguments: the system root, the home, and the folder the home's Remote mount serves.
LUMORA_SPAWNED_STEP(scanApplicationsBesideStoppedMounts) {
    const std::string& root = arguments.at(0);
    const std::string& home = arguments.at(1);
    StalledMount remote(home + "/Remote", arguments.at(2));
    StalledMount shelf(home + "/Applications/Shelf");  // a mount within the searched folder
    for (const StalledMount* mount : {&remote, &shelf})
        if (!mount->error().empty()) return "skip: " + mount->error();
    std::error_code linked;
    std::filesystem::create_directory_symlink(home + "/Remote/alpha/Uzak.app",
                                              home + "/Applications/Uzak.app", linked);
    if (linked) return "the link cannot be made: " + linked.message();
    remote.stopAnswering(::gettid());
    shelf.stopAnswering(::gettid());

    const engine::AppInventory inventory = engine::AppInventory::scan(home, root, false);

    std::string faults;
    std::set<std::string> names;
    for (const engine::InstalledApp& app : inventory.apps()) names.insert(app.name);
    if (names != std::set<std::string>{"Dolap", "Kitap", "Yerel"})
        faults += "listed: " + joined(names) + "\n";
    if (!inventory.isInstalledName("Uzak")) faults += "the silent bundle is not kept by name\n";
    if (inventory.notAnswering() !=
        std::set<std::string>{home + "/Applications/Shelf", home + "/Remote"})
        faults += "named as not answering: " + joined(inventory.notAnswering()) + "\n";
    const int cap = lumora::platform::MountResponsiveness::Limits{}.threadsPerMount;
    for (const StalledMount* mount : {&remote, &shelf})
        if (mount->sparedAsked() != 0 || mount->waiting() > cap)
            faults += "asleep in a mount: " + mount->unansweredText() + "\n";
    return faults;
}

TEST(AppInventoryMounts, ABundleLinkedIntoAStoppedMountIsPassedOverAndTheMountNamed) {
    if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "mounting needs root";
    lumora::testing::TempTree tree;
    MacTree mac(tree.folder("root"), tree.folder("home"));
    mac.app(MacTree::system, "Applications/Kitap.app").id("com.acme.kitap");
    mac.app(MacTree::home, "Applications/Yerel.app").id("com.acme.yerel");
    mac.app(MacTree::home, "Applications/Araçlar/Dolap.app").id("com.acme.dolap");
    tree.folder("home/Remote");
    tree.folder("home/Applications/Shelf");
    MacTree served(tree.folder("served"), tree.folder("served-home"));
    served.app(MacTree::system, "alpha/Uzak.app").id("com.acme.uzak");
    const std::string answer = lumora::testing::runSpawnedStep(
        "scanApplicationsBesideStoppedMounts", {mac.root(), mac.homeFolder(), served.root()},
        {.user = std::nullopt, .limit = std::chrono::seconds(120)});
    if (answer.starts_with("skip: ")) GTEST_SKIP() << answer;
    EXPECT_EQ(answer, "");
}

}  // namespace
