import QtQuick
import QtQuick.Window
import Lumora.Ui

// The shared screens of the scanning sections, each in a frame of its own: the intro with three
// features, the progress screen at 42 % with five steps, the done screen with its failures shown,
// a destructive confirmation over a result list, and the action bar enabled and disabled.
Window {
    id: window
    width: 1840
    height: 1540
    visible: true
    color: Theme.base
    title: "Lumora — экраны"

    component Frame: Rectangle {
        property string caption
        default property alias content: holder.data
        width: 900
        height: 720
        color: "transparent"
        border.color: Qt.rgba(1, 1, 1, 0.08)
        clip: true
        ThemeBackground { anchors.fill: parent; section: "junk" }
        Item { id: holder; anchors.fill: parent }
        Text {
            x: 12
            y: parent.height - 22
            text: parent.caption
            font.family: Theme.fontFamily
            font.pixelSize: 11
            color: Theme.textFaint
        }
    }

    // A section's request, raised: the overlay shows its card.
    required property ConfirmRequest sampleRequest

    Grid {
        x: 14
        y: 14
        columns: 2
        spacing: 12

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
                anchors.topMargin: 30
                art: "washer"
                verb: "Сканирование"
                progress: 0.42
                amount: "3,27 ГБ"
                path: "/Users/anna/Library/Caches/com.apple.Safari/WebKitCache/Version 16/Blobs/9F2C1A7E4B8D"
                steps: [
                    { id: "userCaches", title: "Кэши пользователя", status: ProgressStep.Done, size: 1830000000 },
                    { id: "appCaches", title: "Кэши приложений", status: ProgressStep.Done, size: 0 },
                    { id: "installers", title: "Установщики", status: ProgressStep.Running, size: 0 },
                    { id: "xcode", title: "Xcode", status: ProgressStep.Waiting, size: 0 },
                    { id: "userLogs", title: "Журналы пользователя", status: ProgressStep.Waiting, size: 0 }
                ]
            }
        }
        Frame {
            caption: "done"
            height: 790
            DoneScreen {
                objectName: "gallery.done"
                anchors.fill: parent
                anchors.bottomMargin: -30
                freed: "2,41 ГБ"
                stats: [ { value: "1 284", label: "файлов удалено" },
                         { value: "2,41 ГБ", label: "освобождено" },
                         { value: "7", label: "пропущено" } ]
                note: "Некоторые файлы заняты открытыми приложениями."
                showsFailures: true
                failures: [
                    { path: "/Users/anna/Library/Caches/com.spotify.client/Data/index.db", reason: "Файл используется другим процессом" },
                    { path: "/Library/Caches/com.apple.iconservices.store", reason: "Path is not allowed" },
                    { path: "/Users/anna/Library/Logs/DiagnosticReports/", reason: "Нет прав на удаление" },
                    { path: "/Users/anna/Library/Caches/Google/Chrome/Default/Cache/f_00a1b2", reason: "Нет доступа" },
                    { path: "/private/var/folders/xy/T/com.apple.Safari", reason: "Нет доступа" },
                    { path: "/Users/anna/Library/Caches/Homebrew/downloads/openssl.tar.gz", reason: "Файл был изменён во время очистки" },
                    { path: "/Users/anna/Library/Caches/pip/http/a/b/c", reason: "Нет доступа" },
                    { path: "/Users/anna/Library/Caches/pip/http/d/e/f", reason: "Нет доступа" }
                ]
            }
        }
        Column {
            spacing: 12
            Frame {
                caption: "confirm"
                height: 540
                ListCardBackground {
                    x: 24
                    y: 24
                    width: parent.width - 48
                    height: parent.height - 48
                    Text {
                        x: 20
                        y: 18
                        text: "Кэши приложений · 2,41 ГБ"
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                        color: Theme.text
                    }
                }
                ConfirmOverlay {
                    anchors.fill: parent
                    ConfirmPanel {
                        request: window.sampleRequest
                        component: Column {
                            spacing: 8
                            Text { text: "Очистить 2,41 ГБ?"; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 20; font.weight: Font.Bold }
                            Text {
                                width: 390
                                wrapMode: Text.Wrap
                                color: Theme.textSecondary
                                font.family: Theme.fontFamily
                                font.pixelSize: 13
                                text: "Выбранные файлы будут перемещены в Корзину. Приложения, которым они принадлежат, создадут их заново при необходимости."
                            }
                            ConfirmButtons {
                                width: 390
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
                height: 238
                Column {
                    x: 40
                    y: 20
                    spacing: 4
                    ActionBar {
                        caption: "Выбрано 1 284 файла"
                        total: "2,41 ГБ"
                        buttonTitle: "Очистить"
                        accessory: Component { SecondaryButton { title: "Подробнее"; height: 32 } }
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
