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
    property var steps: []            // ProgressStepRow values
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

        Item { width: 1; height: ScreenMetrics.progressTop }
        Item {
            id: ring
            width: ScreenMetrics.ringSize
            height: ScreenMetrics.ringSize
            anchors.horizontalCenter: parent.horizontalCenter

            RingStroke {
                anchors.fill: parent
                anchors.margins: -inset
                inset: ScreenMetrics.ringTrackInset
                color: Qt.rgba(1, 1, 1, 0.08)
                lineWidth: ScreenMetrics.ringLineWidth
            }
            RingStroke {
                anchors.fill: parent
                anchors.margins: -inset
                inset: ScreenMetrics.ringArcInset
                color: Theme.accent
                lineWidth: ScreenMetrics.ringLineWidth
                roundCaps: true
                trimEnd: root.arcShown
                glowColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.6)
                glowRadius: ScreenMetrics.ringGlowRadius
            }
            SlowSpin {
                anchors.fill: parent
                anchors.margins: ScreenMetrics.ringArcInset
                RingStroke {
                    anchors.fill: parent
                    anchors.margins: -inset
                    inset: 1
                    color: Qt.rgba(1, 1, 1, 0.08)
                    lineWidth: 1
                    dash: ScreenMetrics.ringDashLength
                }
            }
            SectionArt {
                objectName: "sectionArt"
                kind: root.art
                active: true
                size: ScreenMetrics.progressArtSize
                anchors.centerIn: parent
            }
        }

        Item { width: 1; height: ScreenMetrics.progressTitleGap }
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

        Item { width: 1; height: ScreenMetrics.progressAmountGap }
        ChangingText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: model.shownAmount
            font.family: Theme.numericFamily
            font.pixelSize: ScreenMetrics.amountSize
            font.weight: Font.Bold
            font.letterSpacing: ScreenMetrics.amountTracking
            color: Theme.text
            durationMs: model.animationMs
            delayMs: model.animationDelayMs
        }

        Item { width: 1; height: ScreenMetrics.progressPathGap }
        ChangingText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: model.shownPath
            rolls: false
            maximumWidth: ScreenMetrics.progressPathWidth
            font.family: Theme.monoFamily
            font.pixelSize: Metrics.textCaption
            color: Theme.textFaint
            durationMs: model.animationMs
        }

        Item { width: 1; height: ScreenMetrics.progressStepsGap }
        Grid {
            id: grid
            // Always two 260-point columns: a lone step stands in the left one.
            width: ScreenMetrics.stepGridWidth
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            columnSpacing: ScreenMetrics.stepColumnGap
            rowSpacing: ScreenMetrics.stepRowGap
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
                    offset: ScreenMetrics.appearOffset
                    Item {
                        objectName: "progress.step." + step.index
                        width: ScreenMetrics.stepWidth
                        height: ScreenMetrics.stepHeight
                        Item {
                            id: mark
                            width: ScreenMetrics.stepMarkSize
                            height: ScreenMetrics.stepMarkSize
                            anchors.verticalCenter: parent.verticalCenter
                            Rectangle {
                                anchors.centerIn: parent
                                width: ScreenMetrics.stepDotSize
                                height: ScreenMetrics.stepDotSize
                                radius: ScreenMetrics.stepDotSize / 2
                                color: Theme.textFaint
                                visible: step.status === ProgressStep.Waiting
                            }
                            ActivityIndicator {
                                anchors.fill: parent
                                anchors.margins: ScreenMetrics.stepSpinnerInset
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
                                width: ScreenMetrics.stepCheckSize
                                height: ScreenMetrics.stepCheckSize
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
                            x: mark.width + ScreenMetrics.stepTextGap
                            width: parent.width - x - (size.text === "" ? 0 : size.implicitWidth + ScreenMetrics.stepTextGap)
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

        Item { width: 1; height: ScreenMetrics.progressStopGap }
        SecondaryButton {
            objectName: "progress.stop"
            anchors.horizontalCenter: parent.horizontalCenter
            title: qsTranslate("Lumora", "Остановить")
            height: ScreenMetrics.stopButtonHeight
            onAction: root.stop()
        }
    }
}
