#include "features/mall/ClientLuckyClub.h"

#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/ConvertExcel.h"
#include "data/tables/Config_t_clothing_shop_const.h"

namespace Modules::Client {

CLIENT_SYSTEM(ClientLuckyClub, CLClub, 16);

// TODO(features/mall): the HUDEntry of hud_menu_store opens UI_MallWnd, and that of hud_menu_cloth_shop
// UI_ClothShopWnd; hud_menu_wish's has a `hint` while a free call waits.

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
