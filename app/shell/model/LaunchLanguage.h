// The interface language of this run, chosen once at start-up before any window exists, as a Mac
// chooses it from "AppleLanguages": the first stored code when it is one of the twelve; else the
// first desktop language that maps to one ("pt_BR" to "pt-BR", "zh_CN" or "zh-Hans-CN" to
// "zh-Hans", a regional form of a listed language to it, such as "de_AT" to "de"); else "ru".
#pragma once

#include <string>
#include <vector>

namespace lumora::app {

std::string launchLanguage(const std::vector<std::string>& stored,
                           const std::vector<std::string>& desktop);

// The listed language a desktop language name maps to; empty when none does.
std::string mapDesktopLanguage(const std::string& desktopName);

}  // namespace lumora::app
