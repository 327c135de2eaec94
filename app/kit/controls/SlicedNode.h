#pragma once
// A pre-drawn picture in the scene graph, drawn by its slices (NineSlice): the picture made a
// texture once, one image node per slice. A new size or place moves the nodes; nothing is
// painted again. Made and changed only in an item's updatePaintNode.
// It is a transform node that moves nothing: the software renderer places a node added to the
// scene by its parent, and knows the place only of transform, clip and opacity nodes, so slices
// added later (a new picture, a new count of slices) below a plain node were drawn at the
// window's corner.
#include <QImage>
#include <QSGTransformNode>
#include <memory>
#include <vector>

#include "app/kit/controls/NineSlice.h"

class QQuickWindow;
class QSGTexture;

namespace lumora::app {

class SlicedNode : public QSGTransformNode {
  public:
    SlicedNode();
    ~SlicedNode() override;
    SlicedNode(const SlicedNode&) = delete;
    SlicedNode& operator=(const SlicedNode&) = delete;

    // Draws `picture` from now on.
    void setPicture(QQuickWindow* window, const QImage& picture);
    // Lays the slices out as `pieces` say.
    void place(QQuickWindow* window, const std::vector<SlicePiece>& pieces);

  private:
    void dropLast();
    void clearPieces();

    std::unique_ptr<QSGTexture> texture_;
};

}  // namespace lumora::app
