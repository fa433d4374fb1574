import QtQuick
import Marrowfield.Engine
import Marrowfield.Campaign

UICampaignInfo {
    id: card

    property alias title: heading.text
    readonly property alias button: button

    signal chosen

    implicitHeight: isOpen ? 346 : 104
    progressDisplay: road

    Panel { anchors.fill: parent; color: Theme.panel; border { width: 2; color: card.isCurrent ? Theme.canvas : Theme.edge } }
    Item {
        id: picture

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 6 }
        height: card.isOpen ? 190 : parent.height - 12

        Image {
            anchors.fill: parent
            source: Stage.PictureUrl(`campaign/card-${card.campaignId + 1}.png`)
            fillMode: Image.PreserveAspectCrop
            opacity: card.isOpen ? 1 : 0.3
        }
        Rectangle {
            width: parent.width
            height: 56
            visible: card.isOpen
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.veil }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        Heading {
            id: heading

            x: card.isOpen ? Theme.gap + 4 : 84
            y: card.isOpen ? Theme.gapSmall : Theme.gapLarge - 2
            color: card.isOpen ? Theme.text : Theme.muted
            outlined: true
        }
        Item {
            objectName: "closedRoot"
            anchors.fill: parent
            visible: !card.isOpen

            Icon { x: Theme.gapLarge; anchors.verticalCenter: parent.verticalCenter; name: "lock"; size: 52 }
            Label { x: heading.x; y: 50; text: `Win all 50 levels of campaign ${card.campaignId}`; color: Theme.muted }
        }
    }
    Item {
        objectName: "openRoot"
        anchors { left: parent.left; right: parent.right; top: picture.bottom; bottom: parent.bottom }
        anchors { leftMargin: Theme.gapLarge - 4; rightMargin: Theme.gapLarge - 4; bottomMargin: Theme.gapLarge - 4 }
        visible: card.isOpen

        Panel {
            anchors { fill: progressText; leftMargin: -Theme.gap; rightMargin: -Theme.gap; topMargin: -3; bottomMargin: -3 }
            color: Theme.veil
        }
        Label {
            id: progressText

            objectName: "progressText"
            anchors { right: parent.right; rightMargin: Theme.gap; bottom: parent.top; bottomMargin: Theme.gap + 2 }
            text: card.progressText
            bold: true
        }
        CampaignProgressDisplayView { id: road; objectName: "progressDisplay"; y: Theme.gap; width: parent.width }
        UIBossDetailsView {
            anchors { left: parent.left; right: button.left; rightMargin: Theme.gap + 2; bottom: parent.bottom }
            height: button.height
            levelId: card.campaignId * 50 + (road.selectedMilestone + 1) * 10
        }
        Button {
            id: button

            objectName: "OpenLastAvailableLevel"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 164
            height: 68
            icon: "play"
            text: card.buttonText
            textName: "buttonText"
            color: card.isCurrent ? Theme.green : Theme.steel
            onClicked: card.chosen()
        }
    }
}
