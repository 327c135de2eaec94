/*
 * Turns the uninstaller's entries, related items, counts and dates into the texts, colours, delays
 * and column counts that its views show. The functions keep no state between calls: what they need
 * of the model comes in as arguments, including the current time or a day count already worked
 * out. Larger results are built from smaller ones, so tiles uses sizeText and lastLaunchText, and
 * the confirmation message uses sizeText too. Where several conditions hold at once, the order of
 * the tests decides which text wins.
 */
#include "app/sections/uninstaller/UninstallerPresentation.h"
#include "app/kit/text/ElidedName.h"
#include "app/kit/text/HomeTilde.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <algorithm>

#include "app/kit/text/ByteCountFormatter.h"
#include "app/kit/text/CountText.h"
#include "app/kit/text/LastOpened.h"
#include "app/kit/text/ListText.h"
#include "app/kit/text/LocaleCase.h"
#include "app/kit/text/Lumora.h"
#include "app/kit/theme/Palette.h"
#include "app/sections/uninstaller/UninstallerMetrics.h"
#include "platform/PathRules.h"

namespace lumora::app::uninstaller {
namespace {

// Takes seconds since the epoch; anything finer than a millisecond is cut off, so 1.5 becomes 1500
// ms.
QDateTime moment(double seconds) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(seconds * 1000));
}

QColor rgb(int r, int g, int b, double opacity = 1.0) {
    QColor c(r, g, b);
    c.setAlphaF(static_cast<float>(opacity));
    return c;
}

QColor accent(double opacity = 1.0) {
    QColor c = Palette{AppSection::uninstaller}.accent();
    c.setAlphaF(static_cast<float>(opacity));
    return c;
}

// Shared by isStale and appNotice so that the row and the notice agree. The limit is inclusive:
// 180 days is stale, 179 is not.
constexpr std::int64_t staleDays = 180;

}  // namespace

// An unmeasured size and a size of zero or less both show as a dash.
QString sizeText(std::optional<std::int64_t> bytes) {
    if (!bytes || *bytes < 1) return QStringLiteral("—");
    return sizeFormatter().string(*bytes);
}

QString loadingAmount(int loaded) {
    return Lumora::tr("Программ: %1").arg(countText(loaded));
}

// Shows the folder of the first entry in the order given: /Applications/Utilities/A.app gives
// /Applications/Utilities.
QString loadingPath(const std::vector<UninstallerAppEntry>& apps) {
    if (apps.empty()) return QStringLiteral("/Applications");
    return QString::fromStdString(platform::path::parent(apps.front().app.url));
}

// The colour is settled before the text and goes with each of the three captions. Running is
// tested first, so a system application that is open reads as running.
RowCaption rowCaption(const UninstallerAppEntry& entry, std::optional<std::int64_t> days) {
    const QColor color =
        isStale(entry, days) || entry.isNeverOpened() ? colors::warning() : colors::text(0.48);
    if (entry.isRunning) return {Lumora::tr("Запущена"), color};
    if (entry.app.isSystem) return {Lumora::tr("Системная программа"), color};
    return {lastOpenedCaption(days, entry.lastUseIsApproximate()).text, color};
}

// An application with no recorded last use is not stale; rowCaption asks isNeverOpened for that
// case. A missing day count is taken as 0 and so is not stale either.
bool isStale(const UninstallerAppEntry& entry, std::optional<std::int64_t> days) {
    if (entry.app.isSystem || entry.isRunning || !entry.app.lastUsed) return false;
    return days.value_or(0) >= staleDays;
}

// Grows with the index up to a ceiling, so long lists do not keep their last rows waiting: index 0
// gives 0.06, index 10 gives 0.30, and 14 or more gives 0.396.
double appRowDelay(int index) {
    return std::min(index, 14) * 0.024 + 0.06;
}

// The steps are wider than for application rows and the ceiling comes sooner: 12 or more gives
// 0.42.
double itemRowDelay(int index) {
    return std::min(index, 12) * 0.03 + 0.06;
}

QString selectUnusedTitle(int count) {
    return Lumora::tr("Выбрать неиспользуемые · %1").arg(countText(count));
}

QString versionLine(const engine::InstalledApp& app) {
    QString line = Lumora::tr("Версия %1").arg(QString::fromStdString(app.version));
    if (app.vendor) line += QStringLiteral(" · ") + QString::fromStdString(*app.vendor);
    return line;
}

