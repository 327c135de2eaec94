import QtQuick
import Lumora.Ui
import Lumora.Shell

// The startup volume's free space: its name, a capacity bar filled in the section's accent by
// the used share, and "Свободно … из …".
Item {
    id: card
    required property SidebarModel model
    objectName: "sidebar.freeSpace"
    height: content.height + 2 * ShellMetrics.freeSpacePadding

    Rectangle {
        anchors.fill: parent
        radius: ShellMetrics.freeSpaceRadius
        color: Qt.rgba(1, 1, 1, 0.04)
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 0.5
        radius: ShellMetrics.freeSpaceRadius
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.075)
    }
    Column {
        id: content
        x: ShellMetrics.freeSpacePadding
        y: ShellMetrics.freeSpacePadding
        width: parent.width - 2 * ShellMetrics.freeSpacePadding
        spacing: ShellMetrics.freeSpaceSpacing
        Row {
            spacing: ShellMetrics.freeSpaceIconGap
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "internaldrive"
                color: Theme.text
                width: ShellMetrics.freeSpaceIconSize
                height: ShellMetrics.freeSpaceIconSize
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: card.model.volumeName
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textCaption
                font.weight: Font.DemiBold
                color: Theme.text
            }
        }
        Item {
            width: parent.width
            height: ShellMetrics.capacityBarHeight
            Rectangle {
                anchors.fill: parent
                radius: ShellMetrics.capacityBarHeight / 2
                color: Qt.rgba(1, 1, 1, 0.12)
            }
            Rectangle {
                height: parent.height
                width: parent.width * card.model.usedFraction
                radius: ShellMetrics.capacityBarHeight / 2
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.accent }
                    GradientStop { position: 1; color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.55) }
                }
            }
        }
        Text {
            objectName: "sidebar.freeSpace.text"
            textFormat: Text.PlainText
            text: card.model.freeSpaceText
            width: parent.width
            // Whole in every language: a long sentence takes a second line.
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textSmall
            color: Theme.textSecondary
        }
    }
}
