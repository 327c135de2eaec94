import QtQuick

// The empty space under a list's last rows, which takes clicks as the rows do: the left button
// clears the selection, the right one gives the folder's menu. It stands within the list's
// bottom margin, so that a short folder does not scroll, and takes the clicks over that margin
// too: the room kept there for the selection bar is empty space as well.
Item {
    id: space
    required property ListView view
    required property real rowHeight
    // Called with the button and the point in the list's coordinates.
    signal clicked(int button, real x, real y)

    width: view.width
    height: Math.max(0, view.height - view.bottomMargin - view.count * rowHeight)

    MouseArea {
        objectName: "disk.emptySpace"
        width: parent.width
        height: parent.height + space.view.bottomMargin
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: (mouse) => {
            const at = mapToItem(space.view, mouse.x, mouse.y)
            space.clicked(mouse.button, at.x, at.y)
        }
    }
}