// Running wins over any recorded date, and a missing day count reads as never. An estimated date
// gets the same wording with a ≈ in front.
QString lastLaunchText(const UninstallerAppEntry& entry, double now) {
    if (entry.isRunning) return Lumora::tr("Сейчас");
    std::optional<std::int64_t> days = entry.daysSinceLastUse(now);
    if (!days) return Lumora::tr("Никогда");
    const bool estimate = entry.lastUseIsApproximate();
    // A last use later than now would give a negative count; it is shown as today.
    const std::int64_t d = std::max<std::int64_t>(*days, 0);
    // Months are 30 days and years 365, both rounded down: 29 stays 29 days, 45 is 1 month, 364 is
    // 12 months and 800 is 2 years. The text branches below use the same limits and must change
    // with them.
    const qlonglong n = d < 30 ? d : d < 365 ? d / 30 : d / 365;
    QString text;
    if (d == 0)
        text = estimate ? Lumora::tr("≈ Сегодня") : Lumora::tr("Сегодня");
    else if (d < 30)
        text = (estimate ? Lumora::tr("≈ %1 дн. назад") : Lumora::tr("%1 дн. назад")).arg(n);
    else if (d < 365)
        text = (estimate ? Lumora::tr("≈ %1 мес. назад") : Lumora::tr("%1 мес. назад")).arg(n);
    else
        text = (estimate ? Lumora::tr("≈ %1 г. назад") : Lumora::tr("%1 г. назад")).arg(n);
    return text;
}

// At most one notice is given, in the order system, running, long unused. The last test needs no
// check for the first two cases, as they have already returned.
std::optional<Notice> appNotice(const UninstallerAppEntry& entry, double now) {
    if (entry.app.isSystem)
        return Notice{Lumora::tr("Системные программы защищены системой и не удаляются."),
                      QStringLiteral("lock")};
    if (entry.isRunning)
        return Notice{Lumora::tr("%1 сейчас запущена — перед удалением программа будет закрыта.")
                          .arg(QString::fromStdString(entry.app.name)),
                      QStringLiteral("exclamationmark.triangle")};
    if (entry.app.lastUsed && entry.daysSinceLastUse(now).value_or(0) >= staleDays) {
        const QString opened =
            lastOpenedTextFeminine(moment(*entry.app.lastUsed), moment(now)).text;
        return Notice{Lumora::tr("%1 — возможно, она больше не нужна.").arg(opened),
                      QStringLiteral("clock")};
    }
    return std::nullopt;
}

ModePill modePill(bool isSystem, CheckState state, bool removesWhole) {
    const QColor quiet = colors::text(0.64), quietFill = colors::white(0.06);
    if (isSystem) return {Lumora::tr("Защищена"), quiet, quietFill};
    if (state == CheckState::on)
        return {Lumora::tr("Удаляется полностью"), rgb(255, 158, 160), rgb(217, 60, 63, 0.18)};
    // Tested after the full selection and before the empty one: the application goes, but not all
    // of its items are chosen. Below this only the unselected state and a choice of items without
    // the application are left.
    if (removesWhole)
        return {Lumora::tr("Удаляется, часть файлов останется"), colors::warning(),
                rgb(255, 180, 94, 0.16)};
    if (state == CheckState::off) return {Lumora::tr("Не выбрана"), quiet, quietFill};
    return {Lumora::tr("Только выбранные папки"), accent(), accent(0.18)};
}

// The total is the sum of all items, while the application's own figure is its measured size. A
// bundle of 300 MB with 50 MB of other items gives 350, 300 and 50. With no items the total falls
// back to the measured size and the data figure shows a dash.
Tiles tiles(const UninstallerAppEntry& entry, const std::vector<engine::RelatedItem>& items,
            double now) {
    std::int64_t all = 0, data = 0;
    for (const engine::RelatedItem& item : items) {
        all += item.size;
        if (!item.isApplicationBundle) data += item.size;
    }
    return {items.empty() ? sizeText(entry.size) : sizeText(all), sizeText(entry.size),
            sizeText(data), lastLaunchText(entry, now)};
}

int figureColumns(double rowWidth, const std::vector<double>& titleWidths) {
    const UninstallerMetrics m;
    const double widest =
        titleWidths.empty() ? 0 : *std::max_element(titleWidths.begin(), titleWidths.end());
    // The width left for a title when four tiles share the row: three gaps between them and
    // padding on both sides of each. With a gap of 10 and padding of 12, a row of 630 leaves 600 /
    // 4 - 24 = 126. A title of exactly that width still fits; one wider turns the row into two
    // columns.
    const double inFour = (rowWidth - 3 * m.tileSpacing) / 4 - 2 * m.tilePaddingX;
    return widest <= inFour ? 4 : 2;
}

