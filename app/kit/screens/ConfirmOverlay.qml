import QtQuick
import Lumora.Ui

// The one confirmation layer above the window content: while a section asks for confirmation
// the window dims and that section's panel rises in a card. A click beside the card or Escape
// dismisses every pending confirmation. Its children are the ConfirmPanels, in the order of
// precedence.
FocusScope {
    id: root
    objectName: "confirm.overlay"
    default property alias panels: confirmState.panels
    property alias sound: confirmState.sound    // the failure cue's engine; silent without one

    readonly property bool up: confirmState.up
    // A panel taller than the window allows is drawn smaller, whole, so that its top and its
    // buttons stay in sight; its texts keep it below that where they can.
    readonly property real fit: ConfirmStyle.cardFit(card.height,
                                                      height - 2 * ScreenMetrics.confirmCardInset)
    // Where the card rests while up: what floats above the overlay keeps clear of it.
    readonly property real cardTop: (height - card.height * fit) / 2
    readonly property real cardBottom: cardTop + card.height * fit

    ConfirmState {
        id: confirmState
        onRaised: {
            panel.active = false
            panel.active = true
            root.forceActiveFocus()
        }
    }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Escape) event.accepted = confirmState.escape()
    }

    // Backdrop and card come and go together on the theme spring.
    property real presence: confirmState.up ? 1 : 0
    Behavior on presence { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
    visible: presence > 0

    Item {
        anchors.fill: parent
        opacity: root.presence

        // The veil and the dim as the one colour they make: one fill of the window a frame.
        Rectangle {
            anchors.fill: parent
            color: ConfirmStyle.backdrop
        }
        MouseArea {
            anchors.fill: parent
            enabled: confirmState.up
            onClicked: confirmState.dismiss()
        }
    }

    Item {
        id: card
        width: ScreenMetrics.confirmCardWidth
        height: panel.height + ScreenMetrics.confirmCardInset + ScreenMetrics.confirmCardBottom
        anchors.centerIn: parent
        anchors.verticalCenterOffset: ScreenMetrics.confirmCardRise * (1 - root.presence)
        opacity: root.presence
        scale: (0.94 + 0.06 * root.presence) * root.fit

        SoftShape {
            anchors.fill: parent
            anchors.margins: -margin
            margin: ScreenMetrics.confirmShadowMargin
            shapeRadius: ScreenMetrics.confirmCardRadius
            blur: ScreenMetrics.confirmShadowBlur
            dy: ScreenMetrics.confirmShadowDrop
            color: ConfirmStyle.cardShadow
        }
        Rectangle {
            anchors.fill: parent
            radius: ScreenMetrics.confirmCardRadius
            color: ConfirmStyle.cardFill
            border.width: 1
            border.color: ConfirmStyle.cardBorder
        }
        MouseArea { anchors.fill: parent }  // clicks on the card do not reach the backdrop
        Loader {
            id: panel
            x: ScreenMetrics.confirmCardInset
            y: ScreenMetrics.confirmCardInset
            width: card.width - 2 * ScreenMetrics.confirmCardInset
            // A panel on its way out takes no more presses or keys.
            enabled: confirmState.up
            sourceComponent: confirmState.component
        }
    }
}
