import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop
import Marrowfield.Campaign

CampaignActivator {
    id: activator

    required property CampaignDownloader campaignDownloader
    // The place on the workshop screen to which it lends its three looks.
    required property Item slot

    Item {
        parent: activator.slot
        anchors.fill: parent
        visible: !activator.isHidden

        Button {
            objectName: "campaignClosedRoot"
            anchors.fill: parent
            visible: !activator.isCampaignOpen
            enabled: false
            icon: "lock"
            caption: "Build over 10%"
            text: "Campaign"
        }
        CampaignTutorialStep01 {
            id: firstStep

            objectName: "campaignTutorialRoot"
            anchors.fill: parent
            visible: activator.isCampaignOpen && !activator.isCampaignTutorialComplete

            Button {
                objectName: "button"
                anchors.fill: parent
                icon: "campaign"
                iconSize: 40
                text: "Campaign"
                color: Theme.red
                onClicked: firstStep.OnButtonClick()

                Badge {}
            }
            PointingHand { x: parent.width / 2; y: Theme.gapSmall; fromAbove: true }
        }
        Item {
            objectName: "campaignOpenRoot"
            anchors.fill: parent
            visible: activator.isCampaignOpen && activator.isCampaignTutorialComplete

            Button {
                objectName: "OpenCampaign"
                anchors.fill: parent
                icon: "campaign"
                iconSize: 40
                text: "Campaign"
                color: Theme.red
                onClicked: activator.campaignDownloader.OpenCampaign()
            }
        }
    }
}
