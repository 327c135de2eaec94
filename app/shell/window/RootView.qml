import QtQuick
import QtQml.Models
import Lumora.Ui
import Lumora.Shell
import Lumora.Junk
import Lumora.LargeFiles
import Lumora.Uninstaller
import Lumora.Startup
import Lumora.Onboarding
import Lumora.Privacy
import Lumora.Storage

// The window's content: the section's background, onboarding or the sidebar beside the content
// area, and above them the window-wide overlays and the toast. It sets the theme for the whole
// window, offers the commands as shortcuts and runs the launch tasks while it is on screen.
Item {
    id: root
    required property RootModel model

    Binding { target: Theme; property: "section"; value: root.model.section }
    Binding { target: Theme; property: "applicationActive"; value: root.model.isActive }
    Binding { target: Theme; property: "reduceMotion"; value: root.model.reduceMotion }

    Component.onCompleted: root.model.launchTasks.start()
    Component.onDestruction: root.model.launchTasks.cancel()

    ThemeBackground {
        anchors.fill: parent
        section: root.model.backgroundSection
    }

    // The first-run screen, made while onboarding shows: its poll lives exactly as long.
    BlurLift {
        id: onboardingLift
        objectName: "onboarding"
        anchors.fill: parent
        active: !root.model.showOnboarding
        visible: opacity > 0
        enabled: root.model.showOnboarding

        Loader {
            anchors.fill: parent
            active: root.model.showOnboarding || onboardingLift.opacity > 0
            sourceComponent: OnboardingView { rootModel: root.model }
        }
    }

    BlurLift {
        objectName: "mainLayout"
        anchors.fill: parent
        active: root.model.showOnboarding
        visible: opacity > 0
        enabled: !root.model.showOnboarding

        SidebarView {
            id: sidebar
            x: ShellMetrics.windowInset
            y: ShellMetrics.windowInset
            width: ShellMetrics.sidebarWidth
            height: parent.height - 2 * ShellMetrics.windowInset
            model: root.model.sidebar
        }
        ContentArea {
            x: sidebar.x + sidebar.width + ShellMetrics.windowInset
            width: parent.width - x
            height: parent.height
            root: root.model
        }
    }

    // The sections' confirmations, in the order of precedence (also the order of dismissal).
    ConfirmOverlay {
        id: confirmOverlay
        objectName: "confirmOverlay"
        anchors.fill: parent
        sound: root.model.sound
        ConfirmPanel {
            request: (root.model.junk as JunkModel).consentRequest
            component: JunkConsentPrompt { model: root.model.junk }
        }
        ConfirmPanel {
            request: (root.model.junk as JunkModel).confirmRequest
            component: JunkConfirm { model: root.model.junk }
        }
        ConfirmPanel {
            request: (root.model.uninstaller as UninstallerModel).confirmRequest
            component: UninstallConfirm { model: root.model.uninstaller }
        }
        ConfirmPanel {
            request: (root.model.disk as DiskModel).confirmRequest
            component: DiskConfirm { model: root.model.disk }
        }
        ConfirmPanel {
            request: (root.model.privacy as PrivacyModel).confirmRequest
            component: PrivacyConfirm { model: root.model.privacy }
        }
        ConfirmPanel {
            request: (root.model.startup as StartupModel).confirmRequest
            component: StartupConfirm { model: root.model.startup }
        }
        ConfirmPanel {
            request: (root.model.largeFiles as LargeFilesModel).confirmRequest
            component: LargeFilesConfirm { model: root.model.largeFiles }
        }
    }

    // The junk section's applications to quit, fading in and out on the theme spring while
    // the junk model starts or stops waiting.
    Loader {
        id: waiting
        objectName: "waitingApps"
        anchors.fill: parent
        active: root.model.showsWaitingPanel || opacity > 0
        opacity: root.model.showsWaitingPanel ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
        sourceComponent: WaitingAppsPanel { model: root.model.junk }
    }

    // Above the overlays: a toast raised while a panel is open reads undimmed over its backdrop,
    // clear of its card (the waiting panel's, which lies over the confirmations, first).
    ToastView {
        anchors.fill: parent
        model: root.model.toast
        sheetUp: waiting.item !== null || confirmOverlay.up
        sheetTop: waiting.item ? waiting.item.cardTop : confirmOverlay.cardTop
        sheetBottom: waiting.item ? waiting.item.cardBottom : confirmOverlay.cardBottom
    }

    Instantiator {
        model: root.model.commands.commands
        delegate: Shortcut {
            required property var modelData
            sequence: modelData.shortcut
            enabled: modelData.shortcut !== "" && root.model.commands.isEnabled(modelData.id)
            context: Qt.ApplicationShortcut
            onActivated: root.model.commands.trigger(modelData.id)
        }
    }
}
