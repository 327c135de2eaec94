import QtQuick
import Lumora.Ui

// The wordmark: a live washer icon and the product name in two adjoining runs, read by
// accessibility as the name once.
Row {
    id: root
    spacing: BrandMark.spacing

    Accessible.role: Accessible.StaticText
    Accessible.name: BrandMark.name

    Item {
        width: BrandMark.iconSize
        height: BrandMark.iconSize
        anchors.verticalCenter: parent.verticalCenter
        LiveWasherIcon { anchors.fill: parent }
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: BrandMark.kerning  // the kerning between the runs, as within them
        Text {
            text: BrandMark.leadingRun
            color: BrandMark.leadingColor
            font.family: Theme.roundedFamily
            font.pixelSize: BrandMark.fontSize
            font.weight: Font.Normal
            font.letterSpacing: BrandMark.kerning
            Accessible.ignored: true
        }
        Text {
            text: BrandMark.trailingRun
            color: BrandMark.trailingColor
            font.family: Theme.roundedFamily
            font.pixelSize: BrandMark.fontSize
            font.weight: Font.DemiBold
            font.letterSpacing: BrandMark.kerning
            Accessible.ignored: true
        }
    }
}
