#pragma once
// The segmented picker's logic: segments in order, the one whose value equals the selection is
// selected (none when nothing matches), pressing the selected segment does nothing, pressing
// another asks the owner for that segment's value and changes nothing itself: the highlight moves
// when the owner writes the new selection back. Titles follow the options: new counts in them
// show at once. Segment identifiers are the stem, "." and the position; without a stem they are
// empty.
#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace lumora::app {

// One segment: the value it stands for and its title.
struct PickerOption {
    Q_GADGET
    Q_PROPERTY(QVariant value MEMBER value)
    Q_PROPERTY(QString title MEMBER title)

  public:
    QVariant value;
    QString title;
    bool operator==(const PickerOption&) const = default;
};

class PickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // PickerOption values (maps with the same names, as written in QML, are read alike).
    Q_PROPERTY(QVariantList options READ options WRITE setOptions NOTIFY valuesChanged)
    Q_PROPERTY(QVariant selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(QString identifier READ identifier WRITE setIdentifier NOTIFY valuesChanged)
    // The segments' titles in order, so that a view's binding follows new options.
    Q_PROPERTY(QStringList titles READ titles NOTIFY valuesChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)

  public:
    using QObject::QObject;

    QVariantList options() const;
    void setOptions(const QVariantList& options);
    Q_INVOKABLE QString title(int index) const;
    QStringList titles() const;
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
    QList<PickerOption> options_;
    QVariant selection_;
    QString identifier_;
};

}  // namespace lumora::app
