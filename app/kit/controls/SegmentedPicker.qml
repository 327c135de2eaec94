import QtQuick
import Lumora.Ui

// Mutually exclusive text segments; one highlight slides to the chosen one on the theme spring.
// It shows `selection` as its owner binds it; a press only asks with `change(wanted)`, and the
// owner writes back what it holds, so the owner's binding is never replaced.
Rectangle {
    id: root
    property var options: []        // PickerOption values
    property var selection
    property string identifier: ""
    signal change(var wanted)

    implicitHeight: ControlMetrics.pickerHeight
    radius: ControlMetrics.pickerRadius
    color: ControlStyle.pickerTrack

    PickerModel {
        id: picker
        options: root.options
        selection: root.selection
        identifier: root.identifier
        onRequested: value => root.change(value)
    }

    readonly property real segmentWidth: picker.options.length > 0
        ? (width - 2 * ControlMetrics.pickerInset - ControlMetrics.pickerSegmentGap * (picker.options.length - 1)) / picker.options.length : 0

    Item {
        id: highlight
        visible: picker.selectedIndex >= 0
        x: ControlMetrics.pickerInset + Math.max(0, picker.selectedIndex) * (root.segmentWidth + ControlMetrics.pickerSegmentGap)
        y: ControlMetrics.pickerInset
        width: root.segmentWidth
        height: root.height - 2 * ControlMetrics.pickerInset
        Behavior on x { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
        SoftShape {
            anchors.fill: parent
            anchors.margins: -margin
            margin: ControlMetrics.pickerShadowMargin
            shapeRadius: ControlMetrics.pickerHighlightRadius
            blur: ControlMetrics.pickerShadowBlur
            dy: ControlMetrics.pickerShadowDrop
            color: ControlStyle.pickerHighlightShadow
        }
        Rectangle {
            anchors.fill: parent
            radius: ControlMetrics.pickerHighlightRadius
            color: ControlStyle.pickerHighlight
        }
    }

    Row {
        x: ControlMetrics.pickerInset
        y: ControlMetrics.pickerInset
        spacing: ControlMetrics.pickerSegmentGap
        Repeater {
            model: picker.options.length
            delegate: Item {
                id: segment
                required property int index
                readonly property bool selected: picker.selectedIndex >= 0 && picker.isSelected(index)
                objectName: picker.segmentIdentifier(index)
                width: root.segmentWidth
                height: Math.max(ControlMetrics.pickerSegmentMinHeight, root.height - 2 * ControlMetrics.pickerInset)
                opacity: ButtonStyle.hoverLabelOpacity(area.pressed, area.containsMouse, root.enabled)
                Accessible.role: Accessible.PageTab
                readonly property string title: index < picker.titles.length ? picker.titles[index] : ""
                Accessible.name: title
                Accessible.selected: selected
                Accessible.onPressAction: picker.press(index)
                // The title keeps inside the segment's padding; one too long for it is elided,
                // which the language checks report.
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    width: Math.max(0, parent.width - 2 * ControlMetrics.pickerSegmentPadding)
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: segment.title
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
