/*
 * Serves byte buffers to SQLite as read-only files through a virtual file system of its own. A
 * MemoryDatabaseFile copies its bytes into a registry under a fresh name; openFile looks that name
 * up and gives the handle its own shared reference, from which the read callbacks work. Writes are
 * refused, while locking and syncing succeed without doing anything. The registry's mutex guards
 * the name map but not the reads, which need no lock because the bytes are const.
 */
#include "engine/rules/MemoryDatabaseFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace lumora::engine {
namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr const char* fileSystemName = "lumora-memory";

// The lent files by name. An open file holds its own reference, so the bytes outlive their
// registration for as long as SQLite reads them.
struct Registry {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const Bytes>> files;
};

Registry& registry() {
    // Never destroyed: a read left running at exit may still ask.
    static auto& shared = *new Registry();
    return shared;
}

struct OpenFile {
    sqlite3_file base;  // first, as SQLite expects
    // SQLite allocates this struct as raw memory and runs no constructor or destructor on it, so
    // the shared pointer lives on the heap behind a plain pointer.
    std::shared_ptr<const Bytes>* bytes;
};

const Bytes& bytesOf(sqlite3_file* file) {
    return **reinterpret_cast<OpenFile*>(file)->bytes;
}

int closeFile(sqlite3_file* file) {
    auto* open = reinterpret_cast<OpenFile*>(file);
    // Drops this handle's reference, which frees the bytes if their registration has already gone.
    delete open->bytes;
    open->bytes = nullptr;
    return SQLITE_OK;
}

int readFile(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
    const Bytes& bytes = bytesOf(file);
    if (amount < 0 || offset < 0) return SQLITE_IOERR_READ;
    auto size = static_cast<sqlite3_int64>(bytes.size());
    // With 100 bytes, a read of 16 at offset 92 copies 8 and zeroes 8; at offset 100 or beyond,
    // the whole buffer is zeroed.
    auto available = offset >= size ? 0 : std::min<sqlite3_int64>(amount, size - offset);
    if (available > 0) std::memcpy(out, bytes.data() + offset, static_cast<std::size_t>(available));
    if (available == amount) return SQLITE_OK;
    // SQLite expects the part past the end zero-filled on a short read.
    std::memset(static_cast<char*>(out) + available, 0,
                static_cast<std::size_t>(amount - available));
    return SQLITE_IOERR_SHORT_READ;
}

int writeFile(sqlite3_file*, const void*, int, sqlite3_int64) {
    return SQLITE_READONLY;
}
int truncateFile(sqlite3_file*, sqlite3_int64) {
    return SQLITE_READONLY;
}
int syncFile(sqlite3_file*, int) {
    return SQLITE_OK;
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    *size = static_cast<sqlite3_int64>(bytesOf(file).size());
    return SQLITE_OK;
}
// Fills both the lock and the unlock slot of the method table. Nothing can change the bytes, so
// there is nothing to exclude.
int lockFile(sqlite3_file*, int) {
    return SQLITE_OK;
}
int checkReservedLock(sqlite3_file*, int* reserved) {
    *reserved = 0;
    return SQLITE_OK;
}
int fileControl(sqlite3_file*, int, void*) {
    // Tells SQLite that the operation is not handled here, so it falls back to its default
    // behaviour.
    return SQLITE_NOTFOUND;
}
int sectorSize(sqlite3_file*) {
    return 512;
}
int deviceCharacteristics(sqlite3_file*) {
    // Lets SQLite skip locking and change detection, which holds because the registered bytes are
    // const.
    return SQLITE_IOCAP_IMMUTABLE;
}

