// A settings card's pieces in order: its rows with one divider between every two of them, none
// above the first or below the last. A divider is the card's row type with kind "divider".
#pragma once

#include <QList>
#include <QVariant>
#include <QVariantList>

namespace lumora::app::settings {

template <typename Row>
QVariantList separated(const QList<Row>& rows) {
    QVariantList pieces;
    for (const Row& row : rows) {
        if (!pieces.isEmpty())
            pieces.append(QVariant::fromValue(Row{.kind = QStringLiteral("divider")}));
        pieces.append(QVariant::fromValue(row));
    }
    return pieces;
}

}  // namespace lumora::app::settings
