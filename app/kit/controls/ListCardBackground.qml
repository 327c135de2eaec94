import QtQuick
import Lumora.Ui

// The sections' main panels: fainter than a card.
CardSurface {
    cornerRadius: ControlMetrics.listCardRadius
    fillColor: ControlStyle.listCardFill
    borderColor: ControlStyle.listCardBorder
}
