/*
 * Draws one texture through a child image node per slice, reusing the nodes from one placing to
 * the next. setPicture has to come before place, since a node takes the current texture when it is
 * created.
 */
#include "app/kit/controls/SlicedNode.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>

namespace lumora::app {

SlicedNode::SlicedNode() = default;

// The slices go before the texture they draw from.
SlicedNode::~SlicedNode() {
    clearPieces();
}

void SlicedNode::setPicture(QQuickWindow* window, const QImage& picture) {
    // The nodes point at the texture that the reset destroys, so they go first; the next place
    // builds new ones.
    clearPieces();
    texture_.reset(window->createTextureFromImage(picture));
}

void SlicedNode::place(QQuickWindow* window, const std::vector<SlicePiece>& pieces) {
    const int wanted = static_cast<int>(pieces.size());
    while (childCount() > wanted) dropLast();
    while (childCount() < wanted) {
        QSGImageNode* node = window->createImageNode();
        node->setTexture(texture_.get());
        node->setFiltering(QSGTexture::Linear);
        appendChildNode(node);
    }
    // The counts now match, so the walk over siblings ends with the pieces.
    auto* node = static_cast<QSGImageNode*>(firstChild());
    for (const SlicePiece& piece : pieces) {
        node->setRect(piece.target);
        node->setSourceRect(piece.source);
        node = static_cast<QSGImageNode*>(node->nextSibling());
    }
}

void SlicedNode::dropLast() {
    QSGNode* last = lastChild();
    removeChildNode(last);
    delete last;
}

void SlicedNode::clearPieces() {
    while (childCount() > 0) dropLast();
}

}  // namespace lumora::app
