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
        CardBackground { anchors.fill: parent; cornerRadius: UninstallerMetrics.paneRadius }
        property string shownKey: pane.focusKey
        onShownKeyChanged: fade.restart()
        NumberAnimation { id: fade; target: card; property: "opacity"; from: 0; to: 1; duration: 220 }

        Column {
            id: head
            x: UninstallerMetrics.paneInset
            y: UninstallerMetrics.paneInset
            width: parent.width - 2 * UninstallerMetrics.paneInset

            Row {
                width: parent.width
                spacing: UninstallerMetrics.headerSpacing
                Image {
                    id: appIcon
                    width: UninstallerMetrics.headerIconSize
                    height: UninstallerMetrics.headerIconSize
                    anchors.verticalCenter: parent.verticalCenter
                    sourceSize: Qt.size(2 * UninstallerMetrics.headerIconSize,
                                        2 * UninstallerMetrics.headerIconSize)
                    source: pane.icon
                    SoftShape {
                        z: -1
                        anchors.fill: parent
                        anchors.margins: UninstallerMetrics.iconShadowInset - margin
                        margin: UninstallerMetrics.iconShadowMargin
                        shapeRadius: UninstallerMetrics.iconShadowRadius
                        blur: UninstallerMetrics.headerIconShadowBlur
                        dy: UninstallerMetrics.iconShadowDrop
                        color: Qt.rgba(0, 0, 0, 0.25)
                    }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - appIcon.width - pill.width - 2 * UninstallerMetrics.headerSpacing
                    spacing: UninstallerMetrics.headerTextSpacing
                    Text {
                        width: parent.width
                        text: pane.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: UninstallerMetrics.appNameSize
                        font.weight: Font.Bold
                        font.letterSpacing: UninstallerMetrics.appNameTracking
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
                    width: pillText.implicitWidth + 2 * UninstallerMetrics.modePillPaddingX
                    height: pillText.implicitHeight + 2 * UninstallerMetrics.modePillPaddingY
                    radius: UninstallerMetrics.modePillRadius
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

            Item { width: 1; height: UninstallerMetrics.figuresTop }
            // Four in a row, or two by two where a title would not fit a quarter.
            Grid {
                id: figures
                width: parent.width
                columns: pane.figureColumns(width)
                spacing: UninstallerMetrics.tileSpacing
                Repeater {
                    model: pane.tiles
                    Item {
                        id: tile
                        required property var modelData
                        required property int index
                        // the row's figures with the gaps between them
                        width: (figures.width - (figures.columns - 1) * figures.spacing) / figures.columns
                        height: tileColumn.height + 2 * UninstallerMetrics.tilePaddingY
                        CardBackground { anchors.fill: parent; cornerRadius: UninstallerMetrics.tileRadius }
                        Column {
                            id: tileColumn
                            x: UninstallerMetrics.tilePaddingX
                            y: UninstallerMetrics.tilePaddingY
                            width: parent.width - 2 * UninstallerMetrics.tilePaddingX
                            spacing: UninstallerMetrics.tileTextSpacing
                            Text {
                                objectName: "uninstaller.tile." + tile.index
                                width: parent.width
                                text: modelData.title
                                elide: Text.ElideRight
                                font.family: Theme.fontFamily
                                font.pixelSize: Metrics.textSmall
                                color: Theme.textFaint
                            }
                            Text {
                                width: parent.width
                                text: modelData.value
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: UninstallerMetrics.tileValueMinSize
                                font.family: Theme.numericFamily
                                font.pixelSize: Metrics.textSubhead
                                font.weight: Font.DemiBold
                                color: Theme.text
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: UninstallerMetrics.noticeTop; visible: notice.visible }
            Rectangle {
                id: notice
                visible: pane.notice !== ""
                width: parent.width
                height: noticeText.implicitHeight + 2 * UninstallerMetrics.noticePaddingY
                radius: UninstallerMetrics.noticeRadius
                color: Qt.rgba(255 / 255, 194 / 255, 122 / 255, 0.12)
                SymbolIcon {
                    id: noticeSymbol
                    x: UninstallerMetrics.noticePaddingX
                    anchors.verticalCenter: parent.verticalCenter
                    width: UninstallerMetrics.noticeSymbolSize
                    height: UninstallerMetrics.noticeSymbolSize
                    name: pane.noticeSymbol
                    color: Qt.rgba(255 / 255, 211 / 255, 160 / 255, 1)
                }
                Text {
                    id: noticeText
                    x: noticeSymbol.x + noticeSymbol.width + UninstallerMetrics.noticeSymbolGap
                    width: parent.width - x - UninstallerMetrics.noticePaddingX
                    anchors.verticalCenter: parent.verticalCenter
                    text: pane.notice
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textBody
                    color: Qt.rgba(255 / 255, 211 / 255, 160 / 255, 1)
                }
            }

            Item { width: 1; height: UninstallerMetrics.itemsHeaderTop }
            Item {
                width: parent.width
                height: UninstallerMetrics.itemsHeaderHeight
                Text {
                    objectName: "uninstaller.itemCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: pane.itemCount
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textSmall
                    font.weight: Font.DemiBold
                    font.letterSpacing: UninstallerMetrics.itemCountTracking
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
            y: head.y + head.height + UninstallerMetrics.searchingSpinnerTop
            width: UninstallerMetrics.searchingSpinnerSize
            height: UninstallerMetrics.searchingSpinnerSize
            color: Theme.textSecondary
        }

        StaggerList {
            visible: !pane.searching
            x: UninstallerMetrics.paneInset
            y: head.y + head.height
            width: parent.width - 2 * UninstallerMetrics.paneInset
            height: parent.height - y
            key: pane.focusKey
            ListView {
                objectName: "uninstaller.items"
                anchors.fill: parent
                clip: true
                bottomMargin: UninstallerMetrics.actionBarClearance
                boundsBehavior: Flickable.StopAtBounds
                model: pane.items
                delegate: AppearIn {
                    id: line
                    required property var row
                    delay: row.appearDelay
                    offset: UninstallerMetrics.rowRise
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
