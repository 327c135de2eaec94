import QtQuick
import QtQuick.Dialogs as Dialogs

// Qt's folder chooser, opened when a folder picker asks and answering it once.
Item {
    id: root
    property QtObject picker

    Dialogs.FolderDialog {
        id: dialog
        onAccepted: root.picker.chosen(dialog.selectedFolder)
        onRejected: root.picker.cancelled()
    }
    // Test mode opens in the sandbox home; otherwise the platform chooses.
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
            dialog.open()
        }
    }
}
