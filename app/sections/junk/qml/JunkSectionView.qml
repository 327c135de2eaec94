import QtQuick
import Lumora.Ui
import Lumora.Junk

// The junk section: the screen of the model's phase, each entering lifted out of a blur.
Item {
    id: root
    property JunkModel model

    JunkSectionScreen {
        id: screen
        model: root.model
    }

    Component {
        id: intro
        IntroScreen {
            title: screen.introTitle
            text: screen.introText
            features: screen.introFeatures
            art: "washer"
            buttonTitle: screen.introButton
            onStart: screen.start()
        }
    }
    Component {
        id: progress
        ProgressScreen {
            art: "washer"
            verb: screen.verb
            progress: screen.progress
            amount: screen.amount
            path: screen.path
            steps: screen.steps
            onStop: screen.stop()
        }
    }
    Component {
        id: results
        JunkResultsView { model: root.model }
    }
    Component {
        id: done
        DoneScreen {
            freed: screen.freed
            stats: screen.stats
            note: screen.note
            failures: screen.failures
            onFinish: screen.finish()
        }
    }

    BlurLift {
        id: lift
        anchors.fill: parent
        Loader {
            id: shown
            width: lift.width
            height: lift.height
            sourceComponent: ({ "intro": intro, "progress": progress, "results": results,
                                "done": done })[screen.screen]
            onLoaded: lift.lift()
        }
    }
}
