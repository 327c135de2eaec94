#include "app/shell/model/LaunchLanguage.h"

#include <algorithm>
#include <cctype>

#include "app/shell/model/InterfaceLanguages.h"

namespace lumora::app {
namespace {

// The name's parts, separated by "-", "_" or "." (a POSIX name's encoding follows a "."), in
// lower case: "zh_Hans_CN" gives "zh", "hans", "cn".
std::vector<std::string> parts(const std::string& name) {
    std::vector<std::string> result(1);
    for (char c : name) {
        if (c == '.' || c == '@') break;
        if (c == '-' || c == '_') {
            result.emplace_back();
            continue;
        }
        result.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return result;
}

bool has(const std::vector<std::string>& list, const std::string& part) {
    return std::find(list.begin() + 1, list.end(), part) != list.end();
}

}  // namespace

std::string mapDesktopLanguage(const std::string& desktopName) {
    const std::vector<std::string> p = parts(desktopName);
    const std::string& base = p.front();
    if (base == "zh") {
        // Only the simplified script is offered: Taiwan's, Hong Kong's and Macao's Chinese is
        // the traditional one unless the name says otherwise.
        if (has(p, "hant")) return {};
        if (has(p, "hans") || p.size() == 1 || has(p, "cn") || has(p, "sg")) return "zh-Hans";
        return {};
    }
    if (base == "pt") return "pt-BR";  // the one Portuguese offered
    for (const InterfaceLanguage& language : interfaceLanguages)
        if (language.code == base) return std::string(language.code);
    return {};
}

std::string launchLanguage(const std::vector<std::string>& stored,
                           const std::vector<std::string>& desktop) {
    if (!stored.empty() && findInterfaceLanguage(stored.front())) return stored.front();
    for (const std::string& name : desktop)
        if (std::string code = mapDesktopLanguage(name); !code.empty()) return code;
    return "ru";
}

}  // namespace lumora::app
