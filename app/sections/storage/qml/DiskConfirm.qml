import QtQuick
import Lumora.Ui
import Lumora.Storage

// The question before items of the storage browser are removed, in the confirm overlay's card:
// their icons fanned out, what and how much, where it goes, what needs administrator rights,
// and whether the size is still being counted.
Column {
    id: root
    property DiskModel model
    width: StorageMetrics.confirmWidth

    DiskConfirmSheet {
        id: sheet
        model: root.model
    }
    DiskScreen {
        id: screen
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        height: StorageMetrics.confirmIconsHeight
        spacing: StorageMetrics.confirmIconOverlap
        Repeater {
            model: sheet.icons
            delegate: AppearIn {
                required property var modelData
                delay: modelData.delay
                offset: StorageMetrics.confirmIconRise
                anchors.verticalCenter: parent.verticalCenter
                width: StorageMetrics.confirmIconSize
                height: StorageMetrics.confirmIconSize
                // The shadow follows the icon's own outline, turned with it and dropped 6 points.
                IconShadow {
                    x: -margin
                    y: -margin + StorageMetrics.confirmShadowDrop
                    width: parent.width + 2 * margin
                    height: parent.height + 2 * margin
                    margin: StorageMetrics.confirmShadowMargin
                    blur: StorageMetrics.confirmShadowBlur
                    color: Qt.rgba(0, 0, 0, 0.35)
                    rotation: modelData.rotation
                    source: modelData.source
                }
                Image {
                    anchors.fill: parent
                    rotation: modelData.rotation
                    sourceSize: Qt.size(2 * StorageMetrics.confirmIconSize, 2 * StorageMetrics.confirmIconSize)
                    source: modelData.source
                }
            }
        }
    }
    Text {
        objectName: "confirm.title"
        topPadding: StorageMetrics.confirmTitleTop
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: sheet.title
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textHeading
        font.weight: Font.DemiBold
        color: Theme.text
    }
    Text {
        objectName: "confirm.message"
        topPadding: StorageMetrics.confirmMessageTop
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        lineHeightMode: Text.FixedHeight
        lineHeight: StorageMetrics.confirmMessageLineHeight
        text: sheet.message
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textBody
        color: Theme.textSecondary
    }
    Item {
        visible: sheet.iCloud
        width: parent.width
        height: visible ? cloud.height + StorageMetrics.confirmNoteTop : 0
        Row {
            id: cloud
            objectName: "confirm.iCloud"
            y: StorageMetrics.confirmNoteTop
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: StorageMetrics.confirmNoteSpacing
            SymbolIcon {
                width: StorageMetrics.confirmNoteSymbolSize
                height: StorageMetrics.confirmNoteSymbolSize
                name: "icloud"
                color: Theme.warning
            }
            Text {
                text: screen.texts.iCloud
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textCaption
                color: Theme.warning
            }
        }
    }
    Item {
        visible: sheet.adminPaths.length > 0
        width: parent.width
        height: visible ? box.height + StorageMetrics.adminBoxTop : 0
        Rectangle {
            id: box
            y: StorageMetrics.adminBoxTop
            width: parent.width
            height: adminColumn.height + 2 * StorageMetrics.adminBoxPadding
            radius: StorageMetrics.adminBoxRadius
            color: Qt.rgba(Theme.warning.r, Theme.warning.g, Theme.warning.b, 0.1)
            Column {
                id: adminColumn
                x: StorageMetrics.adminBoxPadding
                y: StorageMetrics.adminBoxPadding
                width: parent.width - 2 * StorageMetrics.adminBoxPadding
                spacing: StorageMetrics.adminLineSpacing
                Row {
                    objectName: "confirm.admin"
                    spacing: StorageMetrics.confirmNoteSpacing
                    SymbolIcon {
                        width: StorageMetrics.confirmNoteSymbolSize
                        height: StorageMetrics.confirmNoteSymbolSize
                        name: "lock.shield"
                        color: Theme.warning
                    }
                    Text {
                        text: screen.texts.admin
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textCaption
                        font.weight: Font.DemiBold
                        color: Theme.warning
                    }
                }
                Repeater {
                    model: sheet.adminPaths
                    delegate: Text {
                        required property string modelData
                        width: adminColumn.width
                        text: modelData
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        font.family: Theme.monoFamily
                        font.pixelSize: Metrics.textSmall
                        color: Theme.textSecondary
                    }
                }
                Text {
                    visible: sheet.adminMore !== ""
                    text: sheet.adminMore
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textSmall
                    color: Theme.textFaint
                }
            }
        }
    }
    Item {
        visible: sheet.measuring
        width: parent.width
        height: visible ? StorageMetrics.measuringTop + measuringRow.height : 0
        Row {
            id: measuringRow
            y: StorageMetrics.measuringTop
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: StorageMetrics.confirmNoteSpacing
            ActivityIndicator {
                width: StorageMetrics.confirmNoteSymbolSize
                height: StorageMetrics.confirmNoteSymbolSize
                color: Theme.accent
            }
            Text {
                text: screen.texts.measuringSize
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textCaption
                color: Theme.textFaint
            }
        }
    }
    Item { width: 1; height: StorageMetrics.confirmButtonsTop }
    ConfirmButtons {
        width: parent.width
        confirmTitle: sheet.confirmTitle
        cancelTitle: screen.texts.cancel
        destructive: true
        cancelID: "confirm.cancel"
        confirmID: "confirm.ok"
        cancelOnEscape: true
        onCancel: sheet.cancel()
        onConfirm: sheet.confirm()
    }
}
