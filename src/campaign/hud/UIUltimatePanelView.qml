import QtQuick
import Marrowfield.Engine
import Marrowfield.Campaign

UIUltimatePanel {
    airstrikeButton: airstrike
    artilleryButton: artillery

    Column {
        anchors.bottom: parent.bottom
        spacing: Theme.gap

        UIUltimateButtonView { id: airstrike }
        UIUltimateButtonView { id: artillery }
    }
}
