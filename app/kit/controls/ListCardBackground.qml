import QtQuick
import Lumora.Ui

// The sections' main panels: fainter than a card.
CardSurface {
    cornerRadius: 20
    fillColor: ControlStyle.listCardFill
    borderColor: ControlStyle.listCardBorder
}
