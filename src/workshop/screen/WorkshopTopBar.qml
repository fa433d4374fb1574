import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

// The balances, and below them the production, the boosts and how far the vehicle is built.
Rectangle {
    id: bar

    required property MainUI screen
    readonly property alias currencyDisplay: currencyDisplay
    readonly property alias coinsDisplay: coinsDisplay
    readonly property alias productionDisplay: productionDisplay
    readonly property alias boostIndicator: boostIndicator
    readonly property alias storeButtonSlot: storeButtonSlot
    readonly property alias settingsSlot: settingsSlot

    height: 84
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.raised }
        GradientStop { position: 1; color: Theme.panel }
    }

    Blocker {}
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.outline }

    RowLayout {
        id: balances

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap - 2 }
        spacing: Theme.gapSmall

        UICurrencyAmountDisplayView {
            id: currencyDisplay

            objectName: "topBarUiCurrencyDisplay"
            Layout.fillWidth: true
            Layout.maximumWidth: 240
        }
        Item { Layout.fillWidth: Stage.isLandscape; visible: Stage.isLandscape }
        UICurrencyAmountDisplayView {
            id: coinsDisplay

            objectName: "coinsDisplay"
            flowIcon: "coins"
            Layout.preferredWidth: 134
            Layout.preferredHeight: 38
        }
        TopBarCrystals { Layout.preferredWidth: 108; Layout.preferredHeight: 38 }
        Item { id: storeButtonSlot; implicitWidth: Theme.touchSize; implicitHeight: Theme.touchSize }
        Item { id: settingsSlot; implicitWidth: Theme.touchSize; implicitHeight: Theme.touchSize }
    }
    RowLayout {
        anchors { left: balances.left; right: balances.right; top: balances.bottom; bottom: parent.bottom }
        anchors.bottomMargin: Theme.gapSmall
        spacing: Theme.gap

        UICurrencyProductionDisplayView {
            id: productionDisplay

            objectName: "productionDisplay"
            Layout.preferredWidth: currencyDisplay.width - 14
            color: boostIndicator.productionColor
            horizontalAlignment: Text.AlignRight
        }
        UITopBarBoostIndicatorView { id: boostIndicator; Layout.fillWidth: true; Layout.fillHeight: true }
        Icon { name: "tab-build"; size: 24 }
        ProgressBar { Layout.preferredWidth: 104; value: bar.screen.progress; color: Theme.amber }
        Label {
            objectName: "progressText"
            Layout.preferredWidth: Theme.touchSize
            text: bar.screen.progressText
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
