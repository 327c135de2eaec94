#include "engine/rules/RulesStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <span>
#include <system_error>
#include <utility>

#include "engine/rules/Database.h"
#include "platform/FileDescriptor.h"
#include "platform/PathRules.h"
#include "platform/RandomUUID.h"
#include "platform/RegularFile.h"
#include "platform/Sha256.h"

namespace lumora::engine {

namespace {

std::system_error fileError(int code, const std::string& what) {
    return std::system_error(code, std::generic_category(), what);
}

// The whole file when it is a regular file of at most `limit` bytes; none when it is missing,
// unreadable, longer, or a pipe or device standing in its place, which is never waited on.
std::optional<std::string> readFile(const std::string& path, std::int64_t limit) {
    std::int64_t refused = limit < std::numeric_limits<std::int64_t>::max() ? limit + 1 : limit;
    return platform::readRegularFile(path, {.sizeLimit = refused});
}

// Writes a new file and syncs it to the disk before answering; a failure removes it and throws
// std::system_error.
void writeSynced(const std::string& path, std::string_view bytes) {
    platform::FileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!file) throw fileError(errno, "cannot create " + path);
    const char* next = bytes.data();
    std::size_t left = bytes.size();
    int failure = 0;
    while (left > 0 && failure == 0) {
        ssize_t n = ::write(file.get(), next, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failure = errno;
        } else {
            next += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    if (failure == 0 && ::fsync(file.get()) != 0) failure = errno;
    if (failure != 0) {
        ::unlink(path.c_str());
        throw fileError(failure, "cannot write " + path);
    }
}

// Makes renames in the folder durable, or throws std::system_error, so that an install whose
// renames may not survive a crash is not reported as done. EINVAL is a file system that has no
// folder sync, and so nothing to make durable this way.
void syncFolder(const std::string& path) {
    platform::FileDescriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) throw fileError(errno, "cannot sync " + path);
    if (::fsync(folder.get()) != 0 && errno != EINVAL)
        throw fileError(errno, "cannot sync " + path);
}

std::span<const std::uint8_t> bytesOf(std::string_view data) {
    return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
}

RulesStoreFailure statedOtherwise(const Database& database) {
    return RulesStoreFailure::badFile("it is " + database.version() + " of level " +
                                      std::to_string(database.level()));
}

}  // namespace

RulesStore::RulesStore(std::string directory, std::vector<platform::SigningPublicKey> keys)
    : directory_(platform::path::plain(directory)), keys_(std::move(keys)) {}

std::string RulesStore::defaultDirectory(std::string_view home) {
    return platform::path::appending(home, "Library/Application Support/com.zelto.Lumora/Rules");
}

std::string RulesStore::entry(std::string_view name) const {
    return platform::path::appending(directory_, name);
}

std::optional<RulesManifest> RulesStore::storedManifest() const {
    try {
        std::optional<std::string> json = readFile(entry(manifestName), manifestByteLimit);
        if (!json) return std::nullopt;
        return RulesManifest::decode(*json);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<RulesVersion> RulesStore::floor(const Database& bundled) const {
    std::optional<RulesVersion> floor = RulesVersion::parse(bundled.version());
    if (auto stored = storedManifest(); stored && stored->isAuthentic(keys_)) {
        auto version = RulesVersion::parse(stored->version);
        if (version && (!floor || *floor < *version)) floor = version;
    }
    return floor;
}

std::shared_ptr<const Database> RulesStore::best(std::shared_ptr<const Database> bundled) const {
    try {
        if (auto manifest = storedManifest()) {
            auto database = std::make_shared<const Database>(validate(*manifest, *bundled));
            prune(manifest->file);
            return database;
        }
    } catch (const std::exception&) {
        // Any fault of the download falls back to the shipped rules below.
    }
    clear();
    return bundled;
}

Database RulesStore::validate(const RulesManifest& manifest, const Database& bundled) const {
    if (!manifest.isAuthentic(keys_)) throw Failure::notAuthentic();
    if (manifest.level != Database::supportedLevel) throw Failure::wrongLevel(manifest.level);
    if (auto shipped = RulesVersion::parse(bundled.version())) {
        auto version = RulesVersion::parse(manifest.version);
        if (!version || !(*shipped < *version)) throw Failure::notNewer(manifest.version);
    }
    // Read once: the bytes checked here are the bytes loaded below, whatever happens to the file.
    std::optional<std::string> data = readFile(entry(manifest.file), manifest.size);
    if (!data) throw Failure::badFile("unreadable, longer than stated or no regular file");
    if (static_cast<std::int64_t>(data->size()) != manifest.size ||
        platform::sha256Hex(*data) != manifest.sha256)
        throw Failure::badFile("changed on disk");
    Database database = Database::loadProtected(bytesOf(*data));
    if (database.level() != Database::supportedLevel || database.version() != manifest.version)
        throw statedOtherwise(database);
    return database;
}

void RulesStore::vet(const RulesManifest& manifest, const Database& bundled) const {
    if (!manifest.isAuthentic(keys_)) throw Failure::notAuthentic();
    if (manifest.level != Database::supportedLevel) throw Failure::wrongLevel(manifest.level);
    if (auto least = floor(bundled)) {
        auto version = RulesVersion::parse(manifest.version);
        if (!version || !(*least < *version)) throw Failure::notNewer(manifest.version);
    }
}

void RulesStore::install(std::string_view data, const RulesManifest& manifest,
                         const Database& bundled) const {
    vet(manifest, bundled);
    if (static_cast<std::int64_t>(data.size()) != manifest.size)
        throw Failure::badFile("size " + std::to_string(data.size()));
    if (platform::sha256Hex(data) != manifest.sha256) throw Failure::badFile("sha256");
    // Opened from the checked bytes themselves, before anything is written.
    std::optional<Database> opened;
    try {
        opened.emplace(Database::loadProtected(bytesOf(data)));
    } catch (const std::exception& error) {
        throw Failure::badFile(error.what());
    }
    if (opened->level() != manifest.level || opened->version() != manifest.version)
        throw statedOtherwise(*opened);

    std::filesystem::create_directories(directory_);
    std::string download = entry(".download-" + platform::randomUUID());
    writeSynced(download, data);
    std::string target = entry(manifest.file);
    if (::rename(download.c_str(), target.c_str()) != 0) {
        // Something that a file cannot replace, such as a folder, stands in the way.
        std::error_code ignored;
        std::filesystem::remove_all(target, ignored);
        if (::rename(download.c_str(), target.c_str()) != 0) {
            int code = errno;
            ::unlink(download.c_str());
            throw fileError(code, "cannot move the rules into " + target);
        }
    }
    // The file must be in place on disk before a manifest that names it can be.
    syncFolder(directory_);

    std::string manifestTemporary = entry(".manifest-" + platform::randomUUID());
    writeSynced(manifestTemporary, manifest.encode());
    std::string manifestPath = entry(manifestName);
    if (::rename(manifestTemporary.c_str(), manifestPath.c_str()) != 0) {
        int code = errno;
        ::unlink(manifestTemporary.c_str());
        throw fileError(code, "cannot write " + manifestPath);
    }
    syncFolder(directory_);
    prune(manifest.file);
}

void RulesStore::clear() const {
    ::unlink(entry(manifestName).c_str());
    prune(std::nullopt);
}

void RulesStore::prune(const std::optional<std::string>& keeping) const {
    std::error_code error;
    std::filesystem::directory_iterator entries(directory_, error);
    if (error) return;
    std::vector<std::string> doomed;
    for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::string name = entries->path().filename().string();
        if (name != manifestName && (!keeping || name != *keeping)) doomed.push_back(name);
    }
    if (error) return;
    for (const auto& name : doomed) {
        std::error_code ignored;
        std::filesystem::remove_all(entry(name), ignored);
    }
}

}  // namespace lumora::engine
