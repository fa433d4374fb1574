import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop
import Marrowfield.Campaign

// The campaign's screen: a battle or the map between two bars, and above them its windows.
CampaignController {
    id: campaign

    anchors.fill: parent
    map: mapView
    battleView: field
    levelBeginAnimation: beginBanner
    levelCompleteAnimation: completeBanner
    tutorialSteps: steps
    bossRewardScreen: bossReward
    deathScreen: defeat
    statsWindow: garage
    timeWarp: warp
    offlineCoinEarnings: earnings
    additionalAudio: audio
    topBarCurrencyDisplay: topBar.coinsDisplay

    AdditionalAudioContainer {
        id: audio

        music: ["MapMusic", "CampaignMusic"]
        sounds: ["BomberFlySound", "BossSound", "CollectCoinsSound", "LevelLostSound", "LevelSelectDownSound",
                 "LevelSelectUpSound", "LevelWinSound", "MachineKillSound", "TapToAttackSound", "UltimateLaunchSound",
                 "MachineGunShootSound", "MachineGunHitMachineSound",
                 "CannonShootSound", "CannonHitMachineSound",
                 "HeavyCannonShootSound", "HeavyCannonHitMachineSound",
                 "RocketShootSound", "RocketHitMachineSound",
                 "ArtilleryShootSound", "ArtilleryHitMachineSound",
                 "BombShootSound", "BombHitMachineSound"]
    }

    Item {
        objectName: "uiRoot"
        anchors.fill: parent
        visible: campaign.isOpen

        Rectangle { anchors.fill: parent; visible: !campaign.isLevelShown; color: Theme.night }
        Item {
            anchors.fill: parent
            visible: campaign.isLevelShown

            UIBattleView {
                id: field

                coinCounter: topBar.coinsDisplay
                topInset: levelBar.y + levelBar.height + Theme.gapSmall
                bottomInset: bottomBar.height
            }
            LevelBanner {
                id: beginBanner

                objectName: "levelBeginAnimation"
                seconds: 2.5
                icon: campaign.isBossLevel ? "boss" : "target"
                title: campaign.levelBeginName
                titleName: "levelBeginName"
                text: campaign.levelBeginObjective
                textName: "levelBeginObjective"
                color: campaign.isBossLevel ? Theme.red : Theme.canvas
            }
            LevelBanner {
                id: completeBanner

                objectName: "levelCompleteAnimation"
                seconds: 2.5
                icon: "trophy"
                title: "Victory"
                text: "The next level is open."
                color: Theme.amber
            }
            DeathScreenView { id: defeat; objectName: "deathScreen" }
            LevelBar { id: levelBar; y: topBar.height + Theme.gapSmall; campaign: campaign }
            Item {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: bottomBar.height + 12 }
                width: 524

                UIUltimatePanelView { id: ultimates; objectName: "ultimatePanel"; anchors { left: parent.left; bottom: parent.bottom } }
                CampaignSpecialAbilitiesManagerView { anchors { right: parent.right; bottom: parent.bottom } }
            }
        }
        UICampaignSelectionView {
            id: mapView

            objectName: "map"
            anchors { fill: parent; topMargin: topBar.height; bottomMargin: bottomBar.height }
            campaign: campaign
        }
        CampaignTopBar { id: topBar }
        CampaignBottomBar { id: bottomBar; campaign: campaign; garage: garage; hasTimeWarp: warp.isUnlocked }

        Spotlight {
            objectName: "campaignMapTutorial"
            visible: campaign.isMapTutorialShown
            target: mapView.firstButton
            clearOf: mapView.cardList
            text: "Time to see what our tank can do, Commander. The enemy holds these fields. Let's roll out!"
        }
        CampaignTutorialStepsView {
            id: steps

            field: field
            levelBar: levelBar
            coinsDisplay: topBar.coinsDisplay
            garageButton: bottomBar.garageButton
            workshopButton: bottomBar.workshopButton
            banner: beginBanner
        }

        FloatLayer { objectName: "floatLayer"; anchors.fill: parent }

        UIVehicleStatsView { id: garage; objectName: "statsWindow"; ultimatePanel: ultimates }
        UICampaignTimeWarpView { id: warp; objectName: "timeWarp"; openerSlot: bottomBar.timeWarpSlot }
        UIBossRewardScreenView { id: bossReward; objectName: "bossRewardScreen" }
        UICampaignOfflineEarningsView { id: earnings; objectName: "offlineCoinEarnings" }
    }
}
