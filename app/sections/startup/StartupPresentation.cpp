#include "app/sections/startup/StartupPresentation.h"

#include <algorithm>

#include <QCoreApplication>

#include "platform/PathRules.h"

namespace lumora::app::startup {
namespace {

QString tr(const char* source) {
    return QCoreApplication::translate("StartupSection", source);
}

QString q(const std::string& value) {
    return QString::fromStdString(value);
}

// The scan order of the kinds.
constexpr kit::StartupKind scanOrder[] = {
    kit::StartupKind::userAgent, kit::StartupKind::systemAgent, kit::StartupKind::systemDaemon,
    kit::StartupKind::loginItem};

struct KindLook {
    const char* symbol;
    const char* title;
    const char* explanation;
    const char* place;
};

KindLook look(kit::StartupKind kind) {
    switch (kind) {
        case kit::StartupKind::loginItem:
            return {"person.crop.circle.badge.checkmark", "Программы при входе",
                    "Объекты входа и фоновые объекты, которые программы регистрируют в macOS. "
                    "Включаются и выключаются в Системных настройках.",
                    "/Applications"};
        case kit::StartupKind::userAgent:
            return {"person.fill", "Агенты пользователя",
                    "~/Library/LaunchAgents · запускаются, когда вы входите в систему",
                    "~/Library/LaunchAgents"};
        case kit::StartupKind::systemAgent:
            return {"person.2.fill", "Системные агенты",
                    "/Library/LaunchAgents · запускаются у каждого пользователя · нужны права "
                    "администратора",
                    "/Library/LaunchAgents"};
        case kit::StartupKind::systemDaemon:
            return {"gearshape.2.fill", "Системные службы",
                    "/Library/LaunchDaemons · работают от имени системы, даже когда никто не "
                    "вошёл · нужны права администратора",
                    "/Library/LaunchDaemons"};
    }
    return {"", "", "", ""};
}

const std::optional<kit::StartupKind> currentKind(const std::set<kit::StartupKind>& readKinds) {
    for (kit::StartupKind kind : scanOrder)
        if (!readKinds.count(kind)) return kind;
    return std::nullopt;
}

}  // namespace

bool isOn(const kit::StartupItem& item) {
    return item.isEnabled();
}

QString rowTag(const kit::StartupItem& item) {
    return q(item.label.value_or(item.name));
}

QString schedule(const kit::StartupItem& item) {
    if (item.source == kit::StartupSource::appLoginItem ||
        item.source == kit::StartupSource::legacyLoginItem)
        return tr("При входе");
    if (item.keepAlive) return tr("Работает постоянно");
    if (item.startInterval) {
        const qlonglong seconds = *item.startInterval;
        if (seconds < 60) return tr("Раз в %1 с").arg(seconds);
        return tr("Раз в %1 мин").arg(seconds / 60);
    }
    if (item.hasCalendar) return tr("По расписанию");
    if (item.runAtLoad) {
        const bool daemon = item.source == kit::StartupSource::appDaemon ||
                            item.kind == kit::StartupKind::systemDaemon;
        return daemon ? tr("При загрузке Mac") : tr("При входе");
    }
    return tr("По запросу");
}

QString filePath(const kit::StartupItem& item) {
    return q(platform::path::plain(item.url));
}

QString subtitle(const kit::StartupItem& item, const std::string& home) {
    QStringList parts;
    if (item.owner) {
        if (item.owner->isRemoved)
            parts << tr("%1 · программа удалена").arg(q(item.owner->name));
        else if (item.owner->name != item.name)
            parts << q(item.owner->name);
    }
    parts << schedule(item);
    if (item.label && *item.label != item.name) parts << q(*item.label);
    QString path = filePath(item);
    const QString prefix = q(platform::path::plain(home)) + "/";
    if (!home.empty() && path.startsWith(prefix)) path = "~" + path.mid(prefix.size() - 1);
    parts << path;
    return parts.join(QStringLiteral(" · "));
}

QString control(const kit::StartupItem& item, bool switching) {
    if (switching) return QStringLiteral("spinner");
    if (item.toggleBlock == kit::StartupToggleBlock::systemSettings)
        return QStringLiteral("settings");
    if (!item.toggleBlock && item.source == kit::StartupSource::launchJob)
        return QStringLiteral("toggle");
    return QStringLiteral("lock");
}

QStringList menu(const kit::StartupItem& item) {
    QStringList entries;
    if (!item.toggleBlock && item.source == kit::StartupSource::launchJob)
        entries << (isOn(item) ? QStringLiteral("switchOff") : QStringLiteral("switchOn"));
    else if (item.toggleBlock == kit::StartupToggleBlock::systemSettings)
        entries << QStringLiteral("openSettings");
    entries << QStringLiteral("reveal");
    if (item.label) entries << QStringLiteral("copyLabel");
    entries << QStringLiteral("copyPath");
    return entries;
}

double appearDelay(int position) {
    return 0.06 + 0.03 * std::clamp(position, 0, 12);
}

std::vector<LoadingStep> loadingSteps(const std::set<kit::StartupKind>& readKinds, bool stateRead) {
    using Status = LoadingStep::Status;
    const std::optional<kit::StartupKind> current = currentKind(readKinds);
    std::vector<LoadingStep> steps;
    for (kit::StartupKind kind : scanOrder) {
        Status status = readKinds.count(kind) ? Status::done
                        : kind == current     ? Status::running
                                              : Status::waiting;
        steps.push_back({std::string(kit::rawValue(kind)), tr(look(kind).title), status});
    }
    steps.push_back({"state", tr("Состояние в launchd"),
                     stateRead  ? Status::done
                     : !current ? Status::running
                                : Status::waiting});
    return steps;
}

double loadingProgress(const std::set<kit::StartupKind>& readKinds, bool stateRead) {
    return (static_cast<double>(readKinds.size()) + (stateRead ? 1 : 0)) / 5.0;
}

QString loadingAmount(const std::set<kit::StartupKind>& readKinds) {
    return tr("Групп прочитано: %1").arg(static_cast<qlonglong>(readKinds.size()));
}

QString loadingPath(const std::set<kit::StartupKind>& readKinds) {
    const std::optional<kit::StartupKind> current = currentKind(readKinds);
    return current ? QString::fromUtf8(look(*current).place)
                   : QStringLiteral("launchctl print-disabled");
}

QString groupTitle(kit::StartupKind kind) {
    return tr(look(kind).title);
}

QString groupSymbol(kit::StartupKind kind) {
    return QString::fromLatin1(look(kind).symbol);
}

QString groupExplanation(kit::StartupKind kind) {
    return tr(look(kind).explanation);
}

QString filterLabel(kit::StartupFilter filter, int count) {
    const char* start = "Все · %1";
    switch (filter) {
        case kit::StartupFilter::all:
            break;
        case kit::StartupFilter::on:
            start = "Включены · %1";
            break;
        case kit::StartupFilter::off:
            start = "Выключены · %1";
            break;
        case kit::StartupFilter::broken:
            start = "Сломанные · %1";
            break;
    }
    return tr(start).arg(static_cast<qlonglong>(count));
}

QString confirmTitle(const kit::StartupItem& item) {
    return tr("Выключить «%1»?").arg(q(item.name));
}

QString explanation(const kit::StartupItem& item) {
    QStringList sentences;
    sentences << (item.kind == kit::StartupKind::systemDaemon
                      ? tr("Это системная служба: Lumora остановит её и выключит через помощника с "
                           "правами администратора.")
                      : tr("Это системный агент: Lumora остановит его и выключит через помощника с "
                           "правами администратора."));
    if (item.owner && !item.owner->isRemoved)
        sentences << tr("%1 может работать хуже без него.").arg(q(item.owner->name));
    sentences << tr("Файл остаётся на месте — включить обратно можно здесь же.");
    return sentences.join(QLatin1Char(' '));
}

}  // namespace lumora::app::startup
