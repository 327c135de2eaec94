#pragma once
// The segmented picker's logic: segments in order, the one whose value equals the selection is
// selected (none when nothing matches), pressing the selected segment does nothing, pressing
// another writes the selection and then reports the change. Segment identifiers are the stem,
// "." and the position; without a stem they are empty.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>

namespace lumora::app {

class PickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Each option is a map {value, title}.
    Q_PROPERTY(QVariantList options READ options WRITE setOptions NOTIFY valuesChanged)
    Q_PROPERTY(QVariant selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(QString identifier READ identifier WRITE setIdentifier NOTIFY valuesChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)

  public:
    using QObject::QObject;

    QVariantList options() const { return options_; }
    void setOptions(const QVariantList& options);
    Q_INVOKABLE QString title(int index) const;
    QVariant selection() const { return selection_; }
    void setSelection(const QVariant& selection);
    QString identifier() const { return identifier_; }
    void setIdentifier(const QString& identifier);

    Q_INVOKABLE bool isSelected(int index) const;
    // The first selected position, or -1 when the selection matches no segment.
    int selectedIndex() const;
    Q_INVOKABLE QString segmentIdentifier(int index) const;
    // A press on segment `index`: true when it changed the selection.
    Q_INVOKABLE bool press(int index);

  signals:
    void valuesChanged();
    void selectionChanged();
    // The user changed the selection (after it was written).
    void userChanged();

  private:
    QVariantList options_;
    QVariantList values_;
    QVariant selection_;
    QString identifier_;
};

}  // namespace lumora::app
