import QtQuick
import QtQuick.Controls
import Lumora.Ui
import Lumora.Junk

// One finding of a results list, as the results screen decides it: check box, icon, title with
// its caption and pills, the expand button of a group, and the size.
Item {
    id: root
    required property var row
    property JunkResultsScreen results

    height: JunkMetrics.entryRowHeight

    Row {
        anchors.fill: parent
        spacing: JunkMetrics.entrySpacing

        Item { width: Math.max(0, JunkMetrics.entryLeading + root.row.checkInset); height: 1 }
        CheckButton {
            objectName: "junk.entry." + root.row.title
            anchors.verticalCenter: parent.verticalCenter
            checkState: root.row.checkState
            label: root.row.title
            onAction: root.results.toggleRow(root.row.key)
        }
        Item {
            width: JunkMetrics.rowIconSize
            height: JunkMetrics.rowIconSize
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: root.row.icons
                Image {
                    required property var modelData
                    x: modelData.offset
                    y: modelData.offset
                    width: modelData.size
                    height: modelData.size
                    source: modelData.source
                    sourceSize: Qt.size(JunkMetrics.iconTextureSize, JunkMetrics.iconTextureSize)
                }
            }
        }
        Item { width: JunkMetrics.entryIconGap; height: 1 }
        Row {
            id: texts
            spacing: JunkMetrics.entrySpacing
            anchors.verticalCenter: parent.verticalCenter
            width: root.width - x - size.width - (expand.visible ? expand.width + JunkMetrics.expandGap : 0)
            Column {
                spacing: JunkMetrics.entryTextSpacing
                // The title takes what the pills leave.
                readonly property real room: texts.width - pills.implicitWidth - JunkMetrics.entrySpacing
                Text {
                    textFormat: Text.PlainText
                    width: Math.min(implicitWidth, parent.room)
                    text: root.row.title
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textLabel
                    color: Theme.text
                }
                Text {
                    textFormat: Text.PlainText
                    visible: root.row.caption !== ""
                    width: Math.min(implicitWidth, parent.room)
                    text: root.row.caption
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textCaption
                    color: Theme.textFaint
                }
            }
            Row {
                id: pills
                spacing: JunkMetrics.entrySpacing
                anchors.verticalCenter: parent.verticalCenter
                Pill {
                    visible: root.row.pill !== ""
                    text: root.row.pill
                    textColor: Theme.textSecondary
                    PlainToolTip { visible: pillHover.hovered && root.row.pillTooltip !== ""; text: root.row.pillTooltip }
                    HoverHandler { id: pillHover }
                }
                Pill {
                    visible: root.row.gray
                    text: qsTranslate("Lumora", "Осторожно")
                    textColor: Theme.warning
                    background: Qt.rgba(255 / 255, 180 / 255, 94 / 255, 0.16)
                }
                SymbolIcon {
                    visible: root.row.needsPrivileges
                    width: JunkMetrics.lockIconSize
                    height: JunkMetrics.lockIconSize
                    anchors.verticalCenter: parent.verticalCenter
                    name: "lock.shield"
                    color: Theme.textFaint
                    PlainToolTip { visible: lockHover.hovered; text: qsTranslate("Lumora", "Удаляется через помощник") }
                    HoverHandler { id: lockHover }
                }
            }
        }
    }
    HoverLabel {
        id: expand
        objectName: "junk.expand." + root.row.title
        visible: root.row.hasChildren
        anchors.right: size.left
        anchors.rightMargin: JunkMetrics.expandGap
        anchors.verticalCenter: parent.verticalCenter
        onAction: root.results.expandRow(root.row.key)
        Row {
            height: JunkMetrics.expandHeight
            spacing: JunkMetrics.expandSpacing
            leftPadding: JunkMetrics.expandPadding
            rightPadding: JunkMetrics.expandPadding
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: root.row.expandTitle
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textCaption
                color: Theme.textSecondary
            }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: JunkMetrics.chevronSize
                height: JunkMetrics.chevronSize
                name: "chevron.down"
                color: Theme.textSecondary
                rotation: root.row.chevronAngle
                Behavior on rotation { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
            }
        }
    }
    Text {
        id: size
        textFormat: Text.PlainText
        width: JunkMetrics.sizeColumnWidth
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: root.row.sizeText
        font.family: Theme.numericFamily
        font.pixelSize: Metrics.textLabel
        color: root.row.sizeColor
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
        objectName: "junk.entry.menu"
        ContextMenuItem {
            objectName: "junk.entry.reveal"
            text: qsTranslate("Lumora", "Показать в папке")
            onTriggered: root.results.revealRow(root.row.key)
        }
    }
}
