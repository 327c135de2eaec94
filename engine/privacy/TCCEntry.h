// One permission row of a privacy database, as plain values.
//
// `TCCEntry` is equatable and hashable over all fields. Its `id()` joins the store, the service,
// the client and the indirect object (empty when absent) with "|", so a row without an indirect
// object has an id ending in the separator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::engine {

// Which database a row came from; `allTCCStores` lists user, then system.
enum class TCCStore { user, system };
inline constexpr TCCStore allTCCStores[] = {TCCStore::user, TCCStore::system};
std::string_view rawValue(TCCStore store);
// Exact match of "user" or "system" only.
std::optional<TCCStore> tccStore(std::string_view raw);

// How the client is named: 0 a bundle identifier, 1 an absolute path.
enum class TCCClientType : std::int64_t { bundleID = 0, path = 1 };
std::optional<TCCClientType> tccClientType(std::int64_t raw);

// The decision stored for a row. Values 0 to 3 are the named cases; every other value, negative
// ones included, is `other` and keeps its number.
class TCCAuthorization {
  public:
    enum class Kind { denied, unknown, allowed, limited, other };

    explicit TCCAuthorization(std::int64_t rawValue);
    static TCCAuthorization denied() { return TCCAuthorization(0); }
    static TCCAuthorization allowed() { return TCCAuthorization(2); }
    static TCCAuthorization limited() { return TCCAuthorization(3); }

    Kind kind() const { return kind_; }
    // The stored number; for the named cases their own value.
    std::int64_t rawValue() const { return raw_; }
    // False only for denied and unknown.
    bool isAllowed() const { return kind_ != Kind::denied && kind_ != Kind::unknown; }

    bool operator==(const TCCAuthorization&) const = default;

  private:
    Kind kind_;
    std::int64_t raw_;
};

struct TCCEntry {
    std::string service;  // "kTCCService" and the short name
    std::string client;   // a bundle identifier or an absolute path
    TCCClientType clientType = TCCClientType::bundleID;
    TCCAuthorization authorization = TCCAuthorization::denied();
    std::optional<std::int64_t> authReason;     // absent when stored negative
    std::optional<double> lastModified;         // seconds since 1970; absent when stored below 1
    std::optional<std::string> indirectObject;  // absent when NULL, empty or "UNUSED"
    TCCStore store = TCCStore::user;

    std::string id() const;

    bool operator==(const TCCEntry&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::TCCAuthorization> {
    std::size_t operator()(const lumora::engine::TCCAuthorization& value) const noexcept;
};

template <>
struct std::hash<lumora::engine::TCCEntry> {
    std::size_t operator()(const lumora::engine::TCCEntry& entry) const noexcept;
};
