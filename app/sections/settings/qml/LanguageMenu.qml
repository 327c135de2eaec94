import QtQuick
import QtQuick.Controls
import Lumora.Ui
import Lumora.Settings

// The interface language: a capsule with the current language's name that opens the list of
// the twelve languages, the current one checked; the capsule and the rows light up under the
// pointer.
Item {
    id: root
    property SettingsModel model

    objectName: "settings.language"
    implicitWidth: label.implicitWidth + 2 * SettingsMetrics.languagePadding
    implicitHeight: SettingsMetrics.controlHeight
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: root.model ? root.model.languageLabel : ""

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.06)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.075)
    }
    // Lights up under the pointer, as the list's rows do.
    HoverRow {
        objectName: "settings.language.hover"
        anchors.fill: parent
        cornerRadius: height / 2
    }
    Row {
        id: label
        anchors.centerIn: parent
        spacing: SettingsMetrics.languageChevronGap
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.model ? root.model.languageLabel : ""
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textBody
            font.weight: Font.Medium
            color: Theme.text
        }
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: SettingsMetrics.languageChevronSize
            height: SettingsMetrics.languageChevronSize
            name: "chevron.up.chevron.down"
            color: Theme.text
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: ButtonStyle.linkCursor(true)
        onClicked: menu.open()
    }

    Popup {
        id: menu
        objectName: "settings.language.menu"
        y: root.height + SettingsMetrics.languageMenuOffset
        x: root.width - width
        // Takes the keyboard while open: Escape closes it only from there.
        focus: true
        // Kept inside the window: near its foot the list moves up.
        margins: SettingsMetrics.languageMenuMargin
        padding: SettingsMetrics.languageMenuPadding
        background: Rectangle {
            radius: SettingsMetrics.languageMenuRadius
            color: Qt.rgba(38 / 255, 40 / 255, 46 / 255, 0.98)
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.1)
        }
        contentItem: Column {
            Repeater {
                model: root.model ? root.model.languages : []
                // The row's own hover layer takes the pointer: the press area on top asks for no
                // hover, which would otherwise keep it from the layer.
                delegate: HoverRow {
                    id: item
                    required property var modelData
                    objectName: "settings.language." + modelData.code
                    width: SettingsMetrics.languageItemWidth
                    height: SettingsMetrics.languageItemHeight
                    cornerRadius: SettingsMetrics.languageItemRadius
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.name
                    Accessible.checked: modelData.checked
                    SymbolIcon {
                        x: SettingsMetrics.languageCheckLeading
                        width: SettingsMetrics.languageCheckSize
                        height: SettingsMetrics.languageCheckSize
                        anchors.verticalCenter: parent.verticalCenter
                        visible: item.modelData.checked
                        name: "checkmark"
                        color: Theme.text
                    }
                    Text {
                        x: SettingsMetrics.languageNameLeading
                        anchors.verticalCenter: parent.verticalCenter
                        text: item.modelData.name
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textBody
                        color: Theme.text
                    }
                    MouseArea {
                        width: item.width
                        height: item.height
                        cursorShape: ButtonStyle.linkCursor(true)
                        onClicked: {
                            menu.close()
                            root.model.chooseLanguage(item.modelData.code)
                        }
                    }
                }
            }
        }
    }
}
