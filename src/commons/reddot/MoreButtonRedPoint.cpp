/*
 * Adds up the root counts of the trees behind a "more" button and writes the sum to one leaf of
 * the RoomExtendSystem tree. Each refresh recomputes the whole sum, so repeating it does no harm,
 * but it must run after the features have set their counts.
 */
#include "commons/reddot/MoreButtonRedPoint.h"

#include "core/module/ClientSystemManager.h"
#include "ui/reddot/ClientRedPoint.h"

namespace Common::MoreButtonRedPoint {
namespace {

using namespace RedPointType;

/// The screens share one tree, so the leaves of the others are emptied.
void WriteSum(std::string_view leaf, const std::vector<SystemType>& systems) {
    Modules::Client::ClientRedPoint& redPoints = Modules::Clients().CRedPoint();
    const uint32_t sum = SumOfRoots(systems);
    for (const char* key : {RoomBtnExtendSystem_WaitRoom, RoomBtnExtendSystem_Group, RoomBtnExtendSystem_Party}) {
        // With Task 2, Social 1 and Bag 0, the dance club writes 3 to Group and 0 to the other
        // two.
        redPoints.SetTargetNum(SystemType::RoomExtendSystem, key, key == leaf ? sum : 0);
    }
}

}  // namespace

uint32_t SumOfRoots(const std::vector<SystemType>& systems) {
    uint32_t sum = 0;
    for (const SystemType system : systems) sum += Modules::Clients().CRedPoint().RootNum(system);
    return sum;
}

// Uses the WaitRoom leaf, as the waiting room does, but sums different trees.
void RefreshForMainScreen() {
    WriteSum(RoomBtnExtendSystem_WaitRoom, {SystemType::AttainmentSystem, SystemType::TrainCampSystem,
                                            SystemType::Magazine, SystemType::ClothShopSystem});
}

void RefreshForWaitingRoom() {
    WriteSum(RoomBtnExtendSystem_WaitRoom,
             {SystemType::TaskSystem, SystemType::DanceClubSystem, SystemType::SocialSystem, SystemType::Bag});
}

void RefreshForDanceClub(bool hasClothShopButton) {
    std::vector systems{SystemType::TaskSystem, SystemType::SocialSystem, SystemType::Bag};
    // Without the button, its count would light a dot that leads nowhere.
    if (hasClothShopButton) systems.push_back(SystemType::ClothShopSystem);
    WriteSum(RoomBtnExtendSystem_Group, systems);
}

}  // namespace Common::MoreButtonRedPoint
