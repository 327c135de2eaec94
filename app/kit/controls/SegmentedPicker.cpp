/*
 * Holds the segments and the selection, and works out which segment is selected by comparing
 * option values on each query. A press only emits a request; the highlight moves once setSelection
 * stores what the owner writes back.
 */
#include "app/kit/controls/SegmentedPicker.h"

#include "app/kit/controls/RowValue.h"

namespace lumora::app {

QVariantList PickerModel::options() const {
    return rowValues(options_);
}

void PickerModel::setOptions(const QVariantList& options) {
    QList<PickerOption> rows = rowsFrom<PickerOption>(options);
    if (rows == options_) return;
    options_ = std::move(rows);
    emit valuesChanged();
    // The same selection can land elsewhere among new options: with "b" selected, going from a, b
    // to b, a moves selectedIndex from 1 to 0.
    emit selectionChanged();
}

void PickerModel::setSelection(const QVariant& selection) {
    if (selection == selection_) return;
    selection_ = selection;
    emit selectionChanged();
}

void PickerModel::setIdentifier(const QString& identifier) {
    if (identifier == identifier_) return;
    identifier_ = identifier;
    emit valuesChanged();
}

QString PickerModel::title(int index) const {
    if (index < 0 || index >= options_.size()) return {};
    return options_.at(index).title;
}

QStringList PickerModel::titles() const {
    QStringList list;
    for (const PickerOption& option : options_) list << option.title;
    return list;
}

// Options with equal values all count as selected here, while selectedIndex settles on the first
// of them.
bool PickerModel::isSelected(int index) const {
    return index >= 0 && index < options_.size() && options_.at(index).value == selection_;
}

int PickerModel::selectedIndex() const {
    for (int i = 0; i < options_.size(); ++i) {
        if (isSelected(i)) return i;
    }
    return -1;
}

QString PickerModel::segmentIdentifier(int index) const {
    if (identifier_.isEmpty()) return {};
    // Positions count from 0, so the stem "tabs" gives the third segment "tabs.2".
    return identifier_ + '.' + QString::number(index);
}

bool PickerModel::press(int index) {
    if (index < 0 || index >= options_.size() || isSelected(index)) return false;
    emit requested(options_.at(index).value);
    return true;
}

}  // namespace lumora::app
