import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Core
import Marrowfield.Vehicles
import Marrowfield.Workshop
import Marrowfield.Campaign
import Marrowfield.Services
import Marrowfield.Liveops
import Marrowfield.App

// The main scene. What comes later is drawn above, and runs after, what comes earlier.
Item {
    anchors.fill: parent
    // Not drawn while the loading panel hides it all.
    opacity: Stage.isCovered ? 0 : 1

    // Windows that would open together come one at a time, those that pay first, and the clicker's card last of
    // all. Each window that opens on its own has its place here; the queue warns of one that has none.
    Binding {
        target: WindowQueue
        property: "order"
        value: ["offlineEarningsRoot", "dailyRewardRoot", "timeWarpReceiveWindow", "bossRewardScreen",
                "eventFinishedWindow", "surveyCompletedPrompt", "ChangeTankPanel", "flowSteps", "surveyPrompt",
                "eventBeginWindow", "blitzWinWindow", "blitzLoseWindow", "storeWindow"]
    }

    CrystalsController {}
    CurrencyControllerView {}
    VehicleModelsManager {}
    SavedState {}
    SaveData {}
    AppPause { id: pauseHandler }

    AudioManager {
        music: ["MainGameMusic"]
        sounds: ["ButtonSound", "BuyUpgradeSound", "BuyUpgradeCompleteSound", "ItemUnlockSound", "MoneyEarnSound",
                 "BoostUseSound", "WheelSpinSound", "WheelRewardSound", "TapSound"]
    }

    MainUIView {
        id: workshop

        EventScreens { screen: workshop }
        CampaignActivatorView { slot: workshop.campaignSlot; campaignDownloader: campaign }
        UIStoreButtonView { openerSlot: workshop.storeSlot; topBarSlot: workshop.storeButtonSlot }
    }
    CampaignDownloaderView { id: campaign }

    // Above the workshop and the campaign, whose windows open these.
    UISettingsView {
        openerSlot: workshop.settingsSlot
        rows: [
            // Only the developer's game fills it.
            Item {
                id: developerSlot
                Layout.fillWidth: true
                implicitHeight: Theme.buttonHeight
                visible: children.length > 0
            },
            UIGoogleSignInView { Layout.fillWidth: true },
            RowLayout {
                spacing: Theme.gap

                SendMailButtonView { Layout.fillWidth: true; Layout.preferredWidth: 1 }
                Button {
                    objectName: "ShowConsentFlow"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: "Privacy"
                    icon: "privacy"
                    color: Theme.steel
                    onClicked: workshop.ShowConsentFlow()
                }
            }
        ]
    }
    // Opened by the settings' support button and by the review dialogue.
    UIMailAddressView {}
    UIDebugView { openerSlot: developerSlot; store: store }
    UITimeWarpReceiveWindowView {}
    UIStoreView { id: store }
    UIStarterPackView { cardSlot: store.starterPackSlot }
    OffersManager {}
    UIDynamicOffersView { openerSlot: workshop.offerSlot }

    TwelveTraitsManagerView {}
    GoogleReviewButtonView {}
    UIConsentFlowView {}
    FirebaseRemoteSaveView {}

    AnimationPoolView {}
    // Advertisements cover everything.
    AdsCallbacksView { id: adsCallbacks; appPause: pauseHandler }
    AdCardView {}
    MaxAdsManager {}
}
