import QtQuick
import QtQuick.Dialogs as Dialogs

// Qt's folder chooser, opened when a folder picker asks and answering it once. The answer is the
// folder shown unless the user chose one of its folders in the list: Qt's own dialog highlights a
// child by itself whenever it opens or shows a folder, and that is not the user's choice.
Item {
    id: root
    property QtObject picker

    Dialogs.FolderDialog {
        id: dialog
        // True once the user picked an entry of the folder shown; the dialog's own highlight comes
        // in the same turn as the opening or the folder change, while `settling`.
        property bool childChosen: false
        property bool settling: false

        function settle() {
            childChosen = false
            settling = true
            Qt.callLater(() => settling = false)
        }

        onCurrentFolderChanged: settle()
        onSelectedFolderChanged: childChosen = !settling && selectedFolder.toString() !== ""
        onAccepted: root.picker.chosen(childChosen ? selectedFolder : currentFolder)
        onRejected: root.picker.cancelled()
    }
    // The picker's start folder: the home folder (the sandbox home in test mode).
    Binding {
        target: dialog
        property: "currentFolder"
        when: !!root.picker && root.picker.startFolder.toString() !== ""
        value: root.picker ? root.picker.startFolder : ""
    }
    Connections {
        target: root.picker
        ignoreUnknownSignals: true
        function onRequested(acceptLabel) {
            dialog.acceptLabel = acceptLabel
            dialog.settle()
            dialog.open()
        }
    }
}
