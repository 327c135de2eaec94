import QtQuick
import Lumora.Ui
import Lumora.Uninstaller

// The focused application's pane: header with icon, name, version line and mode pill; the four
// figures; the notice; the items header with the select-all button; and the item rows (a small
// spinner while they are searched for). A new focus cross-fades the pane and replays the rows.
Item {
    id: root
    property UninstallerModel model

    UninstallerDetailPane {
        id: pane
        model: root.model
    }

    Item {
        id: card
        visible: pane.shown
        anchors.fill: parent
        CardBackground { anchors.fill: parent; cornerRadius: 20 }
        property string shownKey: pane.focusKey
        onShownKeyChanged: fade.restart()
        NumberAnimation { id: fade; target: card; property: "opacity"; from: 0; to: 1; duration: 220 }

        Column {
            id: head
            x: 28
            y: 28
            width: parent.width - 56

            Row {
                width: parent.width
                spacing: 18
                Image {
                    id: appIcon
                    width: 64
                    height: 64
                    anchors.verticalCenter: parent.verticalCenter
                    sourceSize: Qt.size(128, 128)
                    source: pane.icon
                    SoftShape {
                        z: -1
                        anchors.fill: parent
                        anchors.margins: 6 - margin
                        margin: 24
                        shapeRadius: 12
                        blur: 10
                        dy: 6
                        color: Qt.rgba(0, 0, 0, 0.25)
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 64 - 18 - pill.width - 18
                    spacing: 4
                    Text {
                        width: parent.width
                        text: pane.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: 26
                        font.weight: Font.Bold
                        font.letterSpacing: -0.5
                        color: Theme.text
                    }
                    Text {
                        width: parent.width
                        text: pane.versionLine
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textBody
                        color: Theme.textSecondary
                    }
                }
                Rectangle {
                    id: pill
                    objectName: "uninstaller.modePill"
                    anchors.verticalCenter: parent.verticalCenter
                    width: pillText.implicitWidth + 20
                    height: pillText.implicitHeight + 10
                    radius: 8
                    color: pane.pillBackground
                    Accessible.name: pane.pillText
                    Behavior on color { ColorAnimation { duration: Theme.springMs; easing: Theme.spring } }
                    Text {
                        id: pillText
                        anchors.centerIn: parent
                        text: pane.pillText
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textCaption
                        font.weight: Font.DemiBold
                        color: pane.pillTextColor
                    }
                }
            }

            Item { width: 1; height: 22 }
            Row {
                id: figures
                width: parent.width
                spacing: 10
                Repeater {
                    model: pane.tiles
                    Item {
                        required property var modelData
                        width: (figures.width - 30) / 4
                        height: tileColumn.height + 24
                        CardBackground { anchors.fill: parent; cornerRadius: 12 }
                        Column {
                            id: tileColumn
                            x: 14
                            y: 12
                            width: parent.width - 28
                            spacing: 4
                            Text {
                                width: parent.width
                                text: modelData.title
                                elide: Text.ElideRight
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 8
                                font.family: Theme.fontFamily
                                font.pixelSize: Metrics.textSmall
                                color: Theme.textFaint
                            }
                            Text {
                                width: parent.width
                                text: modelData.value
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 10
                                font.family: Theme.numericFamily
                                font.pixelSize: Metrics.textSubhead
                                font.weight: Font.DemiBold
                                color: Theme.text
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: 12; visible: notice.visible }
            Rectangle {
                id: notice
                visible: pane.notice !== ""
                width: parent.width
                height: noticeText.implicitHeight + 20
                radius: 12
                color: Qt.rgba(255 / 255, 194 / 255, 122 / 255, 0.12)
                SymbolIcon {
                    id: noticeSymbol
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 13
                    height: 13
                    name: pane.noticeSymbol
                    color: Qt.rgba(255 / 255, 211 / 255, 160 / 255, 1)
                }
                Text {
                    id: noticeText
                    x: noticeSymbol.x + noticeSymbol.width + 8
                    width: parent.width - x - 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: pane.notice
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textBody
                    color: Qt.rgba(255 / 255, 211 / 255, 160 / 255, 1)
                }
            }

            Item { width: 1; height: 16 }
            Item {
                width: parent.width
                height: 32
                Text {
                    objectName: "uninstaller.itemCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: pane.itemCount
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textSmall
                    font.weight: Font.DemiBold
                    font.letterSpacing: 0.6
                    color: Theme.textFaint
                }
                HoverLabel {
                    objectName: "uninstaller.toggleFocused"
                    visible: pane.showsToggle
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: pane.toggleTitle
                    onAction: pane.toggleFocused()
                    Text {
                        text: pane.toggleTitle
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textBody
                        font.weight: Font.Medium
                        color: Theme.accent
                    }
                }
            }
            Rectangle {
                width: parent.width
                height: 1
                color: Qt.rgba(1, 1, 1, 0.06)
            }
        }

        ActivityIndicator {
            visible: pane.searching
            anchors.horizontalCenter: parent.horizontalCenter
            y: head.y + head.height + 40
            width: 16
            height: 16
            color: Theme.textSecondary
        }

        StaggerList {
            visible: !pane.searching
            x: 28
            y: head.y + head.height
            width: parent.width - 56
            height: parent.height - y
            key: pane.focusKey
            ListView {
                objectName: "uninstaller.items"
                anchors.fill: parent
                clip: true
                bottomMargin: 110
                boundsBehavior: Flickable.StopAtBounds
                model: pane.items
                delegate: AppearIn {
                    id: line
                    required property var row
                    delay: row.appearDelay
                    offset: 8
                    UninstallerItemRow {
                        width: line.ListView.view.width
                        row: line.row
                        pane: pane
                    }
                }
            }
        }
    }
}
