import QtQuick
import Lumora.Ui
import Lumora.Uninstaller

// The question before an uninstall, in the confirm overlay's card: the chosen applications'
// icons fanned out, what goes and where, and what the missing helper cannot remove or else what
// the helper will remove with an administrator's rights.
Column {
    id: root
    property UninstallerModel model
    width: UninstallerMetrics.confirmWidth

    UninstallConfirmSheet {
        id: sheet
        model: root.model
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        height: UninstallerMetrics.fanHeight
        spacing: -UninstallerMetrics.fanOverlap
        Repeater {
            model: sheet.icons
            AppearIn {
                required property var modelData
                delay: modelData.appearDelay
                offset: UninstallerMetrics.fanRise
                width: UninstallerMetrics.fanIconSize
                height: UninstallerMetrics.fanHeight
                Image {
                    y: UninstallerMetrics.fanIconTop
                    width: UninstallerMetrics.fanIconSize
                    height: UninstallerMetrics.fanIconSize
                    sourceSize: Qt.size(2 * UninstallerMetrics.fanIconSize,
                                        2 * UninstallerMetrics.fanIconSize)
                    source: modelData.icon
                    rotation: modelData.rotation
                    SoftShape {
                        z: -1
                        anchors.fill: parent
                        anchors.margins: UninstallerMetrics.iconShadowInset - margin
                        margin: UninstallerMetrics.iconShadowMargin
                        shapeRadius: UninstallerMetrics.iconShadowRadius
                        blur: UninstallerMetrics.fanShadowBlur
                        dy: UninstallerMetrics.iconShadowDrop
                        color: Qt.rgba(0, 0, 0, 0.35)
                    }
                }
            }
        }
    }
    Item { width: 1; height: UninstallerMetrics.confirmTitleTop }
    Text {
        objectName: "confirm.title"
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
    Item { width: 1; height: UninstallerMetrics.confirmMessageTop }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        lineHeight: 1.15
        text: sheet.message
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textBody
        color: Theme.textSecondary
    }
    Item { width: 1; height: UninstallerMetrics.confirmWarningTop; visible: banner.visible }
    NoticeBanner {
        id: banner
        objectName: "confirm.helperMissing"
        visible: sheet.helperWarning !== ""
        width: parent.width
        text: sheet.helperWarning
        symbol: "key"
    }
    Item { width: 1; height: UninstallerMetrics.confirmWarningTop; visible: adminBanner.visible }
    NoticeBanner {
        id: adminBanner
        objectName: "confirm.admin"
        visible: sheet.adminPaths.length > 0
        width: parent.width
        text: [qsTranslate("Lumora", "Удаление с правами администратора")]
              .concat(sheet.adminPaths, sheet.adminMore !== "" ? [sheet.adminMore] : []).join("\n")
        symbol: "lock.shield"
    }
    ConfirmButtons {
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
