import QtQuick
import Lumora.Ui
import Lumora.Storage

// The storage browser: the places column beside the browser card (header, toolbar, content,
// path bar), the selection bar floating over the card's bottom edge, and the section's keyboard
// commands. The width decides the column when the section is shown and when it crosses 820.
Item {
    id: root
    property DiskModel model

    DiskScreen {
        id: screen
        model: root.model
    }

    Component.onCompleted: {
        screen.shown()
        screen.sectionWidth(width)
    }
    Component.onDestruction: screen.hidden()
    onWidthChanged: screen.sectionWidth(width)

    Item {
        id: row
        anchors.fill: parent
        anchors.rightMargin: StorageMetrics.browserMargin
        anchors.bottomMargin: StorageMetrics.browserMargin

        // The column slides in from the leading edge with a fade; the card narrows with it. It
        // slides only when it is shown or hidden: the section's model comes after the view is
        // made, and the column is then already in its place.
        property real placesPresence: screen.showsPlaces ? 1 : 0
        property bool placesSlide: false
        Behavior on placesPresence {
            enabled: row.placesSlide
            NumberAnimation { duration: Theme.springMs; easing: Theme.spring }
        }
        Timer {
            interval: 0
            running: root.model !== null
            onTriggered: row.placesSlide = true
        }

        // Sliding, the column stays in its own slot: the sidebar lies just beyond the section's
        // leading edge, and the column must neither cover it nor take its clicks.
        Item {
            width: StorageMetrics.placesWidth
            height: parent.height
            clip: true
            visible: row.placesPresence > 0

            PlacesList {
                width: parent.width
                height: parent.height
                x: -width * (1 - row.placesPresence)
                opacity: row.placesPresence
                screen: screen
            }
        }

        ListCardBackground {
            id: card
            x: (StorageMetrics.placesWidth + StorageMetrics.placesGap) * row.placesPresence
            width: parent.width - x
            height: parent.height

            DiskToolbar {
                id: toolbar
                width: parent.width
                screen: screen
            }
            Rectangle {
                id: divider
                x: StorageMetrics.cardDividerInset
                y: toolbar.height
                width: parent.width - 2 * StorageMetrics.cardDividerInset
                height: 1
                color: Qt.rgba(1, 1, 1, 0.06)
            }
            DiskContent {
                y: divider.y + 1
                width: parent.width
                height: parent.height - y - pathBar.height
                screen: screen
            }
            PathBar {
                id: pathBar
                anchors.bottom: parent.bottom
                width: parent.width
                screen: screen
            }
        }
    }

    // Over the browser card it acts on, never over the places column beside it, whose rows a
    // long list of disks brings down to the foot.
    ActionBar {
        objectName: "disk.selectionBar"
        x: row.x + card.x + Math.max(0, (card.width - width) / 2)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: StorageMetrics.selectionBarMargin
        presented: screen.selectionShown
        visible: presence > 0
        caption: screen.selectionCaption
        total: screen.selectionTotal
        buttonTitle: screen.removeTitle
        actionEnabled: screen.removeEnabled
        onAction: screen.removeSelection()
        accessory: Component {
            Item {
                implicitWidth: notice.implicitWidth
                implicitHeight: notice.implicitHeight
                visible: screen.notice !== ""
                HoverLabel {
                    id: notice
                    objectName: screen.notice === "needsHelper" ? "disk.needsHelper" : "disk.protected"
                    enabled: screen.notice === "needsHelper"
                    Accessible.name: label.text
                    onAction: screen.openHelperSettings()
                    Row {
                        spacing: StorageMetrics.noticeSpacing
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: StorageMetrics.noticeSymbolSize
                            height: StorageMetrics.noticeSymbolSize
                            name: screen.notice === "needsHelper" ? "key" : "lock"
                            color: Theme.textSecondary
                        }
                        Text {
                            id: label
                            anchors.verticalCenter: parent.verticalCenter
                            text: screen.noticeText
                            font.family: Theme.fontFamily
                            font.pixelSize: Metrics.textBody
                            color: Theme.textSecondary
                        }
                    }
                    PlainToolTip {
                        visible: notice.enabled && hover.hovered
                        text: screen.texts.needsHelperToolTip
                    }
                    HoverHandler { id: hover }
                }
            }
        }
    }

    // The keyboard: remove and open the selection; all off while the confirm panel is up.
    Shortcut {
        sequences: ["Ctrl+Delete", "Delete"]
        enabled: !screen.confirming
        onActivated: screen.removeSelection()
    }
    Shortcut {
        sequences: ["Ctrl+Down", "Return", "Enter"]
        enabled: !screen.confirming
        onActivated: screen.openSelection()
    }
    // Selecting by keys, as a file list does.
    Shortcut {
        sequences: [StandardKey.SelectAll]
        enabled: !screen.confirming
        onActivated: screen.selectAll()
    }
    Repeater {
        model: [{ "key": Qt.Key_Up, "name": "Up" }, { "key": Qt.Key_Down, "name": "Down" },
                { "key": Qt.Key_Home, "name": "Home" }, { "key": Qt.Key_End, "name": "End" }]
        delegate: Item {
            required property var modelData
            Shortcut {
                sequences: [modelData.name]
                enabled: !screen.confirming
                onActivated: screen.moveSelection(modelData.key, Qt.NoModifier)
            }
            Shortcut {
                sequences: ["Shift+" + modelData.name]
                enabled: !screen.confirming
                onActivated: screen.moveSelection(modelData.key, Qt.ShiftModifier)
            }
        }
    }
}
