import QtQuick
import Lumora.Ui
import Lumora.Privacy

// The card on the intro while the privacy databases cannot be read: why, the way to the
// settings, and a check every 1.5 s that ends the card once access is granted.
Item {
    id: root
    property PrivacyModel model
    objectName: "privacy.noAccess"
    width: 404
    implicitHeight: 28 + frame.height

    PrivacyAccessCard {
        id: card
        model: root.model
    }
    Timer {
        interval: 1500
        repeat: true
        running: true
        onTriggered: card.tick()
    }

    Rectangle {
        id: frame
        y: 28
        width: parent.width
        height: content.implicitHeight + 32
        radius: 16
        color: Qt.rgba(1, 1, 1, 0.04)
        border.width: 1
        border.color: Qt.rgba(255 / 255, 201 / 255, 138 / 255, 0.35)

        Row {
            id: content
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 14
            Rectangle {
                width: 40
                height: 40
                radius: 12
                color: Qt.rgba(255 / 255, 201 / 255, 138 / 255, 0.14)
                SymbolIcon {
                    anchors.centerIn: parent
                    width: 17
                    height: 17
                    name: "lock.shield"
                    color: Qt.rgba(255 / 255, 201 / 255, 138 / 255, 1)
                }
            }
            Column {
                width: content.width - 54
                spacing: 4
                Text {
                    text: card.title
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textSubhead
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                Text {
                    width: parent.width
                    text: card.text
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textBody
                    color: Theme.textSecondary
                }
                Item { width: 1; height: 6 }
                Row {
                    spacing: 12
                    SecondaryButton {
                        objectName: "privacy.grantAccess"
                        title: card.openTitle
                        implicitHeight: 30
                        onAction: card.openSettings()
                    }
                    HoverLabel {
                        objectName: "privacy.revealApp"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: opacity > 0
                        opacity: card.asked ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
                        onAction: card.revealApp()
                        Text {
                            text: card.revealTitle
                            font.family: Theme.fontFamily
                            font.pixelSize: Metrics.textCaption
                            color: Theme.accent
                        }
                    }
                }
            }
        }
    }
}
