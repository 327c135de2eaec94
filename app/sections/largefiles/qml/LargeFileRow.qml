import QtQuick
import QtQuick.Controls
import Lumora.Ui
import Lumora.LargeFiles

// One found file: its tick, icon, name over its folder, last opening and size. A double click,
// or the context menu's one item, shows the file in the file manager.
Item {
    id: root
    required property var row   // the list's delegate, holding the row's roles
    property LargeFilesResultsScreen results
    height: 60

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onDoubleClicked: root.results.revealRow(root.row.key)
        onClicked: (mouse) => {
            if (mouse.button === Qt.RightButton) menu.popup()
        }
    }
    Menu {
        id: menu
        MenuItem {
            text: qsTranslate("Lumora", "Показать в папке")
            onTriggered: root.results.revealRow(root.row.key)
        }
    }

    Row {
        x: -6
        width: parent.width + 6
        height: parent.height
        CheckButton {
            objectName: root.row.objectId
            anchors.verticalCenter: parent.verticalCenter
            checkState: root.row.checked ? CheckStyle.stateOn : CheckStyle.stateOff
            label: root.row.name
            onAction: root.results.toggleRow(root.row.key)
        }
        Item { width: 8; height: 1 }
        Image {
            width: 34
            height: 34
            anchors.verticalCenter: parent.verticalCenter
            source: "image://fileicon/" + root.row.path
            sourceSize: Qt.size(68, 68)
        }
        Item { width: 12; height: 1 }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32 - 8 - 34 - 12 - 12 - 160 - 84
            spacing: 2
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
        Item { width: 12; height: 1 }
        Text {
            width: 160
            anchors.verticalCenter: parent.verticalCenter
            text: root.row.lastOpened
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textCaption
            color: Theme.textSecondary
        }
        Text {
            width: 84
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
