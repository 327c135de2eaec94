import QtQuick
import QtQuick.Window
import Lumora.Ui
import Lumora.Gallery

// The shared screens of the scanning sections, each in a frame of its own: the intro with three
// features, the progress screen at 42 % with five steps, the done screen with its failures shown,
// a destructive confirmation over a result list, and the action bar enabled and disabled.
Window {
    id: window
    width: GalleryMetrics.screensWidth
    height: GalleryMetrics.screensHeight
    visible: true
    color: Theme.base
    title: "Lumora — экраны"

    component Frame: Rectangle {
        property string caption
        default property alias content: holder.data
        width: GalleryMetrics.frameWidth
        height: GalleryMetrics.frameHeight
        color: "transparent"
        border.color: Qt.rgba(1, 1, 1, 0.08)
        clip: true
        ThemeBackground { anchors.fill: parent; section: "junk" }
        Item { id: holder; anchors.fill: parent }
        Text {
            x: GalleryMetrics.frameCaptionLeading
            y: parent.height - GalleryMetrics.frameCaptionBottom
            text: parent.caption
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textSmall
            color: Theme.textFaint
        }
    }

    // A section's request, raised: the overlay shows its card.
    required property ConfirmRequest sampleRequest

    Grid {
        x: GalleryMetrics.screensInset
        y: GalleryMetrics.screensInset
        columns: 2
        spacing: GalleryMetrics.screensSpacing

        Frame {
            caption: "intro"
            IntroScreen {
                objectName: "gallery.intro"
                anchors.fill: parent
                title: "Очистка"
                text: "Находит кэши, журналы и остатки удалённых приложений, которые больше не нужны. Ничего не удаляется без вашего подтверждения."
                art: "washer"
                buttonTitle: "Начать сканирование"
                features: [
                    IntroStyle.feature("washer", "Кэши и журналы", "Временные файлы приложений и системы, которые создаются заново."),
                    IntroStyle.feature("square.grid.2x2", "Остатки приложений", "Папки программ, которых на этом компьютере уже нет."),
                    IntroStyle.feature("internaldrive", "Установщики", "Образы дисков и пакеты, оставшиеся после установки.")
                ]
            }
        }
        Frame {
            caption: "progress"
            ProgressScreen {
                objectName: "gallery.progress"
                anchors.fill: parent
                anchors.topMargin: GalleryMetrics.progressFrameTop
                art: "washer"
                verb: "Сканирование"
                progress: 0.42
                amount: "3,27 ГБ"
                path: "/Users/anna/Library/Caches/com.apple.Safari/WebKitCache/Version 16/Blobs/9F2C1A7E4B8D"
                steps: [
                    ProgressStyle.step("userCaches", "Кэши пользователя", ProgressStep.Done, 1830000000),
                    ProgressStyle.step("appCaches", "Кэши приложений", ProgressStep.Done, 0),
                    ProgressStyle.step("installers", "Установщики", ProgressStep.Running, 0),
                    ProgressStyle.step("xcode", "Xcode", ProgressStep.Waiting, 0),
                    ProgressStyle.step("userLogs", "Журналы пользователя", ProgressStep.Waiting, 0)
                ]
            }
        }
        Frame {
            caption: "done"
            height: GalleryMetrics.doneFrameHeight
            DoneScreen {
                objectName: "gallery.done"
                anchors.fill: parent
                anchors.bottomMargin: -GalleryMetrics.doneFrameOverhang
                freed: "2,41 ГБ"
                stats: [ DoneStyle.stat("1 284", "файлов удалено"),
                         DoneStyle.stat("2,41 ГБ", "освобождено"),
                         DoneStyle.stat("7", "пропущено") ]
                note: "Некоторые файлы заняты открытыми приложениями."
                showsFailures: true
                failures: [
                    DoneStyle.failure("/Users/anna/Library/Caches/com.spotify.client/Data/index.db", "Файл используется другим процессом"),
                    DoneStyle.failure("/Library/Caches/com.apple.iconservices.store", "Path is not allowed"),
                    DoneStyle.failure("/Users/anna/Library/Logs/DiagnosticReports/", "Нет прав на удаление"),
                    DoneStyle.failure("/Users/anna/Library/Caches/Google/Chrome/Default/Cache/f_00a1b2", "Нет доступа"),
                    DoneStyle.failure("/private/var/folders/xy/T/com.apple.Safari", "Нет доступа"),
                    DoneStyle.failure("/Users/anna/Library/Caches/Homebrew/downloads/openssl.tar.gz", "Файл был изменён во время очистки"),
                    DoneStyle.failure("/Users/anna/Library/Caches/pip/http/a/b/c", "Нет доступа"),
                    DoneStyle.failure("/Users/anna/Library/Caches/pip/http/d/e/f", "Нет доступа")
                ]
            }
        }
        Column {
            spacing: GalleryMetrics.screensSpacing
            Frame {
                caption: "confirm"
                height: GalleryMetrics.confirmFrameHeight
                ListCardBackground {
                    x: GalleryMetrics.confirmCardInset
                    y: GalleryMetrics.confirmCardInset
                    width: parent.width - 2 * GalleryMetrics.confirmCardInset
                    height: parent.height - 2 * GalleryMetrics.confirmCardInset
                    Text {
                        x: GalleryMetrics.confirmCardTitleLeading
                        y: GalleryMetrics.confirmCardTitleTop
                        text: "Кэши приложений · 2,41 ГБ"
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textSubhead
                        color: Theme.text
                    }
                }
                ConfirmOverlay {
                    anchors.fill: parent
                    ConfirmPanel {
                        request: window.sampleRequest
                        component: Column {
                            spacing: GalleryMetrics.confirmSpacing
                            Text { text: "Очистить 2,41 ГБ?"; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Metrics.textTitle; font.weight: Font.Bold }
                            Text {
                                width: ScreenMetrics.confirmWidth
                                wrapMode: Text.Wrap
                                color: Theme.textSecondary
                                font.family: Theme.fontFamily
                                font.pixelSize: Metrics.textBody
                                text: "Выбранные файлы будут перемещены в Корзину. Приложения, которым они принадлежат, создадут их заново при необходимости."
                            }
                            ConfirmButtons {
                                width: ScreenMetrics.confirmWidth
                                confirmTitle: "Очистить"
                                cancelTitle: "Отмена"
                                destructive: true
                                cancelID: "confirm.cancel"
                                confirmID: "confirm.ok"
                            }
                        }
                    }
                }
            }
            Frame {
                caption: "action bar"
                height: GalleryMetrics.actionFrameHeight
                Column {
                    x: GalleryMetrics.actionBarsLeading
                    y: GalleryMetrics.actionBarsTop
                    spacing: GalleryMetrics.actionBarsSpacing
                    ActionBar {
                        caption: "Выбрано 1 284 файла"
                        total: "2,41 ГБ"
                        buttonTitle: "Очистить"
                        accessory: Component { SecondaryButton { title: "Подробнее"; height: ControlMetrics.secondaryHeight } }
                    }
                    ActionBar {
                        caption: "Ничего не выбрано"
                        total: "0 КБ"
                        buttonTitle: "Удалить"
                        actionEnabled: false
                    }
                }
            }
        }
    }
}
