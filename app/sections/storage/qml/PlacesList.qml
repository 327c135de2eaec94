import QtQuick
import QtQuick.Controls
import Lumora.Ui
import Lumora.Storage

// The places column: favourites, locations and disks under their titles, the place that holds
// the browsed folder highlighted; the bottom padding lets the last rows clear the selection bar.
// Disks come and go as volumes mount and eject: their rows stay while the list changes, a new
// one fades in and the others slide on the theme spring.
Flickable {
    id: root
    property DiskScreen screen
    clip: true
    contentHeight: column.height + StorageMetrics.placesTop + StorageMetrics.placesBottomRoom
    boundsBehavior: Flickable.StopAtBounds

    readonly property var disksGroup: root.screen.places.find(group => group.keyed === true)

    component GroupTitle: Item {
        property var group
        width: column.width
        height: (group ? group.top : 0) + titleText.height + StorageMetrics.groupTitleBelow
        Text {
            id: titleText
            x: StorageMetrics.groupTitleLeading
            y: parent.group ? parent.group.top : 0
            text: parent.group ? LocaleCase.upper(parent.group.title) : ""
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textSmall
            font.weight: Font.DemiBold
            font.letterSpacing: StorageMetrics.groupTitleTracking
            color: Theme.textFaint
        }
    }

    Column {
        id: column
        y: StorageMetrics.placesTop
        width: root.width
        spacing: StorageMetrics.placeSpacing
        Repeater {
            model: root.screen.places.filter(group => group.keyed !== true)
            delegate: Column {
                required property var modelData
                width: column.width
                spacing: StorageMetrics.placeSpacing
                GroupTitle { group: modelData }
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
        GroupTitle {
            visible: root.disksGroup !== undefined
            group: root.disksGroup
        }
        Column {
            id: diskColumn
            // The rows there at first just show; later ones animate.
            property bool animates: false
            Component.onCompleted: Qt.callLater(() => diskColumn.animates = true)
            width: column.width
            spacing: StorageMetrics.placeSpacing
            add: Transition {
                enabled: diskColumn.animates
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.springMs; easing: Theme.spring }
            }
            move: Transition {
                enabled: diskColumn.animates
                NumberAnimation { property: "y"; duration: Theme.springMs; easing: Theme.spring }
            }
            Repeater {
                model: root.screen.disks
                delegate: PlaceRow {
                    required property var row
                    width: column.width
                    place: row
                    screen: root.screen
                }
            }
        }
    }
}
