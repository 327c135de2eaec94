#pragma once
// System symbol names mapped to the bundled SVGs (one table), drawn tinted. QML shows them through
// the image provider "symbol": image://symbol/<name>?color=<#rrggbbaa>.
#include <QColor>
#include <QImage>
#include <QQuickImageProvider>
#include <QString>
#include <QStringList>

class QPainter;

namespace lumora::app {

// Resource path of the SVG for a symbol name; empty when the name is unknown.
QString symbolFile(const QString& name);
// Every symbol name the table knows.
QStringList symbolNames();
// Draws the symbol into `box`, filled with `color`; false when the name is unknown.
bool paintSymbol(QPainter* painter, const QString& name, const QRectF& box, const QColor& color);
QImage symbolImage(const QString& name, QSize size, const QColor& color);

class SymbolProvider : public QQuickImageProvider {
  public:
    SymbolProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace lumora::app
