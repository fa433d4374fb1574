import QtQuick
import Marrowfield.Engine
import Marrowfield.Campaign

CampaignSpecialAbilitiesManager {
    buttonPrefab: Component { SpecialAbilityButtonView {} }
    buttonsRoot: column

    Column { id: column; anchors { right: parent.right; bottom: parent.bottom } spacing: Theme.gap }
}
