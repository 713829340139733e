#include "sandbox/luckyclub/WishCircles.h"

#include <algorithm>

#include "sandbox/club/Clubs.h"

namespace Sandbox {

using enum Common::EClothingShopType;

std::vector<uint32_t> CircleOf(Game& game, uint32_t roleId, Common::EClothingShopType type) {
    std::vector<uint32_t> circle;
    if (type == EClothingShopType_DanceTroupe) {
        const Club* club = game.GetStore().Section<Clubs>().Of(roleId);
        if (!club) return circle;
        for (const auto& [memberId, joined] : club->members) circle.push_back(memberId);
    }
    // TODO(features/family): the kinfolk circle, from the roles that are kinfolk of this one.
    return circle;
}

bool HasCircle(Game& game, uint32_t roleId, Common::EClothingShopType type) {
    // A troupe of one is still a troupe; kinfolk are the others.
    const size_t least = type == EClothingShopType_DanceTroupe ? 1 : 2;
    return CircleOf(game, roleId, type).size() >= least;
}

bool IsInCircle(Game& game, uint32_t roleId, uint32_t otherId, Common::EClothingShopType type) {
    return roleId != otherId && std::ranges::count(CircleOf(game, roleId, type), otherId) != 0;
}

}  // namespace Sandbox
