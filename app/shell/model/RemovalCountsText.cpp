/*
 * Turns the counts of one removal into the two things its toast needs, a line of text and a mark.
 * Each function reads the counts for itself, so a new kind of count has to be considered in both.
 * Zero counts and empty words add nothing.
 */
#include "app/shell/model/RemovalCountsText.h"

#include <QCoreApplication>
#include <QStringList>

#include "app/kit/text/ByteCountFormatter.h"
#include "app/kit/text/CountText.h"
#include "app/kit/text/Lumora.h"
#include "app/shell/model/AlreadyGoneText.h"
#include "app/shell/model/ChangedText.h"

namespace lumora::app {

QString removalCountsText(const RemovalCounts& counts) {
    QStringList parts;
    if (!counts.removed.isEmpty()) parts << counts.removed;
    if (counts.partlyRemoved > 0)
        parts << partlyRemovedText(counts.partlyRemoved, counts.partlyFreed);
    if (counts.alreadyGone > 0) parts << alreadyGoneText(counts.alreadyGone);
    if (counts.changed > 0) parts << changedText(counts.changed);
    for (const FailureCount& failed : counts.failures)
        if (failed.count > 0)
            parts << Lumora::tr("Не удалось удалить: %1 · %2")
                         .arg(countText(static_cast<std::int64_t>(failed.count)), failed.words);
    return parts.join(QStringLiteral(" · "));
}

// With nothing removed and 3 changed the mark is information; one partly removed item beside them
// makes it done, and any failure outweighs both. Items already gone, alone, give done.
ToastKind removalToastKind(const RemovalCounts& counts) {
    for (const FailureCount& failed : counts.failures)
        if (failed.count > 0) return ToastKind::failure;
    const bool nothingRemoved = counts.removed.isEmpty() && counts.partlyRemoved == 0;
    return nothingRemoved && counts.changed > 0 ? ToastKind::information : ToastKind::done;
}

QString partlyRemovedText(std::size_t count, std::int64_t freed) {
    const QString text =
        Lumora::tr("Удалено частично: %1").arg(countText(static_cast<std::int64_t>(count)));
    // Without freed bytes the size is left out rather than shown as zero.
    return freed > 0 ? text + QStringLiteral(" · ") + sizeFormatter().string(freed) : text;
}

}  // namespace lumora::app
