import QtQuick
import Lumora.Ui
import Lumora.Shell

// The left column: the logo, a row per section, the badge bar, the settings button and the
// startup volume's free space, on the sidebar's glass panel (the "tank").
Item {
    id: tank
    required property SidebarModel model

    objectName: "sidebar"
    Component.onCompleted: {
        tank.model.readStartupVolume()
        tank.restWater()
        tank.floatAll()
    }

    // The panel: a faint fill over frosted glass.
    FrostedGlass {
        anchors.fill: parent
        radius: ShellMetrics.sidebarRadius
    }
    Rectangle {
        anchors.fill: parent
        radius: ShellMetrics.sidebarRadius
        color: Qt.rgba(1, 1, 1, 0.035)
    }

    // The water behind everything, clipped to the panel's shape, with its pointer input. It
    // rests below the section list once the list has a usable position, boils while a section
    // is busy, tilts with the motion sensor, and carries the logo and the badges.
    WaterState {
        id: tankWater
        boiling: tank.model.boiling
        // The logo and the badges float below the last row, however high the water boils.
        floatTop: tank.model.floatTop
    }
    function restWater() {
        if (tank.model.waterRestLevel < 0) return
        tankWater.restLevel = tank.model.waterRestLevel
        tankWater.ensureSim()
    }
    Connections {
        target: tank.model
        function onWaterRestLevelChanged() { tank.restWater() }
        // The motion sensor's samples tilt the water.
        function onTilted(x, y, z) { tankWater.applyTilt(x, y, z) }
    }
    // Reports a floating element's frame in the panel's space as its rest frame: the logo on
    // the surface, the badges below it.
    function rest(id, item, onSurface) {
        tankWater.registerFloater(id, item.mapToItem(tank, 0, 0, item.width, item.height), onSurface)
    }
    function floatAll() {
        tank.rest("logo", logoFloat, true)
        for (let i = 0; i < badgeFloats.count; ++i)
            tank.rest(badgeFloats.itemAt(i).modelData, badgeFloats.itemAt(i), false)
    }
    onWidthChanged: floatAll()
    onHeightChanged: floatAll()
    SidebarWater {
        anchors.fill: parent
        radius: ShellMetrics.sidebarRadius
        water: tankWater
    }

    // Placed by bindings rather than a positioner, so the list moves in the same step as the
    // logo's size changes.
    Item {
        id: column
        x: ShellMetrics.sidebarInset
        width: parent.width - 2 * ShellMetrics.sidebarInset

        Item {
            id: logoBox
            y: ShellMetrics.logoTop
            width: parent.width
            height: logo.implicitHeight
            FloatOnWater {
                id: logoFloat
                water: tankWater
                floaterId: "logo"
                x: ShellMetrics.logoLeading
                width: logo.implicitWidth
                height: logo.implicitHeight
                BrandLogo {
                    id: logo
                    objectName: "sidebar.logo"
                }
                onWidthChanged: tank.rest("logo", logoFloat, true)
                onHeightChanged: tank.rest("logo", logoFloat, true)
            }
        }
        Item {
            id: list
            y: logoBox.y + logoBox.height + ShellMetrics.logoToRows
            width: parent.width
            height: rows.height

            // The selection highlight slides from row to row.
            Rectangle {
                id: highlight
                width: parent.width
                height: ShellMetrics.sectionRowHeight
                radius: ShellMetrics.sectionRowRadius
                color: Qt.rgba(1, 1, 1, 0.075)
                visible: currentRow !== null
                property Item currentRow: null
                y: currentRow ? currentRow.y : 0
                Behavior on y { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
            }
            Column {
                id: rows
                width: parent.width
                spacing: ShellMetrics.sectionRowGap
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
            // Only once the logo and the rows are laid out: a bottom edge of a layout still
            // under way would fix the water's level too high.
            function reportBottom() {
                if (logoBox.height > 0 && rows.height > 0)
                    tank.model.listBottomMoved(list.mapToItem(tank, 0, list.height).y)
            }
        }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // The free-space card's arrival moves the badges: their rest frames follow.
        onYChanged: tank.floatAll()
        anchors.leftMargin: ShellMetrics.sidebarInset
        anchors.rightMargin: ShellMetrics.sidebarInset
        anchors.bottomMargin: ShellMetrics.sidebarInset

        Item {
            width: parent.width
            height: badgeBar.height + ShellMetrics.badgeBarGap
            Row {
                id: badgeBar
                objectName: "sidebar.badges"
                anchors.right: parent.right
                anchors.rightMargin: ShellMetrics.badgeBarTrailing
                spacing: ShellMetrics.badgeSpacing
                Repeater {
                    id: badgeFloats
                    model: tank.model.badges
                    delegate: FloatOnWater {
                        id: badgeFloat
                        required property string modelData
                        water: tankWater
                        floaterId: modelData
                        width: badge.width
                        height: badge.height
                        DevModeBadge { id: badge }
                        onXChanged: tank.rest(modelData, badgeFloat, false)
                    }
                }
            }
        }
        SettingsButton {
            width: parent.width
            selected: tank.model.settingsSelected
            turn: tank.model.gearTurn
            onAction: tank.model.select("settings")
        }
        Item { width: 1; height: ShellMetrics.sidebarFooterGap }
        FreeSpaceCard {
            width: parent.width
            visible: tank.model.hasVolume
            model: tank.model
        }
        Item { width: 1; height: tank.model.hasVolume ? ShellMetrics.sidebarFooterGap : 0 }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 0.5
        radius: ShellMetrics.sidebarRadius
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.07)
    }
}
