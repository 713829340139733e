// What a new role finds in its bag: something for every tab, and a second outfit for the stage.

#include "data/tables/Config_t_item.h"
#include "sandbox/bag/Bag.h"
#include "sandbox/bag/Inventory.h"
#include "sandbox/player/Profile.h"

namespace Sandbox {
namespace {

using namespace Common;

constexpr int32_t kWeek = 7 * 86'400;
/// The first outfit stays as the player made the role.
constexpr uint8_t kStageOutfit = 1;

const std::vector<ItemInfo> kSupplies{
    {2001, 1}, {2002, 3}, {2003, 2},                          // gift packs
    {1001, 5}, {1002, 1}, {1004, 1}, {1005, 20}, {1006, 20},  // horns, a rename card, make-up
    {12, 3},   {4101, 2},                                     // lucky stones, presents
    {1010, 2}, {1011, 1},                                     // a title card, a backdrop card
};
const std::vector<ItemInfo> kAccessories{
    {80701, 1}, {80901, 1}, {80903, 1}, {81203, 1}, {81301, 1}, {81401, 1}, {82202, 1}, {82702, 1}, {81201, 1, kWeek},
};
const std::vector<ItemInfo> kBoysClothes{
    {10004, 1}, {10103, 1}, {10203, 1}, {10303, 1}, {10501, 1}, {10601, 1, kWeek},
};
const std::vector<ItemInfo> kGirlsClothes{
    {50004, 1}, {50103, 1}, {50204, 1}, {50303, 1}, {50501, 1}, {50601, 1, kWeek},
};
const std::vector<ItemInfo> kBoysStageOutfit{{10401, 1}, {80902, 1}, {81701, 1}};
const std::vector<ItemInfo> kGirlsStageOutfit{{50401, 1}, {80902, 1}, {81701, 1}};

void FillBag(Game& game, Role& role) {
    const SexType sex = role.Section<Profile>().sex;
    const std::vector<ItemInfo>& stageOutfit = BySex(sex, kBoysStageOutfit, kGirlsStageOutfit);
    for (const auto& items : {BySex(sex, kBoysClothes, kGirlsClothes), stageOutfit, kAccessories, kSupplies}) {
        Grant(game, role, items);
    }
    ChangeBag(game, role, [&](Bag& bag) {
        for (const ItemInfo& piece : stageOutfit) {
            const ItemCoustum_2rdType part = Config_t_item::Instance()->GetConfig(piece.m_nItemID)->Part();
            bag.outfits[kStageOutfit][part] = bag.StackOf(piece.m_nItemID);
        }
    });
}

const Feature kStarterBag("starter bag", [](Handlers& on) { on.NewRole(FillBag, Turn::Bag); });

}  // namespace
}  // namespace Sandbox
