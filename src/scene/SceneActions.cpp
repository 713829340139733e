/*
 * Sorts the animation card rows into three maps by kind, then answers the room's start and end
 * events by playing or ending those cards on the scene's avatars. The local player's use of a card
 * is only judged here and passed to the room or the wardrobe; no card is played until an action
 * reaches ExecuteAction. InitAnimationCard has to run before that, since an action whose id is in
 * none of the maps is dropped.
 */
#include "scene/SceneActions.h"

#include "character/Player.h"
#include "character/cards/PlayerActionCard.h"
#include "character/cards/SceneActionData.h"
#include "core/event/IEventModule.h"
#include "engine/text/Localization.h"
#include "scene/ISceneModule.h"
#include "scene/RoomSyncEvents.h"
#include "scene/RoomView.h"
#include "scene/SceneBase.h"
#include "scene/ScenePlayer.h"
#include "scene/Wardrobe.h"
#include "scene/units/SceneUnitManager.h"
#include "ui/message/UIMessageMgr.h"

namespace Modules {

namespace {

std::shared_ptr<PlayerActionCard> FindCard(const SceneActions::Cards& cards, uint32_t id) {
    const auto entry = cards.find(id);
    return entry == cards.end() ? nullptr : entry->second;
}

/// Null when the scene has no such point.
std::shared_ptr<SceneActionData> PlaceOfAction(uint32_t index) {
    const SceneUnitManager& units = AppInterface::SceneModule->UnitManager();
    // The index serves twice: as text it finds the flag, "3" for 3, and together with the scene's
    // id it finds the config row.
    const Handle<SceneFlagBase> point = units.GetSceneFlagBase(FlagType::Scene, std::to_string(index));
    if (!point) return nullptr;
    return std::make_shared<SceneActionData>(SceneActionData{
        .PlayerPos = point->NeerlyPosition,
        .ActionPos = point->ActionPosition,
        .config = Config_t_scene_interaction::Instance()->GetConfig(CurrentRoom().SceneID(), index),
        .SceneFurnitureRoot = units.SceneFurnitureRoot(),
    });
}

}  // namespace

uint32_t PartnerOf(const ExecuteActionInfo& action) {
    const auto card = Config_t_animation_card::Instance()->GetConfig(action.m_nActionID);
    // Only a SceneAction row turns the target into 0, so point 12 is not mistaken for role 12. An
    // id without a row keeps its target as a role.
    return card && card->f_type == ActionCardType::SceneAction ? 0 : action.m_nTargetRoleID;
}

void SceneActions::InitAnimationCard() {
    for (const Item_t_animation_card& row : Config_t_animation_card::Instance()->Array()) {
        switch (row.f_type) {
            case ActionCardType::Action:
                // An id that is already in the map keeps its first card, so a second call replaces
                // nothing.
                actionCards.try_emplace(row.f_id, std::make_shared<PlayerActionCard>(row));
                break;
            case ActionCardType::Vehicle:
            case ActionCardType::PetVehicle:
                // Both kinds of ride share one map, as they play alike; JudgeUseCard is where they
                // differ.
                vehicleCards.try_emplace(row.f_id, std::make_shared<PlayerActionCard>(row));
                break;
            case ActionCardType::SceneAction:
                sceneActionCards.try_emplace(row.f_id, std::make_shared<PlayerActionCard>(row));
                break;
            default: break;
        }
    }
}

void SceneActions::Destroy() {
    for (Cards* cards : {&actionCards, &vehicleCards, &sceneActionCards}) {
        // Each map is emptied before its cards are destroyed, so a lookup made meanwhile finds no
        // dying card.
        for (const auto& [id, card] : std::exchange(*cards, {})) card->Destroy();
    }
}

// ---- What the server relays

void SceneActions::RegisterMessage() {
    Events().Subscribe(Bind(this, &SceneActions::SyncExecuteAction));
    Events().Subscribe(Bind(this, &SceneActions::SyncEndAction));
}

void SceneActions::InitEnterAcion() {
    // Goes through a copy, so that the loop stays valid if the room's list changes while an action
    // starts.
    for (const ExecuteActionInfo& action : std::vector(CurrentRoom().ActionList())) ExecuteAction(action);
}

void SceneActions::SyncExecuteAction(const SyncExecuteActionEventArgs& event) {
    ExecuteAction(event.ActionInfo);
}

void SceneActions::ExecuteAction(const ExecuteActionInfo& action) {
    const Handle<ScenePlayer> asker = m_scene.FindPlayer(action.m_nRoleID);
    const Handle<ScenePlayer> partner = m_scene.FindPlayer(PartnerOf(action));
    const Handle<ScenePlayer> self = m_scene.SelfPlayer();
    // The local avatar drops to idle first when it takes part on either side. The test of `self`
    // comes first because an absent avatar could otherwise match an absent asker or partner.
    if (self && (self == asker || self == partner)) self->PlayerMode()->PlayIdleAnim();

    std::shared_ptr<PlayerActionCard> card = FindCard(actionCards, action.m_nActionID);
    if (!card) card = FindCard(vehicleCards, action.m_nActionID);
    if (card) {
        if (asker) asker->PlayActionCard(card, partner);
        return;
    }
    card = FindCard(sceneActionCards, action.m_nActionID);
    if (!card) return;
    const auto place = PlaceOfAction(action.m_nTargetRoleID);
    // The place stands in for a partner here. If the stage lacks the point, nothing is played.
    if (asker && place) asker->PlayActionCard(card, nullptr, place);
}

void SceneActions::SyncEndAction(const SyncEndActionEventArgs& event) {
    const ExecuteActionInfo& action = event.ActionInfo;
    const auto isKnown = [&](const Cards* cards) { return cards->contains(action.m_nActionID); };
    // ExecuteAction never started an action that has no card, so its end must not stop what the
    // avatars are playing now.
    if (!std::ranges::any_of(std::array{&actionCards, &vehicleCards, &sceneActionCards}, isKnown)) return;
    for (const uint32_t roleID : {action.m_nRoleID, PartnerOf(action)}) {
        if (const Handle<ScenePlayer> avatar = m_scene.FindPlayer(roleID)) avatar->EndActionCard();
    }
}

// ---- What the local player asks for

const char* SceneActions::ObstacleToActingWith(uint32_t roleID) const {
    // Uses the local avatar unchecked, which is why JudgeUseCard asks SelfHaveAvatar first.
    if (m_scene.SelfPlayer()->IsPlayingActionCard()) return "请先停止当前动作";
    if (m_scene.SelfPlayer()->IsTransformed()) return "当前状态下无法发起互动，请先解除变身";
    const Handle<ScenePlayer> invitee = m_scene.FindPlayer(roleID);
    // A player without an avatar in the scene is no obstacle, and the request still goes out.
    const bool isBusy = invitee && (invitee->IsPlayingActionCard() || invitee->IsTransformed());
    return isBusy ? "您邀请动作的对象正处于动作状态中，无法执行动作。" : nullptr;
}

void SceneActions::JudgeUseCard(const Item_t_animation_card& config, uint32_t roleID) {
    if (!m_scene.SelfHaveAvatar()) return;
    if (const char* obstacle = ObstacleToActingWith(roleID))
        return UI::UIMessageMgr::ShowMessageTips(Localize(obstacle));

    const bool isAlone = roleID == m_scene.SelfRoleID();
    switch (config.f_type) {
        case ActionCardType::Action: return CurrentRoom().SendMsgExecuteAction(config.f_id, isAlone ? 0 : roleID);
        // Used alone, a vehicle card works as a switch: one that is not worn is put on, and a worn
        // one is taken off. With another player's id, the first use only puts the vehicle on, and
        // a use while it is worn sends the action. A pet vehicle skips the wardrobe test.
        case ActionCardType::Vehicle:
            if (!LocalWardrobe().IsInCurrentClothGroup(config.f_item)) {
                return LocalWardrobe().WearLongestLastingVehicle(config.f_item);
            }
            [[fallthrough]];
        case ActionCardType::PetVehicle:
            return isAlone ? LocalWardrobe().TakeOffVehicle() : CurrentRoom().SendMsgExecuteAction(config.f_id, roleID);
        // Scene actions end up here too: they are not started by using a card.
        default: return;
    }
}

}  // namespace Modules
