/*
 * Reduces two switches of opposite sense to one yes or no: parseSwitch reads both the
 * environment's word and the text gsettings prints, reduceMotion weighs them, and
 * systemReduceMotion keeps the result for the life of the process.
 */
#include "app/kit/theme/ReduceMotion.h"

#include <QProcess>
#include <QString>
#include <cstdlib>

namespace lumora::app {
namespace {

std::optional<bool> parseSwitch(std::string_view text) {
    const QString value =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed().toLower();
    if (value == "1" || value == "true" || value == "on" || value == "yes") return true;
    if (value == "0" || value == "false" || value == "off" || value == "no") return false;
    // An unknown or empty word is no answer rather than "off", so an override that cannot be read
    // leaves the decision to the desktop.
    return std::nullopt;
}

}  // namespace

bool reduceMotion(std::optional<std::string_view> override,
                  std::optional<bool> desktopAnimationsEnabled) {
    if (override) {
        if (const auto value = parseSwitch(*override)) return *value;
    }
    return desktopAnimationsEnabled.has_value() && !*desktopAnimationsEnabled;
}

std::optional<bool> desktopAnimationsEnabled() {
    QProcess gsettings;
    gsettings.start("gsettings", {"get", "org.gnome.desktop.interface", "enable-animations"});
    // The wait also fails when gsettings could not be started, so a desktop without it ends here
    // too; one that hangs holds the caller for a second before it is killed.
    if (!gsettings.waitForFinished(1000) || gsettings.exitStatus() != QProcess::NormalExit ||
        gsettings.exitCode() != 0) {
        gsettings.kill();
        gsettings.waitForFinished(100);
        return std::nullopt;
    }
    const auto answer = gsettings.readAllStandardOutput().trimmed().toStdString();
    return parseSwitch(answer);
}

bool systemReduceMotion() {
    // Read once: asking the desktop starts a process.
    static const bool reduce = [] {
        const char* value = std::getenv(reduceMotionVariable);
        // An override that parses settles the matter without starting gsettings.
        if (value != nullptr && parseSwitch(value)) {
            return reduceMotion(std::string_view(value), std::nullopt);
        }
        return reduceMotion(std::nullopt, desktopAnimationsEnabled());
    }();
    return reduce;
}

}  // namespace lumora::app
