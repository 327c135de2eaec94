import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Lumora.Ui
import Lumora.Gallery

Window {
    id: window
    width: GalleryMetrics.pageWidth
    height: GalleryMetrics.pageHeight
    visible: true
    color: Theme.base
    title: "Lumora — галерея"

    ThemeBackground {
        anchors.fill: parent
        section: "junk"
    }

    component Caption: Text {
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textCaption
        color: Theme.textFaint
    }
    component Heading: Text {
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textSubhead
        font.weight: Font.DemiBold
        color: Theme.text
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: GalleryMetrics.pageMargin
        spacing: GalleryMetrics.groupSpacing

        Heading { text: "Разделы: фон, акцент и градиент" }
        RowLayout {
            spacing: GalleryMetrics.swatchSpacing
            Repeater {
                model: Theme.sections
                delegate: Column {
                    required property string modelData
                    spacing: GalleryMetrics.swatchCaptionGap
                    ThemeBackground {
                        objectName: "gallery.background." + modelData
                        width: GalleryMetrics.swatchWidth
                        height: GalleryMetrics.swatchHeight
                        section: modelData
                        SectionTile {
                            x: GalleryMetrics.swatchInset
                            y: GalleryMetrics.swatchInset
                            width: GalleryMetrics.swatchTileSize
                            height: GalleryMetrics.swatchTileSize
                            section: modelData
                        }
                        Rectangle {
                            x: GalleryMetrics.swatchInset
                            y: GalleryMetrics.swatchDotTop
                            width: GalleryMetrics.swatchDotSize
                            height: GalleryMetrics.swatchDotSize
                            radius: GalleryMetrics.swatchDotSize / 2
                            color: Theme.accentOf(modelData)
                        }
                    }
                    Text {
                        text: Theme.title(modelData)
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textBody
                        font.weight: Font.Medium
                        color: Theme.text
                    }
                }
            }
        }

        Heading { text: "Кнопки" }
        RowLayout {
            spacing: GalleryMetrics.buttonsSpacing
            Layout.topMargin: GalleryMetrics.buttonsTop
            Column {
                spacing: GalleryMetrics.sampleCaptionGap
                PrimaryButton { objectName: "gallery.primary"; title: "Начать очистку"; systemImage: "arrow.right" }
                Caption { text: "обычная" }
            }
            Column {
                spacing: GalleryMetrics.sampleCaptionGap
                PrimaryButton { objectName: "gallery.primary.hovered"; title: "Очистить"; }
                Caption { text: "под указателем" }
            }
            Column {
                spacing: GalleryMetrics.sampleCaptionGap
                PrimaryButton { objectName: "gallery.primary.disabled"; title: "Удалить"; enabled: false }
                Caption { text: "недоступна" }
            }
            Column {
                spacing: GalleryMetrics.sampleCaptionGap
                SecondaryButton { objectName: "gallery.secondary"; title: "Остановить"; height: GalleryMetrics.secondarySampleHeight }
                Caption { text: "вторичная" }
            }
            Column {
                spacing: GalleryMetrics.sampleCaptionGap
                SecondaryButton { objectName: "gallery.secondary.disabled"; title: "Показать в папке"; height: GalleryMetrics.secondarySampleHeight; enabled: false }
                Caption { text: "вторичная, недоступна" }
            }
            Column {
                spacing: GalleryMetrics.sampleCaptionGap
                HoverLabel {
                    objectName: "gallery.link"
                    Text { text: "Подробнее"; font.family: Theme.fontFamily; font.pixelSize: Metrics.textBody; color: Theme.accent }
                }
                Caption { text: "ссылка" }
            }
        }

        Heading { text: "Карточки и строки" }
        RowLayout {
            spacing: GalleryMetrics.cardsSpacing
            CardBackground {
                objectName: "gallery.card"
                cornerRadius: GalleryMetrics.sampleCardRadius
                Layout.preferredWidth: GalleryMetrics.sampleCardWidth
                Layout.preferredHeight: GalleryMetrics.sampleCardHeight
                Column {
                    x: GalleryMetrics.sampleCardLeading
                    y: GalleryMetrics.sampleCardTop
                    spacing: GalleryMetrics.sampleCardLineGap
                    Text { text: "Карточка"; font.family: Theme.fontFamily; font.pixelSize: Metrics.textLabel; font.weight: Font.DemiBold; color: Theme.text }
                    Text { text: "Освобождено 1,5 ГБ"; font.family: Theme.numericFamily; font.pixelSize: Metrics.textCaption; color: Theme.textSecondary }
                }
            }
            ListCardBackground {
                objectName: "gallery.listcard"
                Layout.preferredWidth: GalleryMetrics.sampleListWidth
                Layout.preferredHeight: GalleryMetrics.sampleCardHeight
                StaggerList {
                    anchors.fill: parent
                    key: "all"
                    Column {
                        x: GalleryMetrics.sampleListInset
                        y: GalleryMetrics.sampleListInset
                        width: parent.width - 2 * GalleryMetrics.sampleListInset
                        HoverRow {
                            objectName: "gallery.row.selected"
                            selected: true
                            width: parent.width
                            height: GalleryMetrics.sampleRowHeight
                            AppearIn {
                                x: GalleryMetrics.sampleRowLeading
                                y: GalleryMetrics.sampleRowTop
                                Text { text: "Кэши приложений · выбрано"; font.family: Theme.fontFamily; font.pixelSize: Metrics.textBody; color: Theme.text }
                            }
                        }
                        HoverRow {
                            objectName: "gallery.row"
                            width: parent.width
                            height: GalleryMetrics.sampleRowHeight
                            AppearIn {
                                x: GalleryMetrics.sampleRowLeading
                                y: GalleryMetrics.sampleRowTop
                                delay: 0.05
                                Text { text: "Журналы · строка списка"; font.family: Theme.fontFamily; font.pixelSize: Metrics.textBody; color: Theme.textSecondary }
                            }
                        }
                    }
                }
            }
            Column {
                spacing: GalleryMetrics.pillsSpacing
                Layout.alignment: Qt.AlignTop
                Row {
                    spacing: GalleryMetrics.sampleCaptionGap
                    Pill { objectName: "gallery.pill"; text: "Системный"; textColor: Theme.accent; background: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16) }
                    Pill { text: "Агент"; textColor: Theme.warning; background: Qt.rgba(1, 0.79, 0.54, 0.14) }
                }
                Caption { text: "метки" }
            }
        }

        Heading { text: "Отметки, переключатели, выбор" }
        RowLayout {
            spacing: GalleryMetrics.checksSpacing
            Row {
                spacing: GalleryMetrics.checkRowSpacing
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
                spacing: GalleryMetrics.checkRowSpacing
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
                Layout.preferredWidth: GalleryMetrics.pickerSampleWidth
                options: [{ value: "name", title: "По имени" }, { value: "size", title: "По размеру" }, { value: "date", title: "По дате" }]
                selection: switches.sort
                onChange: wanted => switches.sort = wanted
            }
        }

        Heading { text: "Предупреждения" }
        NoticeBanner {
            objectName: "gallery.banner"
            Layout.preferredWidth: GalleryMetrics.bannerSampleWidth
            text: "Без полного доступа к диску часть файлов приложения не будет найдена."
            actionTitle: "Открыть настройки"
            action: function() {}
        }
        NoticeBanner {
            objectName: "gallery.banner.plain"
            Layout.preferredWidth: GalleryMetrics.bannerSampleWidth
            text: "Некоторые файлы можно удалить только с помощником: он попросит пароль администратора."
        }
        ArtGallery {}
        Item { Layout.fillHeight: true }
    }
    // The sidebar water, calm and boiling, with the logo and a badge riding on it.
    Row {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: GalleryMetrics.pageMargin
        spacing: GalleryMetrics.waterSpacing
        Repeater {
            model: [{ title: "Вода в покое", boiling: false }, { title: "Вода кипит", boiling: true }]
            delegate: Column {
                required property var modelData
                spacing: GalleryMetrics.waterCaptionGap
                Heading { text: modelData.title }
                Rectangle {
                    objectName: "gallery.water." + (modelData.boiling ? "boiling" : "calm")
                    width: GalleryMetrics.waterWidth
                    height: GalleryMetrics.waterHeight
                    radius: GalleryMetrics.waterRadius
                    color: Qt.rgba(1, 1, 1, 0.025)
                    clip: true
                    WaterState { id: water; restLevel: GalleryMetrics.waterRestLevel; boiling: modelData.boiling }
                    SidebarWater { anchors.fill: parent; water: water }
                    FloatOnWater {
                        id: logo
                        water: water
                        floaterId: "logo"
                        x: GalleryMetrics.logoX; y: GalleryMetrics.logoY; width: GalleryMetrics.logoWidth; height: GalleryMetrics.logoHeight
                        Rectangle {
                            anchors.fill: parent
                            radius: GalleryMetrics.floaterRadius
                            color: Qt.rgba(1, 1, 1, 0.1)
                            border.color: Theme.accent
                            Text { anchors.centerIn: parent; text: "Lumora"; color: Theme.text; font.family: Theme.roundedFamily; font.pixelSize: Metrics.textHeading; font.bold: true }
                        }
                    }
                    FloatOnWater {
                        id: badge
                        water: water
                        floaterId: "badge"
                        x: GalleryMetrics.badgeX; y: GalleryMetrics.badgeY; width: GalleryMetrics.badgeWidth; height: GalleryMetrics.badgeHeight
                        Rectangle {
                            anchors.fill: parent
                            radius: GalleryMetrics.floaterRadius
                            color: Theme.accent
                            Text { anchors.centerIn: parent; text: "2,4 ГБ"; color: Theme.base; font.family: Theme.fontFamily; font.pixelSize: Metrics.textSmall; font.bold: true }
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
