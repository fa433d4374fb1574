import QtQuick
import Marrowfield.Engine

Button {
    implicitWidth: 160
    text: "Claim"
}
