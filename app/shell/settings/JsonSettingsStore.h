// The settings store on disk: one JSON object in the user's configuration folder, written
// whole and atomically after every change, off the asking thread.
//
// The file is "<config>/com.zelto.Lumora/settings.json", where <config> is $XDG_CONFIG_HOME
// when it is an absolute path, else ".config" below the home folder. Booleans, integers,
// reals, texts and arrays of texts are their JSON forms; a date is {"date": <seconds since
// 1970>}. Each write goes to a new file beside the old one, is flushed to the disk and renamed
// over it, so a crash leaves either the old settings or the new ones. A write that fails leaves
// the values in memory and the old file; the next change writes them all again.
//
// The configuration folder may lie on a network mount that stops answering, so no write runs on
// the thread that changes a value: the values live in memory, where reads find them at once, and
// each write runs on a thread of its own (`Start`). One write is out at a time; changes made
// while it is out are written after it, only the newest state of them, so a write stuck in the
// kernel holds one thread however often the values change. Going, the store waits for a write
// still out at most `writeGrace`, then leaves it to its thread, which owns what it touches.
//
// The folder is the user's to write, so the file is read as untrusted: only a regular file, not
// through a symbolic link, under 1 MiB, nested at most four arrays or objects deep. The store
// holds only the program's own keys with their types (SettingKeys): anything else in the file
// is dropped, and a write of another key or type is ignored. A file that cannot be read as a
// JSON object under these limits is not overwritten: it is moved aside to
// "settings.json.unreadable" before the first write, and the store starts empty.
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>

#include "app/shell/settings/SettingsStore.h"

namespace lumora::app {

class JsonSettingsStore : public SettingsStore {
  public:
    // Runs a write on a thread of its own; may throw std::system_error when none can be had.
    using Start = std::function<void(std::function<void()> write)>;
    // How long quitting waits for a write still out: one to a disk that answers takes moments,
    // one still out after this is held by a file system that stopped answering.
    static constexpr int writeGrace = 2000;  // milliseconds

    // Reads the file at once (on the calling thread); writes run through `start`, by default a
    // detached thread.
    explicit JsonSettingsStore(std::string path, Start start = {});
    // Waits at most `writeGrace` for a write still out.
    ~JsonSettingsStore() override;
    JsonSettingsStore(const JsonSettingsStore&) = delete;
    JsonSettingsStore& operator=(const JsonSettingsStore&) = delete;

    // The settings file below `home`, with `configHome` ($XDG_CONFIG_HOME) when absolute.
    static std::string defaultPath(const std::string& home, const std::string& configHome);

    const std::string& path() const { return path_; }

    std::optional<SettingValue> value(std::string_view key) const override;
    void set(std::string_view key, const SettingValue& value) override;
    void remove(std::string_view key) override;

    // Waits at most `milliseconds` for the writes out and queued; false when one is still out.
    bool finishWrites(int milliseconds);

  private:
    struct Writes;
    void load();
    void save();

    std::string path_;
    nlohmann::json values_ = nlohmann::json::object();
    Start start_;
    std::shared_ptr<Writes> writes_;
};

}  // namespace lumora::app
