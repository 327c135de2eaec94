import QtQuick
import Lumora.Ui
import Lumora.Privacy

// The card on the intro while the privacy databases cannot be read: why, the way to the
// settings, and a check every 1.5 s that ends the card once access is granted.
Item {
    id: root
    property PrivacyModel model
    objectName: "privacy.noAccess"
    width: PrivacyMetrics.accessCardWidth
    implicitHeight: PrivacyMetrics.accessCardTop + frame.height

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
        y: PrivacyMetrics.accessCardTop
        width: parent.width
        height: content.implicitHeight + 2 * PrivacyMetrics.accessCardPadding
        radius: PrivacyMetrics.accessCardRadius
        color: Qt.rgba(1, 1, 1, 0.04)
        border.width: 1
        border.color: Qt.rgba(255 / 255, 201 / 255, 138 / 255, 0.35)

        Row {
            id: content
            x: PrivacyMetrics.accessCardPadding
            y: PrivacyMetrics.accessCardPadding
            width: parent.width - 2 * PrivacyMetrics.accessCardPadding
            spacing: PrivacyMetrics.accessCardSpacing
            Rectangle {
                width: PrivacyMetrics.accessBadgeSize
                height: PrivacyMetrics.accessBadgeSize
                radius: PrivacyMetrics.accessBadgeRadius
                color: Qt.rgba(255 / 255, 201 / 255, 138 / 255, 0.14)
                SymbolIcon {
                    anchors.centerIn: parent
                    width: PrivacyMetrics.accessSymbolSize
                    height: PrivacyMetrics.accessSymbolSize
                    name: "lock.shield"
                    color: Qt.rgba(255 / 255, 201 / 255, 138 / 255, 1)
                }
            }
            Column {
                width: content.width - PrivacyMetrics.accessBadgeSize - PrivacyMetrics.accessCardSpacing
                spacing: PrivacyMetrics.accessTextSpacing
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
                Item { width: 1; height: PrivacyMetrics.accessButtonsGap }
                Row {
                    spacing: PrivacyMetrics.accessButtonSpacing
                    SecondaryButton {
                        objectName: "privacy.grantAccess"
                        title: card.openTitle
                        implicitHeight: PrivacyMetrics.grantButtonHeight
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
