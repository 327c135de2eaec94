/*
 * Keeps a copy of the application model's toast for the toast layer, works out its size and place,
 * and opens the Trash its items went to. `follow` refreshes the copy and signals when it differs;
 * the getters read only that copy. The geometry methods keep no state: the view passes in its
 * measurements.
 */
#include "app/shell/window/ToastModel.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "app/kit/theme/Palette.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/FileManagerToast.h"
#include "engine/removal/Cleaner.h"
#include "helper-protocol/AnchoredFiles.h"
#include "platform/PathRules.h"

namespace lumora::app {

ToastModel::ToastModel(AppModel& app, QObject* parent)
    : QObject(parent), app_(app), reads_(app.environment().dispatcher) {
    connect(&app_, &AppModel::toastChanged, this, &ToastModel::follow);
    // Picks up a toast that was already held before the connection was made.
    follow();
}

void ToastModel::follow() {
    if (app_.toast() == shown_) return;
    shown_ = app_.toast();
    emit changed();
}

QString ToastModel::toastId() const {
    return shown_ ? QString::fromStdString(shown_->id) : QString();
}

QString ToastModel::text() const {
    return shown_ ? QString::fromStdString(shown_->text) : QString();
}

// With no toast held, the mark and its colour fall back to those of `done`.
QString ToastModel::mark() const {
    switch (shown_ ? shown_->kind : ToastKind::done) {
        case ToastKind::done:
            return QStringLiteral("checkmark");
        case ToastKind::information:
            return QStringLiteral("info.circle");
        case ToastKind::failure:
            return QStringLiteral("exclamationmark.triangle.fill");
    }
    return {};
}

QColor ToastModel::markColor(const QColor& accent) const {
    switch (shown_ ? shown_->kind : ToastKind::done) {
        case ToastKind::done:
            return accent;
        case ToastKind::information:
            return colors::text(0.64);
        case ToastKind::failure:
            return colors::warning();
    }
    return accent;
}

int ToastModel::trailingPadding() const {
    return offersTrash() ? trailingPaddingWithButton : trailingPaddingPlain;
}

// In an area 800 wide with a button of 100, 722 is left after margins, padding, mark and spacing,
// then 606 after the button's share; a line of 300.2 gets 301, one of 900 gets 606 and folds.
// Rounding the line up keeps a fraction from folding it.
double ToastModel::textWidth(double areaWidth, double lineWidth, double buttonWidth) const {
    double room = areaWidth - 2 * sideMargin - leadingPadding - markSize - spacing;
    room -=
        buttonWidth > 0 ? spacing + buttonWidth + trailingPaddingWithButton : trailingPaddingPlain;
    return std::max(0.0, std::min(std::ceil(lineWidth), std::floor(room)));
}

// A text 17 high needs 41 and gets 44; one of 34 gets 58.
double ToastModel::height(double textHeight) const {
    return std::max(lineHeight, std::ceil(textHeight) + 2 * foldedPadding);
}

// For a toast 44 high resting at 564 in a window of 720: a card from 200 to 560 sends it below, to
// 572; one from 200 to 660 sends it above, to 144; one from 40 to 700 leaves neither place, so it
// goes to 12.
double ToastModel::top(double restingTop, double height, double windowHeight, bool sheetUp,
                       double sheetTop, double sheetBottom) const {
    const bool clear =
        restingTop + height + sheetGap <= sheetTop || restingTop >= sheetBottom + sheetGap;
    if (!sheetUp || clear) return restingTop;
    if (sheetBottom + sheetGap + height + sheetGap <= windowHeight) return sheetBottom + sheetGap;
    if (sheetTop - sheetGap - height >= sheetGap) return sheetTop - sheetGap - height;
    return sheetGap;
}

std::string ToastModel::homeTrash(const std::string& home, const std::string& dataHome) {
    namespace path = platform::path;
    return dataHome.empty()
               ? path::appending(home, std::string(helper_protocol::AnchoredFiles::trashName))
               : path::appending(dataHome,
                                 std::string(helper_protocol::AnchoredFiles::dataTrashName));
}

std::vector<std::string> ToastModel::trashFolders(const std::vector<std::string>& folders,
                                                  const std::string& homeTrash) {
    std::vector<std::string> trashes;
    // Folders can share a Trash, so each path found is looked up before it is added; the order of
    // first finding is kept.
    for (const std::string& folder : folders) {
        for (std::string& trash :
             helper_protocol::AnchoredFiles::trashFilesFor(folder, homeTrash, ::getuid()))
            if (std::find(trashes.begin(), trashes.end(), trash) == trashes.end())
                trashes.push_back(std::move(trash));
    }
    return trashes;
}

void ToastModel::openTrash() {
    if (!shown_) return;
    const std::string home =
        homeTrash(app_.environment().realHome, engine::dataHomeFromEnvironment());
    // A Trash on a file system that stopped answering is not found; pressed again, the button
    // asks nothing more while that read is out.
    reads_.ask<std::vector<std::string>>(
        "trash " + shown_->id,
        [folders = shown_->trashedFrom, home] { return trashFolders(folders, home); },
        [this](std::vector<std::string> trashes) { openTrashFolders(app_, trashes); });
}

}  // namespace lumora::app
