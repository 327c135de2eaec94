import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// The drawn pictures: every section art kind at rest and busy, the icons and the wordmark.
ColumnLayout {
    spacing: 10

    Text {
        text: "Рисунки разделов: в покое и в работе"
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.text
    }
    Row {
        spacing: 14
        Repeater {
            model: ["washer", "folder", "apps", "shield", "power", "done"]
            delegate: Column {
                required property string modelData
                spacing: 4
                SectionArt { objectName: "gallery.art." + modelData; kind: modelData; size: 140 }
                SectionArt { objectName: "gallery.art." + modelData + ".busy"; kind: modelData; active: true; size: 140 }
                Text {
                    text: modelData
                    anchors.horizontalCenter: parent.horizontalCenter
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                    color: Theme.textFaint
                }
            }
        }
        Column {
            spacing: 12
            Row {
                spacing: 12
                AquaIcon { objectName: "gallery.aquaIcon"; width: 64; height: 64 }
                WasherIcon { objectName: "gallery.washerIcon"; width: 64; height: 64; margin: 0.1 }
                WasherIcon { width: 48; height: 64; tall: 1.5 }
                LiveWasherIcon { objectName: "gallery.liveWasherIcon"; width: 64; height: 64 }
            }
            BrandLogo { objectName: "gallery.brandLogo" }
        }
    }
}
