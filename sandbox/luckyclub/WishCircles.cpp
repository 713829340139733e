/*
 * Looks up a role's club or kinfolk records afresh on each call and turns them into a plain list
 * of role ids. HasCircle and IsInCircle both work on the list that CircleOf returns, so a change
 * to who is listed there changes both answers.
 */
#include "sandbox/luckyclub/WishCircles.h"

#include <algorithm>

#include "sandbox/club/Clubs.h"
#include "sandbox/family/Kinfolk.h"

namespace Sandbox {

using enum Common::EClothingShopType;

std::vector<uint32_t> CircleOf(Game& game, uint32_t roleId, Common::EClothingShopType type) {
    std::vector<uint32_t> circle;
    if (type == EClothingShopType_DanceTroupe) {
        const Club* club = game.GetStore().Section<Clubs>().Of(roleId);
        if (!club) return circle;
        for (const auto& [memberId, joined] : club->members) circle.push_back(memberId);
    }
    if (type == EClothingShopType_Kinfolk) {
        Role* role = game.GetStore().FindRole(roleId);
        if (!role) return circle;
        const std::vector<KinfolkMember>& members = role->Section<Kinfolk>().members;
        // Stop before adding the role itself, so that a role without kin gets an empty list and
        // not a list of one.
        if (members.empty()) return circle;
        circle.push_back(roleId);
        for (const KinfolkMember& member : members) circle.push_back(member.roleId);
    }
    return circle;
}

bool HasCircle(Game& game, uint32_t roleId, Common::EClothingShopType type) {
    // A troupe of one is still a troupe; kinfolk are the others.
    const size_t least = type == EClothingShopType_DanceTroupe ? 1 : 2;
    return CircleOf(game, roleId, type).size() >= least;
}

bool IsInCircle(Game& game, uint32_t roleId, uint32_t otherId, Common::EClothingShopType type) {
    // The list can hold the role's own id too, so equal ids are ruled out first.
    return roleId != otherId && std::ranges::count(CircleOf(game, roleId, type), otherId) != 0;
}

}  // namespace Sandbox
