import QtQuick
import Lumora.Ui
import Lumora.Uninstaller

// One application of the list: its check (a lock for a system application), and the row
// button with icon, name, caption (a green dot while running) and size (a spinner until
// measured), lit while focused.
HoverRow {
    id: root
    property var row: ({})
    property UninstallerListScreen screen

    selected: row.focused
    cornerRadius: 12
    height: 56

    Row {
        x: 4
        width: root.width - 4 - 12
        height: root.height
        spacing: 4

        Item {
            width: 32
            height: 32
            anchors.verticalCenter: parent.verticalCenter
            SymbolIcon {
                visible: root.row.isSystem
                anchors.centerIn: parent
                width: 11
                height: 11
                name: "lock.fill"
                color: Theme.textFaint
                PlainToolTip { visible: lockHover.hovered; text: root.screen.systemAppTip }
                HoverHandler { id: lockHover }
            }
            CheckButton {
                visible: !root.row.isSystem
                objectName: root.row.checkId
                anchors.fill: parent
                checkState: root.row.checkState
                label: root.row.name
                onAction: root.screen.toggleApp(root.row.key)
            }
        }

        RowButton {
            objectName: root.row.objectId
            width: parent.width - 32 - 4
            height: 56
            Accessible.name: root.row.name
            onAction: root.screen.focus(root.row.key)

            Item {
                width: parent.width
                height: 56
                Image {
                    id: icon
                    width: 36
                    height: 36
                    anchors.verticalCenter: parent.verticalCenter
                    sourceSize: Qt.size(72, 72)
                    source: root.row.icon
                    scale: root.row.focused ? 1.06 : 1
                    Behavior on scale { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
                }
                Column {
                    x: icon.width + 12
                    width: parent.width - x - 4 - sizeBox.width
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text {
                        width: parent.width
                        text: root.row.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textLabel
                        font.weight: Font.Medium
                        color: Theme.text
                    }
                    Row {
                        spacing: 6
                        width: parent.width
                        Rectangle {
                            visible: root.row.isRunning
                            anchors.verticalCenter: parent.verticalCenter
                            width: 6
                            height: 6
                            radius: 3
                            color: Qt.rgba(52 / 255, 199 / 255, 89 / 255, 1)
                        }
                        Text {
                            width: parent.width - (root.row.isRunning ? 12 : 0)
                            text: root.row.caption
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.family: Theme.fontFamily
                            font.pixelSize: Metrics.textCaption
                            color: root.row.captionColor
                        }
                    }
                }
                Item {
                    id: sizeBox
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(sizeText.implicitWidth, 16)
                    height: 20
                    ActivityIndicator {
                        visible: !root.row.measured
                        anchors.centerIn: parent
                        width: 12
                        height: 12
                        color: Theme.textSecondary
                    }
                    Text {
                        id: sizeText
                        visible: root.row.measured
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.row.size
                        font.family: Theme.numericFamily
                        font.pixelSize: Metrics.textBody
                        color: root.row.sizeColor
                    }
                }
            }
        }
    }
}
