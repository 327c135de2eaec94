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
    property bool phase: false

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.action()

    // The glow eases between its looks; it is shown in steps too small to see, so that most
    // ticks of the easing leave the window as it is.
    QtObject {
        id: glow
        property real opacity: ButtonStyle.glowOpacity(root.phase, root.enabled, Theme.animationsLive)
        property real scale: ButtonStyle.glowScale(root.phase, root.enabled, Theme.animationsLive)
        Behavior on opacity { NumberAnimation { duration: ButtonStyle.glowMs; easing: Theme.easeInOut } }
        Behavior on scale { NumberAnimation { duration: ButtonStyle.glowMs; easing: Theme.easeInOut } }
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
        opacity: ButtonStyle.shownGlowOpacity(glow.opacity)
        scale: ButtonStyle.shownGlowScale(glow.scale, glowShape.width, Screen.devicePixelRatio)
    }
    Timer {
        interval: ButtonStyle.glowMs
        repeat: true
        running: Theme.animationsLive
        triggeredOnStart: true
        onTriggered: root.phase = !root.phase
        onRunningChanged: if (!running) root.phase = false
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
