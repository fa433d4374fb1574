import QtQuick
import Marrowfield.Workshop

// Cash and coins, with their boosts and the packs that the store sells for crystals.
CurrencyController {
    id: controller

    readonly property var boostIcons: [
        { multiplier: 2, icon: "boost-x2" },
        { multiplier: 4, icon: "boost-x4" },
        { multiplier: 6, icon: "boost-x6" },
        { multiplier: 8, icon: "boost-x8" },
        { multiplier: 10, icon: "boost-x10" }
    ]

    currencyProducer: producer

    CurrencyProducer { id: producer }

    cash: CurrencyData {
        icon: "cash"
        offlineTimeIcon: "offline-time"
        offlineProductionIcon: "offline-cash"
        boostButtonIcon: "boost"
        timewarpButtonIcon: "time-warp"
        boostIcons: controller.boostIcons
        defaultAmount: "8K"
        // Saves hold these ids. 0 stands for prestige, and 1 to 3 are the roulette's.
        freeBoost: ({ id: 4, multiplier: 2, durationSeconds: 600 })
        purchasableBoosts: [
            { id: 5, multiplier: 4, durationSeconds: 600, cost: 5 },
            { id: 6, multiplier: 6, durationSeconds: 900, cost: 10 },
            { id: 7, multiplier: 8, durationSeconds: 1800, cost: 25 },
            { id: 8, multiplier: 10, durationSeconds: 3600, cost: 50 }
        ]
        purchaseOffers: [
            { cost: 10, icon: "cash-pack-1", amount: "2M" },
            { cost: 25, icon: "cash-pack-2", amount: "100M" },
            { cost: 100, icon: "cash-pack-3", amount: "5B" },
            { cost: 400, icon: "cash-pack-4", amount: "1T" }
        ]
    }
    coin: CurrencyData {
        icon: "coins"
        offlineTimeIcon: "offline-time"
        offlineProductionIcon: "offline-coins"
        boostButtonIcon: "boost"
        timewarpButtonIcon: "time-warp"
        boostIcons: controller.boostIcons
        defaultAmount: "8K"
        freeBoost: ({ id: 4, multiplier: 2, durationSeconds: 600 })
        purchaseOffers: [
            { cost: 10, icon: "coin-pack-1", amount: "1M" },
            { cost: 25, icon: "coin-pack-2", amount: "20M" },
            { cost: 100, icon: "coin-pack-3", amount: "1B" },
            { cost: 400, icon: "coin-pack-4", amount: "100B" }
        ]
    }
}
