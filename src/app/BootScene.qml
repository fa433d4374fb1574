import QtQuick
import Marrowfield.Engine
import Marrowfield.Workshop
import Marrowfield.Services
import Marrowfield.Liveops

// What is there from the first moment: the services that start-up needs, and what is drawn above the main scene.
Item {
    anchors.fill: parent

    FpsLimiter {}
    ScreenUtils {}
    FirebaseAnalyticsManager {}
    AppsFlyerObject {}
    DatabaseManager {}
    EventDatabase {}
    EventManager {}
    EventTokenManager {}
    EventVehicleModelsManager {}
    EventStateKeeper {}
    DeviceAccount {}
    FirebaseAuthManager {}
    ProcessDeepLinkManager {}
    RemoteAssetDownloadManager { id: downloads }
    ConstructionJsonDownloader { id: constructionDocument }

    Init {
        anchors.fill: parent
        gameScene: Qt.resolvedUrl("GameScene.qml")
        loading: loadingPanel
        downloadManager: downloads
        jsonDownloader: constructionDocument
        popup: messagePopup
    }

    UILoadingPanelView { id: loadingPanel; title: "Marrowfield"; logo: "logo" }
    UIPopupView { id: messagePopup }
}
