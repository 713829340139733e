// The scenes' view of the local player's outfit: the worn outfit and the copies of a ride in the bag.

#include <limits>

#include "commons/items/ClientClothGroups.h"
#include "commons/items/ClientItem.h"
#include "core/module/ClientSystemManager.h"
#include "scene/Wardrobe.h"

namespace Modules {
namespace {

using namespace Client;

/// 0 takes the vehicle off.
void WearVehicle(int64_t singleID) {
    ClientClothGroups& outfits = Clients().CClothGroups();
    outfits.UpdateClothGroup(outfits.GetChangedClothGroupData(singleID, ItemCoustum_2rdType::Vehicle),
                             kCurrentClothGroup, false);
}

class ClientWardrobe final : public Wardrobe {
public:
    bool IsInCurrentClothGroup(uint32_t itemID) const override {
        return Clients().CClothGroups().IsInCurrentClothGroup(itemID);
    }

    void WearLongestLastingVehicle(uint32_t itemID) override {
        ItemDataList copies;
        Clients().CItem().GetSameItemIDInBag(itemID, copies);
        if (copies.empty()) return;
        const auto lastsUntil = [](const ItemDataPtr& copy) {
            const bool permanent = copy->IsForever() || copy->ExpiredTime() < 0;
            return permanent ? std::numeric_limits<int32_t>::max() : copy->ExpiredTime();
        };
        WearVehicle((*std::ranges::max_element(copies, {}, lastsUntil))->SingleID());
    }

    void TakeOffVehicle() override { WearVehicle(0); }
};

ClientWardrobe s_wardrobe;
const Wardrobe::Answer kAnswer(s_wardrobe);

}  // namespace
}  // namespace Modules
