pragma ComponentBehavior: Bound
import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop

UIBuildItem {
    id: item

    readonly property bool isForSale: itemRequirementsMet && !isFinished
    property alias scroller: row.scroller

    buyButton: button
    openAnimation: Component { UnlockFlash {} }

    ShopRow {
        id: row

        item: item
        title: item.itemNameText
        titleShare: item.isForSale ? 0.7 : 1
        dimmed: !item.itemRequirementsMet && !item.isFinished

        Item {
            objectName: "defaultRoot"
            anchors.fill: parent
            visible: !item.isFinished

            Label {
                objectName: "itemStageText"
                x: row.detailsX + row.detailsWidth - width
                y: 7
                width: row.detailsWidth * 0.3
                height: 24
                visible: item.isForSale
                text: item.itemStageText
                color: Theme.canvas
                font.pixelSize: Theme.textSmall + 1
                horizontalAlignment: Text.AlignRight
            }
            ProgressBar {
                objectName: "itemProgressBar"
                x: row.detailsX
                y: 33
                width: row.detailsWidth
                visible: item.isForSale
                value: item.stage
                maxValue: item.stageCount

                Behavior on value { enabled: item.visible; NumberAnimation { duration: Theme.smooth } }
            }
            // What a locked part waits for. Most rows are open or built, so it is made when first shown.
            Deferred {
                anchors.fill: parent
                visible: !item.itemRequirementsMet
                sourceComponent: Item {
                    RichLabel {
                        objectName: "itemRequirementsText"
                        anchors { fill: parent; leftMargin: row.detailsX; topMargin: 30; rightMargin: 60; bottomMargin: 4 }
                        markup: item.itemRequirementsText
                        color: Theme.canvas
                        wrapMode: Text.Wrap
                        fontSizeMode: Text.Fit
                        font.pixelSize: Theme.textSmall + 1
                    }
                    Icon {
                        anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
                        name: "lock"
                        opacity: 0.6
                    }
                }
            }
            PriceButton {
                id: button

                plate: row
                visible: item.isForSale
                caption: "Build"
                onClicked: effect.EmitInstances()
            }
            EmitBuildItemEffect { id: effect; x: row.buttonX - 70; y: 56; buildItem: item; icon: "tab-build" }
        }
        RichLabel {
            objectName: "productionText"
            x: row.detailsX
            y: item.isFinished ? 39 : 49
            width: row.detailsWidth
            height: 24
            visible: !row.dimmed
            markup: item.productionText
            // A little air before the gain.
            text: Stage.StyledText(markup.replace("<color", " <color"))
            font.pixelSize: Theme.textBody - 1
        }
        Deferred {
            x: row.buttonX + (row.buttonWidth - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            visible: item.isFinished
            sourceComponent: IconLabel {
                objectName: "maxedOutRoot"
                icon: "maxed"
                text: "Built"
                color: Theme.coins
                textSize: Theme.textTitle
            }
        }
    }
}
