import QtQuick
import Lumora.Ui

// The accent capsule for a screen's main action, with bubbles while hovered and an accent glow
// behind it that breathes while animations run.
Item {
    id: root
    property string title
    property string systemImage: ""
    signal action()

    implicitWidth: label.implicitWidth + ControlMetrics.primaryPadding
    implicitHeight: ControlMetrics.primaryHeight
    readonly property bool glassHover: pressable.glassHover

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.action()

    // The glow breathes on the art's frame clock, in steps too small to see.
    GlowBreath {
        id: glow
        enabled: root.enabled
        animationsLive: Theme.animationsLive
        running: root.visible
        width: glowShape.width
        ratio: Screen.devicePixelRatio
    }
    SoftShape {
        id: glowShape
        margin: ControlMetrics.primaryGlowMargin
        width: root.width + 2 * margin
        height: root.height + 2 * margin
        anchors.centerIn: parent
        anchors.verticalCenterOffset: ControlMetrics.primaryGlowDrop
        blur: ControlMetrics.primaryGlowBlur
        color: Theme.accent
        opacity: glow.opacity
        scale: glow.scale
    }

    Pressable {
        id: pressable
        anchors.fill: parent
        bubbles: true
        onAction: root.action()

        HoverFill {
            anchors.fill: parent
            color: ButtonStyle.primaryFill(root.enabled, Theme.accent)
            hovering: pressable.glassHover
        }
        Row {
            id: label
            anchors.centerIn: parent
            spacing: ControlMetrics.primaryIconGap
            Text {
                textFormat: Text.PlainText
                text: root.title
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textSubhead
                font.weight: Font.DemiBold
                color: ButtonStyle.primaryForeground(root.enabled)
                anchors.verticalCenter: parent.verticalCenter
            }
            SymbolIcon {
                visible: root.systemImage !== ""
                name: root.systemImage
                width: ControlMetrics.buttonSymbolSize
                height: ControlMetrics.buttonSymbolSize
                color: ButtonStyle.primaryForeground(root.enabled)
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
