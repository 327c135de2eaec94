#pragma once
// Typed rows from the values a view hands in, and back. A value is the row type itself, another
// gadget, or a map (a JavaScript object written in QML); the latter two are read property by
// property, by name. Names the row type lacks are ignored; properties the value lacks keep the
// row's defaults. QML reads a list of rows as a list of values, each a gadget it reads by name.
#include <QList>
#include <QMetaProperty>
#include <QMetaType>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace lumora::app {

template <typename Row>
Row rowFrom(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<Row>()) return value.value<Row>();
    const QMetaObject* gadget = value.metaType().flags().testFlag(QMetaType::IsGadget)
                                    ? value.metaType().metaObject()
                                    : nullptr;
    const QVariantMap map = gadget ? QVariantMap() : value.toMap();
    Row row;
    const QMetaObject& type = Row::staticMetaObject;
    for (int i = type.propertyOffset(); i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        if (gadget) {
            const int from = gadget->indexOfProperty(property.name());
            if (from >= 0)
                property.writeOnGadget(&row,
                                       gadget->property(from).readOnGadget(value.constData()));
        } else if (const auto it = map.constFind(QString::fromLatin1(property.name()));
                   it != map.constEnd()) {
            property.writeOnGadget(&row, *it);
        }
    }
    return row;
}

template <typename Row>
QList<Row> rowsFrom(const QVariantList& values) {
    QList<Row> rows;
    rows.reserve(values.size());
    for (const QVariant& value : values) rows << rowFrom<Row>(value);
    return rows;
}

template <typename Row>
QVariantList rowValues(const QList<Row>& rows) {
    QVariantList values;
    values.reserve(rows.size());
    for (const Row& row : rows) values << QVariant::fromValue(row);
    return values;
}

}  // namespace lumora::app
