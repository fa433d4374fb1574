/*
 * Loads the vehicle manager from QML and checks the vehicles it starts with and what a reset does
 * to them. TypesWhere lists the open or the closed vehicles in the manager's own order, so the
 * expectations cover order as well as state.
 */
#include "support/SceneTest.h"
#include "vehicles/models/VehicleModelsManager.h"

using enum VehicleType;
using testing::ElementsAre;

namespace {

struct VehicleModelsManagerTest : SceneTest {
    std::vector<VehicleType> TypesWhere(bool isOpen)
    {
        std::vector<VehicleType> types;
        for (const VehicleModel& model : manager.VehicleModels()) {
            if (model.IsOpen == isOpen)
                types.push_back(model.VehicleType);
        }
        return types;
    }

    VehicleModelsManager& manager = Load<VehicleModelsManager>("VehicleModelsManager {}");
};

} // namespace

TEST_F(VehicleModelsManagerTest, StartsWithTenVehiclesInTheSavedOrderAndOnlyTheFirstOpen)
{
    EXPECT_THAT(TypesWhere(true), ElementsAre(PANZER1));
    EXPECT_THAT(TypesWhere(false),
                ElementsAre(TIGER2, BT7, STUART, T34, SHERMAN, TIGER, STUG3, HELLCAT, ISU152));
    // The icon uses the asset name StugIII, not the enum name STUG3.
    EXPECT_EQ(manager.VehicleModels().At(STUG3).Icon, "vehicles/StugIII.png");
    // For a type that is not held, Find returns null while At throws.
    EXPECT_EQ(manager.VehicleModels().Find(DEBUG), nullptr);
    EXPECT_THROW(manager.VehicleModels().At(COMING_SOON), std::out_of_range);
}

TEST_F(VehicleModelsManagerTest, AResetClosesVehiclesInPlaceAndLeavesTheirParts)
{
    // The reference is used again after the reset, so vehicles have to be changed where they stand
    // and not replaced.
    VehicleModel& tiger = manager.VehicleModels().At(TIGER2);
    tiger.IsOpen = true;
    tiger.CampaignLevel = 12;
    tiger.Parts[0].SetStage(40);

    manager.ResetVehicles();

    EXPECT_THAT(TypesWhere(true), ElementsAre(PANZER1));
    EXPECT_EQ(tiger.CampaignLevel, 0);
    EXPECT_EQ(tiger.Parts[0].Stage(), 40);
}
