#include "app/kit/screens/DoneScreen.h"

#include "app/kit/screens/ScreenRows.h"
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

double statCardWidth(int count) {
    if (count <= 0) return 0;
    return (rowWidth - cardGap * (count - 1)) / count;
}

namespace {
QString freedFormat() {
    return Lumora::tr("Освобождено %1 на диске");
}
}  // namespace

QString freedText(const QString& freed) {
    return freedFormat().arg(freed);
}

QString freedLine(const QString& freed) {
    const QString amount = QStringLiteral("<span style=\"font-weight:600; color:%1\">%2</span>")
                               .arg(colors::text().name(QColor::HexRgb), freed.toHtmlEscaped());
    return freedFormat().toHtmlEscaped().arg(amount);
}

double chevronAngle(bool expanded) {
    return expanded ? 90 : 0;
}

QString fileName(const QString& path) {
    return QString::fromStdString(platform::path::lastComponent(path.toStdString()));
}

std::vector<Line> shownLines(const std::vector<Failure>& failures, int limit) {
    const std::size_t shown =
        std::min(failures.size(), static_cast<std::size_t>(std::max(0, limit)));
    std::vector<Line> lines;
    for (std::size_t i = 0; i < shown; ++i) {
        lines.push_back({fileName(failures[i].path), failures[i].path, failures[i].reason});
    }
    return lines;
}

QString overflowLine(int count, int limit) {
    if (count <= limit) return {};
    return Lumora::tr(" и ещё %1").arg(count - std::max(0, limit)).trimmed();
}

}  // namespace done

void FailureList::setFailures(const QVariantList& failures) {
    if (failures == failures_) return;
    failures_ = failures;
    emit changed();
}

void FailureList::setLimit(int limit) {
    if (limit == limit_) return;
    limit_ = limit;
    emit changed();
}

std::vector<done::Failure> FailureList::values() const {
    std::vector<done::Failure> values;
    for (const QVariant& failure : failures_) {
        if (failure.metaType() == QMetaType::fromType<DoneFailure>()) {
            const auto& row = *static_cast<const DoneFailure*>(failure.constData());
            values.push_back({row.path, row.reason});
            continue;
        }
        // A map {path, reason} from a section not yet typed.
        const QVariantMap map = failure.toMap();
        values.push_back({map.value("path").toString(), map.value("reason").toString()});
    }
    return values;
}

QVariantList FailureList::lines() const {
    QVariantList list;
    for (const done::Line& line : done::shownLines(values(), limit_)) {
        list << QVariantMap{{"name", line.name}, {"path", line.path}, {"reason", line.reason}};
    }
    return list;
}

QString FailureList::overflow() const {
    return done::overflowLine(static_cast<int>(failures_.size()), limit_);
}

}  // namespace lumora::app
