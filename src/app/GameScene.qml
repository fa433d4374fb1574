import QtQuick
import Marrowfield.Engine
import Marrowfield.Vehicles
import Marrowfield.Workshop

// The main scene. What comes later is drawn above, and runs after, what comes earlier.
Item {
    anchors.fill: parent

    VehicleModelsManager {}
    SavedState {}
    SaveData {}

    AudioManager {
        music: ["MainGameMusic"]
        sounds: ["ButtonSound", "BuyUpgradeSound", "BuyUpgradeCompleteSound", "ItemUnlockSound", "MoneyEarnSound",
                 "BoostUseSound", "WheelSpinSound", "WheelRewardSound"]
    }
}
