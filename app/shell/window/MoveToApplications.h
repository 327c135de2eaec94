// The offer to move the application into an Applications folder, made once per launch when it
// runs from anywhere else; nothing is remembered, so a declined offer comes back next launch.
//
// On Linux a program has no bundle of its own and no Applications folder to belong in: the
// offer exists only for a program that runs from a bundle-like layout, `<Name>.app/Contents/
// MacOS/<program>`, and never for an installed or freshly built one (there `offer` answers
// none). Installed means below "/Applications/" or the home folder's "Applications/"; below
// "/Volumes/" counts as a disk image. There is no translocation here, so the running bundle is
// its own source location. Accepting copies the bundle (an older copy at the destination goes
// to the Trash first; the quarantine tool runs when present), then starts a shell that waits
// for this process to end, starts the copy's program and, for a disk image, detaches it with
// `hdiutil` when present; then the application quits. A failed copy is logged and reported,
// and the application goes on from where it is; a shell that cannot start is only logged.
#pragma once

#include <functional>

#include <QtGlobal>
#include <optional>
#include <string>
#include <vector>

namespace lumora::app {

class ShellLog;
class Workspace;

class MoveToApplications {
  public:
    struct System {
        std::string home;
        // Whether the system's "/Applications" may be written to.
        std::function<bool()> systemApplicationsWritable;
        std::string xattr = "/usr/bin/xattr";
        std::string hdiutil = "/usr/bin/hdiutil";
        std::string setsid = "/usr/bin/setsid";
        int processID = 0;
    };

    struct Offer {
        std::string bundle;                     // the running bundle
        std::string program;                    // its program, relative to the bundle
        std::string destination;                // where the copy goes
        std::optional<std::string> mountPoint;  // the disk image to detach afterwards
    };

    static constexpr const char* offerMessage =
        QT_TRANSLATE_NOOP("Lumora", "Переместить Lumora в папку «Программы»?");
    static constexpr const char* offerText = QT_TRANSLATE_NOOP(
        "Lumora",
        "Оттуда программа сможет обновляться и установить помощника для системных папок.");
    static constexpr const char* moveButton = QT_TRANSLATE_NOOP("Lumora", "Переместить");
    static constexpr const char* stayButton = QT_TRANSLATE_NOOP("Lumora", "Не перемещать");
    static constexpr const char* failureMessage =
        QT_TRANSLATE_NOOP("Lumora", "Не получилось переместить программу");
    static constexpr const char* failureText = QT_TRANSLATE_NOOP(
        "Lumora",
        "Перенесите Lumora в папку «Программы» в файловом менеджере и откройте её оттуда.");

    MoveToApplications(std::string executablePath, System system, Workspace& workspace,
                       ShellLog& log);

    // The bundle folder a program lies in, when it lies in `<Name>.app/Contents/MacOS/`.
    static std::optional<std::string> bundleOf(const std::string& executablePath);
    // "/Volumes/<name>" for a path below it.
    static std::optional<std::string> mountPoint(const std::string& path);
    // The arguments of the shell that opens the copy once this process has ended.
    static std::vector<std::string> relaunchArguments(const System& system,
                                                      const std::string& program,
                                                      const std::optional<std::string>& mount);

    // What to offer; none when the application is installed or runs from no bundle.
    std::optional<Offer> offer() const;
    // The user accepted: copies and relaunches. False when the copy failed, which the caller
    // reports with the failure alert.
    bool accept(const Offer& offer);

  private:
    // Throws the first file-system error.
    void copyBundle(const std::string& from, const std::string& to) const;
    void relaunch(const Offer& offer);

    std::string executablePath_;
    System system_;
    Workspace& workspace_;
    ShellLog& log_;
};

}  // namespace lumora::app
