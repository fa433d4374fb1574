pragma Singleton
import QtQuick

// A wartime workshop: olive, steel and canvas, with warm amber for what can be bought.
QtObject {
    // Surfaces, from the deepest to the highest.
    readonly property color night: "#14160f"
    readonly property color sunken: "#1e2219"
    readonly property color panel: "#2b3024"
    readonly property color raised: "#3a4130"
    readonly property color olive: "#566037"
    readonly property color edge: "#5b6448"
    readonly property color outline: "#11130d"
    readonly property color canvas: "#d9cba3"
    readonly property color veil: "#c40b0d08"

    // Text.
    readonly property color text: "#efe6cf"
    readonly property color muted: "#b0b299"
    readonly property color ink: "#2a2110"

    // Meanings.
    readonly property color amber: "#f0a92e"
    readonly property color steel: "#5f7079"
    readonly property color green: "#5f9e3c"
    readonly property color red: "#bb4a36"
    readonly property color blue: "#3d84b8"
    readonly property color violet: "#7459c9"
    readonly property color disabled: "#484d40"

    // Amounts of each currency.
    readonly property color cash: "#a6e07a"
    readonly property color coins: "#ffd45a"
    readonly property color crystals: "#c3b2ff"

    // The colour of an amount that stands behind this icon.
    function colorOf(icon: string): color {
        return icon === "cash" ? cash : icon === "coins" ? coins : icon === "crystal" ? crystals : text
    }

    readonly property string headingFont: "Allerta"
    readonly property string headingStyle: "Stencil"
    readonly property string bodyFont: "Roboto Condensed"

    readonly property int textSmall: 15
    readonly property int textBody: 19
    readonly property int textLarge: 23
    readonly property int textTitle: 28
    readonly property int textHuge: 46

    readonly property int gapSmall: 4
    readonly property int gap: 8
    readonly property int gapLarge: 16

    readonly property int radiusSmall: 5
    readonly property int radius: 9
    readonly property int radiusLarge: 14

    readonly property int touchSize: 44
    readonly property int buttonHeight: 54
    readonly property int dialogWidth: 492

    // Milliseconds.
    readonly property int quick: 90
    readonly property int smooth: 220
}