// Version 1: no shared memory, no memory mapping.
const sqlite3_io_methods fileMethods = {
    1,
    closeFile,
    readFile,
    writeFile,
    truncateFile,
    syncFile,
    fileSize,
    lockFile,
    lockFile,
    checkReservedLock,
    fileControl,
    sectorSize,
    deviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

sqlite3_vfs* fallback() {
    // The platform's default file system. Ours is registered as non-default, so this does not lead
    // back to it.
    return sqlite3_vfs_find(nullptr);
}

int openFile(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the
    // handle owns its bytes.
    file->pMethods = nullptr;
    // Only the main database, read-only: no journal, no temporary files, nothing written.
    if (!name || !(flags & SQLITE_OPEN_MAIN_DB) || (flags & SQLITE_OPEN_READWRITE))
        return SQLITE_CANTOPEN;
    std::shared_ptr<const Bytes> bytes;
    {
        Registry& shared = registry();
        // The lock covers the lookup and the copy of the shared pointer, so a concurrent
        // unregistration cannot free the bytes in between.
        std::lock_guard guard(shared.lock);
        auto found = shared.files.find(name);
        if (found == shared.files.end()) return SQLITE_CANTOPEN;
        bytes = found->second;
    }
    auto* open = reinterpret_cast<OpenFile*>(file);
    // Exceptions must not pass through SQLite's C frames, so a failed allocation becomes an error
    // code.
    open->bytes = new (std::nothrow) std::shared_ptr<const Bytes>(std::move(bytes));
    if (!open->bytes) return SQLITE_NOMEM;
    file->pMethods = &fileMethods;
    if (outFlags) *outFlags = SQLITE_OPEN_READONLY;
    return SQLITE_OK;
}

int deleteFile(sqlite3_vfs*, const char*, int) {
    return SQLITE_IOERR_DELETE;
}

// Reports every path as absent, so SQLite finds no journal or write-ahead log beside the database.
int access(sqlite3_vfs*, const char*, int, int* result) {
    *result = 0;
    return SQLITE_OK;
}

int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    // The name passes through unchanged because openFile looks it up in the registry exactly as
    // given.
    sqlite3_snprintf(size, out, "%s", name);
    return SQLITE_OK;
}

void* dlOpen(sqlite3_vfs*, const char*) {
    return nullptr;
}
void dlError(sqlite3_vfs*, int size, char* out) {
    sqlite3_snprintf(size, out, "%s", "no extensions");
}
void (*dlSym(sqlite3_vfs*, void*, const char*))(void) {
    return nullptr;
}
void dlClose(sqlite3_vfs*, void*) {}

int randomness(sqlite3_vfs*, int size, char* out) {
    return fallback()->xRandomness(fallback(), size, out);
}
int sleep(sqlite3_vfs*, int microseconds) {
    return fallback()->xSleep(fallback(), microseconds);
}
int currentTime(sqlite3_vfs*, double* now) {
    return fallback()->xCurrentTime(fallback(), now);
}
int lastError(sqlite3_vfs*, int, char*) {
    return 0;
}

// Not const, because SQLite links registered file systems through a field of this struct.
sqlite3_vfs memoryFileSystem = {
    1,
    static_cast<int>(sizeof(OpenFile)),
    512,
    nullptr,
    fileSystemName,
    nullptr,
    openFile,
    deleteFile,
    access,
    fullPathname,
    dlOpen,
    dlError,
    dlSym,
    dlClose,
    randomness,
    sleep,
    currentTime,
    lastError,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

}  // namespace

const char* MemoryDatabaseFile::vfsName() {
    // Registration runs once, even with several threads. If it throws, the static stays
    // uninitialised and the next call tries again.
    static const bool registered = [] {
        if (sqlite3_vfs_register(&memoryFileSystem, 0) != SQLITE_OK)
            throw std::runtime_error("cannot register the in-memory database file system");
        return true;
    }();
    (void)registered;
    return fileSystemName;
}

MemoryDatabaseFile::MemoryDatabaseFile(std::span<const std::uint8_t> bytes) {
    static std::atomic<std::uint64_t> counter{0};
    vfsName();
    // The atomic counter gives the first object "/lumora-memory/1" and never repeats within the
    // process, short of overflow.
    name_ = "/lumora-memory/" + std::to_string(++counter);
    auto copy = std::make_shared<const Bytes>(bytes.begin(), bytes.end());
    Registry& shared = registry();
    std::lock_guard guard(shared.lock);
    shared.files.emplace(name_, std::move(copy));
}

MemoryDatabaseFile::~MemoryDatabaseFile() {
    Registry& shared = registry();
    std::lock_guard guard(shared.lock);
    // Later opens by this name fail, while handles already open keep their own reference.
    shared.files.erase(name_);
}

}  // namespace lumora::engine
