#include "app/kit/controls/SegmentedPicker.h"

namespace lumora::app {

void PickerModel::setOptions(const QVariantList& options) {
    if (options == options_) return;
    options_ = options;
    values_.clear();
    for (const QVariant& option : options) values_ << option.toMap().value("value");
    emit valuesChanged();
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
    return options_.at(index).toMap().value("title").toString();
}

bool PickerModel::isSelected(int index) const {
    return index >= 0 && index < values_.size() && values_.at(index) == selection_;
}

int PickerModel::selectedIndex() const {
    for (int i = 0; i < values_.size(); ++i) {
        if (isSelected(i)) return i;
    }
    return -1;
}

QString PickerModel::segmentIdentifier(int index) const {
    if (identifier_.isEmpty()) return {};
    return identifier_ + '.' + QString::number(index);
}

bool PickerModel::press(int index) {
    if (index < 0 || index >= values_.size() || isSelected(index)) return false;
    setSelection(values_.at(index));
    emit userChanged();
    return true;
}

}  // namespace lumora::app
