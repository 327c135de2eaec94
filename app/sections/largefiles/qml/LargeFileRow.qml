import QtQuick
import Lumora.Ui
import Lumora.LargeFiles

// One found file: its tick, icon, name over its folder, last opening and size. A double click,
// or the context menu's one item, shows the file in the file manager. The menu is made when it
// first opens.
Item {
    id: root
    required property var row   // the list's delegate, holding the row's roles
    property LargeFilesResultsScreen results
    height: LargeFilesMetrics.fileRowHeight

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onDoubleClicked: root.results.revealRow(root.row.key)
        onClicked: (mouse) => {
            if (mouse.button !== Qt.RightButton) return
            menu.active = true
            menu.item.popup(mouse.x, mouse.y)
        }
    }
    // Made when it first opens: a menu per row made with the list would cost the listing's
    // arrival a popup and its items for every row shown.
    Loader {
        id: menu
        active: false
        sourceComponent: ContextMenu {
            ContextMenuItem {
                objectName: "largeFiles.file.reveal"
                text: qsTranslate("Lumora", "Показать в папке")
                onTriggered: root.results.revealRow(root.row.key)
            }
        }
    }

    Row {
        x: -LargeFilesMetrics.checkOutdent
        width: parent.width + LargeFilesMetrics.checkOutdent
        height: parent.height
        CheckButton {
            id: check
            objectName: root.row.objectId
            anchors.verticalCenter: parent.verticalCenter
            checkState: root.row.checked ? CheckStyle.stateOn : CheckStyle.stateOff
            label: root.row.name
            onAction: root.results.toggleRow(root.row.key)
        }
        Item { width: LargeFilesMetrics.fileCheckGap; height: 1 }
        Image {
            width: LargeFilesMetrics.fileIconSize
            height: LargeFilesMetrics.fileIconSize
            anchors.verticalCenter: parent.verticalCenter
            source: root.row.icon
            sourceSize: Qt.size(LargeFilesMetrics.fileIconTextureSize, LargeFilesMetrics.fileIconTextureSize)
        }
        Item { width: LargeFilesMetrics.fileIconGap; height: 1 }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - check.width - LargeFilesMetrics.fileCheckGap -
                   LargeFilesMetrics.fileIconSize - LargeFilesMetrics.fileIconGap -
                   LargeFilesMetrics.fileColumnGap - LargeFilesMetrics.lastOpenedWidth -
                   LargeFilesMetrics.sizeColumnWidth
            spacing: LargeFilesMetrics.fileTextSpacing
            Text {
                width: parent.width
                text: root.row.name
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textLabel
                color: Theme.text
            }
            Text {
                width: parent.width
                text: root.row.folder
                textFormat: Text.PlainText
                elide: Text.ElideLeft
                maximumLineCount: 1
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textCaption
                color: Theme.textFaint
            }
        }
        Item { width: LargeFilesMetrics.fileColumnGap; height: 1 }
        Text {
            width: LargeFilesMetrics.lastOpenedWidth
            anchors.verticalCenter: parent.verticalCenter
            text: root.row.lastOpened
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textCaption
            color: Theme.textSecondary
        }
        Text {
            width: LargeFilesMetrics.sizeColumnWidth
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: root.row.size
            font.family: Theme.numericFamily
            font.pixelSize: Metrics.textLabel
            color: root.row.checked ? Theme.text : Theme.textSecondary
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.06)
    }
}
