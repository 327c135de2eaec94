/*
 * Pins the fixed tables that tie folder names to developer tools, shared components and macOS. One
 * test looks up single rows, the other checks sizes and how the tables agree with each other, so
 * adding or removing a row also means changing a number here.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/apps/DeveloperCaches.h"
#include "engine/apps/OwnerResolver.h"

namespace lumora::engine {
namespace {

// Child and folder are both compared with letter case, and the folder picks the table: "pip" has a
// row under Caches but none under Logs.
TEST(OwnerTables, DeveloperTools) {
    struct Case {
        const char* child;
        const char* folder;
        std::optional<std::string> tool;
    } cases[] = {
        {"Homebrew", "Caches", "Homebrew"},
        {"homebrew", "Caches", std::nullopt},
        {"Homebrew", "Logs", "Homebrew"},
        {"pip", "Caches", "pip"},
        {"pip", "Logs", std::nullopt},
        {"pdm", "Logs", "PDM"},
        {"pipx", "Logs", "pipx"},
        {"Homebrew", "caches", std::nullopt},
        {"Homebrew", "Application Support", std::nullopt},
        {".wasm-pack", "Caches", "Wasm-pack"},
        {"Yarn", "Caches", "Yarn (classic 1.x)"},
        {"wandb", "Caches", "Weights & Biases"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OwnerResolver::developerTool(c.child, c.folder), c.tool) << c.child;
}

TEST(OwnerTables, Sizes) {
    EXPECT_EQ(OwnerResolver::developerToolFolders().size(), 2u);
    EXPECT_EQ(OwnerResolver::developerToolFolders().at("Caches").size(), 59u);
    EXPECT_EQ(OwnerResolver::developerToolFolders().at("Logs").size(), 3u);
    EXPECT_EQ(OwnerResolver::sharedComponentPrefixes().size(), 11u);
    EXPECT_EQ(OwnerResolver::crashReporterFolders().size(), 3u);
    EXPECT_EQ(OwnerResolver::appleOwnedNames().size(), 7u);
    EXPECT_EQ(developerCaches().size(), 109u);
    // Several paths can belong to one tool, so the set reduces 109 paths to 76 names. A tool
    // spelled in two ways would raise that number.
    std::set<std::string> tools;
    for (const auto& [path, tool] : developerCaches()) {
        EXPECT_EQ(path.substr(0, 2), "~/") << path;
        tools.insert(tool);
    }
    EXPECT_EQ(tools.size(), 76u);
    EXPECT_EQ(grayDeveloperCaches().size(), 7u);
    // A gray path missing from the main table would have no tool name.
    for (const std::string& gray : grayDeveloperCaches())
        EXPECT_TRUE(developerCaches().contains(gray)) << gray;
    EXPECT_EQ(alwaysGrayLibraryNames(), (std::set<std::string, std::less<>>{"pypoetry"}));
    EXPECT_EQ(developerCaches().at("~/.cargo/registry/src"), "Cargo");
    EXPECT_EQ(developerCaches().at("~/.local/share/containers/podman/machine/libkrun/cache"),
              "Podman");
}

}  // namespace
}  // namespace lumora::engine
