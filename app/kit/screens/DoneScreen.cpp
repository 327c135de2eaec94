/*
 * Computes the delays, sizes and texts of the done screen in stateless functions, and gives QML
 * the failure part as an object. FailureList keeps the converted rows and the limit; its lines and
 * overflow are worked out afresh from both on each read, so one signal covers a change of either.
 * The wording is looked up at call time, and the amount or count is then put into its placeholder.
 */
#include "app/kit/screens/DoneScreen.h"

#include "app/kit/controls/RowValue.h"
#include "app/kit/text/CountText.h"
#include "app/kit/text/Lumora.h"
#include "app/kit/theme/Palette.h"
#include "platform/PathRules.h"

#include <QCoreApplication>
#include <algorithm>

namespace lumora::app {
namespace done {

double appearDelay(Child child) {
    switch (child) {
        case Child::title:
            return 0.45;
        case Child::freed:
            return 0.55;
        case Child::note:
        case Child::failures:
            return 0.95;
        case Child::finish:
            return 1.0;
    }
    return 0;
}

double statDelay(int index) {
    return 0.65 + 0.09 * index;
}

// Three cards leave 564 − 2 × 12 = 540 points, so each gets 180; the early return keeps a count of
// 0 out of the division.
double statCardWidth(int count) {
    if (count <= 0) return 0;
    return (rowWidth - cardGap * (count - 1)) / count;
}

namespace {
QString freedFormat() {
    return Lumora::tr("Освобождено %1 на диске");
}

QString nothingFreed() {
    return Lumora::tr("Место на диске не освободилось");
}
}  // namespace

QString freedText(const QString& freed) {
    return freed.isEmpty() ? nothingFreed() : freedFormat().arg(freed);
}

QString freedLine(const QString& freed) {
    if (freed.isEmpty()) return nothingFreed().toHtmlEscaped();
    const QString amount = QStringLiteral("<span style=\"font-weight:600; color:%1\">%2</span>")
                               .arg(colors::text().name(QColor::HexRgb), freed.toHtmlEscaped());
    // The wording is escaped before the amount goes in, since escaping afterwards would turn the
    // span's own markup into visible text; the amount was already escaped on its own.
    return freedFormat().toHtmlEscaped().arg(amount);
}

double chevronAngle(bool expanded) {
    return expanded ? 90 : 0;
}

QString fileName(const QString& path) {
    return QString::fromStdString(platform::path::lastComponent(path.toStdString()));
}

QList<FailureLine> shownLines(const QList<DoneFailure>& failures, int limit) {
    // A negative limit counts as 0, so no lines are shown.
    const qsizetype shown = std::min(failures.size(), static_cast<qsizetype>(std::max(0, limit)));
    QList<FailureLine> lines;
    for (qsizetype i = 0; i < shown; ++i) {
        lines << FailureLine{.name = fileName(failures[i].path),
                             .path = failures[i].path,
                             .reason = failures[i].reason};
    }
    return lines;
}

// With 9 failures and a limit of 6 the line counts 3. A negative limit is taken as 0, as in
// shownLines, so shown and counted failures add up to the total. Trimming drops the phrase's
// leading space.
QString overflowLine(int count, int limit) {
    if (count <= limit) return {};
    return Lumora::tr(" и ещё %1").arg(countText(count - std::max(0, limit))).trimmed();
}

}  // namespace done

QVariantList FailureList::failures() const {
    return rowValues(failures_);
}

void FailureList::setFailures(const QVariantList& failures) {
    QList<DoneFailure> rows = rowsFrom<DoneFailure>(failures);
    // Compared after conversion, so a new list with equal rows does not make QML read the lines
    // again.
    if (rows == failures_) return;
    failures_ = std::move(rows);
    emit changed();
}

void FailureList::setLimit(int limit) {
    if (limit == limit_) return;
    limit_ = limit;
    emit changed();
}

QVariantList FailureList::lines() const {
    return rowValues(done::shownLines(failures_, limit_));
}

QString FailureList::overflow() const {
    return done::overflowLine(static_cast<int>(failures_.size()), limit_);
}

}  // namespace lumora::app
