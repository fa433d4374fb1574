pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop

UITutorial {
    id: tutorial

    required property UIBuildShop buildShop
    required property UIUpgradeShop upgradeShop
    required property Clickable tapButton
    // The tap button with the plate under it that says what a tap earns.
    required property Item tapArea
    required property Item productionDisplay

    // Points at a shop's button. While that cannot be pressed, it points at the tap button and offers a way on.
    component PurchaseHint: Spotlight {
        id: hint

        required property UIButtonTutorialStep step
        property string advice
        readonly property bool isForSale: step.button !== null && step.button.visible
        readonly property bool canBuy: isForSale && step.button.enabled

        target: canBuy ? step.button : isForSale ? tutorial.tapArea : null
        clearOf: tutorial.buildShop
        text: canBuy || !isForSale ? advice : "We are short of cash for the next job. Tap here to earn some."

        Button {
            objectName: "OnButtonClick"
            Layout.fillWidth: true
            visible: !hint.canBuy
            text: "Skip this step"
            color: Theme.steel
            onClicked: hint.step.OnButtonClick()
        }
    }

    anchors.fill: parent

    // A returning player sees no step: each step's hint is made when the step is first shown. The last step's
    // hint holds the button that its step listens to, so it is there from the start.
    UITutorialStep1 {
        id: build

        anchors.fill: parent
        visible: false
        buildShop: tutorial.buildShop

        Deferred {
            anchors.fill: parent
            sourceComponent: PurchaseHint {
                step: build
                advice: "Welcome to Marrowfield! Every tank starts with one part. Build the first."
            }
        }
    }
    UITutorialStep2 {
        anchors.fill: parent
        visible: false
        button: tutorial.tapButton

        Deferred {
            anchors.fill: parent
            sourceComponent: Spotlight {
                target: tutorial.tapArea
                clearOf: tutorial.buildShop
                text: "Parts earn cash by themselves. In a hurry? Tap here to earn more."
            }
        }
    }
    UITutorialStep3 {
        id: upgrade

        anchors.fill: parent
        visible: false
        upgradeShop: tutorial.upgradeShop
        buildShop: tutorial.buildShop

        Deferred {
            anchors.fill: parent
            sourceComponent: PurchaseHint { step: upgrade; advice: "An upgraded part earns more. Upgrade the one you have built." }
        }
    }
    UITutorialStep4 {
        anchors.fill: parent
        visible: false
        button: finish

        Spotlight {
            target: tutorial.productionDisplay
            passesTaps: false
            text: "This is what we earn each second. Keep building to unlock new parts, and soon she will see battle."

            Button { id: finish; objectName: "button"; Layout.fillWidth: true; text: "To work!"; color: Theme.green }
        }
    }
}
