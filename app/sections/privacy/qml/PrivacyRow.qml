import QtQuick
import QtQuick.Controls
import Lumora.Ui
import Lumora.Privacy

// One permission: who holds it, what it covers, and revoking it or the way to System Settings.
Item {
    id: root
    property var row
    property PrivacyListScreen screen
    objectName: "privacy.row." + row.tag
    implicitHeight: Math.max(PrivacyMetrics.permissionRowMinimumHeight,
                             line.implicitHeight + 2 * PrivacyMetrics.permissionRowPadding)

    Row {
        id: line
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: PrivacyMetrics.permissionRowSpacing
        ClientIcon {
            anchors.verticalCenter: parent.verticalCenter
            size: PrivacyMetrics.clientIconSize
            source: root.row.icon
            dimmed: root.row.iconDimmed
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            // Four children, three gaps between them.
            width: line.width - PrivacyMetrics.clientIconSize - PrivacyMetrics.actionGap
                   - PrivacyMetrics.actionWidth - 3 * PrivacyMetrics.permissionRowSpacing
            spacing: PrivacyMetrics.permissionTextSpacing
            Row {
                spacing: PrivacyMetrics.permissionTitleSpacing
                Text {
                    objectName: "privacy.rowTitle." + root.row.tag
                    text: root.row.title
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textLabel
                    font.weight: Font.Medium
                    color: Theme.text
                }
                SymbolIcon {
                    visible: root.row.hasTarget
                    anchors.verticalCenter: parent.verticalCenter
                    width: PrivacyMetrics.targetArrowSize
                    height: PrivacyMetrics.targetArrowSize
                    name: "arrow.right"
                    color: Theme.textFaint
                }
                ClientIcon {
                    visible: root.row.hasTarget
                    anchors.verticalCenter: parent.verticalCenter
                    size: PrivacyMetrics.targetIconSize
                    source: root.row.hasTarget ? root.row.targetIcon : ""
                    dimmed: root.row.hasTarget && root.row.targetDimmed
                }
                Text {
                    visible: root.row.hasTarget
                    text: root.row.hasTarget ? root.row.targetLabel : ""
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textLabel
                    font.weight: Font.Medium
                    color: Theme.text
                }
                Pill {
                    visible: root.row.isApple
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Apple"
                    textColor: Theme.textSecondary
                    background: Qt.rgba(1, 1, 1, 0.06)
                }
            }
            // The subtitle takes as many lines as it needs: the row grows with it.
            Text {
                objectName: "privacy.rowSubtitle." + root.row.tag
                width: parent.width
                text: root.row.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textCaption
                color: Theme.textFaint
            }
        }
        Item { width: PrivacyMetrics.actionGap; height: 1 }
        Item {
            width: PrivacyMetrics.actionWidth
            height: PrivacyMetrics.actionHeight
            anchors.verticalCenter: parent.verticalCenter
            ActivityIndicator {
                objectName: "privacy.progress." + root.row.tag
                visible: root.row.inFlight
                anchors.centerIn: parent
                width: PrivacyMetrics.revokeIndicatorSize
                height: PrivacyMetrics.revokeIndicatorSize
            }
            SecondaryButton {
                objectName: "privacy.reset." + root.row.tag
                visible: !root.row.inFlight && root.row.canRevoke
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                title: root.screen.revokeTitle
                implicitHeight: PrivacyMetrics.revokeButtonHeight
                onAction: root.screen.revoke(root.row.key)
            }
            HoverLabel {
                id: settingsButton
                objectName: "privacy.settings." + root.row.tag
                visible: !root.row.inFlight && !root.row.canRevoke
                anchors.right: parent.right
                width: PrivacyMetrics.rowSettingsSize
                height: PrivacyMetrics.rowSettingsSize
                Accessible.name: root.screen.settingsTitle
                onAction: root.screen.openRowSettings(root.row.key)
                SymbolIcon {
                    anchors.centerIn: parent
                    width: PrivacyMetrics.rowSettingsSymbolSize
                    height: PrivacyMetrics.rowSettingsSymbolSize
                    name: "arrow.up.forward.app"
                    color: Theme.textSecondary
                }
                HoverHandler { id: tipHover }
                ToolTip {
                    visible: tipHover.hovered && root.row.tip !== ""
                    delay: 600
                    contentItem: Text {
                        text: root.row.tip
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textCaption
                        color: Theme.text
                    }
                }
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.06)
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: point => menu.popup(point.position.x, point.position.y)
    }
    ContextMenu {
        id: menu
        ContextMenuItem {
            objectName: "privacy.menu.revoke." + root.row.tag
            visible: root.row.canRevoke
            height: visible ? implicitHeight : 0
            enabled: !root.row.inFlight
            text: root.screen.revokeTitle
            onTriggered: root.screen.revoke(root.row.key)
        }
        MenuSeparator { visible: root.row.canRevoke; height: visible ? implicitHeight : 0 }
        ContextMenuItem {
            objectName: "privacy.menu.settings." + root.row.tag
            text: root.screen.settingsTitle
            onTriggered: root.screen.openRowSettings(root.row.key)
        }
        ContextMenuItem {
            visible: root.row.canReveal
            height: visible ? implicitHeight : 0
            text: root.screen.revealTitle
            onTriggered: root.screen.reveal(root.row.key)
        }
        ContextMenuItem {
            text: root.row.copyTitle
            onTriggered: root.screen.copyID(root.row.key)
        }
    }
}
