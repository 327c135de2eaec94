import QtQuick
import Lumora.Ui
import Lumora.LargeFiles

// Where to search: one row per volume and picked folder with its tick, usage and size, and the
// row that adds a folder.
Column {
    id: root
    property LargeFilesScreen screen
    width: 460
    spacing: 8
    topPadding: 26

    Text {
        leftPadding: 4
        text: root.screen.placesHeader.toUpperCase()
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textSmall
        font.weight: Font.DemiBold
        font.letterSpacing: 0.6
        color: Theme.textFaint
    }

    CardBackground {
        width: parent.width
        height: rows.height
        cornerRadius: 16

        Column {
            id: rows
            width: parent.width
            Repeater {
                model: root.screen.places
                delegate: Item {
                    id: place
                    required property var row
                    width: rows.width
                    height: 54
                    Rectangle {
                        visible: place.row.divider
                        width: parent.width
                        height: 1
                        color: Qt.rgba(1, 1, 1, 0.06)
                    }
                    Row {
                        x: 6
                        width: parent.width - 6 - 14
                        height: parent.height
                        spacing: 10
                        CheckButton {
                            objectName: place.row.objectId
                            anchors.verticalCenter: parent.verticalCenter
                            checkState: place.row.checkState
                            label: place.row.name
                            onAction: root.screen.togglePlace(place.row.key)
                        }
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            height: 16
                            name: place.row.symbol
                            color: Theme.textSecondary
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 32 - 20 - 56 - 72 - 5 * 10
                            spacing: 2
                            Text {
                                width: parent.width
                                text: place.row.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.family: Theme.fontFamily
                                font.pixelSize: Metrics.textLabel
                                font.weight: Font.DemiBold
                                color: Theme.text
                            }
                            Text {
                                width: parent.width
                                text: place.row.usage
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.family: Theme.fontFamily
                                font.pixelSize: Metrics.textCaption
                                color: Theme.textFaint
                            }
                        }
                        Item {
                            width: 56
                            height: 4
                            anchors.verticalCenter: parent.verticalCenter
                            Rectangle {
                                anchors.fill: parent
                                radius: 2
                                color: Qt.rgba(1, 1, 1, 0.12)
                            }
                            Rectangle {
                                width: parent.width * place.row.fraction
                                height: parent.height
                                radius: 2
                                gradient: Gradient {
                                    orientation: Gradient.Horizontal
                                    GradientStop { position: 0; color: Theme.accent }
                                    GradientStop {
                                        position: 1
                                        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.55)
                                    }
                                }
                            }
                        }
                        Text {
                            width: 72
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignRight
                            text: place.row.total
                            font.family: Theme.numericFamily
                            font.pixelSize: Metrics.textBody
                            color: Theme.textSecondary
                        }
                    }
                }
            }
            RowButton {
                objectName: "largeFiles.addFolder"
                width: rows.width
                height: 54
                Accessible.name: root.screen.addFolderTitle
                onAction: root.screen.pickFolder()
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.06)
                }
                Row {
                    x: 6
                    height: 54
                    spacing: 10
                    Item {
                        width: 32
                        height: 32
                        anchors.verticalCenter: parent.verticalCenter
                        SymbolIcon {
                            anchors.centerIn: parent
                            width: 13
                            height: 13
                            name: "plus"
                            color: Theme.accent
                        }
                    }
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 16
                        name: "folder"
                        color: Theme.accent
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.screen.addFolderTitle
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textLabel
                        font.weight: Font.Medium
                        color: Theme.accent
                    }
                }
            }
        }
    }
}
