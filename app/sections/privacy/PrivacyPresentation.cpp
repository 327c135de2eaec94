/*
 * Turns permission records into the strings, step rows, icons and colours that the privacy screens
 * show. The functions keep no state between calls, so they can be called in any order. Two facts
 * about a client steer the wording: whether it is installed, and whether it has a name other than
 * its id. Title, subtitle and confirmation name are built from the same two facts, so a change to
 * one has to be checked against the others.
 */
#include "app/sections/privacy/PrivacyPresentation.h"
#include "app/kit/text/CountText.h"
#include "app/kit/text/ElidedName.h"
#include "app/kit/text/HomeTilde.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <algorithm>

#include "app/kit/screens/ProgressSteps.h"
#include "app/kit/text/DateText.h"
#include "app/kit/text/Lumora.h"
#include "app/kit/text/UnbrokenText.h"
#include "app/kit/theme/FileIcon.h"

namespace lumora::app::privacy {
namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

QString removedText() {
    return Lumora::tr("Программа удалена");
}

// An application whose name is known although it is gone (the rules named it).
bool hasOwnName(const engine::PrivacyClient& client) {
    // A name equal to the id counts as no name at all, and a path client fails this test whatever
    // its name is.
    return client.kind == engine::PrivacyClient::Kind::app && client.name != client.id;
}

// The id list does not own its strings: it refers to a backing array that lives as long as the row
// it initialises, so a copy of a row must not outlive the original.
struct ColorRow {
    std::initializer_list<const char*> ids;
    QColor light;
    QColor dark;
};

}  // namespace

QString progressPath(const std::string& userDatabase, const std::string& home) {
    // Trailing slashes are cut before the home is shortened, and a lone "/" is kept. With the home
    // "/Users/a", "/Users/a/db/" becomes "/Users/a/db" and then "~/db".
    std::string path = userDatabase;
    while (path.size() > 1 && path.ends_with('/')) path.pop_back();
    return q(tildeForLeadingHome(path, home));
}

QString progressAmount(std::size_t readStores) {
    return Lumora::tr("Баз прочитано: %1").arg(countText(static_cast<std::int64_t>(readStores)));
}

double progressFraction(std::size_t readStores) {
    // Both counts are converted before dividing; an integer division would stay at 0 until the
    // last store is read.
    return static_cast<double>(readStores) / static_cast<double>(std::size(engine::allTCCStores));
}

QList<ProgressStepRow> progressSteps(const std::set<engine::TCCStore>& readStores) {
    const bool user = readStores.contains(engine::TCCStore::user);
    const bool system = readStores.contains(engine::TCCStore::system);
    auto step = [](const char* id, QString title, ProgressStep::Status status) {
        return ProgressStepRow{.id = QString::fromLatin1(id), .title = title, .status = status};
    };
    using S = ProgressStep;
    // The user step runs from the start, and the system step waits until the user store is read.
    // If the system store comes first, its step is Done while the user step is still Running, so
    // neither order breaks the display.
    return {step("user", Lumora::tr("Разрешения пользователя"), user ? S::Done : S::Running),
            step("system", Lumora::tr("Системные разрешения"),
                 system ? S::Done : (user ? S::Running : S::Waiting))};
}

QString rowTag(const engine::PrivacyItem& item) {
    QString tag = q(item.service.shortName()) + "." + q(item.client.id);
    // The target's id keeps apart the tags of one client's automation permissions for different
    // targets.
    if (item.target) tag += QString(QChar(0x2192)) + q(item.target->id);
    return tag;
}

QString rowTitle(const engine::PrivacyItem& item) {
    // A removed path client falls through to the generic text even when it has a name; rowSubtitle
    // then shows its id.
    if (item.client.isInstalled || hasOwnName(item.client)) return q(item.client.name);
    return removedText();
}

QString targetLabel(const engine::PrivacyClient& target) {
    // Unlike displayName, this ignores a known name once the target is gone and shows the id.
    return q(target.isInstalled ? target.name : target.id);
}

QString rowSubtitle(const engine::PrivacyItem& item, const QString& modified) {
    QStringList parts;
    const engine::PrivacyClient& client = item.client;
    if (!client.isInstalled) {
        // The removal is told once per row: when rowTitle shows the client's own name, the
        // subtitle says that it is removed, otherwise the title has already said so. The id
        // follows in both cases.
        if (hasOwnName(client)) parts << removedText();
        parts << q(client.id);
    } else if (client.kind == engine::PrivacyClient::Kind::path) {
        parts << q(client.id);
    }
    // The service's detail gives way to a target, which the row shows through its own label.
    if (!item.target && item.service.detail) parts << q(*item.service.detail);
    if (item.isLimited()) parts << Lumora::tr("Ограниченный доступ");
    // Without a modification date the passed text is ignored, so a caller need not format one.
    if (item.entry.lastModified) parts << Lumora::tr("изменено %1").arg(modified);
    return parts.join(QStringLiteral(" \u00b7 "));
}

