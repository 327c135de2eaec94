import QtQuick
import QtQuick.Dialogs as Dialogs

// Qt's folder chooser, opened when a folder picker asks and answering it once.
Item {
    id: root
    property QtObject picker

    Dialogs.FolderDialog {
        id: dialog
        // Test mode opens in the sandbox home; otherwise the platform chooses.
        currentFolder: root.picker && root.picker.startFolder.toString() !== ""
                       ? root.picker.startFolder : undefined
        onAccepted: root.picker.chosen(dialog.selectedFolder)
        onRejected: root.picker.cancelled()
    }
    Connections {
        target: root.picker
        ignoreUnknownSignals: true
        function onRequested(acceptLabel) {
            dialog.acceptLabel = acceptLabel
            dialog.open()
        }
    }
}
