import QtQuick
import Lumora.Ui
import Lumora.Uninstaller

// One application of the list: its check (a lock for a system application), and the row
// button with icon, name, caption (a green dot while running) and size (a spinner until
// measured), lit while focused.
HoverRow {
    id: root
    property var row: ({})
    property UninstallerListScreen screen

    selected: row.focused
    cornerRadius: UninstallerMetrics.appRowRadius
    height: UninstallerMetrics.appRowHeight

    Row {
        x: UninstallerMetrics.appRowLeading
        width: root.width - UninstallerMetrics.appRowLeading - UninstallerMetrics.appRowTrailing
        height: root.height
        spacing: UninstallerMetrics.appRowSpacing

        Item {
            width: UninstallerMetrics.checkSlot
            height: UninstallerMetrics.checkSlot
            anchors.verticalCenter: parent.verticalCenter
            SymbolIcon {
                visible: root.row.isSystem
                anchors.centerIn: parent
                width: UninstallerMetrics.lockSize
                height: UninstallerMetrics.lockSize
                name: "lock.fill"
                color: Theme.textFaint
                PlainToolTip { visible: lockHover.hovered; text: root.screen.systemAppTip }
                HoverHandler { id: lockHover }
            }
            CheckButton {
                visible: !root.row.isSystem
                objectName: root.row.checkId
                anchors.fill: parent
                checkState: root.row.checkState
                label: root.row.name
                onAction: root.screen.toggleApp(root.row.key)
            }
        }

        RowButton {
            objectName: root.row.objectId
            width: parent.width - UninstallerMetrics.checkSlot - UninstallerMetrics.appRowSpacing
            height: UninstallerMetrics.appRowHeight
            Accessible.name: root.row.name
            onAction: root.screen.focus(root.row.key)

            Item {
                width: parent.width
                height: UninstallerMetrics.appRowHeight
                Image {
                    id: icon
                    width: UninstallerMetrics.appIconSize
                    height: UninstallerMetrics.appIconSize
                    anchors.verticalCenter: parent.verticalCenter
                    sourceSize: Qt.size(2 * UninstallerMetrics.appIconSize,
                                        2 * UninstallerMetrics.appIconSize)
                    source: root.row.icon
                    scale: root.row.focused ? 1.06 : 1
                    Behavior on scale { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
                }
                Column {
                    x: icon.width + UninstallerMetrics.appIconGap
                    width: parent.width - x - UninstallerMetrics.appSizeGap - sizeBox.width
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: UninstallerMetrics.lineSpacing
                    Text {
                        width: parent.width
                        text: root.row.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textLabel
                        font.weight: Font.Medium
                        color: Theme.text
                    }
                    Row {
                        spacing: UninstallerMetrics.runningDotGap
                        width: parent.width
                        Rectangle {
                            visible: root.row.isRunning
                            anchors.verticalCenter: parent.verticalCenter
                            width: UninstallerMetrics.runningDotSize
                            height: UninstallerMetrics.runningDotSize
                            radius: width / 2
                            color: Qt.rgba(52 / 255, 199 / 255, 89 / 255, 1)
                        }
                        Text {
                            width: parent.width - (root.row.isRunning ? UninstallerMetrics.runningDotSize
                                                                   + UninstallerMetrics.runningDotGap : 0)
                            text: root.row.caption
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.family: Theme.fontFamily
                            font.pixelSize: Metrics.textCaption
                            color: root.row.captionColor
                        }
                    }
                }
                Item {
                    id: sizeBox
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(sizeText.implicitWidth, UninstallerMetrics.sizeMinWidth)
                    height: UninstallerMetrics.sizeHeight
                    ActivityIndicator {
                        visible: !root.row.measured
                        anchors.centerIn: parent
                        width: UninstallerMetrics.rowSpinnerSize
                        height: UninstallerMetrics.rowSpinnerSize
                        color: Theme.textSecondary
                    }
                    Text {
                        id: sizeText
                        visible: root.row.measured
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.row.size
                        font.family: Theme.numericFamily
                        font.pixelSize: Metrics.textBody
                        color: root.row.sizeColor
                    }
                }
            }
        }
    }
}
