import QtQuick
import Lumora.Ui

// The first screen of a scanning section: a large title, the explanation, the features, the
// section's optional view and the start button, beside the section's floating art.
Item {
    id: root
    property string title
    property string text
    property var features: []          // IntroStyle.feature(symbol, title, text) values
    property string art: "washer"
    property string buttonTitle
    property bool canStart: true
    property Component extra: null     // the section's optional view
    signal start()

    Item {
        id: area
        anchors.fill: parent
        anchors.leftMargin: ScreenMetrics.introLeading
        anchors.rightMargin: ScreenMetrics.introTrailing
        anchors.bottomMargin: ScreenMetrics.introBottom

        Column {
            id: column
            width: ScreenMetrics.introColumnWidth
            anchors.verticalCenter: parent.verticalCenter

            Text {
                textFormat: Text.PlainText
                width: column.width
                text: root.title
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: ScreenMetrics.titleSize
                font.weight: Font.Bold
                font.letterSpacing: ScreenMetrics.titleTracking
                color: Theme.text
            }
            Item { width: 1; height: ScreenMetrics.introTitleGap }
            Text {
                textFormat: Text.PlainText
                width: column.width
                text: root.text
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textSubhead
                lineHeightMode: Text.FixedHeight
                lineHeight: explanationMetrics.height + ScreenMetrics.introLineExtra
                color: Theme.textSecondary
                FontMetrics { id: explanationMetrics; font.family: Theme.fontFamily; font.pixelSize: Metrics.textSubhead }
            }
            Item { width: 1; height: ScreenMetrics.introFeaturesGap }
            Column {
                spacing: ScreenMetrics.featureSpacing
                Repeater {
                    model: root.features
                    delegate: AppearIn {
                        required property var modelData
                        required property int index
                        delay: IntroStyle.featureDelay(index)
                        offset: ScreenMetrics.appearOffset
                        Row {
                            spacing: ScreenMetrics.featureIconGap
                            CardBackground {
                                width: ScreenMetrics.featureTileSize
                                height: ScreenMetrics.featureTileSize
                                cornerRadius: ScreenMetrics.featureTileRadius
                                SymbolIcon {
                                    anchors.centerIn: parent
                                    width: ScreenMetrics.featureSymbolSize
                                    height: ScreenMetrics.featureSymbolSize
                                    name: modelData.symbol
                                    color: Theme.accent
                                }
                            }
                            Column {
                                spacing: ScreenMetrics.featureTextGap
                                width: column.width - (ScreenMetrics.featureTileSize + ScreenMetrics.featureIconGap)
                                Text {
                                    textFormat: Text.PlainText
                                    width: parent.width
                                    text: modelData.title
                                    wrapMode: Text.Wrap
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Metrics.textSubhead
                                    font.weight: Font.DemiBold
                                    color: Theme.text
                                }
                                Text {
                                    textFormat: Text.PlainText
                                    width: parent.width
                                    text: modelData.text
                                    wrapMode: Text.Wrap
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Metrics.textBody
                                    lineHeightMode: Text.FixedHeight
                                    lineHeight: featureMetrics.height + ScreenMetrics.featureLineExtra
                                    color: Theme.textSecondary
                                }
                            }
                        }
                    }
                }
                FontMetrics { id: featureMetrics; font.family: Theme.fontFamily; font.pixelSize: Metrics.textBody }
            }
            AppearIn {
                delay: IntroStyle.extraDelay
                offset: ScreenMetrics.appearOffset
                Loader { sourceComponent: root.extra }
            }
            Item { width: 1; height: ScreenMetrics.introButtonGap }
            AppearIn {
                delay: IntroStyle.buttonDelay
                offset: ScreenMetrics.appearOffset
                PrimaryButton {
                    objectName: "intro.start"
                    title: root.buttonTitle
                    systemImage: "chevron.right"
                    enabled: root.canStart
                    height: ScreenMetrics.introButtonHeight
                    onAction: if (IntroStyle.startsOnPress(root.canStart)) root.start()
                }
            }
        }

        // The art takes the width the column leaves and stands in its middle.
        Item {
            x: column.width + ScreenMetrics.introArtGap
            width: area.width - x
            height: area.height
            IdleFloat {
                anchors.centerIn: parent
                SectionArt {
                    objectName: "sectionArt"
                    kind: root.art
                    active: false
                    size: ScreenMetrics.introArtSize
                }
            }
        }
    }
}
