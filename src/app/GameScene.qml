import QtQuick
import Marrowfield.Engine

// The main scene. What comes later is drawn above, and runs after, what comes earlier.
Item {
    anchors.fill: parent

    AudioManager {
        music: ["MainGameMusic"]
        sounds: ["ButtonSound", "BuyUpgradeSound", "BuyUpgradeCompleteSound", "ItemUnlockSound", "MoneyEarnSound",
                 "BoostUseSound", "WheelSpinSound", "WheelRewardSound"]
    }
}
