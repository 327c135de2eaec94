import QtQuick
import Lumora.Ui

// What a scanning section shows while it works: the ring filling around the section's spinning
// art, the verb with the percentage, the amount so far, the path at work, the steps in two
// columns and the stop button.
Item {
    id: root
    property string art: "washer"
    property string verb
    property real progress: 0
    property string amount
    property string path
    property var steps: []            // maps {id, title, status: ProgressStep.*, size}
    signal stop()

    ProgressModel {
        id: model
        verb: root.verb
        progress: root.progress
        amount: root.amount
        path: root.path
    }
    ProgressSteps {
        id: stepList
        steps: root.steps
    }

    // The arc follows the shown progress with the animation of the update that brought it.
    property real arcShown: model.arcEnd
    Behavior on arcShown {
        enabled: model.animationMs > 0
        SequentialAnimation {
            PauseAnimation { duration: model.animationDelayMs }
            NumberAnimation { duration: model.animationMs; easing: Theme.easeOut }
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter

        Item { width: 1; height: 12 }
        Item {
            id: ring
            width: 240
            height: 240
            anchors.horizontalCenter: parent.horizontalCenter

            RingStroke {
                anchors.fill: parent
                anchors.margins: -inset
                inset: 2
                color: Qt.rgba(1, 1, 1, 0.08)
                lineWidth: 4
            }
            RingStroke {
                anchors.fill: parent
                anchors.margins: -inset
                inset: 20
                color: Theme.accent
                lineWidth: 4
                roundCaps: true
                trimEnd: root.arcShown
                glowColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.6)
                glowRadius: 6
            }
            SlowSpin {
                anchors.fill: parent
                anchors.margins: 20
                RingStroke {
                    anchors.fill: parent
                    anchors.margins: -inset
                    inset: 1
                    color: Qt.rgba(1, 1, 1, 0.08)
                    lineWidth: 1
                    dash: 4
                }
            }
            SectionArt {
                objectName: "sectionArt"
                kind: root.art
                active: true
                size: 170
                anchors.centerIn: parent
            }
        }

        Item { width: 1; height: 22 }
        Row {
            objectName: "progress.title"
            readonly property string text: model.title
            anchors.horizontalCenter: parent.horizontalCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            // One line to accessibility: the row reads the whole text, its parts are not read apart.
            Text {
                textFormat: Text.PlainText
                text: model.titleLead
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textBody
                font.weight: Font.Medium
                color: Theme.textSecondary
                Accessible.ignored: true
            }
            ChangingText {
                Accessible.ignored: true
                text: model.titleNumber
                font.family: Theme.numericFamily
                font.pixelSize: Metrics.textBody
                font.weight: Font.Medium
                color: Theme.textSecondary
                durationMs: model.animationMs
                delayMs: model.animationDelayMs
            }
        }

        Item { width: 1; height: 2 }
        ChangingText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: model.shownAmount
            font.family: Theme.numericFamily
            font.pixelSize: 44
            font.weight: Font.Bold
            font.letterSpacing: -0.9
            color: Theme.text
            durationMs: model.animationMs
            delayMs: model.animationDelayMs
        }

        Item { width: 1; height: 4 }
        ChangingText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: model.shownPath
            rolls: false
            maximumWidth: 520
            font.family: Theme.monoFamily
            font.pixelSize: Metrics.textCaption
            color: Theme.textFaint
            durationMs: model.animationMs
        }

        Item { width: 1; height: 28 }
        Grid {
            id: grid
            // Always two 260-point columns: a lone step stands in the left one.
            width: 560
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            columnSpacing: 40
            rowSpacing: 8
            Repeater {
                model: stepList
                delegate: AppearIn {
                    id: step
                    required property int index
                    required property string title
                    required property int status
                    required property string sizeText
                    required property color textColor
                    delay: ProgressStyle.stepDelay(index)
                    offset: 8
                    Item {
                        width: 260
                        height: 24
                        Item {
                            id: mark
                            width: 16
                            height: 16
                            anchors.verticalCenter: parent.verticalCenter
                            Rectangle {
                                anchors.centerIn: parent
                                width: 5
                                height: 5
                                radius: 2.5
                                color: Theme.textFaint
                                visible: step.status === ProgressStep.Waiting
                            }
                            ActivityIndicator {
                                anchors.fill: parent
                                anchors.margins: 1
                                color: Theme.accent
                                visible: step.status === ProgressStep.Running
                                RotationAnimator on rotation {
                                    from: 0
                                    to: 360
                                    duration: 1000
                                    loops: Animation.Infinite
                                    running: step.status === ProgressStep.Running
                                }
                            }
                            SymbolIcon {
                                anchors.centerIn: parent
                                width: 11
                                height: 11
                                name: "checkmark"
                                color: Theme.accent
                                readonly property bool shown: step.status === ProgressStep.Done
                                opacity: shown ? 1 : 0
                                scale: shown ? 1 : 0.3
                                Behavior on opacity { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
                                Behavior on scale { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
                            }
                        }
                        Text {
                            textFormat: Text.PlainText
                            x: mark.width + 10
                            width: parent.width - x - (size.text === "" ? 0 : size.implicitWidth + 10)
                            anchors.verticalCenter: parent.verticalCenter
                            text: step.title
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.family: Theme.fontFamily
                            font.pixelSize: Metrics.textBody
                            color: step.textColor
                            Behavior on color { ColorAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
                        }
                        Text {
                            id: size
                            textFormat: Text.PlainText
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: step.sizeText
                            font.family: Theme.numericFamily
                            font.pixelSize: Metrics.textBody
                            color: Theme.textSecondary
                            opacity: text === "" ? 0 : 1
                            Behavior on opacity { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
                        }
                    }
                }
            }
        }

        Item { width: 1; height: 28 }
        SecondaryButton {
            objectName: "progress.stop"
            anchors.horizontalCenter: parent.horizontalCenter
            title: qsTranslate("Lumora", "Остановить")
            height: 36
            onAction: root.stop()
        }
    }
}
