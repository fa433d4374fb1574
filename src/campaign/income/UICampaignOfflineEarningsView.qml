import QtQuick
import Marrowfield.Workshop
import Marrowfield.Campaign

UICampaignOfflineEarnings {
    id: earnings

    anchors.fill: parent
    buyPrice: 5
    watchAdButton: dialog.watchAdButton

    OfflineEarningsDialog { id: dialog; window: earnings; title: "Spoils of war"; icon: "offline-coins" }
}
