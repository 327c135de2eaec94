import QtQuick
import Lumora.Ui
import Lumora.LargeFiles

// Where to search: one row per volume and picked folder with its tick, usage and size, and the
// row that adds a folder. Given less height than all its rows take (the intro's column is
// short), the card scrolls them, never showing fewer than its least rows.
Item {
    id: root
    property LargeFilesScreen screen
    implicitWidth: LargeFilesMetrics.pickerWidth
    implicitHeight: card.y + rows.implicitHeight
    readonly property real leastHeight:
        Math.min(implicitHeight, card.y + LargeFilesMetrics.pickerLeastRows * LargeFilesMetrics.placeRowHeight)

    Text {
        id: header
        y: LargeFilesMetrics.pickerTop
        leftPadding: LargeFilesMetrics.pickerHeaderInset
        text: LocaleCase.upper(root.screen.placesHeader)
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textSmall
        font.weight: Font.DemiBold
        font.letterSpacing: LargeFilesMetrics.headerTracking
        color: Theme.textFaint
    }

    CardBackground {
        id: card
        objectName: "largeFiles.placesCard"
        y: header.y + header.height + LargeFilesMetrics.pickerSpacing
        width: parent.width
        height: Math.max(0, root.height - y)
        cornerRadius: LargeFilesMetrics.pickerRadius

        Flickable {
            id: list
            objectName: "largeFiles.places"
            anchors.fill: parent
            contentWidth: width
            contentHeight: rows.implicitHeight
            interactive: contentHeight > height
            clip: interactive
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: rows
                width: list.width
                Repeater {
                    model: root.screen.places
                    delegate: Item {
                        id: place
                        required property var row
                        width: rows.width
                        height: LargeFilesMetrics.placeRowHeight
                        Rectangle {
                            visible: place.row.divider
                            width: parent.width
                            height: 1
                            color: Qt.rgba(1, 1, 1, 0.06)
                        }
                        Row {
                            x: LargeFilesMetrics.placeLeading
                            width: parent.width - LargeFilesMetrics.placeLeading - LargeFilesMetrics.placeTrailing
                            height: parent.height
                            spacing: LargeFilesMetrics.placeSpacing
                            CheckButton {
                                id: placeCheck
                                objectName: place.row.objectId
                                anchors.verticalCenter: parent.verticalCenter
                                checkState: place.row.checkState
                                label: place.row.name
                                onAction: root.screen.togglePlace(place.row.key)
                            }
                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                width: LargeFilesMetrics.placeSymbolWidth
                                height: LargeFilesMetrics.placeSymbolHeight
                                name: place.row.symbol
                                color: Theme.textSecondary
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                // What the row's other four items and their four gaps leave.
                                width: parent.width - placeCheck.width - LargeFilesMetrics.placeSymbolWidth -
                                       LargeFilesMetrics.usageBarWidth - LargeFilesMetrics.placeTotalWidth -
                                       4 * LargeFilesMetrics.placeSpacing
                                spacing: LargeFilesMetrics.placeTextSpacing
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
                                width: LargeFilesMetrics.usageBarWidth
                                height: LargeFilesMetrics.usageBarHeight
                                anchors.verticalCenter: parent.verticalCenter
                                Rectangle {
                                    anchors.fill: parent
                                    radius: LargeFilesMetrics.usageBarRadius
                                    color: Qt.rgba(1, 1, 1, 0.12)
                                }
                                Rectangle {
                                    width: parent.width * place.row.fraction
                                    height: parent.height
                                    radius: LargeFilesMetrics.usageBarRadius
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
                                width: LargeFilesMetrics.placeTotalWidth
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
                    height: LargeFilesMetrics.placeRowHeight
                    Accessible.name: root.screen.addFolderTitle
                    onAction: root.screen.pickFolder()
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: Qt.rgba(1, 1, 1, 0.06)
                    }
                    Row {
                        x: LargeFilesMetrics.placeLeading
                        height: LargeFilesMetrics.placeRowHeight
                        spacing: LargeFilesMetrics.placeSpacing
                        Item {
                            width: LargeFilesMetrics.addMarkSize
                            height: LargeFilesMetrics.addMarkSize
                            anchors.verticalCenter: parent.verticalCenter
                            SymbolIcon {
                                anchors.centerIn: parent
                                width: LargeFilesMetrics.plusSize
                                height: LargeFilesMetrics.plusSize
                                name: "plus"
                                color: Theme.accent
                            }
                        }
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: LargeFilesMetrics.placeSymbolWidth
                            height: LargeFilesMetrics.placeSymbolHeight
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
}
