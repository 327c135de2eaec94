import QtQuick
import Lumora.Ui
import Lumora.Shell

// The left column: the logo, a row per section, the badge bar, the settings button and the
// startup volume's free space, on the sidebar's glass panel (the "tank").
Item {
    id: tank
    required property SidebarModel model

    objectName: "sidebar"
    Component.onCompleted: tank.model.readStartupVolume()

    // The panel: a faint fill over frosted glass.
    FrostedGlass {
        anchors.fill: parent
        radius: 18
    }
    Rectangle {
        anchors.fill: parent
        radius: 18
        color: Qt.rgba(1, 1, 1, 0.035)
    }

    // The water's place. Until the sidebar water lies here the panel keeps a still surface;
    // SidebarWater (fed with tank.model.waterRestLevel, boiling and motionWanted) replaces
    // this item, clipped to the panel's shape, with its pointer input above it.
    Item {
        id: water
        objectName: "sidebar.water"
        anchors.fill: parent
    }

    Column {
        id: column
        x: 10
        width: parent.width - 20

        Item { width: 1; height: 30 }
        Item {
            width: parent.width
            height: logo.implicitHeight
            BrandLogo {
                id: logo
                objectName: "sidebar.logo"
                x: 6
            }
        }
        Item { width: 1; height: 18 }
        Item {
            id: list
            width: parent.width
            height: rows.height

            // The selection highlight slides from row to row.
            Rectangle {
                id: highlight
                width: parent.width
                height: 44
                radius: 11
                color: Qt.rgba(1, 1, 1, 0.075)
                visible: currentRow !== null
                property Item currentRow: null
                y: currentRow ? currentRow.y : 0
                Behavior on y { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
            }
            Column {
                id: rows
                width: parent.width
                spacing: 2
                Repeater {
                    model: tank.model.rows
                    delegate: SectionRow {
                        required property var modelData
                        width: rows.width
                        section: modelData.section
                        title: modelData.title
                        objectName: modelData.objectName
                        selected: tank.model.section === modelData.section
                        onSelectedChanged: if (selected) highlight.currentRow = this
                        Component.onCompleted: if (selected) highlight.currentRow = this
                        onAction: tank.model.select(section)
                    }
                }
            }
            Connections {
                target: tank.model
                function onSectionChanged() {
                    if (tank.model.settingsSelected) highlight.currentRow = null
                }
            }
            onYChanged: reportBottom()
            onHeightChanged: reportBottom()
            Component.onCompleted: reportBottom()
            function reportBottom() {
                tank.model.listBottomMoved(list.mapToItem(tank, 0, list.height).y)
            }
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        anchors.bottomMargin: 10

        Item {
            width: parent.width
            height: badgeBar.height + 8
            Row {
                id: badgeBar
                objectName: "sidebar.badges"
                anchors.right: parent.right
                anchors.rightMargin: 8
                spacing: 6
                Repeater {
                    model: tank.model.badges
                    delegate: DevModeBadge {}
                }
            }
        }
        SettingsButton {
            width: parent.width
            selected: tank.model.settingsSelected
            turn: tank.model.gearTurn
            onAction: tank.model.select("settings")
        }
        Item { width: 1; height: 8 }
        FreeSpaceCard {
            width: parent.width
            visible: tank.model.hasVolume
            model: tank.model
        }
        Item { width: 1; height: tank.model.hasVolume ? 8 : 0 }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 0.5
        radius: 18
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.07)
    }
}
