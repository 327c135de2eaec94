import QtQuick
import QtQuick.Controls
import Lumora.Ui
import Lumora.Shell
import Lumora.Onboarding

// The first-run screen: two permission steps beside the washer art, then "Начать" (once both
// are done) or "Позже".
Item {
    id: root
    property RootModel rootModel

    OnboardingModel {
        id: onboarding
        root: root.rootModel
    }

    Item {
        id: area
        anchors.fill: parent
        anchors.leftMargin: OnboardingMetrics.leading
        anchors.rightMargin: OnboardingMetrics.trailing

        Column {
            id: column
            width: OnboardingMetrics.columnWidth
            anchors.verticalCenter: parent.verticalCenter

            AppearIn {
                delay: 0.05
                offset: OnboardingMetrics.appearOffset
                Row {
                    spacing: OnboardingMetrics.brandSpacing
                    AquaIcon {
                        width: OnboardingMetrics.brandIconSize
                        height: OnboardingMetrics.brandIconSize
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Lumora"
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textHeading
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                }
            }
            Item { width: 1; height: OnboardingMetrics.blockGap }
            AppearIn {
                delay: 0.1
                offset: OnboardingMetrics.appearOffset
                Text {
                    textFormat: Text.PlainText
                    width: column.width
                    text: qsTranslate("Lumora", "Два разрешения — и можно начинать")
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: OnboardingMetrics.titleSize
                    font.weight: Font.Bold
                    font.letterSpacing: OnboardingMetrics.titleTracking
                    color: Theme.text
                }
            }
            Item { width: 1; height: OnboardingMetrics.leadGap }
            AppearIn {
                delay: 0.15
                offset: OnboardingMetrics.appearOffset
                Text {
                    textFormat: Text.PlainText
                    width: column.width
                    text: qsTranslate("Lumora", "Lumora работает только на этом компьютере и ничего не отправляет в сеть. Без этих разрешений он не увидит кэши и журналы.")
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textSubhead
                    lineHeightMode: Text.FixedHeight
                    lineHeight: leadMetrics.height + OnboardingMetrics.leadLineExtra
                    color: Theme.textSecondary
                    FontMetrics { id: leadMetrics; font.family: Theme.fontFamily; font.pixelSize: Metrics.textSubhead }
                }
            }
            Item { width: 1; height: OnboardingMetrics.blockGap }
            Column {
                width: column.width
                spacing: OnboardingMetrics.stepSpacing
                StepCard {
                    number: 1
                    done: onboarding.fullDiskAccess
                    title: qsTranslate("Lumora", "Полный доступ к диску")
                    text: qsTranslate("Lumora", "Чтобы видеть кэши и журналы в домашней папке. Если система их закрывает, откройте Lumora доступ к ним средствами системы.")
                    buttonTitle: qsTranslate("Lumora", "Открыть Настройки")
                    identifier: "onboarding.fullDiskAccess"
                    delay: 0.22
                    extra: notInList
                    onAction: onboarding.askForAccess()
                }
                StepCard {
                    number: 2
                    done: onboarding.helperDone
                    title: qsTranslate("Lumora", "Помощник для системных папок")
                    text: qsTranslate("Lumora", "Удаляет файлы в системных папках с правами администратора. Система попросит разрешить его один раз.")
                    buttonTitle: onboarding.helperButton
                    buttonEnabled: onboarding.helperButtonEnabled
                    identifier: "onboarding.helper"
                    delay: 0.3
                    extra: helperNote
                    onAction: onboarding.helperAction()
                }
            }
            Item { width: 1; height: OnboardingMetrics.blockGap }
            AppearIn {
                delay: 0.38
                offset: OnboardingMetrics.appearOffset
                Row {
                    spacing: OnboardingMetrics.buttonSpacing
                    PrimaryButton {
                        id: start
                        objectName: "onboarding.start"
                        title: qsTranslate("Lumora", "Начать")
                        enabled: onboarding.startAllowed
                        height: OnboardingMetrics.buttonHeight
                        onAction: onboarding.start()
                        HoverHandler { id: startHover }
                        PlainToolTip { visible: startHover.hovered && onboarding.startHelp !== ""; text: onboarding.startHelp }
                    }
                    HoverLabel {
                        objectName: "onboarding.later"
                        height: OnboardingMetrics.buttonHeight
                        Accessible.name: qsTranslate("Lumora", "Позже")
                        onAction: onboarding.later()
                        Item {
                            width: laterText.implicitWidth + OnboardingMetrics.laterPadding
                            height: OnboardingMetrics.buttonHeight
                            Text {
                                id: laterText
                                textFormat: Text.PlainText
                                anchors.centerIn: parent
                                text: qsTranslate("Lumora", "Позже")
                                font.family: Theme.fontFamily
                                font.pixelSize: Metrics.textLabel
                                color: Theme.textSecondary
                            }
                        }
                    }
                }
            }
            Item {
                width: column.width
                height: hint.implicitHeight + OnboardingMetrics.hintGap
                visible: hint.opacity > 0
                Text {
                    id: hint
                    objectName: "onboarding.startHint"
                    textFormat: Text.PlainText
                    y: OnboardingMetrics.hintGap
                    width: parent.width
                    text: qsTranslate("Lumora", "«Начать» станет доступна, когда оба шага выполнены. Можно и «Позже» — разрешения выдаются в Настройках в любой момент.")
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textCaption
                    color: Theme.textFaint
                    opacity: onboarding.showsStartHint ? 1 : 0
                    visible: opacity > 0
                    Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.easeOut } }
                }
            }
        }

        // The art takes the width the column leaves and stands in its middle.
        Item {
            x: column.width + OnboardingMetrics.artGap
            width: area.width - x
            height: area.height
            IdleFloat {
                anchors.centerIn: parent
                SectionArt {
                    kind: "washer"
                    active: false
                    size: OnboardingMetrics.artSize
                }
            }
        }
    }

    Component {
        id: helperNote
        Text {
            objectName: "onboarding.helper.note"
            width: parent ? parent.width : 0
            height: text === "" ? 0 : implicitHeight
            visible: text !== ""
            topPadding: OnboardingMetrics.notInListTop
            textFormat: Text.PlainText
            text: onboarding.helperNote
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textCaption
            color: Theme.textFaint
        }
    }

    Component {
        id: notInList
        Item {
            width: parent ? parent.width : 0
            height: shown ? line.implicitHeight + OnboardingMetrics.notInListTop : 0
            clip: true
            readonly property bool shown: onboarding.showsNotInList
            Behavior on height { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
            Flow {
                id: line
                y: OnboardingMetrics.notInListTop
                width: parent.width
                spacing: OnboardingMetrics.notInListSpacing
                opacity: parent.shown ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.easeOut } }
                Text {
                    textFormat: Text.PlainText
                    text: qsTranslate("Lumora", "Нет в списке? Добавьте программу вручную.")
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textCaption
                    color: Theme.textFaint
                }
                HoverLabel {
                    objectName: "onboarding.reveal"
                    Accessible.name: qsTranslate("Lumora", "Показать в папке")
                    onAction: onboarding.revealApp()
                    Text {
                        textFormat: Text.PlainText
                        text: qsTranslate("Lumora", "Показать в папке")
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textCaption
                        color: Theme.accent
                    }
                }
            }
        }
    }
}
