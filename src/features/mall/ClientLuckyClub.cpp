#include "features/mall/ClientLuckyClub.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_clothing_shop_const.h"

namespace Modules::Client {

REFLECT(ClientLuckyClub);
CLIENT_SYSTEM(ClientLuckyClub, CLClub);

void ClientLuckyClub::Init() {
    PATCHABLE(ClientLuckyClub::Init);
    const Item_t_clothing_shop_const& rules = Config_t_clothing_shop_const::Instance()->First();
    clothShopWishChipList = Utility::ConvertExcel::ParseUIntArray2(rules.f_WishChip);
}

bool ClientLuckyClub::IsClothShopId(uint32_t itemId) const {
    PATCHABLE(ClientLuckyClub::IsClothShopId, itemId);
    return std::ranges::count(clothShopWishChipList, itemId) != 0;
}

}  // namespace Modules::Client
