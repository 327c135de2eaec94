// The protected-path tables, exactly as the policy states them and in its order.
#include "helper-protocol/SafetyPolicy.h"

namespace lumora::xpc {

// Roots written as they appear on disk, with their letter case; comparisons go through the folded
// copies in Derived. The entries use the "/private" spelling because "/etc" and "/var" are links
// into "/private" on macOS, so a path still spelled through a link does not match by text. Two
// entries lie under allowed roots: "/Library/Application Support/Apple" is below both "/Library"
// and "/Library/Application Support". StorageRemovalPolicy keeps its own lower-case list of the
// same eleven roots, so a change here does not reach it. The size is also fixed in the header:
// surplus entries fail to compile, while missing ones become empty views.
const std::array<std::string_view, 11> SafetyPolicy::forbiddenRoots = {
    "/System", "/usr", "/bin", "/sbin", "/private/etc", "/private/var/db", "/private/var/run",
    "/Library/Apple", "/Library/Application Support/Apple", "/cores", "/dev",
};

// Each entry lies inside one of the forbidden roots: "/usr/local" in "/usr",
// "/private/var/db/receipts" in "/private/var/db". Being listed here lifts a prohibition but
// grants nothing: allowedRoots names the receipts folder itself, yet for "/usr/local" only seven
// folders below it, such as "/usr/local/bin". StorageRemovalPolicy has a separate exception list
// holding just "/usr/local". Its forbidden() therefore passes "/usr/local/bin/tool", which is
// under "/usr" but also under the exception, and still refuses "/private/var/db/receipts/a.bom",
// which matches "/private/var/db" and no exception there. An entry added here has to be weighed
// for that list too.
const std::array<std::string_view, 2> SafetyPolicy::forbiddenExceptions = {
    "/usr/local", "/private/var/db/receipts",
};

// The places under which the helper may remove anything at all; "/usr/local" itself is none.
const std::array<std::string_view, 49> SafetyPolicy::allowedRoots = {
    "/Library/Caches", "/Library/Logs", "/Library/Application Support", "/Library/Preferences",
    "/Library/LaunchAgents", "/Library/LaunchDaemons", "/Library/PrivilegedHelperTools",
    "/Library/Extensions", "/Library/Frameworks", "/Library/Internet Plug-Ins",
    "/Library/PreferencePanes", "/Library/QuickLook", "/Library/QuickTime", "/Library/Spotlight",
    "/Library/StartupItems", "/Library/Receipts", "/Library/Widgets", "/Library/Services",
    "/Library/Screen Savers", "/Library/ScriptingAdditions", "/Library/Input Methods",
    "/Library/Contextual Menu Items", "/Library/Components", "/Library/Filesystems",
    "/Library/PDF Services", "/Library/ColorPickers", "/Library/Address Book Plug-Ins",
    "/Library/Audio/Plug-Ins/VST", "/Library/Audio/Plug-Ins/VST3",
    "/Library/Audio/Plug-Ins/Components", "/Library/Audio/Plug-Ins/HAL",
    "/Library/Audio/Plug-Ins/MAS", "/Library/Audio/MIDI Drivers", "/Library", "/Applications",
    "/Users/Shared", "/Users", "/usr/local/bin", "/usr/local/sbin", "/usr/local/lib",
    "/usr/local/libexec", "/usr/local/share", "/usr/local/include", "/usr/local/etc",
    "/private/var/log", "/private/var/tmp", "/private/tmp", "/private/var/db/receipts",
    "/private/var/folders",
};

// Under every other allowed root a first component beginning with "com.apple." is refused.
const std::array<std::string_view, 3> SafetyPolicy::appleNameExemptRoots = {
    "/Applications", "/Users", "/private/var/folders",
};

// Names that may not be removed directly under a root.
const std::array<SafetyPolicy::ProtectedChildren, 3> SafetyPolicy::protectedChildren = {{
    {"/usr/local",
     {
         "man", "doc", "info", "locale", "zsh", "bash-completion", "fish", "aclocal",
         "pkgconfig", "cmake", "Homebrew", "Cellar", "Caskroom", "Frameworks", "opt", "var",
     }},
    {"/private/var/log",
     {
         "asl", "DiagnosticMessages", "powermanagement", "install.log", "system.log", "wifi.log",
         "fsck_apfs.log", "fsck_apfs_error.log", "fsck_hfs.log", "displaypolicy", "CoreDuet",
         "shutdown_monitor.log", "daily.out", "weekly.out", "monthly.out", "apache2", "cups",
         "ppp", "uucp", "mDNSResponder",
     }},
    {"/Users/Shared",
     {
         "SC Info", ".localized", "Relocated Items", "Previously Relocated Items", "adi",
     }},
}};

// The one folder directly in "/Applications" that may not be removed.
const std::array<std::string_view, 1> SafetyPolicy::protectedApplications = {"Utilities"};

// System-managed folders directly in "/Library".
const std::array<std::string_view, 73> SafetyPolicy::libraryNames = {
    "Address Book Plug-Ins", "Apple", "Application Support", "Audio", "Automator", "Bluetooth",
    "Caches", "ColorPickers", "ColorSync", "Components", "Compositions", "Contextual Menu Items",
    "CoreAnalytics", "CoreMediaIO", "Desktop Pictures", "Developer", "Dictionaries",
    "DirectoryServices", "Documentation", "DriverExtensions", "Extensions", "Filesystems",
    "Fonts", "Frameworks", "GPUBundles", "Graphics", "Image Capture", "Input Methods",
    "Internet Plug-Ins", "Java", "KernelCollections", "Keyboard Layouts", "Keychains",
    "LaunchAgents", "LaunchDaemons", "Logs", "Mail", "Managed Preferences", "Messages",
    "Modem Scripts", "OSAnalytics", "OpenDirectory", "PDF Services", "Perl", "PreferencePanes",
    "Preferences", "Printers", "PrivilegedHelperTools", "QuickLook", "QuickTime", "Receipts",
    "Ruby", "Sandbox", "Screen Savers", "ScriptingAdditions", "Scripts", "Security", "Services",
    "Speech", "Spotlight", "StagedDriverExtensions", "StagedExtensions", "StartupItems",
    "SystemExtensions", "SystemMigration", "SystemProfiler", "Trial", "Updates", "User Pictures",
    "Video", "WebServer", "Widgets", "iTunes",
};

// System-managed folders directly in a user's "Library".
const std::array<std::string_view, 57> SafetyPolicy::userLibraryNames = {
    "Accounts", "Application Scripts", "Assistant", "Assistants", "Autosave Information",
    "Biome", "Calendars", "CallServices", "Colors", "Containers", "Cookies", "CoreFollowUp",
    "DataAccess", "DataDeliveryServices", "DoNotDisturb", "DuetExpertCenter", "Favorites",
    "FeedbackLogs", "FileProvider", "Finance", "FontCollections", "FrontBoard", "GameKit",
    "Group Containers", "HTTPStorages", "HomeKit", "IdentityServices", "IntelligencePlatform",
    "Keyboard", "KeyboardServices", "LanguageModeling", "LockdownMode", "Maps", "Metadata",
    "Mobile Documents", "News", "Passes", "Personas", "Photos", "PrivateCloudCompute",
    "Reminders", "ResponseKit", "Safari", "SafariSafeBrowsing", "Saved Application State",
    "ScreenRecordings", "Sharing", "Shortcuts", "Sounds", "Spelling", "StatusKit", "Suggestions",
    "SyncedPreferences", "Translation", "UnifiedAssetFramework", "Weather", "WebKit",
};

}  // namespace lumora::xpc
