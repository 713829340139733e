/// Plays the room's action cards on a scene's avatars, and judges the local player's use of one.
#pragma once

#include <unordered_map>

#include "core/Game.h"
#include "engine/base/Object.h"

namespace Common {
struct ExecuteActionInfo;
struct Item_t_animation_card;
}  // namespace Common

namespace Modules::Event {
struct SyncEndActionEventArgs;
struct SyncExecuteActionEventArgs;
}  // namespace Modules::Event

namespace Modules {

class PlayerActionCard;
class SceneBase;

/// The role that the action is done with; 0 for none. A scene action's target is a point's index and never a role.
uint32_t PartnerOf(const ExecuteActionInfo& action);

class SceneActions final : public Object {
public:
    using Cards = std::unordered_map<uint32_t, std::shared_ptr<PlayerActionCard>>;

    explicit SceneActions(SceneBase& scene) : m_scene(scene) {}

    void InitAnimationCard();
    void RegisterMessage();
    /// Starts the actions that were running when the player arrived.
    void InitEnterAcion();
    void ExecuteAction(const ExecuteActionInfo& action);
    void JudgeUseCard(const Item_t_animation_card& config, uint32_t roleID);
    void Destroy();

private:
    void SyncExecuteAction(const Event::SyncExecuteActionEventArgs& event);
    void SyncEndAction(const Event::SyncEndActionEventArgs& event);
    /// The text of the tip; null when nothing is in the way.
    const char* ObstacleToActingWith(uint32_t roleID) const;

    SceneBase& m_scene;
    // The cards that scenes play, by id: actions alone or with a partner, rides, and those of interaction points.
    Cards actionCards;
    Cards vehicleCards;
    Cards sceneActionCards;
};

}  // namespace Modules
