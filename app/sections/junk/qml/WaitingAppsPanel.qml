import QtQuick
import QtQuick.Controls
import Lumora.Ui
import Lumora.Junk

// Over the whole window while a clean waits for applications that hold some of its items: one
// row per application, scrolled once the card would outgrow the window, the quit (or force quit)
// button and the button that leaves the rest.
Item {
    id: root
    property JunkModel model
    // Where the card rests: what floats above the panel keeps clear of it.
    readonly property real cardTop: (height - card.height) / 2
    readonly property real cardBottom: cardTop + card.height

    JunkWaitingPanel {
        id: panel
        model: root.model
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.52)
        MouseArea { anchors.fill: parent }  // the backdrop takes clicks and does nothing
    }

    Item {
        id: card
        width: JunkMetrics.sheetWidth
        height: JunkMetrics.waitingTop + head.height + JunkMetrics.waitingListGap + list.height +
                JunkMetrics.waitingNoteGap + foot.height + JunkMetrics.waitingBottom
        anchors.centerIn: parent

        SoftShape {
            anchors.fill: parent
            anchors.margins: -margin
            margin: JunkMetrics.shadowMargin
            shapeRadius: JunkMetrics.waitingRadius
            blur: JunkMetrics.shadowBlur
            dy: JunkMetrics.shadowDrop
            color: Qt.rgba(0, 0, 0, 0.5)
        }
        Rectangle {
            anchors.fill: parent
            radius: JunkMetrics.waitingRadius
            color: Qt.rgba(25 / 255, 27 / 255, 33 / 255, 1)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.1)
        }

        Column {
            id: content
            x: JunkMetrics.waitingLeading
            y: JunkMetrics.waitingTop
            width: parent.width - 2 * JunkMetrics.waitingLeading
            Column {
                id: head
                width: parent.width
                Text {
                    objectName: "junk.waiting.title"
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("Lumora", "Осталось закрыть программы")
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textHeading
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                Item { width: 1; height: JunkMetrics.waitingTitleGap }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTranslate("Lumora", "Их файлы сейчас заняты. Как только программа закроется, очистка продолжится сама.")
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textBody
                    color: Theme.textSecondary
                }
            }
            Item { width: 1; height: JunkMetrics.waitingListGap }
            // As tall as its rows while the card fits the window, else scrolled: the title,
            // the note and the buttons always stay in view.
            Flickable {
                id: list
                objectName: "junk.waiting.list"
                width: parent.width
                height: Math.min(rows.height, Math.max(JunkMetrics.waitingRowHeight,
                    root.height - 2 * JunkMetrics.waitingWindowMargin - JunkMetrics.waitingTop -
                    head.height - JunkMetrics.waitingListGap - JunkMetrics.waitingNoteGap -
                    foot.height - JunkMetrics.waitingBottom))
                contentHeight: rows.height
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Column {
                    id: rows
                    width: list.width
                    spacing: JunkMetrics.waitingRowSpacing
                    Repeater {
                        model: panel.apps
                        Item {
                            id: app
                            required property var row
                            objectName: row.objectId
                            width: parent.width
                            height: JunkMetrics.waitingRowHeight
                            Image {
                                visible: app.row.icon !== ""
                                width: JunkMetrics.waitingIconSize
                                height: JunkMetrics.waitingIconSize
                                anchors.verticalCenter: parent.verticalCenter
                                source: app.row.icon
                                sourceSize: Qt.size(JunkMetrics.iconTextureSize, JunkMetrics.iconTextureSize)
                            }
                            SymbolIcon {
                                visible: app.row.icon === ""
                                width: JunkMetrics.waitingIconSize
                                height: JunkMetrics.waitingIconSize
                                anchors.verticalCenter: parent.verticalCenter
                                name: "app.dashed"
                                color: Theme.textSecondary
                            }
                            Column {
                                x: JunkMetrics.waitingNameX
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: JunkMetrics.waitingNameSpacing
                                Text {
                                    textFormat: Text.PlainText
                                    text: app.row.name
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Metrics.textLabel
                                    color: Theme.text
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    visible: app.row.status !== ""
                                    text: app.row.status
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Metrics.textCaption
                                    color: app.row.warning ? Theme.warning : Theme.textFaint
                                }
                            }
                            Row {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: JunkMetrics.waitingTrailingSpacing
                                ActivityIndicator {
                                    visible: app.row.spinning
                                    width: JunkMetrics.spinnerSize
                                    height: JunkMetrics.spinnerSize
                                    anchors.verticalCenter: parent.verticalCenter
                                    color: Theme.textSecondary
                                    RotationAnimator on rotation {
                                        from: 0
                                        to: 360
                                        duration: 1000
                                        loops: Animation.Infinite
                                        running: app.row.spinning
                                    }
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: app.row.sizeText
                                    font.family: Theme.numericFamily
                                    font.pixelSize: Metrics.textBody
                                    color: Theme.textSecondary
                                }
                            }
                        }
                    }
                }
            }
            Item { width: 1; height: JunkMetrics.waitingNoteGap }
            Column {
                id: foot
                width: parent.width
                Text {
                    objectName: "junk.waiting.note"
                    textFormat: Text.PlainText
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTranslate("Lumora", "Программы, закрытые кнопкой, откроются снова, когда очистка закончится.")
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textCaption
                    color: Theme.textFaint
                }
                Item { width: 1; height: JunkMetrics.waitingButtonsGap }
                Row {
                    width: parent.width
                    spacing: JunkMetrics.waitingButtonGap
                    Item {
                        objectName: "junk.waiting.leave"
                        width: (parent.width - JunkMetrics.waitingButtonGap) / 2
                        height: Math.max(JunkMetrics.buttonMinHeight, leaveLabel.implicitHeight + JunkMetrics.buttonTextInset)
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.role: Accessible.Button
                        Accessible.name: leaveLabel.text
                        Pressable {
                            anchors.fill: parent
                            radius: JunkMetrics.buttonRadius
                            onAction: panel.leave()
                            Rectangle { anchors.fill: parent; radius: JunkMetrics.buttonRadius; color: Qt.rgba(1, 1, 1, 0.1) }
                            Text {
                                id: leaveLabel
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                width: parent.width - JunkMetrics.buttonTextInset
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: qsTranslate("Lumora", "Не трогать")
                                font.family: Theme.fontFamily
                                font.pixelSize: Metrics.textLabel
                                font.weight: Font.Medium
                                color: Theme.text
                            }
                        }
                    }
                    Item {
                        objectName: "junk.waiting.quit"
                        width: (parent.width - JunkMetrics.waitingButtonGap) / 2
                        // The force-quit title is wider than half the card: it wraps, the button grows.
                        height: Math.max(JunkMetrics.buttonMinHeight, quitLabel.implicitHeight + JunkMetrics.buttonTextInset)
                        anchors.verticalCenter: parent.verticalCenter
                        enabled: panel.quitEnabled
                        opacity: enabled ? 1 : 0.5
                        Accessible.role: Accessible.Button
                        Accessible.name: panel.quitTitle
                        PlainToolTip { visible: quitHover.hovered && panel.quitTooltip !== ""; text: panel.quitTooltip }
                        HoverHandler { id: quitHover }
                        Pressable {
                            id: quitButton
                            anchors.fill: parent
                            radius: JunkMetrics.buttonRadius
                            onAction: panel.quit()
                            HoverFill {
                                anchors.fill: parent
                                radius: JunkMetrics.buttonRadius
                                color: Qt.rgba(217 / 255, 60 / 255, 63 / 255, 1)
                                hovering: quitButton.glassHover
                            }
                            Text {
                                id: quitLabel
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                width: parent.width - JunkMetrics.buttonTextInset
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: panel.quitTitle
                                font.family: Theme.fontFamily
                                font.pixelSize: Metrics.textLabel
                                font.weight: Font.DemiBold
                                color: "white"
                            }
                        }
                    }
                }
            }
        }
    }

    Shortcut {
        sequences: [StandardKey.Cancel]
        onActivated: panel.leave()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: panel.quit()
    }
}
