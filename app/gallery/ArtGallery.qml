import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Gallery

// The drawn pictures: every section art kind at rest and busy, the icons and the wordmark.
ColumnLayout {
    spacing: GalleryMetrics.artSpacing

    Text {
        text: "Рисунки разделов: в покое и в работе"
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textSubhead
        font.weight: Font.DemiBold
        color: Theme.text
    }
    Row {
        spacing: GalleryMetrics.artRowSpacing
        Repeater {
            model: ["washer", "folder", "apps", "shield", "power", "done"]
            delegate: Column {
                required property string modelData
                spacing: GalleryMetrics.artPairGap
                SectionArt { objectName: "gallery.art." + modelData; kind: modelData; size: GalleryMetrics.artSize }
                SectionArt { objectName: "gallery.art." + modelData + ".busy"; kind: modelData; active: true; size: GalleryMetrics.artSize }
                Text {
                    text: modelData
                    anchors.horizontalCenter: parent.horizontalCenter
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textCaption
                    color: Theme.textFaint
                }
            }
        }
        Column {
            spacing: GalleryMetrics.iconsSpacing
            Row {
                spacing: GalleryMetrics.iconsSpacing
                AquaIcon { objectName: "gallery.aquaIcon"; width: GalleryMetrics.iconSize; height: GalleryMetrics.iconSize }
                WasherIcon { objectName: "gallery.washerIcon"; width: GalleryMetrics.iconSize; height: GalleryMetrics.iconSize; margin: 0.1 }
                WasherIcon { width: GalleryMetrics.tallIconWidth; height: GalleryMetrics.iconSize; tall: 1.5 }
                LiveWasherIcon { objectName: "gallery.liveWasherIcon"; width: GalleryMetrics.iconSize; height: GalleryMetrics.iconSize }
            }
            BrandLogo { objectName: "gallery.brandLogo" }
        }
    }
}
