// The program's fixed knowledge of the privacy services: the categories the privacy list shows,
// in order, and the category (and an optional detail line) of each service name.
//
// Built in code once, on first use, from any thread; titles and details are looked up in the
// engine's localisation table at that moment and keep that language for the run. A service the
// table does not know falls into `other`, its detail the service name itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/privacy/PrivacyCategory.h"

namespace lumora::engine {

// What the catalogue knows of one service name. Equatable and hashable over all fields.
struct PrivacyService {
    std::string id;  // the name exactly as asked for
    PrivacyCategory category;
    std::optional<std::string> detail;
    bool isKnown = false;

    std::string shortName() const;

    bool operator==(const PrivacyService&) const = default;
};

namespace PrivacyCatalog {

inline constexpr std::string_view servicePrefix = "kTCCService";

// The 24 service categories in list order, then `other`.
const std::vector<PrivacyCategory>& categories();
// Location Services (order 0), which the databases do not hold; not among `categories`.
const PrivacyCategory& location();
// Services the table does not know (order 1000); the last of `categories`.
const PrivacyCategory& other();
// The major version of the running system, read once. Linux has no macOS version: the
// kernel's major version stands in, which the empty version table never consults.
int systemMajor();

// The name without "kTCCService" when it begins with it and is longer; else unchanged.
std::string shortName(std::string_view service);
PrivacyService service(std::string_view name);
// Liverpool, Ubiquity and ShareKit, with or without the prefix.
bool isHidden(std::string_view service);
// Whether the service exists on that major version; true for every service not in the table
// of first versions, which is empty.
bool exists(std::string_view service, int macOSMajor);

}  // namespace PrivacyCatalog
}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::PrivacyService> {
    std::size_t operator()(const lumora::engine::PrivacyService& service) const noexcept;
};
