import QtQuick
import Lumora.Ui
import Lumora.LargeFiles

// The large files section: the intro with the place picker, the progress of the quick pass, or
// the results; each screen enters lifted out of a blur.
Item {
    id: root
    property LargeFilesModel model

    LargeFilesScreen {
        id: sectionScreen
        model: root.model
    }

    Component {
        id: intro
        IntroScreen {
            title: sectionScreen.introTitle
            text: sectionScreen.introText
            features: sectionScreen.introFeatures
            art: "folder"
            buttonTitle: sectionScreen.introButton
            canStart: sectionScreen.canStart
            extra: Component { VolumePicker { screen: sectionScreen } }
            onStart: sectionScreen.start()
            Component.onCompleted: sectionScreen.introShown()
        }
    }
    Component {
        id: progress
        ProgressScreen {
            objectName: "largeFiles.progress"
            art: "folder"
            verb: sectionScreen.verb
            progress: eased
            amount: sectionScreen.amount
            path: sectionScreen.path
            steps: sectionScreen.steps
            onStop: sectionScreen.stop()
            // The model's progress moves at once; the screen eases to it, from 0 as it comes up.
            property real eased: 0
            Behavior on eased {
                NumberAnimation { duration: sectionScreen.progressEaseMs; easing: Theme.easeInOut }
            }
            Component.onCompleted: eased = Qt.binding(() => sectionScreen.progress)
        }
    }
    Component {
        id: results
        LargeFilesResultsView { model: root.model }
    }

    BlurLift {
        id: lift
        anchors.fill: parent
        Loader {
            id: shown
            width: lift.width
            height: lift.height
            sourceComponent: ({ "intro": intro, "progress": progress, "results": results })[sectionScreen.screen]
            onLoaded: lift.lift()
        }
    }

    // The folder chooser the model asks for through its picker.
    FolderDialog {
        id: folderDialog
        picker: root.model ? root.model.folderPicker : null
    }
}
