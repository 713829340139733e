/*
 * Turns a VIP level into a number of visible marks and one picture for all of them.
 */
#include "features/player/ui/UI_PlayerInfo_VipShow.h"

#include "core/script/Patchable.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

namespace Modules::UI {
namespace {

constexpr uint32_t kLevelsPerTier = 5;

}  // namespace

REFLECT(UI_PlayerInfo_VipShow);

void UI_PlayerInfo_VipShow::Set(uint32_t vipLevel) {
    PATCHABLE(UI_PlayerInfo_VipShow::Set, vipLevel);
    // Level 7 gives tier 1 and rest 2, so two marks with "vip_level_2". Level 5 gives tier 0 and
    // rest 0, which lights the whole row.
    const uint32_t tier = vipLevel >= 1 ? (vipLevel - 1) / kLevelsPerTier : 0;
    const uint32_t rest = vipLevel % kLevelsPerTier;
    for (size_t i = 0; i < levelArray.size(); ++i) {
        Sprite& mark = *levelArray[i];
        const bool shown = vipLevel != 0 && (rest == 0 || i < rest);
        mark.GetNode().SetActive(shown);
        if (!shown || tier >= VIPSpriteName.size()) continue;
        mark.SetSpriteName(VIPSpriteName[tier]);
        mark.UseNativeSize();
    }
}

}  // namespace Modules::UI
