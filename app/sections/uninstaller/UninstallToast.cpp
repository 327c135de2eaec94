#include "app/sections/uninstaller/UninstallToast.h"

#include <QCoreApplication>
#include <QStringList>

#include "app/kit/text/ByteCountFormatter.h"
#include "app/kit/text/Lumora.h"
#include "app/shell/model/AlreadyGoneText.h"
#include "app/shell/model/ChangedText.h"

namespace lumora::app {
namespace {

QString sizeText(std::int64_t bytes) {
    return bytes < 1 ? QStringLiteral("—") : sizeFormatter().string(bytes);
}

UninstallToast withoutChanged(const UninstallOutcome& outcome) {
    const bool movedToTrash =
        outcome.mode == engine::RemovalMode::trash && outcome.removedCount > 0;
    if (!outcome.skippedNames.empty()) {
        QStringList names;
        for (const std::string& name : outcome.skippedNames) names << QString::fromStdString(name);
        return {Lumora::tr("Не закрылись и не удалены: %1. Закройте их и повторите")
                    .arg(names.join(QStringLiteral(", ")))
                    .toStdString(),
                movedToTrash, ToastKind::failure};
    }
    if (outcome.excludedCount > 0) {
        QString text = Lumora::tr("Не удалось удалить программ: %1. Их данные не тронуты")
                           .arg(outcome.excludedCount);
        // The reason, already in the interface's words, goes after the translation.
        if (outcome.bundleFailure)
            text += QStringLiteral(" · ") + QString::fromStdString(*outcome.bundleFailure);
        return {text.toStdString(), movedToTrash, ToastKind::failure};
    }
    if (outcome.folderFailures > 0)
        return {Lumora::tr("Не удалось удалить: %1 · %2")
                    .arg(QString::number(outcome.folderFailures),
                         QString::fromStdString(outcome.folderFailure.value_or(std::string())))
                    .toStdString(),
                movedToTrash, ToastKind::failure};
    if (outcome.removedCount == 0 && outcome.alreadyGone > 0)
        return {alreadyGoneText(outcome.alreadyGone).toStdString(), false};
    const QString size = sizeText(outcome.removedBytes);
    if (outcome.mode == engine::RemovalMode::trash)
        return {
            withAlreadyGone(Lumora::tr("Перемещено в Корзину · %1").arg(size), outcome.alreadyGone)
                .toStdString(),
            movedToTrash};
    return {
        withAlreadyGone(Lumora::tr("Удалено · %1").arg(size), outcome.alreadyGone).toStdString(),
        false};
}

}  // namespace

UninstallToast uninstallToast(const UninstallOutcome& outcome) {
    const bool onlyChanged = outcome.changed > 0 && outcome.skippedNames.empty() &&
                             outcome.excludedCount == 0 && outcome.folderFailures == 0 &&
                             outcome.removedCount == 0 && outcome.alreadyGone == 0;
    if (onlyChanged) return {changedText(outcome.changed).toStdString(), false};
    UninstallToast toast = withoutChanged(outcome);
    toast.text = withChanged(QString::fromStdString(toast.text), outcome.changed).toStdString();
    return toast;
}

}  // namespace lumora::app
