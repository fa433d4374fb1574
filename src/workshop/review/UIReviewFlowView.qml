import QtQuick
import Marrowfield.Workshop

UIReviewFlow {
    id: flow

    anchors.fill: parent
    flowStepCount: 3
    rateUsFlowIndex: 1
    leaveReviewFlowIndex: 2

    ReviewStep {
        open: flow.shownStep === 0
        title: "A quick word"
        icon: "heart"
        text: "She is starting to look like a tank! Are you enjoying Marrowfield?"
        noName: "ShowLeaveReviewFlowStep"
        noText: "Not really"
        yesName: "ShowRateUsFlowStep"
        yesText: "Yes!"
        onDeclined: flow.ShowLeaveReviewFlowStep()
        onAgreed: flow.ShowRateUsFlowStep()
    }
    ReviewStep {
        open: flow.shownStep === flow.rateUsFlowIndex
        title: "Rate us"
        icon: "star"
        text: "Glad to hear it. A rating helps other builders find the workshop."
        noName: "CloseReviewFlow"
        noText: "No, thanks"
        yesName: "LaunchReview"
        yesText: "Rate us"
        onDeclined: flow.CloseReviewFlow()
        onAgreed: flow.LaunchReview()
    }
    ReviewStep {
        open: flow.shownStep === flow.leaveReviewFlowIndex
        title: "Feedback"
        icon: "mail"
        text: "Sorry to hear that. Will you tell us what needs mending?"
        noName: "CloseReviewFlow"
        noText: "No, thanks"
        yesName: "SendMail"
        yesText: "Write to us"
        onDeclined: flow.CloseReviewFlow()
        onAgreed: flow.SendMail()
    }
}
