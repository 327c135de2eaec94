import QtQuick
import Lumora.Ui
import Lumora.Storage

// The question before items of the storage browser are removed, in the confirm overlay's card:
// their icons fanned out, what and how much, where it goes, what needs administrator rights,
// and whether the size is still being counted.
Column {
    id: root
    property DiskModel model
    width: 390

    DiskConfirmSheet {
        id: sheet
        model: root.model
    }
    DiskScreen {
        id: screen
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 64
        spacing: -16
        Repeater {
            model: sheet.icons
            delegate: AppearIn {
                required property var modelData
                delay: modelData.delay
                offset: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 60
                // The shadow follows the icon's own outline, turned with it and dropped 6 points.
                IconShadow {
                    x: -margin
                    y: -margin + 6
                    width: parent.width + 2 * margin
                    height: parent.height + 2 * margin
                    margin: 20
                    blur: 9
                    color: Qt.rgba(0, 0, 0, 0.35)
                    rotation: modelData.rotation
                    source: modelData.source
                }
                Image {
                    anchors.fill: parent
                    rotation: modelData.rotation
                    sourceSize: Qt.size(120, 120)
                    source: modelData.source
                }
            }
        }
    }
    Text {
        objectName: "confirm.title"
        topPadding: 18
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
        topPadding: 8
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        lineHeightMode: Text.FixedHeight
        lineHeight: 18
        text: sheet.message
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textBody
        color: Theme.textSecondary
    }
    Item {
        visible: sheet.iCloud
        width: parent.width
        height: visible ? cloud.height + 10 : 0
        Row {
            id: cloud
            objectName: "confirm.iCloud"
            y: 10
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            SymbolIcon { width: 12; height: 12; name: "icloud"; color: Theme.warning }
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
        height: visible ? box.height + 12 : 0
        Rectangle {
            id: box
            y: 12
            width: parent.width
            height: adminColumn.height + 20
            radius: 10
            color: Qt.rgba(Theme.warning.r, Theme.warning.g, Theme.warning.b, 0.1)
            Column {
                id: adminColumn
                x: 10
                y: 10
                width: parent.width - 20
                spacing: 4
                Row {
                    objectName: "confirm.admin"
                    spacing: 6
                    SymbolIcon { width: 12; height: 12; name: "lock.shield"; color: Theme.warning }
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
        height: visible ? 8 + measuringRow.height : 0
        Row {
            id: measuringRow
            y: 8
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            ActivityIndicator { width: 12; height: 12; color: Theme.accent }
            Text {
                text: screen.texts.measuringSize
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textCaption
                color: Theme.textFaint
            }
        }
    }
    Item { width: 1; height: 22 }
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
