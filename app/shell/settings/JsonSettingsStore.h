// The settings store on disk: one JSON object in the user's configuration folder, written
// whole and atomically on every change.
//
// The file is "<config>/com.zelto.Lumora/settings.json", where <config> is $XDG_CONFIG_HOME
// when it is an absolute path, else ".config" below the home folder. Booleans, integers,
// reals, texts and arrays of texts are their JSON forms; a date is {"date": <seconds since
// 1970>}. Each write goes to a new file beside the old one, is flushed to the disk and renamed
// over it, so a crash leaves either the old settings or the new ones. A write that fails leaves
// the values in memory and the old file.
//
// The folder is the user's to write, so the file is read as untrusted: only a regular file, not
// through a symbolic link, under 1 MiB, nested at most four arrays or objects deep. The store
// holds only the program's own keys with their types (SettingKeys): anything else in the file
// is dropped, and a write of another key or type is ignored. A file that cannot be read as a
// JSON object under these limits is not overwritten: it is moved aside to
// "settings.json.unreadable" before the first write, and the store starts empty.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "app/shell/settings/SettingsStore.h"

namespace lumora::app {

class JsonSettingsStore : public SettingsStore {
  public:
    explicit JsonSettingsStore(std::string path);

    // The settings file below `home`, with `configHome` ($XDG_CONFIG_HOME) when absolute.
    static std::string defaultPath(const std::string& home, const std::string& configHome);

    const std::string& path() const { return path_; }

    std::optional<SettingValue> value(std::string_view key) const override;
    void set(std::string_view key, const SettingValue& value) override;
    void remove(std::string_view key) override;

  private:
    void load();
    void save();

    std::string path_;
    nlohmann::json values_ = nlohmann::json::object();
    bool unreadableFile_ = false;
};

}  // namespace lumora::app