QString itemCountText(int count) {
    return upperCased(Lumora::tr("Состав · %1").arg(countText(count)));
}

// Only a full selection offers to clear; a partial one offers to select the rest.
QString toggleFocusedTitle(CheckState state) {
    return state == CheckState::on ? Lumora::tr("Снять всё") : Lumora::tr("Выбрать всё");
}

QString likelyReasonText(engine::RelatedItem::LikelyReason reason) {
    using Reason = engine::RelatedItem::LikelyReason;
    switch (reason) {
        case Reason::nameOnly:
            return Lumora::tr("Найдено только по имени папки. Проверьте перед удалением");
        case Reason::userData:
            return Lumora::tr(
                "Лежит вне Library: там могут быть ваши файлы. Проверьте перед удалением");
        case Reason::appData:
            return Lumora::tr(
                "Здесь программа хранит ваши данные: модели, образы дисков, библиотеки. "
                "Проверьте перед удалением");
    }
    // Reached only by a value outside the enumeration, as each listed reason returns above.
    return {};
}

QString sharedHelp(const std::vector<std::string>& names) {
    QStringList list;
    for (const std::string& name : names) list << QString::fromStdString(name);
    return Lumora::tr("Используется также: %1. Удаляется вместе с ними")
        .arg(QLocale().createSeparatedList(list));
}

QString homeAbbreviated(const std::string& location, const std::string& home) {
    return QString::fromStdString(tildeForEveryHome(location, home));
}

// A count of zero drops its part, so the caption names applications, items or both.
QString selectionCaption(int apps, int folderCount) {
    QStringList parts;
    if (apps > 0) parts << Lumora::tr("программ: %1").arg(countText(apps));
    if (folderCount >= 1) parts << Lumora::tr("объектов: %1").arg(countText(folderCount));
    if (parts.isEmpty()) return Lumora::tr("Ничего не выбрано");
    return Lumora::tr("Выбрано %1").arg(listText(parts));
}

QString confirmTitle(const std::vector<UninstallerAppEntry>& apps, int folderCount) {
    const int count = static_cast<int>(apps.size());
    // Without applications the title speaks of folders alone. A name appears only for a single
    // application with no folders; one application together with folders is given as counts.
    if (apps.empty()) return Lumora::tr("Удалить выбранные папки: %1?").arg(countText(folderCount));
    if (folderCount == 0) {
        if (count == 1)
            return Lumora::tr("Удалить %1?")
                .arg(elidedName(QString::fromStdString(apps.front().app.name)));
        return Lumora::tr("Удалить программы: %1?").arg(countText(count));
    }
    return Lumora::tr("Удалить программы (%1) и папки (%2)?")
        .arg(countText(count), countText(folderCount));
}

QString confirmMessage(const std::vector<UninstallerAppEntry>& selected, std::int64_t bytes,
                       bool toTrash) {
    QStringList first;
    // At most three names are spelled out. Five applications give three names and a remainder of
    // 2; exactly three give no remainder.
    for (std::size_t i = 0; i < selected.size() && i < 3; ++i)
        first << elidedName(QString::fromStdString(selected[i].app.name));
    QString names = listText(first);
    if (selected.size() > 3)
        names = Lumora::tr("%1 и ещё %2")
                    .arg(names, countText(static_cast<std::int64_t>(selected.size()) - 3));
    const QString size = sizeText(bytes);
    if (toTrash)
        return Lumora::tr(
                   "%1 — %2 будет перемещено в Корзину. Пока Корзина не очищена, всё можно "
                   "вернуть.")
            .arg(names, size);
    // Names and size go in through one arg call, so a %2 inside an application's name is not taken
    // for a placeholder.
    return Lumora::tr("%1 — %2 будет удалено без возможности восстановления.").arg(names, size);
}

QString helperWarning(int itemsNeedingHelper) {
    if (itemsNeedingHelper < 1) return {};
    return Lumora::tr("Системных объектов без помощника не удалить: %1. Они будут пропущены.")
        .arg(countText(itemsNeedingHelper));
}

// Index 1 stays level and its neighbours turn by 7 per step: three items get -7, 0 and 7. A single
// item is not turned, though the formula would give it -7.
double fanRotation(int index, int count) {
    return count > 1 ? (index - 1) * 7.0 : 0.0;
}

}  // namespace lumora::app::uninstaller
