import QtQuick
import QtQuick.Controls
import Lumora.Ui

// The folder chooser where no desktop portal chooses: a sheet over the window with the path of
// the folder shown, which the user may type, and the folders in it. A click chooses a listed
// folder, a double click opens it, Enter opens the typed path. The accept button answers the
// typed path when it was edited, else the folder chosen in the list, else the folder shown. A
// typed path that names no folder is refused with the reason and the path under the field, the
// field showing the folder listed again; the same caption names the entries that could not be
// checked. The picker's sheet decides all of it and asks the file systems, off the GUI thread.
Item {
    id: root
    property QtObject picker
    readonly property QtObject presenter: picker ? picker.sheet : null

    Popup {
        id: sheet
        objectName: "folder.sheet"
        property string acceptLabel
        readonly property url currentFolder: root.presenter ? root.presenter.folder : ""
        readonly property string shownPath: root.presenter ? root.presenter.shownPath : ""

        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(ControlMetrics.folderSheetWidth, parent ? parent.width - 2 * ControlMetrics.folderSheetMargin : 0)
        height: Math.min(ControlMetrics.folderSheetHeight, parent ? parent.height - 2 * ControlMetrics.folderSheetMargin : 0)
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        padding: ControlMetrics.folderSheetPadding
        // Escape and the cancel button answer none; an accepted folder is answered as it closes.
        property bool answered: false
        onAboutToShow: answered = false
        onClosed: {
            root.presenter.close()
            if (!answered) root.picker.cancelled()
        }

        Overlay.modal: Rectangle { color: ConfirmStyle.backdropDim }
        background: Rectangle {
            radius: ControlMetrics.folderSheetRadius
            color: ConfirmStyle.cardFill
            border.width: 1
            border.color: ConfirmStyle.cardBorder
        }

        contentItem: Column {
            spacing: ControlMetrics.folderSheetSpacing

            Row {
                width: parent.width
                height: ControlMetrics.folderFieldHeight
                spacing: ControlMetrics.folderSheetSpacing
                HoverLabel {
                    objectName: "folder.up"
                    anchors.verticalCenter: parent.verticalCenter
                    width: ControlMetrics.folderIconSize
                    height: ControlMetrics.folderIconSize
                    Accessible.name: qsTranslate("Lumora", "На уровень выше")
                    enabled: sheet.shownPath !== "/"
                    onAction: root.presenter.up()
                    SymbolIcon {
                        anchors.fill: parent
                        name: "arrow.up"
                        color: Theme.textSecondary
                    }
                }
                Rectangle {
                    width: parent.width - ControlMetrics.folderIconSize - parent.spacing
                    height: parent.height
                    radius: ControlMetrics.folderFieldRadius
                    color: Qt.rgba(1, 1, 1, 0.06)
                    border.width: 1
                    border.color: path.activeFocus ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.6)
                                                   : "transparent"
                    TextInput {
                        id: path
                        objectName: "folder.path"
                        anchors.fill: parent
                        anchors.leftMargin: ControlMetrics.folderFieldPadding
                        anchors.rightMargin: ControlMetrics.folderFieldPadding
                        verticalAlignment: TextInput.AlignVCenter
                        clip: true
                        focus: true
                        selectByMouse: true
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textBody
                        color: Theme.text
                        selectionColor: Theme.accent
                        Accessible.role: Accessible.EditableText
                        Accessible.name: qsTranslate("Lumora", "Путь к папке")
                        onTextEdited: root.presenter.edited()
                        onAccepted: root.presenter.open(text)
                    }
                }
            }
            Text {
                objectName: "folder.error"
                width: parent.width
                visible: text !== ""
                textFormat: Text.PlainText
                // A pasted path of any length says why in a few lines.
                maximumLineCount: 3
                elide: Text.ElideRight
                text: root.presenter ? root.presenter.refusal : ""
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textSmall
                color: Theme.warning
            }
            // The folders are listed (and watched) only while the sheet is up.
            Loader {
                width: parent.width
                height: parent.height - y - buttons.height - parent.spacing
                active: sheet.visible
                sourceComponent: ListView {
                    id: list
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: root.presenter ? root.presenter.folders : null
                    delegate: HoverRow {
                        id: entry
                        required property url fileUrl
                        required property string fileName
                        readonly property url file: fileUrl
                        objectName: "folder.entry"
                        width: list.width
                        height: ControlMetrics.folderRowHeight
                        selected: root.presenter !== null && root.presenter.chosen.toString() === entry.file.toString()
                        Accessible.role: Accessible.ListItem
                        Accessible.name: fileName
                        Accessible.selected: selected
                        Row {
                            anchors.fill: parent
                            anchors.leftMargin: ControlMetrics.folderFieldPadding
                            spacing: ControlMetrics.folderSheetSpacing
                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                width: ControlMetrics.folderIconSize
                                height: ControlMetrics.folderIconSize
                                name: "folder"
                                color: Theme.accent
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - ControlMetrics.folderIconSize - parent.spacing
                                textFormat: Text.PlainText
                                text: entry.fileName
                                elide: Text.ElideMiddle
                                font.family: Theme.fontFamily
                                font.pixelSize: Metrics.textBody
                                color: Theme.text
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.presenter.choose(entry.file)
                            onDoubleClicked: root.presenter.show(entry.file)
                        }
                    }
                }
            }
            Row {
                id: buttons
                anchors.right: parent.right
                spacing: ControlMetrics.folderSheetSpacing
                SecondaryButton {
                    objectName: "folder.cancel"
                    title: qsTranslate("Lumora", "Отмена")
                    onAction: sheet.close()
                }
                PrimaryButton {
                    objectName: "folder.accept"
                    title: sheet.acceptLabel
                    onAction: root.presenter.accept(path.text)
                }
            }
        }
    }
    Connections {
        target: root.picker
        ignoreUnknownSignals: true
        function onRequested(acceptLabel) {
            sheet.acceptLabel = acceptLabel
            // The picker's start folder: the home folder (the sandbox home in test mode).
            root.presenter.show(root.picker.startFolder)
            sheet.open()
            path.forceActiveFocus()
        }
    }
    Connections {
        target: root.presenter
        function onShown() { path.text = sheet.shownPath }
        function onAccepted(folder) {
            sheet.answered = true
            sheet.close()
            root.picker.chosen(folder)
        }
    }
}
