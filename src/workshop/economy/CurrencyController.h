#pragma once

#include "engine/scene/Scene.h"
#include "vehicles/models/VehicleModel.h"
#include "workshop/economy/CurrencyData.h"
#include "workshop/economy/CurrencyGenerator.h"
#include "workshop/economy/CurrencyProducer.h"

#include <map>
#include <memory>

// Owns every currency by name: cash, coins and that of the current event. None of them moves or ends before
// it.
class CurrencyController : public Component, public Single<CurrencyController> {
    Q_OBJECT
    QML_ELEMENT

    SCENE_DATA(CurrencyData*, cash)
    SCENE_DATA(CurrencyData*, coin)
    SCENE_DATA(CurrencyProducer*, currencyProducer)

public:
    static constexpr char DEFAULT_CONSTRUCTION_CURRENCY_NAME[] = "CASH";
    static constexpr char DEFAULT_CAMPAIGN_CURRENCY_NAME[] = "COINS";

    Currency& Cash() const { return *cashCurrency; }
    Currency& Coins() const { return *coinCurrency; }
    // Logs and gives null for a name that no currency has.
    Currency* GetCurrency(std::string_view currencyName) const;
    // Throws std::invalid_argument for a name that is taken.
    Currency& AddCurrency(const std::string& currencyName, std::unique_ptr<Currency> currency);

    // The tap button is the workshop screen's, and null while the scene holds none.
    static CurrencyGenerator* GetCurrencyGenerator() { return Scene::Find<CurrencyGenerator>(); }

    void StopCurrencyProduction() { currencyProducer->SetComponentEnabled(false); }
    void StartCurrencyProduction() { currencyProducer->SetComponentEnabled(true); }

    // These two throw std::logic_error before the construction document has been applied.
    void ResetDefaultCurrencies();
    // A currency for an event, still without pictures and not yet added.
    static std::unique_ptr<RuntimeCurrency> CreateConstructionCurrency();

    // One, plus what the open vehicles of a range produce.
    template <class Vehicles>
    static BigNumber CalculateConstructionCurrencyProduction(Vehicles&& vehicleModels)
    {
        BigNumber production = 1;
        for (const VehicleModel& vehicle : vehicleModels) {
            if (vehicle.IsOpen)
                production += vehicle.Production();
        }
        return production;
    }

private:
    void OnFrame() override;
    // Earlier than OnCreate, so that every other component finds cash and coins in its own.
    void componentComplete() override;

    std::map<std::string, std::unique_ptr<Currency>, std::less<>> currencies;
    Currency* cashCurrency = nullptr;
    Currency* coinCurrency = nullptr;
};
