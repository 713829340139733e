/// A chest of yacht tools that lies in the dance club's scene. The room's table, events and windows share the record;
/// the club scene gives it its model, and the record shows, opens and removes that model.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/event/GameEventArgs.h"
#include "data/Found.h"
#include "data/tables/ToolChestRow.h"
#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "types/ItemInfo.h"

namespace Engine {
class Node;
}

namespace Modules::UI {
class Billboard_Model;
}

namespace Common {

struct YachtToolChestData : std::enable_shared_from_this<YachtToolChestData> {
    YachtToolChestData(uint8_t toolChestId, uint16_t point) : toolChestId(toolChestId), point(point) {}

    static std::shared_ptr<YachtToolChestData> CreateData(uint8_t toolChestId, uint16_t point) {
        return std::make_shared<YachtToolChestData>(toolChestId, point);
    }

    /// Null for a chest that the table does not have.
    Found<const Item_t_toolchest> ToolChestConfig() const;

    /// Binds the record to its model, which has loaded under the chest's point: the name plate over it, the opening
    /// effect hidden, and the waiting clip.
    void ShowModelTop(Engine::Node& targetTrans, const std::string& name);
    /// Does nothing without a model or its clips.
    void PlayAnim(const std::string& animName);
    /// Gives the name plate back, once.
    void RecycleModelTop();
    /// Gives this record's own model back to the scene's pool, while that scene lives; a newer chest's model at the
    /// same point is not this record's.
    void RecycleMode();
    /// With `isPlayAnim` the chest opens and goes two seconds later; without it, at once, before the call returns.
    void RecycleMode(bool isPlayAnim, Engine::Action<> recycleFlishCallBack);

    /// A row of `Config_t_yacht_toolchest`.
    uint8_t toolChestId = 0;
    uint16_t point = 0;
    Engine::Handle<Modules::UI::Billboard_Model> modelTop;
    Engine::Handle<Engine::Node> obj;
    /// The model's opening effect, "Dummy001".
    Engine::Handle<Engine::Node> EffetPar;
    FIELDS(toolChestId, point)
};

}  // namespace Common

namespace Modules::Event {

/// The local player has picked up a chest.
struct PickYachtToolChestResEventArgs : EventOf<PickYachtToolChestResEventArgs> {
    /// Null when the chest is no longer in the room's table.
    std::shared_ptr<YachtToolChestData> YachtToolData;
    std::vector<ItemInfo> RewardList;
    FIELDS(YachtToolData, RewardList)
};

/// The club scene's regular look for a chest beside the local player, while chests are being spread.
struct RefresPickToolBoxBtnEventArgs : EventOf<RefresPickToolBoxBtnEventArgs> {
    bool IsShowPickToolBtn = false;
    /// Null when no chest lies within reach.
    std::shared_ptr<YachtToolChestData> ToolBoxData;
    FIELDS(IsShowPickToolBtn, ToolBoxData)
};

}  // namespace Modules::Event
