import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Lumora.Ui

Window {
    id: window
    width: 1600
    height: 1120
    visible: true
    color: Theme.base
    title: "Lumora — галерея"

    ThemeBackground {
        anchors.fill: parent
        section: "junk"
    }

    component Caption: Text {
        font.family: Theme.fontFamily
        font.pixelSize: 12
        color: Theme.textFaint
    }
    component Heading: Text {
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.text
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 28
        spacing: 18

        Heading { text: "Разделы: фон, акцент и градиент" }
        RowLayout {
            spacing: 12
            Repeater {
                model: Theme.sections
                delegate: Column {
                    required property string modelData
                    spacing: 6
                    ThemeBackground {
                        objectName: "gallery.background." + modelData
                        width: 156
                        height: 104
                        section: modelData
                        SectionTile {
                            x: 12
                            y: 12
                            width: 36
                            height: 36
                            section: modelData
                        }
                        Rectangle {
                            x: 12
                            y: 62
                            width: 28
                            height: 28
                            radius: 14
                            color: Theme.accentOf(modelData)
                        }
                    }
                    Text {
                        text: Theme.title(modelData)
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.weight: Font.Medium
                        color: Theme.text
                    }
                }
            }
        }

        Heading { text: "Кнопки" }
        RowLayout {
            spacing: 22
            Layout.topMargin: 6
            Column {
                spacing: 8
                PrimaryButton { objectName: "gallery.primary"; title: "Начать очистку"; systemImage: "arrow.right" }
                Caption { text: "обычная" }
            }
            Column {
                spacing: 8
                PrimaryButton { objectName: "gallery.primary.hovered"; title: "Очистить"; }
                Caption { text: "под указателем" }
            }
            Column {
                spacing: 8
                PrimaryButton { objectName: "gallery.primary.disabled"; title: "Удалить"; enabled: false }
                Caption { text: "недоступна" }
            }
            Column {
                spacing: 8
                SecondaryButton { objectName: "gallery.secondary"; title: "Остановить"; height: 36 }
                Caption { text: "вторичная" }
            }
            Column {
                spacing: 8
                SecondaryButton { objectName: "gallery.secondary.disabled"; title: "Показать в папке"; height: 36; enabled: false }
                Caption { text: "вторичная, недоступна" }
            }
            Column {
                spacing: 8
                HoverLabel {
                    objectName: "gallery.link"
                    Text { text: "Подробнее"; font.family: Theme.fontFamily; font.pixelSize: 13; color: Theme.accent }
                }
                Caption { text: "ссылка" }
            }
        }

        Heading { text: "Карточки и строки" }
        RowLayout {
            spacing: 16
            CardBackground {
                objectName: "gallery.card"
                cornerRadius: 16
                Layout.preferredWidth: 250
                Layout.preferredHeight: 96
                Column {
                    x: 16
                    y: 14
                    spacing: 4
                    Text { text: "Карточка"; font.family: Theme.fontFamily; font.pixelSize: 14; font.weight: Font.DemiBold; color: Theme.text }
                    Text { text: "Освобождено 1,5 ГБ"; font.family: Theme.numericFamily; font.pixelSize: 12; color: Theme.textSecondary }
                }
            }
            ListCardBackground {
                objectName: "gallery.listcard"
                Layout.preferredWidth: 360
                Layout.preferredHeight: 96
                StaggerList {
                    anchors.fill: parent
                    key: "all"
                    Column {
                        x: 8
                        y: 8
                        width: parent.width - 16
                        HoverRow {
                            objectName: "gallery.row.selected"
                            selected: true
                            width: parent.width
                            height: 38
                            AppearIn {
                                x: 12
                                y: 10
                                Text { text: "Кэши приложений · выбрано"; font.family: Theme.fontFamily; font.pixelSize: 13; color: Theme.text }
                            }
                        }
                        HoverRow {
                            objectName: "gallery.row"
                            width: parent.width
                            height: 38
                            AppearIn {
                                x: 12
                                y: 10
                                delay: 0.05
                                Text { text: "Журналы · строка списка"; font.family: Theme.fontFamily; font.pixelSize: 13; color: Theme.textSecondary }
                            }
                        }
                    }
                }
            }
            Column {
                spacing: 10
                Layout.alignment: Qt.AlignTop
                Row {
                    spacing: 8
                    Pill { objectName: "gallery.pill"; text: "Системный"; textColor: Theme.accent; background: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16) }
                    Pill { text: "Агент"; textColor: Theme.warning; background: Qt.rgba(1, 0.79, 0.54, 0.14) }
                }
                Caption { text: "метки" }
            }
        }

        Heading { text: "Отметки, переключатели, выбор" }
        RowLayout {
            spacing: 26
            Row {
                spacing: 6
                CheckButton { objectName: "gallery.check.on"; label: "Кэши"; checkState: CheckStyle.stateOn }
                CheckButton { objectName: "gallery.check.mixed"; label: "Журналы"; checkState: CheckStyle.stateMixed }
                CheckButton { objectName: "gallery.check.off"; label: "Корзина"; checkState: CheckStyle.stateOff }
                Caption { text: "выбрано · частично · не выбрано"; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                id: switches
                property bool sounds: true
                property bool motion: false
                property var sort: "size"
                spacing: 6
                ToggleSwitch {
                    objectName: "gallery.switch.on"; label: "Звуки"
                    isOn: switches.sounds; onChange: wanted => switches.sounds = wanted
                }
                ToggleSwitch {
                    objectName: "gallery.switch.off"; label: "Анимация"
                    isOn: switches.motion; onChange: wanted => switches.motion = wanted
                }
                Caption { text: "включено · выключено"; anchors.verticalCenter: parent.verticalCenter }
            }
            SegmentedPicker {
                objectName: "gallery.picker"
                identifier: "sort"
                Layout.preferredWidth: 340
                options: [{ value: "name", title: "По имени" }, { value: "size", title: "По размеру" }, { value: "date", title: "По дате" }]
                selection: switches.sort
                onChange: wanted => switches.sort = wanted
            }
        }

        Heading { text: "Предупреждения" }
        NoticeBanner {
            objectName: "gallery.banner"
            Layout.preferredWidth: 720
            text: "Без полного доступа к диску часть файлов приложения не будет найдена."
            actionTitle: "Открыть настройки"
            action: function() {}
        }
        NoticeBanner {
            objectName: "gallery.banner.plain"
            Layout.preferredWidth: 720
            text: "Некоторые файлы можно удалить только с помощником: он попросит пароль администратора."
        }
        ArtGallery {}
        Item { Layout.fillHeight: true }
    }
    // The sidebar water, calm and boiling, with the logo and a badge riding on it.
    Row {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 28
        spacing: 24
        Repeater {
            model: [{ title: "Вода в покое", boiling: false }, { title: "Вода кипит", boiling: true }]
            delegate: Column {
                required property var modelData
                spacing: 10
                Heading { text: modelData.title }
                Rectangle {
                    objectName: "gallery.water." + (modelData.boiling ? "boiling" : "calm")
                    width: 150
                    height: 640
                    radius: 14
                    color: Qt.rgba(1, 1, 1, 0.025)
                    clip: true
                    WaterState { id: water; restLevel: 380; boiling: modelData.boiling }
                    SidebarWater { anchors.fill: parent; water: water }
                    FloatOnWater {
                        id: logo
                        water: water
                        floaterId: "logo"
                        x: 15; y: 20; width: 120; height: 36
                        Rectangle {
                            anchors.fill: parent
                            radius: 11
                            color: Qt.rgba(1, 1, 1, 0.1)
                            border.color: Theme.accent
                            Text { anchors.centerIn: parent; text: "Lumora"; color: Theme.text; font.family: Theme.roundedFamily; font.pixelSize: 17; font.bold: true }
                        }
                    }
                    FloatOnWater {
                        id: badge
                        water: water
                        floaterId: "badge"
                        x: 78; y: 560; width: 58; height: 22
                        Rectangle {
                            anchors.fill: parent
                            radius: 11
                            color: Theme.accent
                            Text { anchors.centerIn: parent; text: "2,4 ГБ"; color: Theme.base; font.family: Theme.fontFamily; font.pixelSize: 11; font.bold: true }
                        }
                    }
                    Component.onCompleted: {
                        water.registerFloater("logo", Qt.rect(logo.x, logo.y, logo.width, logo.height), true)
                        water.registerFloater("badge", Qt.rect(badge.x, badge.y, badge.width, badge.height), false)
                    }
                }
            }
        }
    }
}
