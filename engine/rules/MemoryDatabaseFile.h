// Bytes lent to SQLite as a read-only database file, for as long as the object lives.
//
// The bytes are this object's own copy, served through a read-only SQLite file system (VFS)
// of the engine's: what SQLite reads is exactly the bytes given, whatever happens meanwhile to
// the file they came from. Open the file with SQLiteDatabase(name(), key, vfsName()) and close
// it before the object goes.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace lumora::engine {

class MemoryDatabaseFile {
  public:
    explicit MemoryDatabaseFile(std::span<const std::uint8_t> bytes);
    ~MemoryDatabaseFile();
    MemoryDatabaseFile(const MemoryDatabaseFile&) = delete;
    MemoryDatabaseFile& operator=(const MemoryDatabaseFile&) = delete;

    // The file name under which SQLite finds the bytes; unique within the process.
    const std::string& name() const { return name_; }
    // The name of the file system that serves them, registered on first use.
    static const char* vfsName();

  private:
    std::string name_;
};

}  // namespace lumora::engine
