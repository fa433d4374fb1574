pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

UIPrestige {
    id: window

    required property Item openerSlot

    anchors.fill: parent

    UIPrestigeButton {
        id: opener

        parent: window.openerSlot
        width: button.width
        height: button.height

        Opener {
            id: button

            objectName: "button"
            icon: "prestige"
            text: window.currentProductionPrestigeText
            textName: "openPrestigeWindowButtonText"
            onClicked: opener.OpenPrestige()
        }
    }
    Dialog {
        objectName: "prestigeRoot"
        open: window.isOpen
        title: "Prestige"
        icon: "prestige"
        closeName: "ClosePrestigeWindow"
        onCloseClicked: window.ClosePrestigeWindow()

        Deferred {
            Layout.fillWidth: true
            sourceComponent: ColumnLayout {
                spacing: Theme.gapLarge

                Paragraph { Layout.fillWidth: true; text: "Start again with an empty workshop, and earn faster for good." }
                PrestigeCard {
                    kind: "Production"
                    icon: "cash"
                    title: "Workshop production"
                    current: window.currentProductionPrestigeText
                    next: window.nextProductionPrestigeText
                    rule: window.productionPrestigeGrowthRule
                }
                PrestigeCard {
                    kind: "Campaign"
                    icon: "coins"
                    title: "Campaign income"
                    current: window.currentCampaignPrestigeText
                    next: window.nextCampaignPrestigeText
                    rule: window.campaignPrestigeGrowthRule
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter

                    Label { text: "Prestiges so far:"; color: Theme.muted }
                    Label { objectName: "prestigeTimesText"; text: window.prestigeTimesText; bold: true }
                }
                Button {
                    objectName: "applyPrestigeButton"
                    Layout.fillWidth: true
                    enabled: window.canApply
                    icon: "prestige"
                    text: enabled ? "Prestige" : "Finish a part first"
                    onClicked: window.OpenConfirmationWindow()
                }
            }
        }
    }
    Dialog {
        objectName: "confirmationRoot"
        open: window.isConfirmationOpen
        title: "Start again?"
        icon: "warning"
        closeName: "CloseAllWindows"
        onCloseClicked: window.CloseAllWindows()

        Paragraph {
            Layout.fillWidth: true
            text: "You give up your vehicles, parts, upgrades, cash, coins, free boosts and campaign levels."
        }
        Paragraph {
            Layout.fillWidth: true
            text: "You keep your crystals and the boosts you bought, and production becomes "
                  + window.nextProductionPrestigeText + "."
            color: Theme.cash
        }
        RowLayout {
            spacing: Theme.gap

            Button {
                objectName: "CloseConfirmationWindow"
                Layout.fillWidth: true
                text: "Cancel"
                color: Theme.steel
                onClicked: window.CloseConfirmationWindow()
            }
            Button {
                objectName: "confirmApplyPrestigeButton"
                Layout.fillWidth: true
                text: "Start again"
                color: Theme.red
                onClicked: window.OnConfirmButtonClick()
            }
        }
    }
}
