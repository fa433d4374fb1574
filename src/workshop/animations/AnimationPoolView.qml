import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// Covers the screen and takes no input. What it plays goes into the FloatLayer of a screen.
AnimationPool {
    anchors.fill: parent

    currencyGenerateAnimationPrefab: Component {
        IconTextAnimationContainerView { textSize: Theme.textTitle; rise: 130; spread: 26 }
    }
    buildTextAnimationPrefab: Component {
        IconTextAnimationContainerView { rise: 64; spread: 18 }
    }
    currencyFlowAnimation: flow

    CurrencyFlowAnimationView { id: flow; anchors.centerIn: parent }
    CurrencyFlowAnimationView { anchors.centerIn: parent; effectName: "CoinAnimation"; currencyIcon: "coins" }
}
