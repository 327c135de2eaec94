import QtQuick
import Lumora.Ui
import Lumora.Shell

// The right-hand side of the main layout: the header above the current section's view. A
// section switch replaces the view, which enters with the blur-lift; a section without a view
// leaves its place empty.
Item {
    id: area
    required property RootModel root

    HeaderView {
        id: header
        width: parent.width
        model: area.root.header
    }
    Item {
        objectName: "content.section"
        property string section: area.root.section
        anchors.top: header.bottom
        width: parent.width
        height: parent.height - header.height

        BlurLift {
            id: lift
            anchors.fill: parent
            active: false
            Loader {
                id: view
                objectName: "content.sectionView"
                anchors.fill: parent
                source: area.root.sectionView
            }
            // Every section view shows its section's model.
            Binding {
                target: view.item
                property: "model"
                value: area.root.sectionModel
                when: view.item !== null
            }
        }
        onSectionChanged: {
            lift.active = true
            Qt.callLater(function() { lift.active = false })
        }
    }
}
