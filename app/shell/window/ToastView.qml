import QtQuick
import Lumora.Ui
import Lumora.Shell

// The window-wide toast: a capsule centred over the content area, 112 points above the window's
// bottom edge, with the mark of its kind, the text and, when offered, the button that opens the
// Trash. A text too long for the content area folds onto more lines and the toast grows upwards.
// While a sheet is up the toast keeps clear of its card (the model decides where). Each toast is
// a view of its own; only the toast itself takes clicks, and none passes through it.
Item {
    id: toastLayer
    required property ToastModel model
    // The sheet up over the window, if any: where its card rests.
    property bool sheetUp: false
    property real sheetTop: 0
    property real sheetBottom: 0

    Item {
        id: area
        anchors.fill: parent
        anchors.leftMargin: ShellMetrics.toastLeading
        anchors.bottomMargin: ShellMetrics.toastBottom
    }

    Repeater {
        model: toastLayer.model.present ? [toastLayer.model.toastId] : []
        delegate: Item {
            id: toast
            objectName: "toast"
            width: row.width + ShellMetrics.toastLeadingPadding + toastLayer.model.trailingPadding
            height: toastLayer.model.height(label.height)
            x: area.x + (area.width - width) / 2
            y: toastLayer.model.top(area.y + area.height - height, height, toastLayer.height,
                                    toastLayer.sheetUp, toastLayer.sheetTop,
                                    toastLayer.sheetBottom) + (shown ? 0 : height)
            property bool shown: false
            opacity: shown ? 1 : 0
            scale: shown ? 1 : 0.95
            Behavior on opacity { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
            Behavior on scale { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
            Behavior on y { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
            Component.onCompleted: shown = true

            SoftShape {
                margin: ShellMetrics.toastShadowMargin
                width: toast.width + 2 * margin
                height: toast.height + 2 * margin
                anchors.centerIn: parent
                shapeRadius: ShellMetrics.toastRadius
                blur: ShellMetrics.toastShadowBlur
                dy: ShellMetrics.toastShadowDrop
                color: Qt.rgba(0, 0, 0, 0.35)
            }
            FrostedGlass {
                anchors.fill: parent
                radius: ShellMetrics.toastRadius
            }
            // A click on the toast stops here: it never reaches a sheet's button beneath.
            MouseArea {
                objectName: "toast.catch"
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                hoverEnabled: true
            }
            Row {
                id: row
                x: ShellMetrics.toastLeadingPadding
                height: parent.height
                spacing: ShellMetrics.toastSpacing
                SymbolIcon {
                    id: check
                    objectName: "toast.mark"
                    anchors.verticalCenter: parent.verticalCenter
                    name: toastLayer.model.mark
                    color: toastLayer.model.markColor(Theme.accent)
                    width: ShellMetrics.toastCheckSize
                    height: ShellMetrics.toastCheckSize
                    SequentialAnimation on scale {
                        running: Theme.animationsLive
                        NumberAnimation { from: 1; to: 1.3; duration: 120; easing.type: Easing.OutQuad }
                        NumberAnimation { to: 1; duration: Theme.bounceMs; easing: Theme.bounce }
                    }
                }
                Text {
                    id: label
                    objectName: "toast.text"
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    width: toastLayer.model.textWidth(
                        area.width, implicitWidth,
                        toastLayer.model.offersTrash ? trashButton.width : 0)
                    wrapMode: Text.Wrap
                    text: toastLayer.model.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textBody
                    color: Theme.text
                }
                HoverLabel {
                    id: trashButton
                    objectName: "toast.trash"
                    visible: toastLayer.model.offersTrash
                    anchors.verticalCenter: parent.verticalCenter
                    width: trashTitle.implicitWidth + ShellMetrics.toastButtonPadding
                    height: ShellMetrics.toastButtonHeight
                    Accessible.name: trashTitle.text
                    onAction: toastLayer.model.openTrash()
                    Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: Qt.rgba(1, 1, 1, 0.1)
                    }
                    Text {
                        id: trashTitle
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: qsTranslate("Lumora", "Открыть Корзину")
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textCaption
                        font.weight: Font.Medium
                        color: Theme.text
                    }
                }
            }
        }
    }
}
