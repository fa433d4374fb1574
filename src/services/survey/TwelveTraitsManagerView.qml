pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Marrowfield.Engine
import Marrowfield.Services

TwelveTraitsManager {
    id: survey

    readonly property var questions: [
        { text: "What do you enjoy most?", answers: ["Watching a vehicle come together", "Winning battles", "Big numbers"] },
        { text: "When do you play?", answers: ["A minute here and there", "In long sittings", "Once a day"] },
        { text: "A level is too hard. You…", answers: ["Go back to the workshop", "Tap harder", "Sleep on it"] }
    ]
    property int question: 0

    function answer() {
        question = (question + 1) % questions.length
        if (question === 0)
            survey.FinishOwnSurvey()
    }

    component Reward: Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 2 * Theme.gapLarge

        IconLabel { icon: "crystal"; text: "5"; color: Theme.crystals; textSize: Theme.textTitle }
        IconLabel { icon: "boost-x4"; text: "1"; textSize: Theme.textTitle }
        IconLabel { icon: "time-warp"; text: "10m"; textSize: Theme.textTitle }
    }

    anchors.fill: parent

    Dialog {
        objectName: "surveyPrompt"
        open: survey.isSurveyPromptShown
        title: "Survey"
        icon: "survey"
        closeName: "Close"
        onCloseClicked: survey.Close()

        Deferred {
            Layout.fillWidth: true
            sourceComponent: ColumnLayout {
                spacing: Theme.gapLarge

                Paragraph {
                    Layout.fillWidth: true
                    text: "What kind of commander are you? Answer a few questions and take this:"
                }
                Reward {}
                Button {
                    objectName: "OnTakeSurveyButton"
                    Layout.alignment: Qt.AlignHCenter
                    text: "Take the survey"
                    color: Theme.green
                    onClicked: survey.OnTakeSurveyButton()
                }
            }
        }
    }
    Dialog {
        objectName: "ownSurvey"
        open: survey.isOwnSurveyShown
        title: "Question " + (survey.question + 1) + " of " + survey.questions.length
        icon: "survey"
        closeName: "Close"
        onCloseClicked: survey.Close()

        Deferred {
            Layout.fillWidth: true
            sourceComponent: ColumnLayout {
                spacing: Theme.gapLarge

                Paragraph {
                    Layout.fillWidth: true
                    text: survey.questions[survey.question].text
                    font.pixelSize: Theme.textLarge
                }
                Repeater {
                    model: 3

                    Button {
                        required property int index

                        objectName: "answer"
                        Layout.fillWidth: true
                        text: survey.questions[survey.question].answers[index]
                        color: Theme.steel
                        onClicked: survey.answer()
                    }
                }
            }
        }
    }
    Dialog {
        objectName: "surveyCompletedPrompt"
        open: survey.isSurveyCompletedPromptShown
        title: "Thank you"
        icon: "survey"

        Deferred {
            Layout.fillWidth: true
            sourceComponent: ColumnLayout {
                spacing: Theme.gapLarge

                Paragraph { Layout.fillWidth: true; text: "Here is your reward for the survey." }
                Reward {}
                Button {
                    objectName: "OnSurveyCompletedButton"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 180
                    text: "Claim"
                    color: Theme.green
                    onClicked: survey.OnSurveyCompletedButton()
                }
            }
        }
    }
}
