// A Mac-like system root and home folder in a temporary folder, built fluently by tests.
//
//   MacTree mac;
//   mac.app(MacTree::system, "Applications/Acme Editor.app")
//       .id("com.acme.editor").version("2.1").copyright("© 2020 Acme Inc.").executable("Acme");
//   mac.libraries().folder(MacTree::home, "Library/Caches/com.acme.editor")
//       .file(MacTree::home, "Library/Logs/acme.log", 4096)
//       .launchJob(MacTree::system, "Library/LaunchDaemons/com.acme.helper.plist",
//                  "com.acme.helper", {"/Library/PrivilegedHelperTools/com.acme.helper"});
//
// The home folder lies at Users/tester below the root, as on a Mac. Every call writes at once
// and makes the missing folders on the way; the whole tree is removed with the object. A tree
// over folders given to it (a sample that outlives the program) keeps them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/PlistWriter.h"
#include "support/TempTree.h"

namespace lumora::testing {

class MacTree {
  public:
    enum Side { system, home };

    // One bundle's Info.plist, rewritten after every change.
    class Bundle {
      public:
        Bundle(std::string path, PlistFormat format);
        Bundle& id(const std::string& bundleID);           // CFBundleIdentifier
        Bundle& name(const std::string& name);             // CFBundleName
        Bundle& displayName(const std::string& name);      // CFBundleDisplayName
        Bundle& version(const std::string& shortVersion);  // CFBundleShortVersionString
        Bundle& build(const std::string& buildVersion);    // CFBundleVersion
        Bundle& copyright(const std::string& text);        // NSHumanReadableCopyright
        // CFBundleExecutable, and the file in Contents/MacOS of `size` bytes.
        Bundle& executable(const std::string& fileName, std::size_t size = 16);
        // The executable's access and modification times, seconds since 1970.
        Bundle& executableTimes(std::int64_t accessed, std::int64_t modified);
        Bundle& set(const std::string& key, Plist value);
        Bundle& remove(const std::string& key);
        Bundle& format(PlistFormat format);

        const std::string& path() const { return path_; }
        std::string infoPlist() const { return path_ + "/Contents/Info.plist"; }
        std::string executablePath() const;

      private:
        void write() const;

        std::string path_;
        PlistFormat format_;
        Plist info_ = Plist::dictionary();
    };

    MacTree();
    // Over existing folders, which stay when the object goes.
    MacTree(std::string root, std::string home);

    const std::string& root() const { return root_; }
    const std::string& homeFolder() const { return home_; }
    // The absolute path of a path relative to the root or the home folder.
    std::string path(Side side, const std::string& relative) const;

    // A bundle folder with an empty Info.plist dictionary (XML unless told otherwise).
    Bundle app(Side side, const std::string& relative, PlistFormat format = PlistFormat::xml);

    // The usual Library folders: in the home Caches, Logs, Application Support, Containers,
    // Group Containers, Preferences, Saved Application State and LaunchAgents; in the system
    // Library Caches, Logs, Application Support, Preferences, LaunchAgents, LaunchDaemons and
    // PrivilegedHelperTools.
    MacTree& libraries();
    MacTree& folder(Side side, const std::string& relative);
    // A file of `size` bytes.
    MacTree& file(Side side, const std::string& relative, std::size_t size = 0);
    MacTree& contents(Side side, const std::string& relative, const std::string& bytes);
    MacTree& plist(Side side, const std::string& relative, const Plist& value,
                   PlistFormat format = PlistFormat::xml);
    // A launchd job: Label, and ProgramArguments (or Program when asked).
    MacTree& launchJob(Side side, const std::string& relative, const std::string& label,
                       const std::vector<std::string>& programArguments,
                       PlistFormat format = PlistFormat::xml, bool asProgram = false);
    MacTree& link(Side side, const std::string& relative, const std::string& target);
    // Access and modification times with utimensat, the item itself (a link is not followed).
    MacTree& times(Side side, const std::string& relative, std::int64_t accessed,
                   std::int64_t modified);

    // The home folder's standard Library subfolders, as created by libraries().
    static const std::vector<std::string>& homeLibraryFolders();
    static const std::vector<std::string>& systemLibraryFolders();

  private:
    std::unique_ptr<TempTree> temp_;
    std::string root_;
    std::string home_;
};

// Writes bytes to a file, making its folders; throws std::system_error when it cannot.
void writeFile(const std::string& path, const std::string& bytes);
void setTimes(const std::string& path, std::int64_t accessed, std::int64_t modified);

}  // namespace lumora::testing
