import QtQuick
import Lumora.Ui
import Lumora.Storage

// The path bar: the crumbs from the volume's root to the folder, middle folders folded into a
// "…" menu when the width is short; then the spinner while listing or measuring and the
// folder's summary.
Item {
    id: root
    property DiskScreen screen
    objectName: "disk.pathBar"
    height: StorageMetrics.pathBarHeight

    Rectangle {
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.06)
    }

    Item {
        id: crumbsArea
        x: StorageMetrics.pathBarInset
        width: status.x - StorageMetrics.crumbsStatusGap - x
        height: parent.height
        clip: true
        onWidthChanged: root.screen.crumbsWidth = width
        Component.onCompleted: root.screen.crumbsWidth = width

        Row {
            height: parent.height
            spacing: StorageMetrics.crumbSpacing
            Repeater {
                model: root.screen.crumbRow
                delegate: Row {
                    required property var modelData
                    required property int index
                    height: crumbsArea.height
                    spacing: StorageMetrics.crumbSpacing
                    SymbolIcon {
                        visible: index > 0
                        anchors.verticalCenter: parent.verticalCenter
                        width: StorageMetrics.crumbChevronWidth
                        height: StorageMetrics.crumbChevronHeight
                        name: "chevron.compact.right"
                        color: Theme.textFaint
                    }
                    HoverLabel {
                        visible: modelData.menu
                        anchors.verticalCenter: parent.verticalCenter
                        onAction: foldMenu.popup(0, height)
                        Text {
                            text: "…"
                            font.family: Theme.fontFamily
                            font.pixelSize: Metrics.textCaption
                            font.weight: Font.DemiBold
                            color: Theme.textSecondary
                        }
                        ContextMenu { id: foldMenu }
                        Instantiator {
                            model: modelData.menu ? modelData.items : []
                            delegate: ContextMenuItem {
                                required property var modelData
                                text: modelData.title
                                onTriggered: root.screen.openPath(modelData.path)
                            }
                            onObjectAdded: (at, item) => foldMenu.insertItem(at, item)
                            onObjectRemoved: (at, item) => foldMenu.removeItem(item)
                        }
                    }
                    HoverLabel {
                        visible: !modelData.menu
                        objectName: modelData.menu ? "" : "disk.path." + modelData.index
                        enabled: !modelData.menu && !modelData.current
                        anchors.verticalCenter: parent.verticalCenter
                        onAction: root.screen.openPath(modelData.path)
                        Row {
                            leftPadding: StorageMetrics.crumbPadding
                            rightPadding: StorageMetrics.crumbPadding
                            height: StorageMetrics.crumbHeight
                            spacing: StorageMetrics.crumbIconGap
                            Image {
                                anchors.verticalCenter: parent.verticalCenter
                                width: StorageMetrics.crumbIconSize
                                height: StorageMetrics.crumbIconSize
                                sourceSize: Qt.size(2 * StorageMetrics.crumbIconSize, 2 * StorageMetrics.crumbIconSize)
                                source: modelData.menu ? "" : modelData.icon
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.menu ? "" : modelData.title
                                textFormat: Text.PlainText
                                font: modelData.menu ? Qt.font({ family: Theme.fontFamily }) : modelData.font
                                color: modelData.current ? Theme.text : Theme.textSecondary
                            }
                        }
                    }
                }
            }
        }
    }

    Row {
        id: status
        anchors.right: parent.right
        anchors.rightMargin: StorageMetrics.pathBarInset
        height: parent.height
        spacing: StorageMetrics.statusSpacing
        ActivityIndicator {
            objectName: "disk.measuring"
            visible: root.screen.busy
            anchors.verticalCenter: parent.verticalCenter
            width: StorageMetrics.statusSpinnerSize
            height: StorageMetrics.statusSpinnerSize
            color: Theme.accent
            HoverHandler { id: spinHover }
            PlainToolTip { visible: spinHover.hovered; text: root.screen.texts.measuring }
        }
        // The digits that change roll in as the count and size grow.
        ChangingText {
            objectName: "disk.summary"
            anchors.verticalCenter: parent.verticalCenter
            text: root.screen.summary
            font: root.screen.sizedFont(Theme.numericFamily, StorageMetrics.summaryTextSize, false)
            color: Theme.textSecondary
            durationMs: Theme.reduceMotion ? 0 : Theme.springMs
            easing: Theme.spring
        }
    }
}
