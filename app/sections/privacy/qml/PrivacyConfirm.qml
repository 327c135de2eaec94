import QtQuick
import Lumora.Ui
import Lumora.Privacy

// The question before a revoke, in the confirm overlay's card: the holder's icon with the
// category's tile, what is revoked and what that does, and the way to System Settings.
Column {
    id: root
    property PrivacyModel model
    width: 390

    PrivacyConfirmSheet {
        id: sheet
        model: root.model
    }

    Item {
        visible: sheet.shown
        anchors.horizontalCenter: parent.horizontalCenter
        width: 68
        height: 64
        ClientIcon {
            size: 60
            path: sheet.icon
            dimmed: sheet.iconDimmed
        }
        CategoryTile {
            x: 60 - 26 + 8
            y: 64 - 26 + 6 - 4
            size: 26
            symbol: sheet.symbol
            light: sheet.light
            dark: sheet.dark
        }
    }
    Item { width: 1; height: 18; visible: sheet.shown }
    Text {
        objectName: "confirm.title"
        visible: sheet.shown
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: sheet.title
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textHeading
        font.weight: Font.DemiBold
        color: Theme.text
    }
    Item { width: 1; height: 8; visible: sheet.shown }
    Text {
        objectName: "confirm.explanation"
        visible: sheet.shown
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        lineHeightMode: Text.FixedHeight
        lineHeight: 18
        text: sheet.explanation
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textBody
        color: Theme.textSecondary
    }
    Item { width: 1; height: 10; visible: sheet.shown }
    HoverLabel {
        objectName: "confirm.openSettings"
        visible: sheet.shown
        anchors.horizontalCenter: parent.horizontalCenter
        onAction: sheet.openSettings()
        Text {
            text: sheet.settingsTitle
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textCaption
            font.weight: Font.Medium
            color: Theme.accent
        }
    }
    ConfirmButtons {
        visible: sheet.shown
        width: parent.width
        confirmTitle: sheet.confirmTitle
        cancelTitle: sheet.cancelTitle
        destructive: true
        cancelID: "confirm.cancel"
        confirmID: "confirm.ok"
        onCancel: sheet.cancel()
        onConfirm: sheet.confirm()
    }
}
