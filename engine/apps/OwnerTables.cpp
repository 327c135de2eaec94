// The fixed tables of owners that are not applications: developer tools that keep caches and
// logs in the Library folders, shared components many applications embed, crash reporters and
// names that belong to the operating system. Built once, on first use, and never changed.
#include <array>

#include "engine/apps/OwnerResolver.h"

namespace lumora::engine {
namespace {

using ToolTable = std::map<std::string, std::string, std::less<>>;

// The first row is the application's own software-update framework, which keeps its files under
// this identifier prefix in the Library folders of every application that embeds it.
constexpr std::array<OwnerResolver::SharedComponent, 11> sharedComponents = {{
    {"com.zelto.lumora.updates", "Lumora Updates"},
    {"com.squirrel", "Squirrel"},
    {"com.github.squirrel", "Squirrel"},
    {"com.plausiblelabs", "PLCrashReporter"},
    {"com.crashlytics", "Crashlytics"},
    {"io.fabric", "Crashlytics"},
    {"com.bugsnag", "Bugsnag"},
    {"io.sentry", "Sentry"},
    {"com.github.electron", "Electron"},
    {"com.microsoft.appcenter", "App Center"},
    {"com.google.firebase", "Firebase"},
}};

}  // namespace

const std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>&
OwnerResolver::developerToolFolders() {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& folders = *new const std::map<std::string, ToolTable, std::less<>>{
        {"Caches",
         {
             {".wasm-pack", "Wasm-pack"},
             {".wrangler", "Wrangler"},
             {"bazelisk", "Bazelisk"},
             {"black", "Black"},
             {"ccache", "ccache"},
             {"checkpoint-nodejs", "Prisma"},
             {"CocoaPods", "CocoaPods"},
             {"colima", "Colima"},
             {"com.robotsandpencils.xcodes", "xcodes"},
             {"com.vercel.cli", "Vercel CLI"},
             {"composer", "Composer"},
             {"copilot", "GitHub Copilot CLI"},
             {"Cypress", "Cypress"},
             {"deno", "Deno"},
             {"eas-cli-nodejs", "EAS CLI"},
             {"electron", "Electron (@electron/get)"},
             {"electron-builder", "electron-builder"},
             {"go-build", "Go build cache"},
             {"golangci-lint", "golangci-lint"},
             {"gopls", "gopls (Go language server)"},
             {"hatch", "Hatch"},
             {"helm", "Helm"},
             {"heroku", "Heroku CLI"},
             {"Homebrew", "Homebrew"},
             {"io.mpv", "mpv"},
             {"Jedi", "Jedi (Python autocompletion library)"},
             {"JNA", "Java Native Access (JNA)"},
             {"js-v8flags", "v8flags (Node library)"},
             {"lima", "Lima"},
             {"localstack-cli", "LocalStack"},
             {"main.kts.compiled.cache", "Kotlin scripting (main.kts)"},
             {"mise", "mise"},
             {"Mozilla.sccache", "sccache"},
             {"ms-playwright", "Playwright"},
             {"node-gyp", "node-gyp"},
             {"org.carthage.CarthageKit", "Carthage"},
             {"org.swift.swiftpm", "Swift Package Manager"},
             {"org.Zellij-Contributors.Zellij", "Zellij"},
             {"pdm", "PDM"},
             {"pip", "pip"},
             {"pip-tools", "pip-tools"},
             {"pipenv", "Pipenv"},
             {"pipx", "pipx"},
             {"pnpm", "pnpm"},
             {"pylint", "Pylint"},
             {"pypoetry", "Poetry"},
             {"react-native-cli", "React Native CLI"},
             {"sf", "Salesforce CLI"},
             {"shopify-cli-nodejs", "Shopify CLI"},
             {"staticcheck", "Staticcheck"},
             {"SwiftLint", "SwiftLint"},
             {"tealdeer", "tealdeer"},
             {"terragrunt", "Terragrunt"},
             {"tlrc", "tlrc (tldr client)"},
             {"trivy", "Trivy"},
             {"typescript", "TypeScript (tsserver typings cache)"},
             {"virtualenv", "virtualenv"},
             {"wandb", "Weights & Biases"},
             {"Yarn", "Yarn (classic 1.x)"},
         }},
        {"Logs",
         {
             {"Homebrew", "Homebrew"},
             {"pdm", "PDM"},
             {"pipx", "pipx"},
         }},
    };
    return folders;
}

std::optional<std::string> OwnerResolver::developerTool(std::string_view child,
                                                        std::string_view folder) {
    auto table = developerToolFolders().find(folder);
    if (table == developerToolFolders().end()) return std::nullopt;
    auto found = table->second.find(child);
    if (found == table->second.end()) return std::nullopt;
    return found->second;
}

std::span<const OwnerResolver::SharedComponent> OwnerResolver::sharedComponentPrefixes() {
    return sharedComponents;
}

const std::map<std::string, std::string, std::less<>>& OwnerResolver::crashReporterFolders() {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& table = *new const std::map<std::string, std::string, std::less<>>{
        {"kscrashreports", "KSCrash"},
        {"sentrycrash", "Sentry"},
        {"squirrel", "Squirrel"},
    };
    return table;
}

const std::set<std::string, std::less<>>& OwnerResolver::appleOwnedNames() {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& names = *new const std::set<std::string, std::less<>>{
        "DiagnosticReports",
        "CrashReporter",
        "Assistant",
        "Baseband",
        "PrivacyPreservingMeasurement",
        "PhotosSearch.aapbz",
        "PhotosUpgrade.aapbz",
    };
    return names;
}

}  // namespace lumora::engine
