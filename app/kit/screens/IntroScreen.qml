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

        // Where the parts stand: the presenter's answer for their natural heights. A section's
        // view that can scroll says the least height it takes (`leastHeight`) and is given its
        // height; any other keeps its own.
        readonly property Item extraItem: extraLoader.item
        readonly property bool extraScrolls: extraItem !== null && extraItem.leastHeight !== undefined
        readonly property real extraNatural: extraItem ? extraItem.implicitHeight : 0
        readonly property var fit: IntroStyle.fit(
            area.width, area.height, head.implicitHeight,
            featureList.implicitHeight + ScreenMetrics.introFeaturesGap,
            extraNatural, extraScrolls ? extraItem.leastHeight : extraNatural,
            extraItem ? extraItem.width : 0,
            ScreenMetrics.introButtonGap + ScreenMetrics.introButtonHeight)

        Column {
            id: column
            objectName: "intro.column"
            width: ScreenMetrics.introColumnWidth
            y: area.fit.top

            Column {
                id: head
                width: column.width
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
            }
            // The gap and the features, folded away where the column has no room for them: kept
            // laid out (only faded), so their height is measured all the same.
            Item {
                width: column.width
                height: area.fit.features ? featureList.implicitHeight + ScreenMetrics.introFeaturesGap : 0
                opacity: area.fit.features ? 1 : 0
                enabled: area.fit.features
                Column {
                    id: featureList
                    objectName: "intro.features"
                    y: ScreenMetrics.introFeaturesGap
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
            }
            AppearIn {
                delay: IntroStyle.extraDelay
                offset: ScreenMetrics.appearOffset
                Loader {
                    id: extraLoader
                    sourceComponent: root.extra
                }
                Binding {
                    target: extraLoader.item
                    when: area.extraScrolls
                    property: "height"
                    value: area.fit.extraHeight
                }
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

        // The art takes the room the column and the section's view leave, and stands in its
        // middle.
        Item {
            x: area.fit.artLeft
            width: Math.max(0, area.width - x)
            height: area.height
            visible: area.fit.artSize > 0
            IdleFloat {
                anchors.centerIn: parent
                SectionArt {
                    objectName: "sectionArt"
                    kind: root.art
                    active: false
                    size: area.fit.artSize
                }
            }
        }
    }
}
