// The texts, colours and numbers the uninstaller's views show, decided here so that they are
// tested: sizes, the progress screen's lines, the application rows' captions, the detail pane's
// header, figures, notice, mode pill and item badges, the action bar and the confirm panel. Each
// text with values is one localisable text. `now` is seconds since 1970 on the application's
// clock; day counts are the calendar's, as the kit's captions count them.
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/kit/controls/CheckState.h"
#include "app/sections/uninstaller/UninstallerAppEntry.h"
#include "engine/uninstall/RelatedItem.h"

namespace lumora::app::uninstaller {

// The shared formatter's text, "—" below one byte or while not measured.
QString sizeText(std::optional<std::int64_t> bytes);

// The progress screen: "Программ: <n>", and the folder holding the first listed bundle
// ("/Applications" while there is no list).
QString loadingAmount(int loaded);
QString loadingPath(const std::vector<UninstallerAppEntry>& apps);

// `days` below is the entry's `daysSinceLastUse`, counted once per row by the caller: a count of
// calendar days costs more than the rest of a row.
struct RowCaption {
    QString text;
    QColor color;
    bool operator==(const RowCaption&) const = default;
};
// The application row's caption: "Запущена" for a running application, "Системная программа"
// for a system one, else when it was last opened ("≈ " first for an estimate); orange when
// stale or never opened, else light text at 0.48.
RowCaption rowCaption(const UninstallerAppEntry& entry, std::optional<std::int64_t> days);
// Not a system application, not running, last opened by its exact date 180 days ago or more.
bool isStale(const UninstallerAppEntry& entry, std::optional<std::int64_t> days);
// The entry delays of the list's rows and of the pane's item rows (0-based).
double appRowDelay(int index);
double itemRowDelay(int index);
// "Выбрать неиспользуемые · <n>".
QString selectUnusedTitle(int count);

// The detail pane.
QString versionLine(const engine::InstalledApp& app);
QString lastLaunchText(const UninstallerAppEntry& entry, double now);
struct Notice {
    QString text;
    QString symbol;
    bool operator==(const Notice&) const = default;
};
std::optional<Notice> appNotice(const UninstallerAppEntry& entry, double now);
struct ModePill {
    QString text;
    QColor textColor;
    QColor background;
    bool operator==(const ModePill&) const = default;
};
// `removesWhole`: the application's bundle is checked.
ModePill modePill(bool isSystem, CheckState state, bool removesWhole);
struct Tiles {
    QString total, application, data, lastLaunch;
    bool operator==(const Tiles&) const = default;
};
// The four figures; `items` empty while the related items are not found yet.
Tiles tiles(const UninstallerAppEntry& entry, const std::vector<engine::RelatedItem>& items,
            double now);
// The figures stand four in a row where every title (`titleWidths`, each on one line) fits its
// figure in a row `rowWidth` wide, else two by two: a title is never cut.
int figureColumns(double rowWidth, const std::vector<double>& titleWidths);
// "Состав · <n>", as shown: in upper case.
QString itemCountText(int count);
QString toggleFocusedTitle(CheckState state);
QString likelyReasonText(engine::RelatedItem::LikelyReason reason);
// "Используется также: <names as a list in the current locale>. Удаляется вместе с ними".
QString sharedHelp(const std::vector<std::string>& names);
// The location with the home folder written "~" wherever the home's path ends at a path
// boundary (a "/" or the end): "/home/alice" is not inside the home "/home/al".
QString homeAbbreviated(const std::string& location, const std::string& home);

// The action bar and the confirm panel.
QString selectionCaption(int apps, int folderCount);
QString confirmTitle(const std::vector<UninstallerAppEntry>& apps, int folderCount);
QString confirmMessage(const std::vector<UninstallerAppEntry>& selected, std::int64_t bytes,
                       bool toTrash);
// Empty when no chosen item needs the missing helper.
QString helperWarning(int itemsNeedingHelper);
// The rotation of icon i of the confirm panel's fan of `count` icons, in degrees.
double fanRotation(int index, int count);

}  // namespace lumora::app::uninstaller
