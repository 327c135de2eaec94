/*
 * Gets permission rows out of a database by probing it, copying it and querying the copy. Both
 * `read` overloads make the path plain and probe it first: an absent file ends there with no rows,
 * a refused one throws. `readCopy` then makes the folder, the copies and the query, each in its
 * own try block so that its errors become a Failure of the right kind. Only the probe and the
 * copying yield `notPermitted`.
 */
#include "engine/privacy/TCCDatabase.h"

#include <fcntl.h>

#include <cerrno>
#include <system_error>

#include "engine/privacy/PrivateFolder.h"
#include "engine/rules/SQLiteDatabase.h"
#include "platform/FileDescriptor.h"
#include "platform/PathRules.h"

namespace lumora::engine::TCCDatabase {
namespace {

constexpr std::string_view relativePath = "Library/Application Support/com.apple.TCC/TCC.db";
constexpr std::string_view copyName = "TCC.db";

std::string below(const std::string& folder) {
    std::string path = platform::path::plain(folder);
    for (const std::string& component : platform::path::components(relativePath))
        path = platform::path::appending(path, component);
    return path;
}

bool isPermissionError(const std::error_code& error) {
    return error == std::errc::operation_not_permitted || error == std::errc::permission_denied;
}

// ENOTDIR counts too: a parent that is a plain file means there is no database at that path.
bool isAbsent(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

// The open probe: only whether the file may be opened. It does not block, so a pipe in the
// database's place cannot hang it; what is no regular file fails later, at the copy. False
// when the file does not exist.
bool probe(const std::string& path) {
    platform::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd) return true;
    std::error_code error(errno, std::generic_category());
    if (isAbsent(error)) return false;
    if (isPermissionError(error)) throw Failure::notPermitted();
    throw Failure::unreadable(error.message());
}

// Tells a refusal apart from the rest by its code; EFBIG, which `copy` throws at the size limit,
// gets a text of its own.
Failure copyFailure(const std::system_error& error) {
    if (isPermissionError(error.code())) return Failure::notPermitted();
    if (error.code() == std::errc::file_too_large)
        return Failure::unreadable("The privacy database is too large to copy");
    return Failure::unreadable(error.what());
}

// The log and the index beside the database, when they exist.
void copyCompanions(const PrivateFolder& folder, const std::string& path) {
    // SQLite looks for these under the database's name plus the suffix, so the copies must be
    // TCC.db-wal and TCC.db-shm. A missing one is normal and skipped; any other error goes up to
    // `readCopy`.
    for (std::string_view suffix : {"-wal", "-shm"}) {
        try {
            folder.copy(path + std::string(suffix), std::string(copyName) + std::string(suffix),
                        copySizeLimit);
        } catch (const std::system_error& error) {
            if (!isAbsent(error.code())) throw;
        }
    }
}

std::vector<TCCEntry> readCopy(const std::string& path, TCCStore store,
                               const std::string& copyBase) {
    // Declared outside the try blocks, so it outlives the SQLite handle: the database is closed
    // before the folder is removed.
    std::optional<PrivateFolder> folder;
    try {
        folder.emplace(copyBase, copyFolderPrefix);
    } catch (const std::system_error& error) {
        // Our own folder failing says nothing of the database's permissions.
        throw Failure::unreadable(error.what());
    }
    try {
        folder->copy(path, copyName, copySizeLimit);
        copyCompanions(*folder, path);
    } catch (const std::system_error& error) {
        throw copyFailure(error);
    }
    try {
        SQLiteDatabase database(folder->path(copyName), SQLiteDatabase::privateCopy);
        // A Failure thrown by `readAccess` itself, such as for a missing table, passes the handler
        // below unchanged.
        return readAccess(database, store);
    } catch (const SQLiteDatabase::Failure& error) {
        throw Failure::unreadable(error.description());
    }
}

}  // namespace

// A `notPermitted` failure carries an empty reason, so it needs a fixed text.
const char* Failure::what() const noexcept {
    return kind_ == Kind::notPermitted ? "Not permitted" : reason_.c_str();
}

std::string userDatabase(const std::string& home) {
    return below(home);
}

std::string systemDatabase(const std::string& root) {
    return below(root);
}

bool isReadable(const std::string& path) {
    try {
        probe(platform::path::plain(path));
        return true;
    } catch (const Failure&) {
        return false;
    }
}

std::vector<TCCEntry> read(const std::string& path, TCCStore store) {
    std::string plain = platform::path::plain(path);
    if (!probe(plain)) return {};
    // Looked up only after the probe, so an absent database needs no private folder.
    std::optional<std::string> base = PrivateFolder::defaultBase();
    if (!base) throw Failure::unreadable("No private folder to copy the privacy database into");
    return readCopy(plain, store, *base);
}

std::vector<TCCEntry> read(const std::string& path, TCCStore store, const std::string& copyBase) {
    std::string plain = platform::path::plain(path);
    if (!probe(plain)) return {};
    return readCopy(plain, store, copyBase);
}

}  // namespace lumora::engine::TCCDatabase
