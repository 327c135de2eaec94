/*
 * Lays out a macOS-like folder tree on disk for tests: app bundles with their Info.plist, Library
 * folders, launch jobs, plain files, links and dates. Calls act on the disk at once and return the
 * object for chaining, so their order matters where one relies on or overwrites another's result.
 * A side and a relative path are turned into a real path by `path`, and a bundle keeps its
 * property list in memory and writes it out anew after each change. Failures are thrown, not
 * returned.
 */
#include "support/MacTree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace lumora::testing {

// Makes missing parent folders first, so a caller can name a file deep in a tree that does not
// exist yet. An existing file is replaced whole.
void writeFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::system_error(errno, std::generic_category(), "cannot write " + path);
}

// Times are whole seconds since the epoch, access before modification as `utimensat` expects. A
// symbolic link is dated itself, not its target.
void setTimes(const std::string& path, std::int64_t accessed, std::int64_t modified) {
    struct timespec times[2] = {{static_cast<time_t>(accessed), 0},
                                {static_cast<time_t>(modified), 0}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot date " + path);
}

// Writes the Info.plist straight away, so the bundle is on disk before any key is set.
MacTree::Bundle::Bundle(std::string path, PlistFormat format)
    : path_(std::move(path)), format_(format) {
    write();
}

MacTree::Bundle& MacTree::Bundle::id(const std::string& bundleID) {
    return set("CFBundleIdentifier", Plist::of(bundleID));
}
MacTree::Bundle& MacTree::Bundle::name(const std::string& name) {
    return set("CFBundleName", Plist::of(name));
}
MacTree::Bundle& MacTree::Bundle::displayName(const std::string& name) {
    return set("CFBundleDisplayName", Plist::of(name));
}
MacTree::Bundle& MacTree::Bundle::version(const std::string& shortVersion) {
    return set("CFBundleShortVersionString", Plist::of(shortVersion));
}
MacTree::Bundle& MacTree::Bundle::build(const std::string& buildVersion) {
    return set("CFBundleVersion", Plist::of(buildVersion));
}
MacTree::Bundle& MacTree::Bundle::copyright(const std::string& text) {
    return set("NSHumanReadableCopyright", Plist::of(text));
}

MacTree::Bundle& MacTree::Bundle::executable(const std::string& fileName, std::size_t size) {
    set("CFBundleExecutable", Plist::of(fileName));
    // The key has to be set before this, because `executablePath` reads the file name back from
    // it.
    writeFile(executablePath(), std::string(size, 'x'));
    return *this;
}

// Call it after `executable`, which supplies the path and whose writing would renew the dates.
MacTree::Bundle& MacTree::Bundle::executableTimes(std::int64_t accessed, std::int64_t modified) {
    setTimes(executablePath(), accessed, modified);
    return *this;
}

// The named setters come through here, so each of them leaves an up-to-date Info.plist on disk.
MacTree::Bundle& MacTree::Bundle::set(const std::string& key, Plist value) {
    info_.set(key, std::move(value));
    write();
    return *this;
}

MacTree::Bundle& MacTree::Bundle::remove(const std::string& key) {
    info_.remove(key);
    write();
    return *this;
}

// Encodes the keys set so far again in the new format, which later changes then keep.
MacTree::Bundle& MacTree::Bundle::format(PlistFormat format) {
    format_ = format;
    write();
    return *this;
}

// For a bundle at "/r/A.app" whose key holds "A" this gives "/r/A.app/Contents/MacOS/A". Without
// the key it ends at "MacOS/", which names the folder and no file.
std::string MacTree::Bundle::executablePath() const {
    const Plist* name = nullptr;
    for (std::size_t i = 0; i < info_.keys.size(); ++i)
        if (info_.keys[i] == "CFBundleExecutable") name = &info_.items[i];
    return path_ + "/Contents/MacOS/" + (name ? name->text : std::string());
}

// Replaces the whole file from `info_`, so anything else written to that path is lost at the next
// change.
void MacTree::Bundle::write() const {
    writeFile(infoPlist(), encodedPlist(info_, format_));
}

// `root_` and `home_` are made through `temp_`, so `temp_` must be declared before them in the
// class. The home folder lies inside the root, as on a real system.
MacTree::MacTree()
    : temp_(std::make_unique<TempTree>()),
      root_(temp_->folder("root")),
      home_(temp_->folder("root/Users/tester")) {}

// Uses folders the caller names, and makes nothing on disk by itself.
MacTree::MacTree(std::string root, std::string home)
    : root_(std::move(root)), home_(std::move(home)) {}

// `relative` goes without a leading slash, and a side other than `system` means the home folder.
std::string MacTree::path(Side side, const std::string& relative) const {
    return (side == system ? root_ : home_) + "/" + relative;
}

MacTree::Bundle MacTree::app(Side side, const std::string& relative, PlistFormat format) {
    return Bundle(path(side, relative), format);
}

const std::vector<std::string>& MacTree::homeLibraryFolders() {
    static const std::vector<std::string> folders = {
        "Caches",           "Logs",        "Application Support",     "Containers",
        "Group Containers", "Preferences", "Saved Application State", "LaunchAgents"};
    return folders;
}

// Unlike the home list, this one has the daemon and helper tool folders and leaves out containers
// and saved states.
const std::vector<std::string>& MacTree::systemLibraryFolders() {
    static const std::vector<std::string> folders = {
        "Caches",       "Logs",          "Application Support",  "Preferences",
        "LaunchAgents", "LaunchDaemons", "PrivilegedHelperTools"};
    return folders;
}

MacTree& MacTree::libraries() {
    for (const std::string& name : homeLibraryFolders()) folder(home, "Library/" + name);
    for (const std::string& name : systemLibraryFolders()) folder(system, "Library/" + name);
    return *this;
}

// A folder that is already there is no error, so calls may overlap or repeat.
MacTree& MacTree::folder(Side side, const std::string& relative) {
    std::filesystem::create_directories(path(side, relative));
    return *this;
}

MacTree& MacTree::file(Side side, const std::string& relative, std::size_t size) {
    return contents(side, relative, std::string(size, 'x'));
}

MacTree& MacTree::contents(Side side, const std::string& relative, const std::string& bytes) {
    writeFile(path(side, relative), bytes);
    return *this;
}

MacTree& MacTree::plist(Side side, const std::string& relative, const Plist& value,
                        PlistFormat format) {
    return contents(side, relative, encodedPlist(value, format));
}

MacTree& MacTree::launchJob(Side side, const std::string& relative, const std::string& label,
                            const std::vector<std::string>& programArguments, PlistFormat format,
                            bool asProgram) {
    Plist job = Plist::dictionary({{"Label", Plist::of(label)}});
    // With `asProgram`, {"/bin/a", "-v"} becomes Program "/bin/a" and "-v" is dropped; otherwise
    // both go into ProgramArguments. An empty list gives an empty ProgramArguments array either
    // way.
    if (asProgram && !programArguments.empty()) {
        job.set("Program", Plist::of(programArguments.front()));
    } else {
        std::vector<Plist> arguments;
        for (const std::string& argument : programArguments)
            arguments.push_back(Plist::of(argument));
        job.set("ProgramArguments", Plist::array(std::move(arguments)));
    }
    return plist(side, relative, job, format);
}

// `target` is stored as given, so it may be relative to the link's folder or lead nowhere. Unlike
// a file, an existing entry is not replaced: the call throws.
MacTree& MacTree::link(Side side, const std::string& relative, const std::string& target) {
    std::string p = path(side, relative);
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    if (::symlink(target.c_str(), p.c_str()) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot link " + p);
    return *this;
}

// Date things last: writing a file again, or adding an entry to a dated folder, renews the
// modification time.
MacTree& MacTree::times(Side side, const std::string& relative, std::int64_t accessed,
                        std::int64_t modified) {
    setTimes(path(side, relative), accessed, modified);
    return *this;
}

}  // namespace lumora::testing
