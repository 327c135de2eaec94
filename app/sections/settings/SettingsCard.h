// A settings card's pieces in order: its rows with one divider between every two of them, none
// above the first or below the last. A divider is the piece {"kind": "divider"}.
#pragma once

#include <QVariantList>
#include <QVariantMap>

namespace lumora::app::settings {

inline QVariantList separated(const QList<QVariantMap>& rows) {
    QVariantList pieces;
    for (const QVariantMap& row : rows) {
        if (!pieces.isEmpty()) pieces.append(QVariantMap{{"kind", QStringLiteral("divider")}});
        pieces.append(row);
    }
    return pieces;
}

}  // namespace lumora::app::settings
