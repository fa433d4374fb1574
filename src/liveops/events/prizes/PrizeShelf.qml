import QtQuick
import Marrowfield.Engine
import Marrowfield.Liveops

// Where the items of a prize stand, with a template for each kind.
Grid {
    readonly property Component crystals: UIProgressPrizeCrystals {
        id: crystalsItem

        visible: prizeText !== ""
        implicitWidth: crystalsTile.width
        implicitHeight: crystalsTile.height

        PrizeTile { id: crystalsTile; prize: crystalsItem }
    }
    readonly property Component timewarp: UIProgressPrizeTimewarp {
        id: timewarpItem

        visible: prizeText !== ""
        implicitWidth: timewarpTile.width
        implicitHeight: timewarpTile.height

        PrizeTile { id: timewarpTile; prize: timewarpItem }
    }
    readonly property Component boost: UIProgressPrizeBoost {
        id: boostItem

        visible: prizeText !== ""
        implicitWidth: boostTile.width
        implicitHeight: boostTile.height

        PrizeTile { id: boostTile; prize: boostItem }
    }
    readonly property Component token: UIProgressPrizeToken {
        id: tokenItem

        visible: prizeText !== ""
        implicitWidth: tokenTile.width
        implicitHeight: tokenTile.height

        PrizeTile { id: tokenTile; prize: tokenItem }
    }

    columns: 5
    spacing: Theme.gapSmall
}
