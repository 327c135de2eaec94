#include "helper-protocol/TrashInfo.h"

#include <cstdio>

namespace lumora::helper_protocol::TrashInfo {
namespace {

bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string percentEncoded(std::string_view path) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (char ch : path) {
        auto c = static_cast<unsigned char>(ch);
        if (keptAsIs(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

std::string text(std::string_view originalPath, const std::tm& deletedAt) {
    char date[80];
    std::snprintf(date, sizeof date, "%04d-%02d-%02dT%02d:%02d:%02d", deletedAt.tm_year + 1900,
                  deletedAt.tm_mon + 1, deletedAt.tm_mday, deletedAt.tm_hour, deletedAt.tm_min,
                  deletedAt.tm_sec);
    return "[Trash Info]\nPath=" + percentEncoded(originalPath) + "\nDeletionDate=" + date + "\n";
}

}  // namespace lumora::helper_protocol::TrashInfo
