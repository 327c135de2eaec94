/*
 * Turns startup items and scan progress into what the section shows: texts, symbol names, keywords
 * for the row's control and menu, and the loading steps. The functions keep no state and can be
 * called in any order. look() supplies the fixed texts of a kind, while scanOrder and the set of
 * kinds already read decide which loading step counts as running. The Russian texts are the
 * translation sources: those stored as plain strings are only marked, and Lumora::tr translates
 * them where they are used.
 */
#include "app/sections/startup/StartupPresentation.h"
#include "app/kit/text/CountText.h"
#include "app/kit/text/ElidedName.h"
#include "app/kit/text/HomeTilde.h"

#include <algorithm>

#include <QCoreApplication>

#include "app/kit/text/Lumora.h"
#include "platform/PathRules.h"

namespace lumora::app::startup {
namespace {

QString q(const std::string& value) {
    return QString::fromStdString(value);
}

// The scan order of the kinds.
constexpr engine::StartupKind scanOrder[] = {
    engine::StartupKind::userAgent, engine::StartupKind::systemAgent,
    engine::StartupKind::systemDaemon, engine::StartupKind::loginItem};

// The title and explanation are untranslated source texts, so a reader must pass them through
// Lumora::tr; symbol and place are used as they are. All four point to string literals, so nothing
// has to be freed.
struct KindLook {
    const char* symbol;
    const char* title;
    const char* explanation;
    const char* place;
};

KindLook look(engine::StartupKind kind) {
    switch (kind) {
        case engine::StartupKind::loginItem:
            return {
                "person.crop.circle.badge.checkmark",
                QT_TRANSLATE_NOOP("Lumora", "Программы при входе"),
                QT_TRANSLATE_NOOP(
                    "Lumora",
                    "Объекты входа и фоновые объекты, которые программы регистрируют в системе. "
                    "Lumora их не переключает."),
                "/Applications"};
        case engine::StartupKind::userAgent:
            return {
                "person.fill", QT_TRANSLATE_NOOP("Lumora", "Агенты пользователя"),
                QT_TRANSLATE_NOOP(
                    "Lumora", "~/Library/LaunchAgents · запускаются, когда вы входите в систему"),
                "~/Library/LaunchAgents"};
        case engine::StartupKind::systemAgent:
            return {"person.2.fill", QT_TRANSLATE_NOOP("Lumora", "Системные агенты"),
                    QT_TRANSLATE_NOOP(
                        "Lumora",
                        "/Library/LaunchAgents · запускаются у каждого пользователя · нужны права "
                        "администратора"),
                    "/Library/LaunchAgents"};
        case engine::StartupKind::systemDaemon:
            return {"gearshape.2.fill", QT_TRANSLATE_NOOP("Lumora", "Системные службы"),
                    QT_TRANSLATE_NOOP(
                        "Lumora",
                        "/Library/LaunchDaemons · работают от имени системы, даже когда никто не "
                        "вошёл · нужны права администратора"),
                    "/Library/LaunchDaemons"};
    }
    // Reached only by a value outside the cases above. Empty strings, not null pointers, keep the
    // callers' conversions valid; with no default case, a compiler can warn about a kind left out.
    return {"", "", "", ""};
}

const std::optional<engine::StartupKind> currentKind(
    const std::set<engine::StartupKind>& readKinds) {
    // The first unread kind in scan order is the current one: with only userAgent read, that is
    // systemAgent. No value means that every kind has been read and just the state remains.
    for (engine::StartupKind kind : scanOrder)
        if (!readKinds.count(kind)) return kind;
    return std::nullopt;
}

}  // namespace

bool isOn(const engine::StartupItem& item) {
    return item.isEnabled();
}

QString rowTag(const engine::StartupItem& item) {
    return q(item.label.value_or(item.name));
}

QString schedule(const engine::StartupItem& item) {
    // The order of the tests decides when several apply: a job with both keepAlive and
    // startInterval reads as running constantly, and runAtLoad is mentioned only without an
    // interval or calendar.
    if (item.source == engine::StartupSource::appLoginItem ||
        item.source == engine::StartupSource::legacyLoginItem)
        return Lumora::tr("При входе");
    if (item.keepAlive) return Lumora::tr("Работает постоянно");
    if (item.startInterval) {
        const qlonglong seconds = *item.startInterval;
        // Under a minute the seconds are shown, from 60 on whole minutes by integer division: 45
        // gives 45 s, 1800 gives 30 min.
        if (seconds < 60) return Lumora::tr("Раз в %1 с").arg(seconds);
        return Lumora::tr("Раз в %1 мин").arg(seconds / 60);
    }
    if (item.hasCalendar) return Lumora::tr("По расписанию");
    if (item.runAtLoad) {
        // Either the source or the kind can mark a daemon, which starts with the computer;
        // anything else run at load waits for a login.
        const bool daemon = item.source == engine::StartupSource::appDaemon ||
                            item.kind == engine::StartupKind::systemDaemon;
        return daemon ? Lumora::tr("При загрузке компьютера") : Lumora::tr("При входе");
    }
    return Lumora::tr("По запросу");
}

QString filePath(const engine::StartupItem& item) {
    return q(platform::path::plain(item.url));
}

QString subtitle(const engine::StartupItem& item, const std::string& home) {
    QStringList parts;
    // A removed owner is always named, since its absence is worth knowing. A present owner and the
    // label appear only where they differ from the item's name, so the row does not say the same
    // thing twice.
    if (item.owner) {
        if (item.owner->isRemoved)
            parts << Lumora::tr("%1 · программа удалена").arg(q(item.owner->name));
        else if (item.owner->name != item.name)
            parts << q(item.owner->name);
    }
    parts << schedule(item);
    if (item.label && *item.label != item.name) parts << q(*item.label);
    parts << q(tildeForLeadingHome(filePath(item).toStdString(), home));
    return parts.join(QStringLiteral(" · "));
}

QString control(const engine::StartupItem& item, bool switching) {
    // Tested first, so a switch in progress shows the spinner in place of any other control. The
    // toggle needs both a launch job and no block; whatever is left over gets the lock.
    if (switching) return QStringLiteral("spinner");
    if (item.toggleBlock == engine::StartupToggleBlock::systemSettings)
        return QStringLiteral("settings");
    if (!item.toggleBlock && item.source == engine::StartupSource::launchJob)
        return QStringLiteral("toggle");
    return QStringLiteral("lock");
}

QStringList menu(const engine::StartupItem& item) {
    QStringList entries;
    // The same condition as for the toggle in control(), so keep the two alike: the menu then
    // offers a switch for the items whose row can have one.
    if (!item.toggleBlock && item.source == engine::StartupSource::launchJob)
        entries << (isOn(item) ? QStringLiteral("switchOff") : QStringLiteral("switchOn"));
    else if (item.toggleBlock == engine::StartupToggleBlock::systemSettings)
        entries << QStringLiteral("openSettings");
    entries << QStringLiteral("reveal");
    if (item.label) entries << QStringLiteral("copyLabel");
    entries << QStringLiteral("copyPath");
    return entries;
}

double appearDelay(int position) {
    // Staggers the rows: position 0 gives 0.06, 5 gives 0.21, and 12 or more 0.42, so the end of a
    // long list is not held back further. A negative position counts as 0.
    return 0.06 + 0.03 * std::clamp(position, 0, 12);
}

std::vector<LoadingStep> loadingSteps(const std::set<engine::StartupKind>& readKinds,
                                      bool stateRead) {
    using Status = LoadingStep::Status;
    const std::optional<engine::StartupKind> current = currentKind(readKinds);
    std::vector<LoadingStep> steps;
    for (engine::StartupKind kind : scanOrder) {
        Status status = readKinds.count(kind) ? Status::done
                        : kind == current     ? Status::running
                                              : Status::waiting;
        steps.push_back(
            {std::string(engine::rawValue(kind)), Lumora::tr(look(kind).title), status});
    }
    // The state comes after the kinds: it waits while one is unread and runs once current is
    // empty. stateRead is tested first and makes it done regardless.
    steps.push_back({"state", Lumora::tr("Состояние служб"),
                     stateRead  ? Status::done
                     : !current ? Status::running
                                : Status::waiting});
    return steps;
}

double loadingProgress(const std::set<engine::StartupKind>& readKinds, bool stateRead) {
    // Five equal parts, the four kinds of scanOrder and the state: two kinds read give 0.4, all
    // four with the state 1.0. A kind added to scanOrder must raise the divisor too.
    return (static_cast<double>(readKinds.size()) + (stateRead ? 1 : 0)) / 5.0;
}

QString loadingAmount(const std::set<engine::StartupKind>& readKinds) {
    return Lumora::tr("Групп прочитано: %1")
        .arg(countText(static_cast<std::int64_t>(readKinds.size())));
}

QString loadingPath(const std::set<engine::StartupKind>& readKinds) {
    const std::optional<engine::StartupKind> current = currentKind(readKinds);
    // Once every kind is read there is no folder left to name, so the line shows a launchctl
    // command while the state step runs.
    return current ? QString::fromUtf8(look(*current).place)
                   : QStringLiteral("launchctl print-disabled");
}

QString groupTitle(engine::StartupKind kind) {
    return Lumora::tr(look(kind).title);
}

QString groupSymbol(engine::StartupKind kind) {
    return QString::fromLatin1(look(kind).symbol);
}

QString groupExplanation(engine::StartupKind kind) {
    return Lumora::tr(look(kind).explanation);
}

QString filterLabel(engine::StartupFilter filter, int count) {
    // The text is picked first and translated once at the end; a filter outside the cases keeps
    // the wording for all.
    const char* start = QT_TRANSLATE_NOOP("Lumora", "Все · %1");
    switch (filter) {
        case engine::StartupFilter::all:
            break;
        case engine::StartupFilter::on:
            start = QT_TRANSLATE_NOOP("Lumora", "Включены · %1");
            break;
        case engine::StartupFilter::off:
            start = QT_TRANSLATE_NOOP("Lumora", "Выключены · %1");
            break;
        case engine::StartupFilter::broken:
            start = QT_TRANSLATE_NOOP("Lumora", "Сломанные · %1");
            break;
    }
    return Lumora::tr(start).arg(countText(count));
}

QString confirmTitle(const engine::StartupItem& item) {
    return Lumora::tr("Выключить «%1»?").arg(elidedName(q(item.name)));
}

QString explanation(const engine::StartupItem& item) {
    QStringList sentences;
    sentences
        << (item.kind == engine::StartupKind::systemDaemon
                ? Lumora::tr(
                      "Это системная служба: Lumora остановит её и выключит через помощника с "
                      "правами администратора.")
                : Lumora::tr(
                      "Это системный агент: Lumora остановит его и выключит через помощника с "
                      "правами администратора."));
    // The warning concerns a program that is still there, so it is left out when the owner is
    // removed or unknown.
    if (item.owner && !item.owner->isRemoved)
        sentences
            << Lumora::tr("%1 может работать хуже без него.").arg(elidedName(q(item.owner->name)));
    sentences << Lumora::tr("Файл остаётся на месте — включить обратно можно здесь же.");
    return sentences.join(QLatin1Char(' '));
}

}  // namespace lumora::app::startup
