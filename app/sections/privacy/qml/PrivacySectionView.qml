import QtQuick
import Lumora.Ui
import Lumora.Privacy

// The privacy section: the screen of the model's phase, each entering lifted out of a blur.
Item {
    id: root
    property PrivacyModel model

    PrivacySectionScreen {
        id: screen
        model: root.model
    }

    Component {
        id: intro
        IntroScreen {
            title: screen.introTitle
            text: screen.introText
            features: screen.introFeatures
            art: "shield"
            buttonTitle: screen.introButton
            canStart: screen.canStart
            extra: screen.showsAccessCard ? accessCard : null
            onStart: screen.start()
        }
    }
    Component {
        id: accessCard
        PrivacyAccessCardView { model: root.model }
    }
    Component {
        id: progress
        ProgressScreen {
            art: "shield"
            verb: screen.verb
            progress: screen.progress
            amount: screen.amount
            path: screen.path
            steps: screen.steps
            onStop: screen.stop()
        }
    }
    Component {
        id: list
        PrivacyListView { model: root.model }
    }

    BlurLift {
        id: lift
        anchors.fill: parent
        Loader {
            id: shown
            width: lift.width
            height: lift.height
            sourceComponent: ({ "intro": intro, "progress": progress, "list": list })[screen.screen]
            onLoaded: lift.lift()
        }
    }
}
