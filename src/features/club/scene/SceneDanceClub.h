/// The dance club's base: members walk it, fish at its points and pick up the tool chests that the server spreads.
#pragma once

#include <map>
#include <optional>

#include "scene/SceneBase.h"

namespace Common {
struct YachtToolChestData;
}

namespace Modules::Event {
struct NotifyRemoveToolChestPointEventArgs;
struct PickYachtToolChestResEventArgs;
struct SyncToolChestRefreshPointEventArgs;
struct UpdatePlayerFishingStatusEventArgs;
}  // namespace Modules::Event

namespace Modules {

class SceneDanceClub final : public SceneBase {
public:
    explicit SceneDanceClub(Common::SceneParam param);

    /// The club scene being shown; null in any other.
    static Handle<SceneDanceClub> Current();

    /// A fishing point of the stage: its number and where it stands.
    struct FishingPointData {
        uint16_t pointIndex = 0;
        Handle<Node> point;
    };

    void Update() override;
    void Destroy() override;

    /// Chests are being spread now, so the scene looks for one beside the player. The club window says so.
    bool isRefreshToolBoxTime = false;

    const std::vector<FishingPointData>& FishingPoints() const { return listFishingPoints; }
    /// The local player's line goes out at that point of the stage, or is wound in.
    void BeginOwnFishing(uint16_t point, bool isAuto);
    void EndOwnFishing();
    /// The chest models placed, by point number.
    const std::map<uint16_t, Handle<Node>>& ChestModels() const { return chestModels; }

protected:
    void RegisterMessage() override;
    void RemoveMessage() override;
    void OnClickPoint(uint32_t point) override;
    void OnClickScene() override;
    void LoadOther() override;
    void LoadComplete() override;
    void InitEnterAcion() override;

private:
    Routine OpenWindows();
    void InitFishingPoints();
    Handle<Node> FishingPointAt(uint16_t number) const;
    void UpdateFishingCheck();
    void UpdateToolBoxCheck();

    void OnSceneChanged();
    void OnSyncToolChestRefreshPoint(const Event::SyncToolChestRefreshPointEventArgs& event);
    void OnNotifyRemoveToolChestPoint(const Event::NotifyRemoveToolChestPointEventArgs& event);
    void OnNotifyRemoveAllToolChest();
    void OnPickYachtToolChestRes(const Event::PickYachtToolChestResEventArgs& event);
    void PlaceToolChests(const std::vector<uint16_t>& points);
    void OnToolChestLoaded(uint16_t point, uint32_t generation, Node& model);
    void RemoveChestModel(uint16_t point);
    void OnPlayerUpdateFishingStatus(const Event::UpdatePlayerFishingStatusEventArgs& event);

    static constexpr float toolBoxCheckTime = 0.7f;
    float checkCount = 0;
    /// By number; a later point of the same number stands in for an earlier one.
    std::map<uint16_t, Handle<Node>> dicFishingPoints;
    /// In the stage's order, duplicates kept.
    std::vector<FishingPointData> listFishingPoints;
    /// Its place in `listFishingPoints`.
    std::optional<size_t> nearbyFishingPoint;
    double nextCheckFishingTime = 0;

    /// One model for each point. A load that a later placing or a removal has overtaken is let go when it arrives.
    std::map<uint16_t, Handle<Node>> chestModels;
    std::map<uint16_t, uint32_t> chestLoads;
    uint32_t nextChestLoad = 0;

    Owned<Object> m_clubSubscriber;
};

}  // namespace Modules
