pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Workshop
import Marrowfield.Campaign

CampaignTutorialSteps {
    id: tutorial

    required property UIBattleView field
    required property LevelBar levelBar
    required property Item coinsDisplay
    required property Item garageButton
    required property Item workshopButton
    // The level's banner, which stays over the field until the last step.
    required property Item banner

    readonly property var steps: [
        { target: grid, text: "This is your team. It aims and fires by itself. Drag a tank to move it to another spot." },
        { target: levelBar.objective, text: "Here are your orders. Carry them out, and the next level opens." },
        { target: front, text: "The enemy comes from up there. Tap one to hurt it and hold it up for a moment." },
        { target: coinsDisplay, text: "Every wreck leaves coins. They buy new tanks, and keep coming while you are away." },
        { target: garageButton, text: "Spend them in the garage, too. Every tenth level makes a tank's guns stronger." },
        { target: workshopButton, text: "Armour comes from the workshop: the more of a tank you build, the more it takes." },
        { target: levelBar, text: "The arrows change levels, and Auto moves on after each victory. Here they come!" }
    ]

    objectName: "TutorialLevelController"
    anchors.fill: parent
    visible: shownStep > 0 && field.visible

    // On the field, wherever the battle shows it.
    // Where the enemies come into sight, below the banner that shares the top of the field.
    Item {
        id: front

        readonly property rect sight: tutorial.field.sight
        readonly property real bannerBottom: tutorial.banner.y + tutorial.banner.height + Theme.gapLarge

        parent: tutorial.field.field
        x: 60
        // The banner stands in the battle's parent, which shows the sight's top at topInset, scaled by fit.
        y: sight.y + Math.max(0, (bannerBottom - tutorial.field.topInset) / tutorial.field.fit)
        width: 420
        height: 260
    }
    Item {
        id: grid

        readonly property rect first: tutorial.field.CellRect(0)

        parent: tutorial.field.field
        x: first.x
        y: first.y
        width: 3 * first.width
        height: 3 * first.height
    }
    Repeater {
        model: 7

        Spotlight {
            id: step

            required property int index

            visible: tutorial.shownStep === index + 1
            target: tutorial.steps[index].target
            text: tutorial.steps[index].text
            passesTaps: false

            RowLayout {
                Label { Layout.fillWidth: true; text: `${step.index + 1} / ${tutorial.steps.length}`; color: Theme.olive; bold: true }
                Button {
                    objectName: "tutorialSteps"
                    Layout.preferredWidth: 140
                    text: step.index + 1 < tutorial.steps.length ? "Next" : "Fight!"
                    color: Theme.green
                    onClicked: tutorial.IncreaseTutorialStep()
                }
            }
        }
    }
}
