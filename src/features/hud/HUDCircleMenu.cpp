/*
 * Lays out the entries of a ring menu for one player and flies them in. `Init` filters the icons,
 * keeps the shown ones in `m_listIcons` and lets `PlaceEntries` work out end points for up to nine
 * of them and move those far outside; `PlayAnim` then starts a routine for each end point. Entries
 * and end points are matched by index, so `Clear` must empty both lists together before the next
 * `Init`.
 */
#include "features/hud/HUDCircleMenu.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "commons/hud/HUDFunctions.h"
#include "commons/player/ClientPlayer.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_hud_config.h"
#include "engine/scene/Node.h"
#include "features/hud/UI_MainFuncIcon.h"
#include "scene/ISceneModule.h"
#include "scene/RoomView.h"
#include "ui/animation/ActionRunner.h"

namespace Modules::UI {
namespace {

constexpr int kFullTurn = 360;
constexpr float kFlightDistance = 3000;
constexpr float kArrivalDistance = 0.01f;

}  // namespace

REFLECT(HUDCircleMenu);

bool HUDCircleMenu::CanShow(bool isHost, bool isSelf, bool isFriend, SceneType sceneType, HUDIconEnum entry,
                            const RoomPlayerInfo& player) {
    PATCHABLE_STATIC(HUDCircleMenu::CanShow, isHost, isSelf, isFriend, sceneType, entry, player);
    const Client::HUDFunction* function = HUDEntry::Find(entry);
    // An entry without a condition is offered to everyone.
    if (!function || !function->isOffered) return true;
    return function->isOffered(
        {.isHost = isHost, .isSelf = isSelf, .isFriend = isFriend, .sceneType = sceneType, .player = player});
}

void HUDCircleMenu::Init(uint32_t roleID, const RoomPlayerInfo& player) {
    PATCHABLE(HUDCircleMenu::Init, roleID, player);
    const SceneType sceneType = AppInterface::SceneModule->GetCurrentSceneType();
    const auto role = Clients().CPlayer().RoleInfo();
    const auto self = role ? CurrentRoom().GetPlayerByID(role->RoleID) : nullptr;
    // Without role info or a place in the room, the local player counts as not the host.
    const bool isHost = self && self->m_bHost;
    const bool isSelf = Clients().CPlayer().IsSelf(roleID);
    const bool isFriend = Client::IsFriendOfLocalPlayer(roleID);
    for (const Handle<UI_MainFuncIconBase>& icon : m_FuncIcons) {
        const HUDIconEnum entry = icon->eFuncEnum();
        const bool shows = Config_t_hud_config::Instance()->IsHUDIconActive(entry) &&
                           CanShow(isHost, isSelf, isFriend, sceneType, entry, player);
        icon->GetNode().SetActive(shows);
        if (shows) m_listIcons.emplace_back(icon->GetNode());
    }
    PlaceEntries();
}

void HUDCircleMenu::PlaceEntries() {
    PATCHABLE(HUDCircleMenu::PlaceEntries);
    const int count = std::min(static_cast<int>(m_listIcons.size()), DEFAULT_MENU_COUNT);
    for (int i = 0; i < count; ++i) {
        // The division is whole: 4 entries clockwise get 0, -90, -180 and -270 degrees, while 7
        // get steps of 51 and a last gap of 54. With no entries the loop does not run, so nothing
        // is divided by zero.
        const int degrees = kFullTurn / count * direction * i;
        const Vec3 endPos = m_listEndPos.emplace_back(CalcPos(static_cast<float>(degrees)));
        m_listIcons[i]->SetLayer(GetNode().Layer());
        // The start lies on the same ray: with a radius of 162 the first entry ends at (0, 162, 0)
        // and starts at (0, 3162, 0).
        m_listIcons[i]->SetLocalPosition(endPos + Normalized(endPos) * kFlightDistance);
    }
}

Vec3 HUDCircleMenu::CalcPos(float angle) const {
    PATCHABLE(HUDCircleMenu::CalcPos, angle);
    const float radians = glm::radians(angle);
    return Vec3(-std::sin(radians), std::cos(radians), 0) * m_nIconRadius;
}

void HUDCircleMenu::PlayAnim() {
    PATCHABLE(HUDCircleMenu::PlayAnim);
    for (size_t i = 0; i < m_listEndPos.size(); ++i) {
        StartRoutine(MoveUnit(m_listIcons[i], m_listEndPos[i], m_nSlerpSpeed));
    }
    if (!m_ActionRunner) return;
    m_ActionRunner->Stop();
    m_ActionRunner->Run();
}

Routine HUDCircleMenu::MoveUnit(Handle<Node> unit, Vec3 endPos, float speed) {
    PATCHABLE_ROUTINE(HUDCircleMenu::MoveUnit, unit, endPos, speed);
    // An entry starts on the ray through its place, where the spherical way there is the straight one.
    while (glm::distance(unit->LocalPosition(), endPos) > kArrivalDistance) {
        // With a speed of 0.5 the distance halves each frame, from 3000 to under 0.01 in about 19
        // frames, so the flight's length depends on the frame rate.
        unit->SetLocalPosition(Lerp(unit->LocalPosition(), endPos, speed));
        co_await NextFrame();
    }
}

void HUDCircleMenu::Clear() {
    PATCHABLE(HUDCircleMenu::Clear);
    m_listIcons.clear();
    m_listEndPos.clear();
}

}  // namespace Modules::UI
