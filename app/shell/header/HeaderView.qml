import QtQuick
import Lumora.Ui
import Lumora.Shell

// The 52-point bar above every section: the title in the middle, the back button at the
// leading edge and the search field at the trailing edge, each when the section's phase asks
// for it.
Item {
    id: header
    required property HeaderModel model
    height: 52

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
        height: 30
        anchors.verticalCenter: parent.verticalCenter
        x: header.model.showsBack ? 12 : -width
        visible: opacity > 0
        enabled: header.model.showsBack
        opacity: header.model.showsBack ? 1 : 0
        Behavior on x { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
        Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
        onAction: header.model.back()

        Row {
            id: backRow
            x: 8
            height: 30
            spacing: 2
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron.left"
                color: Theme.textSecondary
                width: 12
                height: 12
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
        width: backRow.implicitWidth + 16
    }

    Loader {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        active: header.model.showsSearch
        opacity: header.model.showsSearch ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
        sourceComponent: SearchField { model: header.model }
    }
}
