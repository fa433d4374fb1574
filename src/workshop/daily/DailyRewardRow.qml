import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

// The look of a daily prize, of whatever kind. It fills the place that the window keeps for it.
Panel {
    id: row

    required property UIDailyReward reward
    property alias icon: picture.name
    property alias text: label.text
    property alias textName: label.objectName
    // Announces the prize when it is granted, unless the prize has an animation of its own.
    property RewardNotice notice

    color: reward.canClaim ? Theme.olive : reward.isClaimed ? Theme.sunken : Theme.raised
    border { width: reward.canClaim ? 2 : 1; color: reward.canClaim ? Theme.amber : reward.isClaimed ? Theme.outline : Theme.edge }

    Item {
        anchors.fill: parent
        opacity: row.reward.isClaimed ? 0.5 : 1

        Column {
            id: date

            anchors.verticalCenter: parent.verticalCenter
            width: 62

            Label { anchors.horizontalCenter: parent.horizontalCenter; text: "DAY"; color: Theme.canvas; font.pixelSize: Theme.textSmall }
            Heading { anchors.horizontalCenter: parent.horizontalCenter; text: row.reward.day; font.pixelSize: Theme.textLarge }
        }
        Icon { id: picture; anchors { left: date.right; verticalCenter: parent.verticalCenter } size: 54 }
        Label {
            id: label

            anchors { left: picture.right; leftMargin: Theme.gap + 4; verticalCenter: parent.verticalCenter }
            width: claimButton.x - x - Theme.gap
            bold: true
            font.pixelSize: Theme.textLarge
        }
    }
    Icon {
        anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
        visible: !row.reward.canClaim
        name: row.reward.isClaimed ? "check" : "lock"
        size: 30
        opacity: row.reward.isClaimed ? 1 : 0.4
    }
    Button {
        id: claimButton

        objectName: "claimButton"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 112
        visible: row.reward.canClaim
        text: "Claim"
        color: Theme.green
        onClicked: row.reward.OnClaimButtonClick()
    }
    Connections {
        target: row.reward
        enabled: row.notice !== null

        function onGranted() {
            row.notice.icon = row.icon
            row.notice.text = row.text
            row.notice.show()
        }
    }
}
