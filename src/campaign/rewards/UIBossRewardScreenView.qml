import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop
import Marrowfield.Campaign

UIBossRewardScreen {
    id: screen

    anchors.fill: parent
    watchAdButton: watchAd

    Dialog {
        objectName: "root"
        open: screen.isOpen
        queueName: "bossRewardScreen"
        title: "Boss destroyed"
        icon: "trophy"

        Icon { Layout.alignment: Qt.AlignHCenter; name: "boss"; size: 132 }
        Heading { objectName: "bossNameText"; Layout.fillWidth: true; text: screen.bossNameText; color: Theme.canvas }
        Panel {
            Layout.fillWidth: true
            implicitHeight: 84
            sunken: true

            IconLabel {
                objectName: "rewardText"
                anchors.centerIn: parent
                icon: "coins"
                text: screen.rewardText
                color: Theme.coins
                textSize: Theme.textHuge
            }
        }
        RowLayout {
            spacing: Theme.gapLarge

            Button {
                objectName: "Close"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Collect"
                color: Theme.green
                sound: ""
                onClicked: screen.Close()
            }
            UIWatchAdButtonView {
                id: watchAd

                objectName: "watchAdButton"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "Collect x2"
            }
        }
    }
}
