import QtQuick
import Lumora.Ui
import Lumora.Startup

// The startup items section: the screen of the model's phase, each entering lifted out of a blur.
Item {
    id: root
    property StartupModel model

    StartupScreen {
        id: presenter
        model: root.model
    }

    Component {
        id: intro
        IntroScreen {
            title: presenter.introTitle
            text: presenter.introText
            features: presenter.introFeatures
            art: "power"
            buttonTitle: presenter.introButton
            onStart: presenter.start()
        }
    }
    Component {
        id: loading
        ProgressScreen {
            art: "power"
            verb: presenter.verb
            progress: presenter.progress
            amount: presenter.amount
            path: presenter.path
            steps: presenter.steps
            onStop: presenter.stop()
        }
    }
    Component {
        id: list
        StartupListView { screen: presenter }
    }

    BlurLift {
        id: lift
        anchors.fill: parent
        Loader {
            id: shown
            width: lift.width
            height: lift.height
            sourceComponent: ({ "intro": intro, "loading": loading, "list": list })[presenter.screen]
            onLoaded: lift.lift()
        }
    }
}
