// The rules database the application ships, as the build made it from rules/ in its resource
// folder: the plain source database.sqlite and the protected rules.dat. Each is loaded once per
// test process and shared, read-only, by every test that scans with the real rules.
#pragma once

#include <memory>
#include <string>

#include "engine/rules/Database.h"

namespace lumora::engine::shipped {

inline std::string resource(const std::string& name) {
    return std::string(LUMORA_RESOURCES_DIR) + "/" + name;
}

// database.sqlite, the plain source (it keeps its source).
inline std::shared_ptr<const Database> sourceDatabase() {
    static const auto database =
        std::make_shared<const Database>(Database::load(resource("database.sqlite")));
    return database;
}

// rules.dat, the protected file the application opens first.
inline std::shared_ptr<const Database> protectedDatabase() {
    static const auto database =
        std::make_shared<const Database>(Database::load(resource("rules.dat")));
    return database;
}

}  // namespace lumora::engine::shipped
