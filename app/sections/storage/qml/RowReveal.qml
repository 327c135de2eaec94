import QtQuick

// Scrolls a list so that a row the keyboard moved to lies whole above the list's bottom margin,
// where the floating selection bar covers the rows.
QtObject {
    id: reveal
    required property ListView view

    function show(row) {
        view.positionViewAtIndex(row, ListView.Contain)
        const item = view.itemAtIndex(row)
        if (!item)
            return
        const hiddenBelow = item.y + item.height - (view.contentY + view.height - view.bottomMargin)
        if (hiddenBelow > 0)
            view.contentY += hiddenBelow
    }
}
