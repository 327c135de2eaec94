// What the application and the privileged helper must agree on byte for byte.
#pragma once

#include <string_view>

namespace lumora::helper_protocol {

struct HelperConstants {
    static constexpr std::string_view appBundleID = "com.zelto.Lumora";
    // The helper's service label, its service name and its bundle identifier.
    static constexpr std::string_view machServiceName = "com.zelto.Lumora.Helper";
    static constexpr std::string_view daemonPlistName = "com.zelto.Lumora.Helper.plist";
    // A helper that answers any other version is outdated.
    static constexpr std::string_view version = "1.7";
    static constexpr std::string_view teamID = "AB12CD34EF";
    static constexpr std::string_view clientRequirement =
        "identifier \"com.zelto.Lumora\" and anchor apple generic and certificate "
        "leaf[subject.OU] = \"AB12CD34EF\"";
    // Where the two programs are installed and meet on Linux: the helper listens on a socket in
    // a folder only root may change, started on demand by its systemd socket unit.
    static constexpr std::string_view socketPath = "/run/com.zelto.Lumora.Helper/helper.sock";
    static constexpr std::string_view installedHelperPath =
        "/usr/local/libexec/com.zelto.Lumora.Helper";
    static constexpr std::string_view installedApplicationPath = "/usr/local/bin/lumora";
    // The rest of what `cmake --install` puts in place (default prefix /usr/local), all root's:
    // the application's resource folder, the register and unregister scripts, the helper's
    // systemd units and boot-time entry for its socket folder, and its polkit actions.
    static constexpr std::string_view installedResourceFolder = "/usr/local/share/com.zelto.Lumora";
    static constexpr std::string_view installedScriptsFolder =
        "/usr/local/libexec/com.zelto.Lumora";
    static constexpr std::string_view installedRegisterScript =
        "/usr/local/libexec/com.zelto.Lumora/register-helper";
    static constexpr std::string_view installedUnregisterScript =
        "/usr/local/libexec/com.zelto.Lumora/unregister-helper";
    static constexpr std::string_view installedSocketUnit =
        "/usr/local/lib/systemd/system/com.zelto.Lumora.Helper.socket";
    static constexpr std::string_view installedServiceUnit =
        "/usr/local/lib/systemd/system/com.zelto.Lumora.Helper.service";
    static constexpr std::string_view installedTmpfilesEntry =
        "/usr/local/lib/tmpfiles.d/com.zelto.Lumora.Helper.conf";
    static constexpr std::string_view installedPolkitPolicy =
        "/usr/share/polkit-1/actions/com.zelto.Lumora.Helper.policy";
    static constexpr std::string_view helperRequirement =
        "identifier \"com.zelto.Lumora.Helper\" and anchor apple generic and certificate "
        "leaf[subject.OU] = \"AB12CD34EF\"";
};

}  // namespace lumora::helper_protocol
