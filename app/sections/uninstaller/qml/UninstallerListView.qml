import QtQuick
import Lumora.Ui
import Lumora.Uninstaller

// The list screen: the Full Disk Access notice when the list was read without it, the disks it
// could not be read from, the application list beside the focused application's pane, and the action bar floating over the
// bottom edge.
Item {
    id: root
    property UninstallerModel model

    UninstallerListScreen {
        id: list
        model: root.model
    }

    Column {
        id: content
        anchors.fill: parent
        anchors.rightMargin: UninstallerMetrics.screenInset
        anchors.bottomMargin: UninstallerMetrics.screenInset
        spacing: UninstallerMetrics.noticeSpacing

        NoticeBanner {
            id: accessNotice
            objectName: "uninstaller.notice.fullDiskAccess"
            visible: list.showsAccessNotice
            width: parent.width
            text: list.accessNotice
            symbol: "lock.shield"
            actionTitle: list.accessButton
            action: () => list.askForAccess()
        }

        NoticeBanner {
            id: silentNotice
            objectName: "uninstaller.notice.notAnswering"
            visible: list.notAnswering !== ""
            width: parent.width
            text: list.notAnswering
        }

        Row {
            width: parent.width
            height: parent.height
                    - (accessNotice.visible ? accessNotice.height + content.spacing : 0)
                    - (silentNotice.visible ? silentNotice.height + content.spacing : 0)
            spacing: UninstallerMetrics.paneSpacing

            Column {
                id: pane
                width: UninstallerMetrics.listWidth
                height: parent.height

                Item {
                    width: parent.width
                    height: picker.height
                    SegmentedPicker {
                        id: picker
                        objectName: "uninstaller.sort"
                        identifier: "uninstaller.sort"
                        x: UninstallerMetrics.pickerLeading
                        width: parent.width - UninstallerMetrics.pickerLeading
                               - UninstallerMetrics.pickerTrailing
                        options: list.sortOptions
                        selection: list.sort
                        onChange: wanted => list.chooseSort(wanted)
                    }
                }

                Item {
                    width: parent.width
                    height: UninstallerMetrics.listButtonsHeight
                    HoverLabel {
                        objectName: "uninstaller.selectUnused"
                        x: UninstallerMetrics.selectUnusedLeading
                        anchors.verticalCenter: parent.verticalCenter
                        enabled: list.selectUnusedEnabled
                        opacity: enabled ? 1 : ButtonStyle.offLinkOpacity
                        Accessible.name: list.selectUnusedTitle
                        onAction: list.selectUnused()
                        Text {
                            text: list.selectUnusedTitle
                            font.family: Theme.fontFamily
                            font.pixelSize: Metrics.textBody
                            font.weight: Font.Medium
                            color: Theme.accent
                        }
                    }
                    HoverLabel {
                        objectName: "uninstaller.clearSelection"
                        anchors.right: parent.right
                        anchors.rightMargin: UninstallerMetrics.clearSelectionTrailing
                        anchors.verticalCenter: parent.verticalCenter
                        visible: opacity > 0
                        opacity: list.showsClearSelection ? 1 : 0
                        Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
                        Accessible.name: list.clearSelectionTitle
                        onAction: list.clearSelection()
                        Text {
                            text: list.clearSelectionTitle
                            font.family: Theme.fontFamily
                            font.pixelSize: Metrics.textCaption
                            color: Theme.textSecondary
                        }
                    }
                }

                StaggerList {
                    width: parent.width
                    height: pane.height - picker.height - UninstallerMetrics.listButtonsHeight
                    key: 0
                    ListView {
                        objectName: "uninstaller.list"
                        anchors.fill: parent
                        clip: true
                        spacing: UninstallerMetrics.appListSpacing
                        bottomMargin: UninstallerMetrics.actionBarClearance
                        boundsBehavior: Flickable.StopAtBounds
                        model: list.rows
                        delegate: AppearIn {
                            id: line
                            required property var row
                            delay: row.appearDelay
                            offset: UninstallerMetrics.rowRise
                            UninstallerAppRow {
                                width: line.ListView.view.width
                                row: line.row
                                screen: list
                            }
                        }
                    }
                    Text {
                        objectName: "uninstaller.nothingFound"
                        visible: list.showsNothingFound
                        x: UninstallerMetrics.nothingFoundTop
                        width: parent.width - 2 * x
                        y: UninstallerMetrics.nothingFoundTop
                        text: list.nothingFound
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textBody
                        color: Theme.textSecondary
                    }
                }
            }

            UninstallerDetailView {
                width: parent.width - pane.width - UninstallerMetrics.paneSpacing
                height: parent.height
                model: root.model
            }
        }
    }

    ActionBar {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        caption: list.caption
        total: list.total
        buttonTitle: list.buttonTitle
        actionEnabled: list.actionEnabled
        onAction: list.remove()
    }
}
