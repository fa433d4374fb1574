import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop
import Marrowfield.Campaign

UITapUpgrade {
    id: upgrade

    tapToAttackWatchAdButton: watchAd
    tapToAttackUpgradeAnimation: gain

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        UpgradeIntro {
            Layout.fillWidth: true
            Layout.fillHeight: true
            icon: "tap-attack"
            text: "Tap an enemy in battle to hurt it and to hold it up for a moment."
        }
        Panel {
            Layout.fillWidth: true
            implicitHeight: 164

            RichLabel {
                id: damage

                objectName: "tapToAttackDamageText"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapLarge }
                height: Theme.touchSize
                markup: upgrade.tapToAttackDamageText
                bold: true
                font.pixelSize: Theme.textTitle
                horizontalAlignment: Text.AlignHCenter
            }
            Item {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.gapLarge }
                width: 280
                height: 72

                Button {
                    objectName: "tapToAttackBuyButton"
                    anchors.fill: parent
                    visible: upgrade.isForCoins
                    enabled: upgrade.isAffordable
                    caption: "Upgrade"
                    icon: "coins"
                    text: upgrade.tapToAttackUpgradeCostText
                    textName: "tapToAttackUpgradeCostText"
                    sound: ""
                    onClicked: upgrade.OnTapToAttackBuyClick()
                }
                UIWatchAdButtonView {
                    id: watchAd

                    objectName: "tapToAttackWatchAdButton"
                    anchors.fill: parent
                    visible: upgrade.isForAd
                    caption: "Upgrade"
                }
                IconLabel {
                    objectName: "tapToAttackUpgradeCostText"
                    anchors.centerIn: parent
                    visible: !upgrade.isForCoins && !upgrade.isForAd
                    icon: "maxed"
                    text: upgrade.tapToAttackUpgradeCostText
                    textSize: Theme.textTitle
                }
            }
            TextAnimationContainerView {
                id: gain

                objectName: "tapToAttackUpgradeAnimation"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                color: Theme.cash
                textSize: Theme.textHuge
            }
        }
    }
}
