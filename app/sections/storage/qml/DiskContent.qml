import QtQuick
import Lumora.Ui
import Lumora.Storage

// The folder's content: the no-access or not-answering placeholder, a spinner while the first
// listing runs, the rows as a table or as large rows, or the empty-folder placeholder. All but
// the spinner fade.
Item {
    id: root
    property DiskScreen screen
    readonly property string shown: screen.content

    ActivityIndicator {
        visible: root.shown === "spinner"
        anchors.centerIn: parent
        width: StorageMetrics.contentSpinnerSize
        height: StorageMetrics.contentSpinnerSize
        color: Theme.accent
    }

    DiskTable {
        anchors.fill: parent
        screen: root.screen
        opacity: root.shown === "table" ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
    }
    DiskLargeList {
        anchors.fill: parent
        screen: root.screen
        opacity: root.shown === "largeRows" ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
    }

    Item {
        anchors.fill: parent
        anchors.bottomMargin: StorageMetrics.placeholderLift
        opacity: root.shown === "noAccess" || root.shown === "notAnswering"
                 || root.shown === "empty" ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }

        Column {
            objectName: "disk.placeholder"
            anchors.centerIn: parent
            width: Math.min(StorageMetrics.placeholderWidth, parent.width)
            spacing: StorageMetrics.placeholderSpacing
            Accessible.role: Accessible.StaticText
            Accessible.name: root.screen.placeholder.title + " " + root.screen.placeholder.subtitle

            SymbolIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                width: StorageMetrics.placeholderSymbolSize
                height: StorageMetrics.placeholderSymbolSize
                name: root.screen.placeholder.symbol || "folder"
                color: Theme.textFaint
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.screen.placeholder.title || ""
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textLabel
                font.weight: Font.Medium
                color: Theme.textSecondary
            }
            Text {
                visible: text !== ""
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.screen.placeholder.subtitle || ""
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textCaption
                color: Theme.textFaint
            }
            Item {
                visible: (root.screen.placeholder.buttonTitle || "") !== ""
                width: parent.width
                height: StorageMetrics.placeholderButtonHeight + StorageMetrics.placeholderButtonTop
                SecondaryButton {
                    objectName: "disk.askForAccess"
                    y: StorageMetrics.placeholderButtonTop
                    height: StorageMetrics.placeholderButtonHeight
                    anchors.horizontalCenter: parent.horizontalCenter
                    title: root.screen.placeholder.buttonTitle || ""
                    onAction: root.screen.askForAccess()
                }
            }
        }
    }
}
