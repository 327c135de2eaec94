import QtQuick
import Lumora.Ui
import Lumora.Privacy

Item {
    id: root
    property PrivacyModel model
}
