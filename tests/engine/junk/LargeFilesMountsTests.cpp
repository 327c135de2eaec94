// Large files' scan of a home holding mounts at two depths, straight in the home and one level
// down: file systems that answer, a bind of one of them, network mounts that stopped answering
// and one whose server went away. The scan searches every mount that answers, lists a file seen
// through the bind once, and names the others.
//
// The mounts are made in a private mount namespace of a program of its own (a spawned step, so
// that the scan's threads start in that namespace): they go with it.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/junk/LargeFilesScanner.h"
#include "support/DeadMount.h"
#include "support/SpawnedStep.h"
#include "support/StalledMount.h"
#include "support/TempTree.h"

namespace {

namespace engine = lumora::engine;
using lumora::testing::StalledMount;
using lumora::testing::TempTree;

constexpr std::int64_t threshold = 100'000;

bool writeFile(const std::string& path, std::size_t bytes) {
    std::ofstream out(path, std::ios::binary);
    out << std::string(bytes, 'x');
    return static_cast<bool>(out.flush());
}

std::string mountError(const std::string& what) {
    return "skip: " + what + ": " + std::strerror(errno);
}

std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += (out.empty() ? "" : ", ") + t;
    return out;
}

// Arguments: the home and the system root. The home holds the folders USB-Bellek, Btrfs2,
// Diskler/Btrfs, Belgeler/Derin, Belgeler/Kopuk, Belgeler/Uzak, NAS and the file
// Downloads/archive.zip.
LUMORA_SPAWNED_STEP(scanHomeWithMounts) {
    const std::string& home = arguments.at(0);
    if (::unshare(CLONE_NEWNS) != 0) return mountError("no private mount namespace");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return mountError("mounts cannot be made private");
    const std::string stick = home + "/USB-Bellek";      // straight in the home
    const std::string deeper = home + "/Diskler/Btrfs";  // one level down
    const std::string bind = home + "/Btrfs2";  // the deeper one, bound straight in the home
    const std::string alone = home + "/Belgeler/Derin";  // one level down, bound nowhere
    for (const std::string& point : {stick, deeper, alone})
        if (::mount("tmpfs", point.c_str(), "tmpfs", 0, "size=4m") != 0)
            return mountError("tmpfs cannot be mounted");
    if (::mount(deeper.c_str(), bind.c_str(), nullptr, MS_BIND, nullptr) != 0)
        return mountError("no bind mount");
    StalledMount remote(home + "/Belgeler/Uzak");  // one level down
    StalledMount nas(home + "/NAS");               // straight in the home
    for (const StalledMount* stopped : {&remote, &nas})
        if (!stopped->error().empty()) return "skip: " + stopped->error();
    // One level down, its server gone: every question fails at once.
    if (lumora::testing::mountDeadFileSystem(home + "/Belgeler/Kopuk") != 0)
        return mountError("FUSE cannot be mounted");
    if (!writeFile(stick + "/film.mkv", 400'000) || !writeFile(deeper + "/disk.img", 300'000) ||
        !writeFile(alone + "/derin.bin", 200'000))
        return "the mounts cannot be written";
    remote.stopAnswering(::gettid());
    nas.stopAnswering(::gettid());

    engine::ScanEnvironment env;
    env.home = home;
    env.systemRoot = arguments.at(1);
    engine::Volume startup;
    startup.url = "/";
    startup.name = "Disk";
    startup.isStartup = true;
    // No file index here: the deep pass walks the volume.
    engine::LargeFilesScanner scanner(threshold, {home + "/none", home + "/none"});
    engine::LargeFilesScanner::Findings found = scanner.deepScan({startup}, env, nullptr);

    std::string faults;
    std::vector<std::string> paths;
    for (const engine::LargeFile& f : found.files) paths.push_back(f.url);
    const std::set<std::string> image = {deeper + "/disk.img", bind + "/disk.img"};
    if (paths.size() != 4 || paths[0] != stick + "/film.mkv" || !image.contains(paths[1]) ||
        paths[2] != alone + "/derin.bin" || paths[3] != home + "/Downloads/archive.zip")
        faults += "found: " + joined(paths) + "\n";
    if (found.notAnswering !=
        std::vector<std::string>{home + "/Belgeler/Kopuk", home + "/Belgeler/Uzak", home + "/NAS"})
        faults += "named as not answering: " + joined(found.notAnswering) + "\n";
    for (const StalledMount* stopped : {&remote, &nas})
        if (stopped->sparedAsked() != 0 || stopped->waiting() > 1)
            faults += "a stopped mount was asked: " + stopped->unansweredText() + "\n";
    return faults;
}

TEST(LargeFilesScannerMounts, TheHomesMountsThatAnswerAreSearchedAtEveryDepthTheStoppedOneNamed) {
    if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "mounting needs root";
    TempTree tree;
    const std::string home = tree.folder("home");
    for (const char* point :
         {"home/USB-Bellek", "home/Btrfs2", "home/Diskler/Btrfs", "home/Belgeler/Derin",
          "home/Belgeler/Kopuk", "home/Belgeler/Uzak", "home/NAS"})
        tree.folder(point);
    tree.fileOfSize("home/Downloads/archive.zip", 150'000);
    tree.file("home/notes.txt", "x");
    const std::string answer =
        lumora::testing::runSpawnedStep("scanHomeWithMounts", {home, tree.folder("root")},
                                        {.user = std::nullopt, .limit = std::chrono::seconds(120)});
    if (answer.starts_with("skip: ")) GTEST_SKIP() << answer;
    EXPECT_EQ(answer, "");
}

}  // namespace
