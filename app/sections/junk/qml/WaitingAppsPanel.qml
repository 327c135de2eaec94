import QtQuick
import QtQuick.Controls
import Lumora.Ui
import Lumora.Junk

// Over the whole window while a clean waits for applications that hold some of its items: one
// row per application, the quit (or force quit) button and the button that leaves the rest.
Item {
    id: root
    property JunkModel model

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
        width: 390
        height: content.implicitHeight + 26 + 22
        anchors.centerIn: parent

        SoftShape {
            anchors.fill: parent
            anchors.margins: -margin
            margin: 80
            shapeRadius: 22
            blur: 40
            dy: 30
            color: Qt.rgba(0, 0, 0, 0.5)
        }
        Rectangle {
            anchors.fill: parent
            radius: 22
            color: Qt.rgba(25 / 255, 27 / 255, 33 / 255, 1)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.1)
        }

        Column {
            id: content
            x: 28
            y: 26
            width: parent.width - 56

            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("Lumora", "Осталось закрыть программы")
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textHeading
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Item { width: 1; height: 6 }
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
            Item { width: 1; height: 16 }
            Column {
                width: parent.width
                spacing: 8
                Repeater {
                    model: panel.apps
                    Item {
                        id: app
                        required property var row
                        objectName: row.objectId
                        width: parent.width
                        height: 34
                        Image {
                            visible: app.row.icon !== ""
                            width: 28
                            height: 28
                            anchors.verticalCenter: parent.verticalCenter
                            source: app.row.icon
                            sourceSize: Qt.size(64, 64)
                        }
                        SymbolIcon {
                            visible: app.row.icon === ""
                            width: 28
                            height: 28
                            anchors.verticalCenter: parent.verticalCenter
                            name: "app.dashed"
                            color: Theme.textSecondary
                        }
                        Column {
                            x: 38
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 1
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
                            spacing: 10
                            ActivityIndicator {
                                visible: app.row.spinning
                                width: 16
                                height: 16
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
            Item { width: 1; height: 14 }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTranslate("Lumora", "Программы, закрытые кнопкой, откроются снова, когда очистка закончится.")
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textCaption
                color: Theme.textFaint
            }
            Item { width: 1; height: 20 }
            Row {
                width: parent.width
                spacing: 10
                Item {
                    objectName: "junk.waiting.leave"
                    width: (parent.width - 10) / 2
                    height: Math.max(40, leaveLabel.implicitHeight + 16)
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.role: Accessible.Button
                    Accessible.name: leaveLabel.text
                    Pressable {
                        anchors.fill: parent
                        radius: 12
                        onAction: panel.leave()
                        Rectangle { anchors.fill: parent; radius: 12; color: Qt.rgba(1, 1, 1, 0.1) }
                        Text {
                            id: leaveLabel
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            width: parent.width - 16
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
                    width: (parent.width - 10) / 2
                    // The force-quit title is wider than half the card: it wraps, the button grows.
                    height: Math.max(40, quitLabel.implicitHeight + 16)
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
                        radius: 12
                        onAction: panel.quit()
                        HoverFill {
                            anchors.fill: parent
                            radius: 12
                            color: Qt.rgba(217 / 255, 60 / 255, 63 / 255, 1)
                            hovering: quitButton.glassHover
                        }
                        Text {
                            id: quitLabel
                            textFormat: Text.PlainText
                            anchors.centerIn: parent
                            width: parent.width - 16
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

    Shortcut {
        sequences: [StandardKey.Cancel]
        onActivated: panel.leave()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: panel.quit()
    }
}
