#pragma once
// The segmented picker's logic: segments in order, the one whose value equals the selection is
// selected (none when nothing matches), pressing the selected segment does nothing, pressing
// another asks the owner for that segment's value and changes nothing itself: the highlight moves
// when the owner writes the new selection back. Segment identifiers are the stem, "." and the
// position; without a stem they are empty.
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
    // A press on segment `index`: true when it asked for another value.
    Q_INVOKABLE bool press(int index);

  signals:
    void valuesChanged();
    void selectionChanged();
    // The user asks for `value`; the owner decides and writes back what it holds.
    void requested(const QVariant& value);

  private:
    QVariantList options_;
    QVariantList values_;
    QVariant selection_;
    QString identifier_;
};

}  // namespace lumora::app
