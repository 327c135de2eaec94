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
        anchors.leftMargin: 44
        anchors.rightMargin: 36
        anchors.bottomMargin: 24

        Column {
            id: column
            width: 404
            anchors.verticalCenter: parent.verticalCenter

            Text {
                textFormat: Text.PlainText
                width: column.width
                text: root.title
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: 34
                font.weight: Font.Bold
                font.letterSpacing: -0.7
                color: Theme.text
            }
            Item { width: 1; height: 14 }
            Text {
                textFormat: Text.PlainText
                width: column.width
                text: root.text
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textSubhead
                lineHeightMode: Text.FixedHeight
                lineHeight: explanationMetrics.height + 4
                color: Theme.textSecondary
                FontMetrics { id: explanationMetrics; font.family: Theme.fontFamily; font.pixelSize: Metrics.textSubhead }
            }
            Item { width: 1; height: 32 }
            Column {
                spacing: 22
                Repeater {
                    model: root.features
                    delegate: AppearIn {
                        required property var modelData
                        required property int index
                        delay: IntroStyle.featureDelay(index)
                        offset: 8
                        Row {
                            spacing: 16
                            CardBackground {
                                width: 40
                                height: 40
                                cornerRadius: 12
                                SymbolIcon {
                                    anchors.centerIn: parent
                                    width: 17
                                    height: 17
                                    name: modelData.symbol
                                    color: Theme.accent
                                }
                            }
                            Column {
                                spacing: 4
                                width: column.width - 56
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
                                    lineHeight: featureMetrics.height + 2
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
                offset: 8
                Loader { sourceComponent: root.extra }
            }
            Item { width: 1; height: 36 }
            AppearIn {
                delay: IntroStyle.buttonDelay
                offset: 8
                PrimaryButton {
                    objectName: "intro.start"
                    title: root.buttonTitle
                    systemImage: "chevron.right"
                    enabled: root.canStart
                    height: 52
                    onAction: if (IntroStyle.startsOnPress(root.canStart)) root.start()
                }
            }
        }

        // The art takes the width the column leaves and stands in its middle.
        Item {
            x: column.width + 16
            width: area.width - x
            height: area.height
            IdleFloat {
                anchors.centerIn: parent
                SectionArt {
                    objectName: "sectionArt"
                    kind: root.art
                    active: false
                    size: 300
                }
            }
        }
    }
}
