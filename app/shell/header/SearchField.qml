import QtQuick
import Lumora.Ui
import Lumora.Shell

// The search field of the searchable lists: 220 × 32, a faint rounded fill, an accent outline
// while it has the keyboard focus, and a clear button while the text is not empty.
Item {
    id: field
    required property HeaderModel model
    width: ShellMetrics.searchWidth
    height: ShellMetrics.searchHeight

    Rectangle {
        anchors.fill: parent
        radius: ShellMetrics.searchRadius
        color: Qt.rgba(1, 1, 1, 0.06)
        border.width: 1
        border.color: input.activeFocus ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.6)
                                        : "transparent"
    }
    Row {
        anchors.fill: parent
        anchors.leftMargin: ShellMetrics.searchPadding
        anchors.rightMargin: ShellMetrics.searchPadding
        spacing: ShellMetrics.searchSpacing
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "magnifyingglass"
            color: Theme.textSecondary
            width: ShellMetrics.searchIconSize
            height: ShellMetrics.searchIconSize
        }
        TextInput {
            id: input
            objectName: "search.field"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - ShellMetrics.searchIconSize - ShellMetrics.searchSpacing - (clear.visible ? clear.width + ShellMetrics.searchSpacing : 0)
            clip: true
            text: field.model.searchText
            onTextEdited: field.model.searchText = text
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textBody
            color: Theme.textSecondary
            selectionColor: Theme.accent
            Text {
                textFormat: Text.PlainText
                anchors.fill: parent
                visible: input.text === ""
                text: field.model.placeholder
                font: input.font
                color: Theme.textFaint
                elide: Text.ElideRight
            }
        }
        HoverLabel {
            id: clear
            objectName: "search.clear"
            Accessible.name: qsTranslate("Lumora", "Очистить поиск")
            anchors.verticalCenter: parent.verticalCenter
            visible: field.model.showsClear
            width: ShellMetrics.searchIconSize
            height: ShellMetrics.searchIconSize
            onAction: field.model.clearSearch()
            SymbolIcon {
                anchors.fill: parent
                name: "xmark.circle.fill"
                color: Theme.textSecondary
            }
        }
    }
}
