#include "app/sections/junk/JunkSectionScreen.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

#include "app/kit/screens/FollowModel.h"
#include "app/kit/screens/IntroScreen.h"
#include "app/kit/screens/ProgressSteps.h"
#include "app/kit/screens/ScreenRows.h"
#include "app/kit/text/CountText.h"
#include "app/kit/text/ListText.h"
#include "app/kit/text/Lumora.h"
#include "app/sections/junk/JunkPresentation.h"
#include "app/shell/model/AlreadyGoneText.h"
#include "app/shell/model/ChangedText.h"
#include "app/shell/model/RemovalCountsText.h"
#include "app/shell/model/RemovalFailureText.h"

namespace lumora::app {
namespace {

using Phase = JunkModel::Phase;

}  // namespace

namespace junk {

QString progressAmount(const JunkModel& model) {
    if (model.currentPhase() == Phase::scanning)
        return sizeText(std::max<std::int64_t>(model.foundBytes(), 1));
    return sizeText(
        static_cast<std::int64_t>(model.progress() * static_cast<double>(model.plannedSummary())));
}

QString doneNote(const std::vector<std::string>& skipped) {
    if (skipped.empty()) return {};
    QStringList names;
    for (const std::string& name : skipped) names << QString::fromStdString(name);
    return Lumora::tr("Пропущено, программы были открыты: ") +
           listTextUpTo(names, junk::doneNoteNames);
}

QString removedLabel(std::int64_t count) {
    // Counts past the range of an int take the form of the largest int.
    const int n = static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
    return Lumora::tr("объектов удалено", nullptr, n);
}

}  // namespace junk

void JunkSectionScreen::setModel(JunkModel* model) {
    followModel(*this, model_, model, &JunkModel::phaseChanged, &JunkModel::progressChanged,
                &JunkModel::reportChanged, &JunkModel::plannedChanged);
}

QString JunkSectionScreen::screen() const {
    if (!model_) return QStringLiteral("intro");
    switch (model_->currentPhase()) {
        case Phase::intro:
            return QStringLiteral("intro");
        case Phase::results:
            return QStringLiteral("results");
        case Phase::done:
            return QStringLiteral("done");
        default:
            return QStringLiteral("progress");
    }
}

QString JunkSectionScreen::introTitle() {
    return Lumora::tr("Сборка мусора");
}

QString JunkSectionScreen::introText() {
    return Lumora::tr(
        "Находит кэши, журналы, остатки удалённых программ и мусор инструментов разработчика — "
        "всё, что можно удалить без вреда для системы.");
}

QVariantList JunkSectionScreen::introFeatures() {
    return {QVariant::fromValue(IntroFeature::make(
                QStringLiteral("checkmark.shield"), Lumora::tr("Безопасно по умолчанию"),
                Lumora::tr(
                    "Системные файлы и данные установленных программ защищены правилами базы."))),
            QVariant::fromValue(IntroFeature::make(
                QStringLiteral("sparkles"), Lumora::tr("Видно, что удаляется"),
                Lumora::tr("Каждую находку можно раскрыть, проверить и снять с неё галочку.")))};
}

QString JunkSectionScreen::introButton() {
    return Lumora::tr("Начать сканирование");
}

QString JunkSectionScreen::verb() const {
    return model_ && model_->currentPhase() == Phase::scanning ? Lumora::tr("Ищу мусор")
                                                               : Lumora::tr("Очищаю");
}

double JunkSectionScreen::progress() const {
    return model_ ? model_->progress() : 0;
}

QString JunkSectionScreen::amount() const {
    return model_ ? junk::progressAmount(*model_) : QString();
}

QString JunkSectionScreen::path() const {
    return model_ ? QString::fromStdString(model_->currentPath()) : QString();
}

QVariantList JunkSectionScreen::steps() const {
    QVariantList list;
    if (!model_) return list;
    for (const JunkStep& step : model_->steps()) {
        list << QVariant::fromValue(
            ProgressStepRow{.id = QString::fromLatin1(engine::rawValue(step.id).data()),
                            .title = junk::title(step.id),
                            .status = static_cast<ProgressStep::Status>(step.status),
                            .size = static_cast<qint64>(step.size)});
    }
    return list;
}

engine::CleanReport JunkSectionScreen::report() const {
    return model_ && model_->report() ? *model_->report() : engine::CleanReport();
}

QString JunkSectionScreen::freed() const {
    // No amount when nothing was freed: the done screen then says so in words.
    const std::int64_t bytes = report().removedBytes;
    return bytes > 0 ? junk::sizeText(bytes) : QString();
}

QVariantList JunkSectionScreen::stats() const {
    const engine::CleanReport r = report();
    return {QVariant::fromValue(DoneStat{.value = junk::sizeText(r.removedBytes),
                                         .label = Lumora::tr("освобождено на диске")}),
            QVariant::fromValue(DoneStat{.value = countText(r.removedCount),
                                         .label = junk::removedLabel(r.removedCount)}),
            QVariant::fromValue(
                DoneStat{.value = countText(static_cast<std::int64_t>(r.failures.size())),
                         .label = Lumora::tr("пропущено")})};
}

QString JunkSectionScreen::note() const {
    if (!model_) return {};
    // Items gone before the removal came to them are neither freed nor skipped: said apart.
    QStringList lines;
    if (QString skipped = junk::doneNote(model_->skippedForRunningApps()); !skipped.isEmpty())
        lines << skipped;
    const engine::CleanReport r = report();
    // Folders that failed part-way are skipped, yet what they freed is freed.
    if (std::size_t partly = r.partlyRemovedCount(); partly > 0)
        lines << partlyRemovedText(partly, r.partlyFreedBytes());
    if (std::size_t gone = r.alreadyGone.size(); gone > 0) lines << alreadyGoneText(gone);
    // Items no longer what the scan found were left where they are.
    if (std::size_t changed = r.changed.size(); changed > 0) lines << changedText(changed);
    return lines.join(QLatin1Char('\n'));
}

QVariantList JunkSectionScreen::failures() const {
    QVariantList list;
    for (const engine::CleanReport::Failure& f : report().failures)
        list << QVariant::fromValue(
            DoneFailure{.path = QString::fromStdString(f.path), .reason = removalFailureText(f)});
    return list;
}

void JunkSectionScreen::start() {
    if (model_) model_->scanTapped();
}

void JunkSectionScreen::stop() {
    if (model_) model_->stop();
}

void JunkSectionScreen::finish() {
    if (model_) model_->reset();
}

}  // namespace lumora::app
