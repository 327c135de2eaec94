import QtQuick
import Lumora.Ui

// Cards and tiles.
CardSurface {
    fillColor: ControlStyle.cardFill
    borderColor: ControlStyle.cardBorder
}
