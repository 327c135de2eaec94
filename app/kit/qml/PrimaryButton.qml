import QtQuick
import Lumora.Ui

// The accent capsule for a screen's main action: frosted glass, a fill that brightens while
// hovered, bubbles rising while hovered, a breathing accent glow behind it.
Item {
    id: root
    property string title
    property string systemImage: ""
    signal action()

    implicitWidth: label.implicitWidth + 56
    implicitHeight: 44
    readonly property bool hovering: area.containsMouse
    readonly property bool glassHover: ButtonStyle.glassHover(area.containsMouse, root.enabled)
    property bool phase: false

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.action()

    Glow {
        width: root.width + 80
        height: root.height + 80
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 6
        glowWidth: root.width
        glowHeight: root.height
        blur: 18
        color: Theme.accent
        opacity: ButtonStyle.glowOpacity(root.phase, root.enabled, Theme.animationsLive)
        scale: ButtonStyle.glowScale(root.phase, root.enabled, Theme.animationsLive)
        Behavior on opacity { NumberAnimation { duration: ButtonStyle.glowMs; easing: Theme.easeInOut } }
        Behavior on scale { NumberAnimation { duration: ButtonStyle.glowMs; easing: Theme.easeInOut } }
    }
    Timer {
        interval: ButtonStyle.glowMs
        repeat: true
        running: Theme.animationsLive
        triggeredOnStart: true
        onTriggered: root.phase = !root.phase
        onRunningChanged: if (!running) root.phase = false
    }

    Item {
        id: body
        anchors.fill: parent
        scale: ButtonStyle.pressScale(area.pressed)
        Behavior on scale { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }

        FrostedGlass { anchors.fill: parent }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: ButtonStyle.primaryFill(root.enabled, Theme.accent)
            opacity: ButtonStyle.hoverFillOpacity(root.glassHover)
            Behavior on opacity { NumberAnimation { duration: ButtonStyle.hoverMs; easing: Theme.easeOut } }
        }
        Row {
            id: label
            anchors.centerIn: parent
            spacing: 8
            Text {
                text: root.title
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: ButtonStyle.primaryForeground(root.enabled)
                anchors.verticalCenter: parent.verticalCenter
            }
            SymbolIcon {
                visible: root.systemImage !== ""
                name: root.systemImage
                width: 13
                height: 13
                color: ButtonStyle.primaryForeground(root.enabled)
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        BubbleStream {
            id: bubbles
            visible: ButtonStyle.showsBubbles(true, Theme.reduceMotion)
            active: visible && root.glassHover
            width: parent.width
            height: canvasHeight
            y: -canvasRise
        }
        FrameAnimation {
            running: bubbles.visible && bubbles.hasBubbles
            onTriggered: bubbles.update()
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        containmentMask: CapsuleMask { width: area.width; height: area.height }
        cursorShape: ButtonStyle.linkCursor(root.enabled)
        onClicked: root.action()
    }
}
