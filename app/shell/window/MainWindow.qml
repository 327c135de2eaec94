import QtQuick
import QtQuick.Window
import Lumora.Ui
import Lumora.Shell

// The application's one window: the root view over the application model, or the failure view
// when the shipped rules database could not be opened. The desktop's quit key closes it, which
// ends the program as its close button does.
Window {
    id: window
    required property RootModel root
    required property string failure
    // The desktop's quit keys (WindowCommands).
    required property var quitKeys

    width: ShellMetrics.windowWidth
    height: ShellMetrics.windowHeight
    minimumWidth: ShellMetrics.windowMinimumWidth
    minimumHeight: ShellMetrics.windowMinimumHeight
    visible: true
    title: "Lumora"
    color: Theme.base

    Shortcut {
        sequences: window.quitKeys
        context: Qt.ApplicationShortcut
        onActivated: window.close()
    }
    Loader {
        anchors.fill: parent
        sourceComponent: window.root ? rootView : failureView
    }
    Component {
        id: rootView
        RootView { model: window.root }
    }
    Component {
        id: failureView
        DatabaseFailureView { reason: window.failure }
    }
}
