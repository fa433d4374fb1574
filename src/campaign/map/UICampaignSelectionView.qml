pragma ComponentBehavior: Bound
import QtQuick
import Marrowfield.Engine
import Marrowfield.Campaign

UICampaignSelection {
    id: map

    required property CampaignController campaign
    readonly property Item firstButton: cards.count > 0 ? (cards.itemAt(0) as UICampaignInfoView).button : null
    readonly property Item cardList: list

    onIsOpenChanged: if (isOpen) scrollToCurrent.restart()

    // Once the cards have their heights.
    Timer {
        id: scrollToCurrent

        interval: 1
        onTriggered: {
            list.column.forceLayout()
            for (let index = 0; index < cards.count; ++index) {
                const card = cards.itemAt(index) as UICampaignInfo
                if (card.isCurrent)
                    list.contentY = Math.max(0, Math.min(card.y - 90, list.contentHeight - list.height))
            }
        }
    }
    Item {
        objectName: "root"
        anchors.fill: parent
        visible: map.isOpen

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.sunken }
                GradientStop { position: 1; color: Theme.night }
            }
        }
        Item {
            id: header

            anchors.horizontalCenter: parent.horizontalCenter
            width: 516
            height: 88

            Icon { id: mark; anchors.verticalCenter: parent.verticalCenter; name: "map"; size: 56 }
            Heading { anchors { left: mark.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter } text: "The front" }
            UICampaignPrestigeIndicatorView { anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
        }
        ScrollList {
            id: list

            anchors { top: header.bottom; bottom: parent.bottom; left: header.left; bottomMargin: Theme.gap }
            width: header.width + 9
            spacing: Theme.gapLarge - 4

            Repeater {
                id: cards

                model: ["Green Fields", "Burning Sands", "Frozen Front", "Ruined City", "Iron Highlands"]

                UICampaignInfoView {
                    required property int index
                    required property string modelData

                    width: list.column.width
                    campaignId: index
                    title: modelData
                    onChosen: map.campaign.OpenLastAvailableLevel(index)
                }
            }
        }
    }
}
