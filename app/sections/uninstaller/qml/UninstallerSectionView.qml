import QtQuick
import Lumora.Ui
import Lumora.Uninstaller

// The uninstaller section: the intro, the progress of the list being loaded, or the list; each
// screen enters lifted out of a blur.
Item {
    id: root
    property UninstallerModel model

    UninstallerScreen {
        id: sectionScreen
        model: root.model
    }

    Component {
        id: intro
        IntroScreen {
            title: sectionScreen.introTitle
            text: sectionScreen.introText
            features: sectionScreen.introFeatures
            art: "apps"
            buttonTitle: sectionScreen.introButton
            canStart: true
            onStart: sectionScreen.start()
        }
    }
    Component {
        id: progress
        ProgressScreen {
            art: "apps"
            verb: sectionScreen.verb
            progress: sectionScreen.progress
            amount: sectionScreen.amount
            path: sectionScreen.path
            steps: []
            onStop: sectionScreen.stop()
        }
    }
    Component {
        id: list
        UninstallerListView { model: root.model }
    }

    BlurLift {
        id: lift
        anchors.fill: parent
        Loader {
            width: lift.width
            height: lift.height
            sourceComponent: ({ "intro": intro, "loading": progress, "list": list })[sectionScreen.screen]
            onLoaded: lift.lift()
        }
    }
}
