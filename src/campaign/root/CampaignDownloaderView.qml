import QtQuick
import Marrowfield.Campaign

// Place it above the workshop screen, whose place the campaign takes.
CampaignDownloader {
    anchors.fill: parent
    jsonDownloader: document
    rootView: Qt.resolvedUrl("CampaignControllerView.qml")

    CampaignJsonDownloader { id: document }
}
