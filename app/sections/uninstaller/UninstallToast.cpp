/*
 * Builds the closing message of an uninstall from its counted outcome. A run that removed nothing
 * and only met vanished or changed items takes a short path; otherwise the text joins the
 * applications' problem and the item counts, and the kind follows from whether anything failed.
 */
#include "app/sections/uninstaller/UninstallToast.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "app/kit/text/ByteCountFormatter.h"
#include "app/kit/text/CountText.h"
#include "app/kit/text/ListText.h"
#include "app/kit/text/Lumora.h"
#include "app/shell/model/AlreadyGoneText.h"
#include "app/shell/model/RemovalCountsText.h"

namespace lumora::app {
namespace {

// Anything below one byte, negative values included, is shown as a dash.
QString sizeText(std::int64_t bytes) {
    return bytes < 1 ? QStringLiteral("—") : sizeFormatter().string(bytes);
}

}  // namespace

UninstallToast uninstallToast(const UninstallOutcome& outcome) {
    const bool movedToTrash =
        outcome.mode == engine::RemovalMode::trash && outcome.removedCount > 0;
    // Items already gone or changed since they were listed do not count as a failure here.
    const bool failed = !outcome.skippedNames.empty() || outcome.excludedCount > 0 ||
                        !outcome.folderFailures.empty();
    // With nothing removed, a "removed" phrase would be misleading, so its text stays empty and
    // `removalToastKind` picks the kind. Two items already gone and none removed give just that
    // count, with no offer of the Trash.
    if (!failed && outcome.removedCount == 0 && outcome.partlyRemoved == 0 &&
        (outcome.alreadyGone > 0 || outcome.changed > 0)) {
        const RemovalCounts counts{{}, 0, 0, outcome.alreadyGone, outcome.changed, {}};
        return {removalCountsText(counts).toStdString(), false, removalToastKind(counts)};
    }
    QString removed;
    // The phrase is left out only when something failed and nothing was removed. With 500 bytes
    // removed, 120 of them from partly removed items, it names 380 and the counts name the 120.
    if (!failed || outcome.removedCount > 0) {
        // What was partly removed is said with its own bytes.
        const QString size = sizeText(outcome.removedBytes - outcome.partlyFreed);
        removed = outcome.mode == engine::RemovalMode::trash
                      ? Lumora::tr("Перемещено в Корзину · %1").arg(size)
                      : Lumora::tr("Удалено · %1").arg(size);
    }
    const QString counts =
        removalCountsText({removed, outcome.partlyRemoved, outcome.partlyFreed, outcome.alreadyGone,
                           outcome.changed, outcome.folderFailures});
    // The applications' own problem comes first, the counts after it.
    QString problem;
    // Skipped applications are also in `excludedCount`, so testing them first keeps them from
    // being reported twice. Folder failures set no problem here; they reach the text through the
    // counts.
    if (!outcome.skippedNames.empty()) {
        QStringList names;
        for (const std::string& name : outcome.skippedNames) names << QString::fromStdString(name);
        problem = Lumora::tr("Не закрылись и не удалены: %1. Закройте их и повторите")
                      .arg(listText(names));
    } else if (outcome.excludedCount > 0) {
        problem = Lumora::tr("Не удалось удалить программ: %1. Их данные не тронуты")
                      .arg(countText(outcome.excludedCount));
        // The reason, already in the interface's words, goes after the translation.
        if (outcome.bundleFailure)
            problem += QStringLiteral(" · ") + QString::fromStdString(*outcome.bundleFailure);
    }
    // The separator is added only when both parts have text.
    const QString text = problem.isEmpty()  ? counts
                         : counts.isEmpty() ? problem
                                            : problem + QStringLiteral(" · ") + counts;
    return {text.toStdString(), movedToTrash, failed ? ToastKind::failure : ToastKind::done};
}

}  // namespace lumora::app
