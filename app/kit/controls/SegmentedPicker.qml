import QtQuick
import Lumora.Ui

// Mutually exclusive text segments; one highlight slides to the chosen one on the theme spring.
// It shows `selection` as its owner binds it; a press only asks with `change(wanted)`, and the
// owner writes back what it holds, so the owner's binding is never replaced.
Rectangle {
    id: root
    property var options: []        // [{value, title}]
    property var selection
    property string identifier: ""
    signal change(var wanted)

    implicitHeight: 32
    radius: 9
    color: ControlStyle.pickerTrack

    PickerModel {
        id: picker
        options: root.options
        selection: root.selection
        identifier: root.identifier
        onRequested: value => root.change(value)
    }

    readonly property real segmentWidth: picker.options.length > 0
        ? (width - 4 - 2 * (picker.options.length - 1)) / picker.options.length : 0

    Item {
        id: highlight
        visible: picker.selectedIndex >= 0
        x: 2 + Math.max(0, picker.selectedIndex) * (root.segmentWidth + 2)
        y: 2
        width: root.segmentWidth
        height: root.height - 4
        Behavior on x { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
        SoftShape {
            anchors.fill: parent
            anchors.margins: -margin
            margin: 4
            shapeRadius: 7
            blur: 1
            dy: 1
            color: ControlStyle.pickerHighlightShadow
        }
        Rectangle {
            anchors.fill: parent
            radius: 7
            color: ControlStyle.pickerHighlight
        }
    }

    Row {
        x: 2
        y: 2
        spacing: 2
        Repeater {
            model: picker.options.length
            delegate: Item {
                id: segment
                required property int index
                readonly property bool selected: picker.selectedIndex >= 0 && picker.isSelected(index)
                objectName: picker.segmentIdentifier(index)
                width: root.segmentWidth
                height: Math.max(28, root.height - 4)
                opacity: ButtonStyle.hoverLabelOpacity(area.pressed, area.containsMouse, root.enabled)
                Accessible.role: Accessible.PageTab
                Accessible.name: picker.title(index)
                Accessible.selected: selected
                Accessible.onPressAction: picker.press(index)
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: picker.title(segment.index)
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textCaption
                    font.weight: Font.Medium
                    color: Theme.text
                    opacity: ControlStyle.segmentTextOpacity(segment.selected)
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: ButtonStyle.linkCursor(root.enabled)
                    onClicked: picker.press(segment.index)
                }
            }
        }
    }
}
