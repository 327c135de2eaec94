/*
 * Turns a list of steps into rows for a QML view, with each row's size text and text colour worked
 * out from its status and size when asked for. QML lists come in through setSteps, which makes
 * them typed rows and passes them to setValues, where the choice between updating in place and
 * resetting the model is made. stepsChanged follows the row signals, so its listeners find the
 * rows already new.
 */
#include "app/kit/screens/ProgressSteps.h"

#include "app/kit/controls/RowValue.h"
#include "app/kit/text/ByteCountFormatter.h"
#include "app/kit/theme/Palette.h"

#include <algorithm>

namespace lumora::app {
namespace progress {

QString stepSizeText(ProgressStep::Status status, qint64 size) {
    if (status != ProgressStep::Done) return {};
    // A finished step of 0 bytes, or of a negative size, gets the dash.
    return size >= 1 ? sizeFormatter().string(size) : QStringLiteral("\u2014");
}

QColor stepTextColor(ProgressStep::Status status) {
    return colors::text(status == ProgressStep::Waiting ? 0.48 : 1.0);
}

double stepDelay(int index) {
    // The fourth row, index 3, waits 0.15 + 0.12 = 0.27 seconds.
    return 0.15 + 0.04 * index;
}

}  // namespace progress

namespace {

ProgressStepRow valueOf(const QVariant& value) {
    ProgressStepRow row = rowFrom<ProgressStepRow>(value);
    // A status of 7 or -1 becomes Waiting here, so rows made from QML values match one of the
    // enum's cases.
    if (row.status < ProgressStep::Waiting || row.status > ProgressStep::Done)
        row.status = ProgressStep::Waiting;
    return row;
}

bool sameIds(const std::vector<ProgressStepRow>& a, const std::vector<ProgressStepRow>& b) {
    // The four-iterator form also compares lengths, so an added or removed step counts as
    // different ids, as does a swapped order.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.id == y.id; });
}

}  // namespace

QVariantList ProgressSteps::steps() const {
    return rowValues(QList<ProgressStepRow>(values_.begin(), values_.end()));
}

void ProgressSteps::setSteps(const QVariantList& steps) {
    std::vector<ProgressStepRow> values;
    for (const QVariant& step : steps) values.push_back(valueOf(step));
    setValues(std::move(values));
}

void ProgressSteps::setValues(std::vector<ProgressStepRow> values) {
    if (values == values_) return;
    if (!sameIds(values, values_)) {
        beginResetModel();
        values_ = std::move(values);
        endResetModel();
        emit stepsChanged();
        return;
    }
    // Both lists have the same length here, since sameIds held, so one index serves both.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] == values_[i]) continue;
        values_[i] = values[i];
        const QModelIndex at = index(static_cast<int>(i));
        // No roles are named, which tells the view that all may have changed: a new status alters
        // the size text and colour too.
        emit dataChanged(at, at);
    }
    emit stepsChanged();
}

int ProgressSteps::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(values_.size());
}

QVariant ProgressSteps::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ProgressStepRow& v = values_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case IdRole:
            return v.id;
        case TitleRole:
            return v.title;
        case StatusRole:
            return v.status;
        case SizeTextRole:
            return progress::stepSizeText(v.status, v.size);
        case TextColorRole:
            return progress::stepTextColor(v.status);
        default:
            return {};
    }
}

QHash<int, QByteArray> ProgressSteps::roleNames() const {
    return {{IdRole, "stepId"},
            {TitleRole, "title"},
            {StatusRole, "status"},
            {SizeTextRole, "sizeText"},
            {TextColorRole, "textColor"}};
}

}  // namespace lumora::app
