import QtQuick
import QtQuick.Controls
import Lumora.Ui
import Lumora.Storage

// The places column: favourites, locations and disks under their titles, the place that holds
// the browsed folder highlighted; the bottom padding lets the last rows clear the selection bar.
Flickable {
    id: root
    property DiskScreen screen
    clip: true
    contentHeight: column.height + 8 + 110
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column
        y: 8
        width: root.width
        spacing: 2
        Repeater {
            model: root.screen.places
            delegate: Column {
                required property var modelData
                width: column.width
                spacing: 2
                Item {
                    width: parent.width
                    height: modelData.top + groupTitle.height + 4
                    Text {
                        id: groupTitle
                        x: 12
                        y: modelData.top
                        text: modelData.title.toUpperCase()
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        font.letterSpacing: 0.6
                        color: Theme.textFaint
                    }
                }
                Repeater {
                    model: modelData.rows
                    delegate: PlaceRow {
                        required property var modelData
                        width: column.width
                        place: modelData
                        screen: root.screen
                    }
                }
            }
        }
    }
}
