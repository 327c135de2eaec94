// The refusals of the rules store (RulesStore::Failure), with plain English descriptions that are
// not localised.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace lumora::engine {

class RulesStoreFailure : public std::exception {
  public:
    enum class Kind { wrongLevel, notNewer, badFile, notAuthentic };

    // "level <level>, this app reads 2"
    static RulesStoreFailure wrongLevel(std::int64_t level);
    // "<version> is not newer than the database the app has"
    static RulesStoreFailure notNewer(std::string version);
    // "the file does not match its manifest: <reason>"
    static RulesStoreFailure badFile(std::string reason);
    // "the manifest is not signed by a rules key"
    static RulesStoreFailure notAuthentic();

    Kind kind() const { return kind_; }
    std::int64_t level() const { return level_; }
    // The version of notNewer, the reason of badFile.
    const std::string& text() const { return text_; }

    const std::string& description() const { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }

    friend bool operator==(const RulesStoreFailure& a, const RulesStoreFailure& b) {
        return a.kind_ == b.kind_ && a.level_ == b.level_ && a.text_ == b.text_;
    }

  private:
    RulesStoreFailure(Kind kind, std::int64_t level, std::string text, std::string description);

    Kind kind_;
    std::int64_t level_;
    std::string text_;
    std::string description_;
};

}  // namespace lumora::engine
