import QtQuick
import Lumora.Ui

// The cancel and confirm pair at the foot of a confirmation panel, sharing the row equally.
// Return confirms; Escape cancels (`cancelOnEscape`), or runs `escapeAction`, or is left to the
// overlay. One press latches both buttons, except a confirm that keeps the panel open.
Item {
    id: root
    property string confirmTitle
    property string cancelTitle
    property bool destructive: false
    property string cancelID
    property string confirmID
    property bool cancelOnEscape: true
    property var escapeAction: null
    property bool confirmKeepsOpen: false
    signal cancel()
    signal confirm()

    readonly property bool pressed: latch.pressed
    readonly property int escapeRoute: ConfirmStyle.escapeRoute(cancelOnEscape, escapeAction)
    // The keys act only while the panel can be used (its overlay up, nothing pressed yet).
    readonly property bool keysLive: root.enabled && !latch.pressed
    // An accessibility press obeys the same: a disabled button does nothing (each button's
    // `enabled` below is its effective one, off with the row or the panel).

    ConfirmLatch {
        id: latch
        keepsOpen: root.confirmKeepsOpen
        onCancel: root.cancel()
        onConfirm: root.confirm()
    }

    implicitWidth: ScreenMetrics.confirmWidth
    implicitHeight: ScreenMetrics.confirmTop + Math.max(ScreenMetrics.confirmButtonHeight, cancelLabel.implicitHeight, confirmLabel.implicitHeight)

    Row {
        id: row
        y: ScreenMetrics.confirmTop
        width: root.width
        spacing: ScreenMetrics.confirmButtonGap
        enabled: !latch.pressed

        Item {
            objectName: root.cancelID
            width: (row.width - row.spacing) / 2
            height: root.height - ScreenMetrics.confirmTop
            Accessible.role: Accessible.Button
            Accessible.name: root.cancelTitle
            Accessible.onPressAction: if (enabled) latch.pressCancel()
            Pressable {
                anchors.fill: parent
                radius: ScreenMetrics.confirmButtonRadius
                onAction: latch.pressCancel()
                Rectangle {
                    anchors.fill: parent
                    radius: ScreenMetrics.confirmButtonRadius
                    color: ConfirmStyle.cancelFill
                }
                Text {
                    id: cancelLabel
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: root.cancelTitle
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textLabel
                    font.weight: Font.Medium
                    color: Theme.text
                }
            }
        }
        Item {
            objectName: root.confirmID
            width: (row.width - row.spacing) / 2
            height: root.height - ScreenMetrics.confirmTop
            Accessible.role: Accessible.Button
            Accessible.name: root.confirmTitle
            Accessible.onPressAction: if (enabled) latch.pressConfirm()
            Pressable {
                id: confirmButton
                anchors.fill: parent
                radius: ScreenMetrics.confirmButtonRadius
                onAction: latch.pressConfirm()
                HoverFill {
                    anchors.fill: parent
                    radius: ScreenMetrics.confirmButtonRadius
                    color: ConfirmStyle.confirmFill(root.destructive, Theme.accent)
                    hovering: confirmButton.glassHover
                }
                Text {
                    id: confirmLabel
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: root.confirmTitle
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textLabel
                    font.weight: Font.DemiBold
                    color: ConfirmStyle.confirmText(root.destructive)
                }
            }
        }
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        enabled: root.keysLive && root.escapeRoute === ConfirmStyle.routeCancelButton
        onActivated: latch.pressCancel()
    }
    Shortcut {
        sequences: [StandardKey.Cancel]
        enabled: root.keysLive && root.escapeRoute === ConfirmStyle.routeEscapeAction
        onActivated: root.escapeAction()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.keysLive
        onActivated: latch.pressConfirm()
    }
}
