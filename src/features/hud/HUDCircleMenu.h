/// The ring of things that one can do with another player.
#pragma once

#include "core/Game.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "types/HUDIconEnum.h"
#include "types/SceneType.h"

namespace Common {
struct RoomPlayerInfo;
}

namespace UIAnimation::Actions {
class ActionRunner;
}

namespace Modules::UI {

class UI_MainFuncIconBase;

class HUDCircleMenu final : public Component {
    REFLECTED(HUDCircleMenu, Component)

    static constexpr int DEFAULT_MENU_COUNT = 9;

    /// Chooses the entries for that player, and puts them far out from their places. `Clear` comes between two calls.
    void Init(uint32_t roleID, const RoomPlayerInfo& player);
    /// Flies the entries in.
    void PlayAnim();
    void Clear();

    /// `isHost` is said of the local player, and the other two of the target.
    static bool CanShow(bool isHost, bool isSelf, bool isFriend, SceneType sceneType, HUDIconEnum entry,
                        const RoomPlayerInfo& player);
    /// The point of the ring that many degrees counter-clockwise from its top.
    Vec3 CalcPos(float angle) const;

private:
    void PlaceEntries();
    Routine MoveUnit(Handle<Node> unit, Vec3 endPos, float speed);

    std::vector<Handle<UI_MainFuncIconBase>> m_FuncIcons;
    /// The share of the way left that an entry flies in each frame.
    float m_nSlerpSpeed = 0.5f;
    float m_nIconRadius = 162;
    /// -1 is clockwise.
    int32_t direction = -1;
    Handle<UIAnimation::Actions::ActionRunner> m_ActionRunner;
    FIELDS(m_FuncIcons, m_nSlerpSpeed, m_nIconRadius, direction, m_ActionRunner)

    std::vector<Handle<Node>> m_listIcons;
    std::vector<Vec3> m_listEndPos;
};

}  // namespace Modules::UI
