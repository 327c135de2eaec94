/*
 * Draws a tray of three tiles with a dashed empty place and a fourth tile floating above it.
 * appsLook() turns the time and the busy flag into the few numbers that change, and paintApps()
 * hands them to the painting steps. The steps run from back to front, so the order of the calls
 * decides what covers what. The still steps use neither the time nor the flag and must stay that
 * way.
 */
#include "app/kit/art/AppsArt.h"

#include "app/kit/art/ArtPainting.h"

#include <QPainter>
#include <array>

namespace lumora::app::art {
namespace {

struct Tile {
    QRectF rect;
    QColor first, second;
};

void paintTile(QPainter& p, const Tile& tile) {
    p.fillPath(roundedRect(tile.rect, 18), linear(tile.rect.topLeft(), tile.rect.bottomRight(),
                                                  {{0, tile.first}, {1, tile.second}}));
}

void paintTray(QPainter& p) {
    p.fillPath(roundedRect({30, 52, 180, 168}, 42),
               linear({30, 52}, {80, 220}, {{0, white(0.3)}, {1, white(0.06)}}));
    // Inset by half the 1.5 stroke, with the radius cut from 42 to 41.25, so the rim's outer edge
    // meets the fill's.
    p.strokePath(roundedRect({30.75, 52.75, 178.5, 166.5}, 41.25), stroke(white(0.4), 1.5));
}

void paintTiles(QPainter& p) {
    // The tiles sit on a grid with columns at 52 and 124 and rows at 76 and 148, 64 wide with gaps
    // of 8; the top right place stays empty.
    paintTile(p, {{52, 76, 64, 64}, rgb(151, 238, 247), rgb(38, 152, 196)});
    p.strokePath(ellipse({71, 95, 26, 26}), stroke(white(1), 5));
    paintTile(p, {{52, 148, 64, 64}, rgb(255, 213, 146), rgb(236, 132, 48)});
    QPainterPath triangle({72, 190});
    triangle.lineTo(84, 168);
    triangle.lineTo(96, 190);
    triangle.closeSubpath();
    p.fillPath(triangle, white(0.95));
    paintTile(p, {{124, 148, 64, 64}, rgb(255, 182, 212), rgb(220, 76, 136)});
    p.fillPath(roundedRect({142, 166, 28, 28}, 8), white(0.95));
}

void paintFloatingTile(QPainter& p) {
    p.fillPath(roundedRect({0, 0, 64, 64}, 18),
               linear({0, 0}, {64, 64}, {{0, rgb(196, 184, 255)}, {1, rgb(106, 82, 230)}}));
    p.strokePath(roundedRect({0.75, 0.75, 62.5, 62.5}, 17.25), stroke(white(0.5), 1.5));
    QPainterPath lines;
    for (const auto& [y, right] :
         std::array<std::pair<double, double>, 3>{{{24, 44}, {32, 44}, {40, 36}}}) {
        lines.moveTo(20, y);
        lines.lineTo(right, y);
    }
    p.strokePath(lines, stroke(white(1), 5, Qt::RoundCap));
}

}  // namespace

AppsLook appsLook(bool spinning, double t) {
    const double h = sineMotion(5, spinning ? 1.2 : 3.6, 0, t);
    // The last two values always add up to 30, so the tile's drop and its shadow's half width
    // change in opposite directions by the same amount.
    return {spinning ? 24 * t : 0, h, 30 - h};
}

void paintApps(ArtPainter& a, bool spinning, double t) {
    const AppsLook look = appsLook(spinning, t);
    a.still([](QPainter& s) {
        floorShadow(s, {26, 214, 188, 24}, {120, 226}, 0.5, 94);
        paintTray(s);
        paintTiles(s);
    });
    // The place the tile came from: its dashes run only while busy.
    a.part(spinning, [&look](QPainter& p) {
        // The 2-wide stroke around this 62 square covers 124 to 188 across and 76 to 140 down,
        // exactly the empty grid place.
        p.strokePath(roundedRect({125, 77, 62, 62}, 17),
                     dashed(stroke(white(0.55), 2), 6, 6, look.dashPhase));
    });
    a.moving([&look](QPainter& p) {
        const double w = look.shadowHalfWidth;
        p.fillPath(ellipse({160 - w, 60, 2 * w, 12}), black(0.18));
        paintLayer(p, {}, [&look](QPainter& tile) {
            // Transforms apply to the drawing in reverse order: the tile's centre (32, 32) moves
            // to the origin, is turned by 12 degrees there, goes to (172, 38) and then drops.
            // Rotating before the last shift would swing the tile around its corner.
            tile.translate(0, look.tileDrop);
            tile.translate(172, 38);
            tile.rotate(12);
            tile.translate(-32, -32);
            paintFloatingTile(tile);
        });
    });
    a.still([](QPainter& s) {
        QPainterPath arrow({112, 36});
        arrow.lineTo(112, 22);
        arrow.moveTo(104, 30);
        arrow.lineTo(112, 22);
        arrow.lineTo(120, 30);
        s.strokePath(arrow, stroke(white(0.7), 3, Qt::RoundCap, Qt::RoundJoin));
    });
}

}  // namespace lumora::app::art