// Multiplying before the cast keeps fractions of a second: 1.5 becomes 1500 ms. The date is then
// taken in local time.
QString modifiedText(double secondsSince1970) {
    // The subtitle wraps: the date stays whole on one of its lines.
    return unbrokenText(abbreviatedDate(
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(secondsSince1970 * 1000))));
}

QString blockedExplanation(engine::PrivacyResetBlock block) {
    // There is no default case, so a compiler that checks enum switches can point here when a new
    // block reason is added. The empty text after the switch is for values outside the enum.
    switch (block) {
        case engine::PrivacyResetBlock::pathClient:
            return Lumora::tr(
                "Программа записана путём к файлу, а не bundle ID: Lumora не может запретить ей "
                "доступ");
        case engine::PrivacyResetBlock::appleClient:
            return Lumora::tr("Разрешения встроенных программ системы Lumora не меняет");
        case engine::PrivacyResetBlock::ownApp:
            return Lumora::tr("Без этого разрешения Lumora не увидит список");
        case engine::PrivacyResetBlock::unsupportedService:
            return Lumora::tr("Это разрешение Lumora изменить не может");
    }
    return {};
}

QString clientIcon(const engine::PrivacyClient& client) {
    // The dereference relies on clientIconDimmed being false only when iconURL is set; loosening
    // that test would break this line.
    if (!clientIconDimmed(client)) return fileIconSource(QString::fromStdString(*client.iconURL));
    return fileIconSource(genericIconName(client.kind == engine::PrivacyClient::Kind::app
                                              ? FileIconKind::application
                                              : FileIconKind::executable));
}

bool clientIconDimmed(const engine::PrivacyClient& client) {
    return !(client.iconURL && client.isInstalled);
}

QString displayName(const engine::PrivacyClient& client) {
    if (client.isInstalled || hasOwnName(client)) return q(client.name);
    return q(client.id);
}

QString confirmTitle(const engine::PrivacyItem& item) {
    // Both values go into one arg call. With chained calls, a "%1" inside the first value would be
    // taken for a placeholder by the second.
    return Lumora::tr("Запретить доступ «%1» для %2?")
        .arg(q(item.service.category.title), elidedName(displayName(item.client)));
}

QString confirmExplanation(const engine::PrivacyItem& item, bool helperMissing) {
    QStringList sentences;
    sentences << Lumora::tr("%1 сразу потеряет доступ и сможет запросить его снова позже.")
                     .arg(elidedName(displayName(item.client)));
    // A reset names a service and a bundle id but no target, so revoking one automation row takes
    // away the client's access to every program it controls. The sentence warns of that instead of
    // naming the row's detail.
    if (item.service.shortName() == "AppleEvents")
        sentences << Lumora::tr(
            "Программа потеряет доступ ко всем программам, которыми управляет.");
    else if (item.service.detail && item.service.isKnown)
        sentences << Lumora::tr("Только: %1.").arg(q(*item.service.detail));
    if (helperMissing)
        sentences << Lumora::tr("Это системное разрешение: без помощника система может отказать.");
    return sentences.join(QLatin1Char(' '));
}

std::array<QColor, 2> categoryColors(const std::string& categoryID) {
    // The table is built on the first call and reused. The search returns the first row that lists
    // the id, so an id should stand in one row only.
    static const ColorRow rows[] = {
        {{"location", "contacts", "photos", "bluetooth", "automation", "appManagement", "home"},
         QColor(111, 182, 255),
         QColor(43, 124, 240)},
        {{"calendars", "microphone", "reminders"}, QColor(255, 138, 122), QColor(232, 69, 60)},
        {{"camera", "speech", "developerTools", "sysAdmin", "other"},
         QColor(163, 170, 181),
         QColor(94, 100, 110)},
        {{"media"}, QColor(255, 122, 156), QColor(232, 62, 108)},
        {{"filesAndFolders", "fullDiskAccess", "appData"},
         QColor(127, 200, 255),
         QColor(58, 142, 230)},
        {{"focus", "passkeys"}, QColor(163, 139, 255), QColor(106, 78, 232)},
        {{"accessibility", "inputMonitoring", "remoteDesktop"},
         QColor(111, 182, 255),
         QColor(47, 111, 224)},
        {{"screenRecording"}, QColor(255, 138, 122), QColor(217, 68, 60)},
        {{"tracking"}, QColor(255, 180, 94), QColor(232, 134, 44)},
    };
    for (const ColorRow& row : rows)
        for (const char* id : row.ids)
            if (categoryID == id) return {row.light, row.dark};
    // An id found in no row gets this pair, which no row uses.
    return {QColor(139, 235, 207), QColor(35, 165, 127)};
}

double categoryRowDelay(int index) {
    // The delay grows from 0.06 s for row 0 to 0.396 s for row 14 and stays there, so a long list
    // does not keep its last rows waiting.
    return 0.024 * std::min(index, 14) + 0.06;
}

double permissionRowDelay(int index) {
    // Same shape with a larger step and an earlier cap: 0.06 s for row 0, 0.42 s from row 12 on.
    return 0.03 * std::min(index, 12) + 0.06;
}

}  // namespace lumora::app::privacy
