import QtQuick
import Marrowfield.Engine
import Marrowfield.App

// What is there from the first moment, above the main scene.
Item {
    anchors.fill: parent

    GameScene {}

    FpsLimiter {}
    ScreenUtils {}
    UILoadingPanelView { title: "Marrowfield"; logo: "logo" }
    UIPopupView {}
}
