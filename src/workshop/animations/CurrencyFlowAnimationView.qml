import QtQuick
import Marrowfield.Workshop

CurrencyFlowAnimation {
    instancePrefab: Component { CurrencyBurstView {} }
}
