import QtQuick
import Lumora.Ui
import Lumora.Shell

// The 52-point bar above every section: the title in the middle, the back button at the
// leading edge and the search field at the trailing edge, each when the section's phase asks
// for it.
Item {
    id: header
    required property HeaderModel model
    height: ShellMetrics.headerHeight

    Text {
        objectName: "header.title"
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: header.model.title
        visible: opacity > 0
        opacity: header.model.showsTitle ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textBody
        font.weight: Font.DemiBold
        color: Theme.textSecondary
    }

    HoverLabel {
        id: back
        objectName: "header.back"
        Accessible.name: qsTranslate("Lumora", "Назад")
        height: ShellMetrics.backHeight
        anchors.verticalCenter: parent.verticalCenter
        x: header.model.showsBack ? ShellMetrics.headerInset : -width
        visible: opacity > 0
        enabled: header.model.showsBack
        opacity: header.model.showsBack ? 1 : 0
        Behavior on x { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
        Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
        onAction: header.model.back()

        Row {
            id: backRow
            x: ShellMetrics.backPadding
            height: ShellMetrics.backHeight
            spacing: ShellMetrics.backSpacing
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron.left"
                color: Theme.textSecondary
                width: ShellMetrics.backChevronSize
                height: ShellMetrics.backChevronSize
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("Lumora", "Назад")
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textBody
                color: Theme.textSecondary
            }
        }
        width: backRow.implicitWidth + 2 * ShellMetrics.backPadding
    }

    Loader {
        anchors.right: parent.right
        anchors.rightMargin: ShellMetrics.headerInset
        anchors.verticalCenter: parent.verticalCenter
        active: header.model.showsSearch
        opacity: header.model.showsSearch ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
        sourceComponent: SearchField { model: header.model }
    }
}
