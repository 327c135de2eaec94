import QtQuick
import Lumora.Ui
import Lumora.Privacy

// The question before a revoke, in the confirm overlay's card: the holder's icon with the
// category's tile, what is revoked and what that does, and the way to System Settings.
Column {
    id: root
    property PrivacyModel model
    width: PrivacyMetrics.confirmWidth

    PrivacyConfirmSheet {
        id: sheet
        model: root.model
    }

    Item {
        visible: sheet.shown
        anchors.horizontalCenter: parent.horizontalCenter
        width: PrivacyMetrics.confirmIconBoxWidth
        height: PrivacyMetrics.confirmIconBoxHeight
        ClientIcon {
            size: PrivacyMetrics.confirmIconSize
            source: sheet.icon
            dimmed: sheet.iconDimmed
        }
        CategoryTile {
            x: PrivacyMetrics.confirmTileX
            y: PrivacyMetrics.confirmTileY
            size: PrivacyMetrics.confirmTileSize
            symbol: sheet.symbol
            light: sheet.light
            dark: sheet.dark
        }
    }
    Item { width: 1; height: PrivacyMetrics.confirmIconGap; visible: sheet.shown }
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
    Item { width: 1; height: PrivacyMetrics.confirmTitleGap; visible: sheet.shown }
    Text {
        objectName: "confirm.explanation"
        visible: sheet.shown
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        lineHeightMode: Text.FixedHeight
        lineHeight: PrivacyMetrics.confirmLineHeight
        text: sheet.explanation
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textBody
        color: Theme.textSecondary
    }
    Item { width: 1; height: PrivacyMetrics.confirmSettingsGap; visible: sheet.shown }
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
