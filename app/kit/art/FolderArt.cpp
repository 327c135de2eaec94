/*
 * Paints a folder with its sheets as a stack in which the order of calls makes the depth: shadow,
 * back and rear sheet, then the bobbing front sheet, then the folder's front over its lower part,
 * and the magnifier last. folderLook() gives the moving values for an instant and keeps no state.
 * The front sheet and the magnifier use them; the two still blocks do not depend on t.
 */
#include "app/kit/art/FolderArt.h"

#include "app/kit/art/ArtPainting.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace lumora::app::art {
namespace {

constexpr double pi = std::numbers::pi;

// The outline runs clockwise from the tab, whose top is at y = 46; it slopes down to the body's
// top edge at y = 62 and ends where it began.
QPainterPath folderBack() {
    QPainterPath path({40, 46});
    path.lineTo(84, 46);
    path.quadTo({90, 46}, {94.2, 50.4});
    path.lineTo(106, 62);
    path.lineTo(200, 62);
    path.quadTo({214, 62}, {214, 76});
    path.lineTo(214, 192);
    path.quadTo({214, 206}, {200, 206});
    path.lineTo(40, 206);
    path.quadTo({26, 206}, {26, 192});
    path.lineTo(26, 60);
    path.quadTo({26, 46}, {40, 46});
    return path;
}

// Narrows downwards, from 200 units wide at y = 104 to 186 at y = 192, so the front seems to lean
// towards the viewer.
QPainterPath folderFront() {
    QPainterPath path({34, 90});
    path.lineTo(206, 90);
    path.quadTo({220, 90}, {220, 104});
    path.lineTo(213, 192);
    path.quadTo({212, 205}, {199, 205});
    path.lineTo(41, 205);
    path.quadTo({28, 205}, {27, 192});
    path.lineTo(20, 104);
    path.quadTo({20, 90}, {34, 90});
    return path;
}

void paintFrontSheet(QPainter& p, const QLinearGradient& paper) {
    QPainterPath sheet({98, 26});
    sheet.lineTo(148, 26);
    sheet.lineTo(176, 54);
    sheet.lineTo(176, 152);
    sheet.quadTo({176, 164}, {164, 164});
    sheet.lineTo(98, 164);
    sheet.quadTo({86, 164}, {86, 152});
    sheet.lineTo(86, 38);
    sheet.quadTo({86, 26}, {98, 26});
    p.fillPath(sheet, paper);
    // Fills the corner cut off between (148, 26) and (176, 54). The path is left open, and filling
    // closes it along that cut.
    QPainterPath fold({148, 26});
    fold.lineTo(148, 44);
    fold.quadTo({148, 54}, {158, 54});
    fold.lineTo(176, 54);
    p.fillPath(fold, rgb(199, 209, 219));
    p.fillPath(roundedRect({102, 76, 56, 8}, 4), rgb(195, 205, 216));
    p.fillPath(roundedRect({102, 92, 44, 8}, 4), rgb(211, 219, 227));
    p.fillPath(roundedRect({102, 108, 50, 8}, 4), rgb(211, 219, 227));
}

void paintMagnifier(QPainter& p) {
    const QPointF lens(174, 160);
    p.fillPath(circle(lens, 25),
               linear({150, 136}, {198, 184}, {{0, white(0.8)}, {1, white(0.12)}}));
    p.strokePath(circle(lens, 25), stroke(white(1), 6));
    // The handle starts about 25.5 units from the lens centre, within the 6-unit rim drawn at
    // radius 25, so no gap shows.
    QPainterPath handle({192, 178});
    handle.lineTo(209, 195);
    p.strokePath(handle, stroke(white(1), 10, Qt::RoundCap));
    p.strokePath(arc(lens, 14, 200 * pi / 180, 250 * pi / 180),
                 stroke(white(0.9), 4, Qt::RoundCap));
}

}  // namespace

FolderLook folderLook(bool spinning, double t) {
    FolderLook look{};
    look.sheetDrop = sineMotion(5, spinning ? 1.6 : 5, 0, t);
    if (spinning) {
        const double theta = 2 * pi * t / 2.2;
        // The vertical sine runs twice as fast as the sideways one, which makes the figure of
        // eight. At t = 0.275 the shift is about (7.8, 6), at t = 0.55 it is (11, 0) with the full
        // tilt of 6. At rest both stay zero.
        look.glassShift = {11 * std::sin(theta), 6 * std::sin(2 * theta)};
        look.glassTilt = 6 * std::sin(theta);
    }
    return look;
}

void paintFolder(ArtPainter& a, bool spinning, double t) {
    const FolderLook look = folderLook(spinning, t);
    // One gradient for both sheets, applied in each sheet's own moved and turned coordinates.
    const QLinearGradient paper =
        linear({0, 26}, {0, 164}, {{0, white(1)}, {1, rgb(220, 227, 234)}});
    a.still([&paper](QPainter& s) {
        floorShadow(s, {24, 209, 192, 26}, {120, 222}, 0.5, 96);
        s.fillPath(folderBack(),
                   linear({0, 46}, {0, 206}, {{0, rgb(255, 200, 120)}, {1, rgb(217, 110, 36)}}));
        paintLayer(s, {0.8, std::nullopt}, [&paper](QPainter& back) {
            rotateAbout(back, {97, 92}, -10);
            back.fillPath(roundedRect({56, 38, 82, 108}, 12), paper);
        });
    });
    // The front sheet, turned for good, only bobs.
    QTransform turned;
    // QTransform applies the last call first: the sheet's centre moves to the origin, turns by 8
    // degrees and moves back. mapRect() then gives the upright box around the turned 90 by 138
    // sheet, about 108.3 by 149.2. The angle and centre must match the rotateAbout() in the
    // callback, and the rectangle must match the outline in paintFrontSheet().
    turned.translate(131, 95);
    turned.rotate(8);
    turned.translate(-131, -95);
    // The drop goes only into the transform, so the callback paints the same sheet at every t.
    a.sprite(turned.mapRect(QRectF(86, 26, 90, 138)), QTransform::fromTranslate(0, look.sheetDrop),
             [&paper](QPainter& front) {
                 rotateAbout(front, {131, 95}, 8);
                 paintFrontSheet(front, paper);
             });
    a.still([](QPainter& s) {
        s.fillPath(folderFront(),
                   linear({0, 90}, {30, 205},
                          {{0, rgb(255, 227, 174, 0.97)}, {1, rgb(255, 160, 64, 0.97)}}));
        QPainterPath edge({34, 90.8});
        edge.lineTo(206, 90.8);
        s.strokePath(edge, stroke(white(0.75), 2, Qt::RoundCap));
        s.fillPath(roundedRect({44, 150, 76, 28}, 14), white(0.92));
        s.fillPath(roundedRect({56, 161, 30, 6}, 3), rgb(233, 162, 92));
        s.fillPath(roundedRect({92, 161, 16, 6}, 3), rgb(233, 162, 92));
    });
    // The magnifier searches while busy.
    a.part(spinning, [&look](QPainter& p) {
        paintLayer(p, {}, [&look](QPainter& glass) {
            // Shifting before turning keeps the shift along the design box's axes, whatever the
            // tilt.
            glass.translate(look.glassShift);
            rotateAbout(glass, {186, 172}, look.glassTilt);
            paintMagnifier(glass);
        });
    });
}

}  // namespace lumora::app::art
