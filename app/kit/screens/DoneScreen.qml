import QtQuick
import Lumora.Ui

// The closing screen of a finished clean: the done art, "Готово", the space freed, the statistic
// cards, an optional warning, why items were skipped (expandable) and the finish button.
Item {
    id: root
    property string freed
    property var stats: []          // DoneStat values, one card each
    property string note: ""        // none when empty
    property var failures: []       // DoneFailure values
    property bool showsFailures: false
    signal finish()

    Item {
        anchors.fill: parent
        anchors.bottomMargin: ScreenMetrics.doneBottom

        Column {
            anchors.centerIn: parent

            SectionArt {
                objectName: "sectionArt"
                kind: "done"
                active: false
                size: ScreenMetrics.doneArtSize
                anchors.horizontalCenter: parent.horizontalCenter
            }

            Item { width: 1; height: ScreenMetrics.doneTitleGap }
            AppearIn {
                delay: DoneStyle.titleDelay
                anchors.horizontalCenter: parent.horizontalCenter
                Text {
                    textFormat: Text.PlainText
                    text: qsTranslate("Lumora", "Готово", "heading")
                    font.family: Theme.fontFamily
                    font.pixelSize: ScreenMetrics.titleSize
                    font.weight: Font.Bold
                    font.letterSpacing: ScreenMetrics.titleTracking
                    color: Theme.text
                }
            }

            Item { width: 1; height: ScreenMetrics.doneFreedGap }
            AppearIn {
                delay: DoneStyle.freedDelay
                anchors.horizontalCenter: parent.horizontalCenter
                Text {
                    objectName: "done.freed"
                    text: DoneStyle.freedLine(root.freed)
                    textFormat: Text.RichText
                    font.family: Theme.fontFamily
                    font.pixelSize: ScreenMetrics.freedSize
                    color: Theme.textSecondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: DoneStyle.freedText(root.freed)
                }
            }

            Item { width: 1; height: ScreenMetrics.doneCardsGap }
            Row {
                width: DoneStyle.rowWidth
                spacing: DoneStyle.cardGap
                anchors.horizontalCenter: parent.horizontalCenter
                Repeater {
                    model: root.stats
                    delegate: AppearIn {
                        id: card
                        required property var modelData
                        required property int index
                        delay: DoneStyle.statDelay(index)
                        CardBackground {
                            width: DoneStyle.statCardWidth(root.stats.length)
                            height: cardColumn.implicitHeight + 2 * ScreenMetrics.statCardPaddingV
                            cornerRadius: ScreenMetrics.statCardRadius
                            Column {
                                id: cardColumn
                                x: ScreenMetrics.statCardPaddingH
                                y: ScreenMetrics.statCardPaddingV
                                width: parent.width - 2 * ScreenMetrics.statCardPaddingH
                                spacing: ScreenMetrics.statLineGap
                                Text {
                                    objectName: "done.stat." + card.index
                                    textFormat: Text.PlainText
                                    width: parent.width
                                    text: card.modelData.value
                                    elide: Text.ElideRight
                                    font.family: Theme.numericFamily
                                    font.pixelSize: Metrics.textTitle
                                    font.weight: Font.Bold
                                    color: Theme.text
                                }
                                Text {
                                    objectName: "done.statLabel." + card.index
                                    textFormat: Text.PlainText
                                    width: parent.width
                                    text: card.modelData.label
                                    elide: Text.ElideRight
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Metrics.textCaption
                                    color: Theme.textSecondary
                                }
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: ScreenMetrics.doneNoteGap; visible: root.note !== "" }
            AppearIn {
                visible: root.note !== ""
                delay: DoneStyle.noteDelay
                anchors.horizontalCenter: parent.horizontalCenter
                Row {
                    spacing: ScreenMetrics.doneIconGap
                    SymbolIcon {
                        width: ScreenMetrics.noteIconSize
                        height: ScreenMetrics.noteIconSize
                        anchors.verticalCenter: parent.verticalCenter
                        name: "exclamationmark.triangle"
                        color: Theme.textSecondary
                    }
                    // A long note folds within the cards' row.
                    Text {
                        objectName: "done.note"
                        width: Math.min(implicitWidth,
                                        DoneStyle.rowWidth - ScreenMetrics.noteIconSize - ScreenMetrics.doneIconGap)
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                        text: root.note
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textBody
                        color: Theme.textSecondary
                    }
                }
            }

            Item { width: 1; height: ScreenMetrics.doneNoteGap; visible: root.failures.length > 0 }
            AppearIn {
                visible: root.failures.length > 0
                delay: DoneStyle.failuresDelay
                anchors.horizontalCenter: parent.horizontalCenter
                Column {
                    width: DoneStyle.rowWidth
                    spacing: ScreenMetrics.doneIconGap
                    HoverLabel {
                        id: failuresToggle
                        objectName: "done.failures"
                        Accessible.name: qsTranslate("Lumora", "Почему пропущено")
                        Accessible.onPressAction: failuresToggle.action()
                        onAction: root.showsFailures = !root.showsFailures
                        Row {
                            spacing: ScreenMetrics.doneIconGap
                            SymbolIcon {
                                width: ScreenMetrics.chevronSize
                                height: ScreenMetrics.chevronSize
                                anchors.verticalCenter: parent.verticalCenter
                                name: "chevron.right"
                                color: Theme.accent
                                rotation: DoneStyle.chevronAngle(root.showsFailures)
                                Behavior on rotation { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
                            }
                            Text {
                                textFormat: Text.PlainText
                                text: qsTranslate("Lumora", "Почему пропущено")
                                font.family: Theme.fontFamily
                                font.pixelSize: Metrics.textBody
                                font.weight: Font.Medium
                                color: Theme.accent
                            }
                        }
                    }
                    // Enters fading in from the top edge and leaves the same way.
                    Item {
                        width: parent.width
                        height: lines.implicitHeight * reveal
                        clip: true
                        property real reveal: root.showsFailures ? 1 : 0
                        Behavior on reveal { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
                        visible: reveal > 0
                        FailureLines {
                            id: lines
                            width: parent.width
                            y: -implicitHeight * (1 - parent.reveal)
                            opacity: parent.reveal
                            failures: root.failures
                        }
                    }
                }
            }

            Item { width: 1; height: ScreenMetrics.doneFinishGap }
            AppearIn {
                delay: DoneStyle.finishDelay
                anchors.horizontalCenter: parent.horizontalCenter
                PrimaryButton {
                    objectName: "done.finish"
                    title: qsTranslate("Lumora", "Готово")
                    height: ScreenMetrics.finishButtonHeight
                    onAction: root.finish()
                }
            }
        }
    }
}
