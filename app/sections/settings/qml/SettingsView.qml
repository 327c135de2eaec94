import QtQuick
import QtQuick.Controls
import Lumora.Ui
import Lumora.Settings

// The settings section: the tab column on the left, the chosen tab's sections on the right,
// the pair centred and at most 800 wide. A tab change rebuilds the body, whose sections appear
// again one after another.
Item {
    id: root
    property SettingsModel model

    SettingsScreen {
        id: screen
        model: root.model
    }
    SettingsUpdates {
        id: updates
        model: root.model
    }
    // The kit's folder chooser, where the desktop portal does not choose the folders.
    FolderDialog {
        picker: root.model ? root.model.folderPicker : null
    }

    Row {
        id: layout
        width: Math.min(SettingsMetrics.layoutMaxWidth, root.width)
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: SettingsMetrics.columnGap

        Column {
            id: tabBar
            width: SettingsMetrics.tabColumnWidth
            spacing: SettingsMetrics.tabSpacing
            Text {
                textFormat: Text.PlainText
                text: qsTranslate("Lumora", "Настройки")
                font.family: Theme.fontFamily
                font.pixelSize: SettingsMetrics.titleSize
                font.weight: Font.Bold
                font.letterSpacing: SettingsMetrics.titleTracking
                color: Theme.text
            }
            Item { width: 1; height: SettingsMetrics.titleGap }
            Repeater {
                model: root.model ? root.model.tabs : []
                delegate: RowButton {
                    id: tabButton
                    required property var modelData
                    readonly property bool selected: root.model.tab === modelData.raw
                    objectName: "settings.tab." + modelData.raw
                    width: tabBar.width
                    height: SettingsMetrics.tabHeight
                    Accessible.name: modelData.title
                    Accessible.selected: selected
                    onAction: root.model.chooseTab(modelData.raw)
                    // The selection's fill lies under the hover layer, which adds to it.
                    Rectangle {
                        width: tabButton.width
                        height: tabButton.height
                        radius: SettingsMetrics.tabRadius
                        color: "white"
                        opacity: tabButton.selected ? 0.075 : 0
                    }
                    HoverRow {
                        width: tabButton.width
                        height: tabButton.height
                        cornerRadius: SettingsMetrics.tabRadius
                        Row {
                            x: SettingsMetrics.tabLeading
                            height: parent.height
                            spacing: SettingsMetrics.tabSymbolGap
                            opacity: tabButton.selected ? 1 : 0.64
                            SymbolIcon {
                                width: SettingsMetrics.tabSymbolWidth
                                height: SettingsMetrics.tabSymbolHeight
                                anchors.verticalCenter: parent.verticalCenter
                                name: tabButton.modelData.symbol
                                color: Theme.text
                            }
                            Text {
                                textFormat: Text.PlainText
                                anchors.verticalCenter: parent.verticalCenter
                                text: tabButton.modelData.title
                                font.family: Theme.fontFamily
                                font.pixelSize: Metrics.textLabel
                                font.weight: tabButton.selected ? Font.DemiBold : Font.Normal
                                color: Theme.text
                            }
                        }
                    }
                }
            }
        }

        Flickable {
            id: scroller
            objectName: "settings.body"
            width: Math.min(SettingsMetrics.bodyWidth, layout.width - tabBar.width - layout.spacing)
            height: layout.height
            contentHeight: body.height + SettingsMetrics.bodyTop + SettingsMetrics.bodyBottom
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Loader {
                id: body
                y: SettingsMetrics.bodyTop
                width: scroller.width
                active: root.model !== null
                sourceComponent: !root.model ? null : root.model.tab === "exclusions" ? exclusionsTab
                               : root.model.tab === "about" ? aboutTab : generalTab
                opacity: 0
                onLoaded: { opacity = 0; fadeIn.restart() }
                NumberAnimation on opacity { id: fadeIn; to: 1; duration: Theme.springMs; easing: Theme.spring }
            }
        }
    }

    Component {
        id: generalTab
        Column {
            width: parent ? parent.width : SettingsMetrics.bodyWidth
            topPadding: SettingsMetrics.tabTop
            spacing: SettingsMetrics.sectionSpacing

            AppearIn {
                delay: 0.06
                offset: SettingsMetrics.appearOffset
                width: parent.width
                SettingsSection {
                    title: qsTranslate("Lumora", "Оформление")
                    SettingsRow {
                        title: qsTranslate("Lumora", "Иконка приложения")
                        subtitle: "Ruru 2008"
                        AquaIcon { width: SettingsMetrics.appIconSize; height: SettingsMetrics.appIconSize }
                    }
                    SettingsDivider {}
                    SettingsRow {
                        title: qsTranslate("Lumora", "Звуки интерфейса")
                        subtitle: qsTranslate("Lumora", "Тихие отклики на действия и окончание очистки")
                        ToggleSwitch {
                            objectName: "settings.sound"
                            label: qsTranslate("Lumora", "Звуки интерфейса")
                            isOn: root.model.soundEnabled
                            onChange: wanted => root.model.setSound(wanted)
                        }
                    }
                }
            }
            AppearIn {
                delay: 0.12
                offset: SettingsMetrics.appearOffset
                width: parent.width
                SettingsSection {
                    title: qsTranslate("Lumora", "Удаление")
                    SettingsRow {
                        title: qsTranslate("Lumora", "Сборка мусора")
                        subtitle: qsTranslate("Lumora", "Кэши и журналы пересоздаются, Корзина им не нужна")
                        SegmentedPicker {
                            objectName: "settings.junkRemoval"
                            identifier: "settings.junkRemoval"
                            width: SettingsMetrics.pickerWidth
                            options: root.model.removalOptions
                            selection: root.model.junkRemoval
                            onChange: wanted => root.model.chooseJunkRemoval(wanted)
                        }
                    }
                    SettingsDivider {}
                    SettingsRow {
                        title: qsTranslate("Lumora", "Большие файлы и программы")
                        SegmentedPicker {
                            objectName: "settings.otherRemoval"
                            identifier: "settings.otherRemoval"
                            width: SettingsMetrics.pickerWidth
                            options: root.model.removalOptions
                            selection: root.model.otherRemoval
                            onChange: wanted => root.model.chooseOtherRemoval(wanted)
                        }
                    }
                    SettingsDivider {}
                    SettingsRow {
                        title: qsTranslate("Lumora", "Спрашивать подтверждение перед удалением")
                        ToggleSwitch {
                            objectName: "settings.confirm"
                            label: qsTranslate("Lumora", "Спрашивать подтверждение")
                            isOn: root.model.confirmBeforeDelete
                            onChange: wanted => root.model.setConfirm(wanted)
                        }
                    }
                }
            }
            AppearIn {
                delay: 0.18
                offset: SettingsMetrics.appearOffset
                width: parent.width
                SettingsSection {
                    title: qsTranslate("Lumora", "Язык интерфейса")
                    SettingsRow {
                        symbol: "globe"
                        title: qsTranslate("Lumora", "Язык")
                        subtitle: root.model.languageChanged ? qsTranslate("Lumora", "Язык сменится после перезапуска") : ""
                        Row {
                            spacing: SettingsMetrics.controlSpacing
                            SecondaryButton {
                                objectName: "settings.restart"
                                anchors.verticalCenter: parent.verticalCenter
                                height: SettingsMetrics.controlHeight
                                title: root.model.restartTitle
                                enabled: root.model.restartEnabled
                                visible: opacity > 0
                                opacity: root.model.languageChanged ? 1 : 0
                                Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.easeOut } }
                                onAction: root.model.restart()
                            }
                            LanguageMenu {
                                anchors.verticalCenter: parent.verticalCenter
                                model: root.model
                            }
                        }
                    }
                }
            }
            AppearIn {
                delay: 0.24
                offset: SettingsMetrics.appearOffset
                width: parent.width
                SettingsSection {
                    title: qsTranslate("Lumora", "Доступ")
                    SettingsRow {
                        symbol: "checkmark.shield"
                        title: qsTranslate("Lumora", "Полный доступ к диску")
                        Item {
                            width: screen.fullDiskAccess ? granted.implicitWidth : openSettings.implicitWidth
                            height: SettingsMetrics.controlHeight
                            StatusIndicator {
                                id: granted
                                objectName: "settings.fullDiskAccess.status"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: screen.fullDiskAccess
                                text: qsTranslate("Lumora", "Разрешён")
                            }
                            SecondaryButton {
                                id: openSettings
                                objectName: "settings.fullDiskAccess"
                                height: SettingsMetrics.controlHeight
                                visible: !screen.fullDiskAccess
                                title: qsTranslate("Lumora", "Открыть Настройки")
                                onAction: screen.askForAccess()
                            }
                        }
                    }
                    SettingsDivider {}
                    SettingsRow {
                        symbol: "key"
                        title: qsTranslate("Lumora", "Помощник для системных папок")
                        subtitle: screen.helperSubtitle
                        Item {
                            width: screen.helperCurrent ? current.implicitWidth : helperButton.implicitWidth
                            height: SettingsMetrics.controlHeight
                            StatusIndicator {
                                id: current
                                objectName: "settings.helper.status"
                                anchors.verticalCenter: parent.verticalCenter
                                visible: screen.helperCurrent
                                text: screen.helperStatusText
                            }
                            SecondaryButton {
                                id: helperButton
                                objectName: "settings.helper"
                                height: SettingsMetrics.controlHeight
                                visible: !screen.helperCurrent
                                enabled: screen.helperButtonEnabled
                                opacity: enabled ? 1 : 0.5
                                title: screen.helperButton
                                onAction: screen.helperAction()
                            }
                        }
                    }
                }
            }
            AppearIn {
                objectName: "settings.updates"
                delay: 0.3
                offset: SettingsMetrics.appearOffset
                width: parent.width
                visible: updates.updatesCard.length > 0
                SettingsSection {
                    title: qsTranslate("Lumora", "Обновления")
                    Repeater {
                        model: updates.updatesCard
                        delegate: Loader {
                            id: piece
                            required property var modelData
                            width: parent ? parent.width : 0
                            sourceComponent: modelData.kind === "divider" ? updatesDivider
                                           : modelData.kind === "switch" ? updatesSwitch : updatesCheckNow
                            Component { id: updatesDivider; SettingsDivider {} }
                            Component {
                                id: updatesSwitch
                                SettingsRow {
                                    symbol: piece.modelData.symbol
                                    title: piece.modelData.title
                                    subtitle: piece.modelData.subtitle
                                    ToggleSwitch {
                                        objectName: piece.modelData.id
                                        label: piece.modelData.title
                                        isOn: piece.modelData.isOn
                                        onChange: wanted => updates.setSwitch(piece.modelData.id, wanted)
                                    }
                                }
                            }
                            Component {
                                id: updatesCheckNow
                                SettingsRow {
                                    title: piece.modelData.title
                                    subtitle: piece.modelData.subtitle
                                    SecondaryButton {
                                        objectName: piece.modelData.id
                                        height: SettingsMetrics.controlHeight
                                        title: piece.modelData.button
                                        onAction: updates.checkForUpdates()
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: exclusionsTab
        Column {
            width: parent ? parent.width : SettingsMetrics.bodyWidth
            topPadding: SettingsMetrics.tabTop
            AppearIn {
                delay: 0.06
                offset: SettingsMetrics.appearOffset
                width: parent.width
                SettingsSection {
                    title: qsTranslate("Lumora", "Исключения")
                    animatesRows: true
                    Repeater {
                        model: root.model.exclusionCard
                        delegate: Loader {
                            id: piece
                            required property var modelData
                            width: parent ? parent.width : 0
                            sourceComponent: modelData.kind === "divider" ? exclusionDivider
                                           : modelData.kind === "add" ? exclusionAdd : exclusionFolder
                            Component { id: exclusionDivider; SettingsDivider {} }
                            Component {
                                id: exclusionFolder
                                SettingsRow {
                                    symbol: "folder"
                                    title: piece.modelData.shown
                                    HoverLabel {
                                        objectName: "settings.exclusion.remove"
                                        width: SettingsMetrics.removeTargetSize
                                        height: SettingsMetrics.removeTargetSize
                                        Accessible.name: qsTranslate("Lumora", "Убрать из исключений")
                                        onAction: root.model.removeExclusion(piece.modelData.path)
                                        SymbolIcon {
                                            anchors.centerIn: parent
                                            width: SettingsMetrics.removeSymbolSize
                                            height: SettingsMetrics.removeSymbolSize
                                            name: "xmark"
                                            color: Theme.textFaint
                                        }
                                    }
                                }
                            }
                            Component {
                                id: exclusionAdd
                                RowButton {
                                    objectName: "settings.exclusion.add"
                                    width: piece.width
                                    height: SettingsMetrics.rowMinHeight
                                    Accessible.name: qsTranslate("Lumora", "Добавить папку…")
                                    onAction: root.model.addExclusions()
                                    Row {
                                        x: SettingsMetrics.rowLeading
                                        height: SettingsMetrics.rowMinHeight
                                        spacing: SettingsMetrics.rowGap
                                        SymbolIcon {
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: SettingsMetrics.addSymbolSize
                                            height: SettingsMetrics.addSymbolSize
                                            name: "plus"
                                            color: Theme.accent
                                        }
                                        Text {
                                            anchors.verticalCenter: parent.verticalCenter
                                            textFormat: Text.PlainText
                                            text: qsTranslate("Lumora", "Добавить папку…")
                                            font.family: Theme.fontFamily
                                            font.pixelSize: Metrics.textLabel
                                            color: Theme.accent
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
            Text {
                textFormat: Text.PlainText
                x: SettingsMetrics.captionLeading
                topPadding: SettingsMetrics.footnoteTop
                width: parent.width - SettingsMetrics.captionLeading
                wrapMode: Text.Wrap
                text: qsTranslate("Lumora", "Сюда не заглядывают ни сборщик мусора, ни большие файлы, ни деинсталлятор.")
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textCaption
                color: Theme.textFaint
            }
        }
    }

    Component {
        id: aboutTab
        Column {
            width: parent ? parent.width : SettingsMetrics.bodyWidth
            topPadding: SettingsMetrics.aboutTop
            spacing: SettingsMetrics.sectionSpacing
            Row {
                spacing: SettingsMetrics.aboutIconGap
                AquaIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: SettingsMetrics.aboutIconSize
                    height: SettingsMetrics.aboutIconSize
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: SettingsMetrics.aboutLineSpacing
                    Text {
                        objectName: "settings.about.name"
                        textFormat: Text.PlainText
                        text: "Lumora"
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textTitle
                        font.weight: Font.Bold
                        color: Theme.text
                    }
                    Text {
                        objectName: "settings.about.version"
                        textFormat: Text.PlainText
                        text: root.model.versionLine
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textBody
                        color: Theme.textSecondary
                    }
                }
            }
            AppearIn {
                delay: 0.06
                offset: SettingsMetrics.appearOffset
                width: parent.width
                SettingsSection {
                    title: qsTranslate("Lumora", "Программа")
                    Repeater {
                        model: updates.aboutCard
                        delegate: Loader {
                            id: piece
                            required property var modelData
                            width: parent ? parent.width : 0
                            sourceComponent: modelData.kind === "divider" ? aboutDivider
                                           : modelData.kind === "database" ? aboutDatabase : aboutAction
                            Component { id: aboutDivider; SettingsDivider {} }
                            Component {
                                id: aboutDatabase
                                SettingsRow {
                                    objectName: "settings.rules.database"
                                    symbol: piece.modelData.symbol
                                    title: piece.modelData.title
                                    subtitle: piece.modelData.subtitle
                                    Text {
                                        objectName: "settings.rules.version"
                                        textFormat: Text.PlainText
                                        text: piece.modelData.value
                                        font.family: Theme.fontFamily
                                        font.pixelSize: Metrics.textBody
                                        color: Theme.textSecondary
                                    }
                                }
                            }
                            Component {
                                id: aboutAction
                                SettingsRow {
                                    objectName: "settings.rules." + piece.modelData.kind
                                    symbol: piece.modelData.symbol
                                    title: piece.modelData.title
                                    subtitle: piece.modelData.subtitle
                                    SecondaryButton {
                                        objectName: piece.modelData.id
                                        height: SettingsMetrics.controlHeight
                                        visible: piece.modelData.button !== ""
                                        title: piece.modelData.button
                                        onAction: piece.modelData.kind === "pending" ? updates.restart()
                                                                                    : updates.checkForUpdates()
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
