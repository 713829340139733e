/// The pet island: a social scene whose stage has collect points, on which the server puts tool chests for the player
/// to walk up to and pick. Its eggs are every scene's.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/tables/Config_t_sprite_toolchest.h"
#include "engine/base/OrderedMap.h"
#include "scene/SceneBase.h"
#include "types/ItemInfo.h"
#include "types/RoomTypes.h"

namespace Engine {
class SphereCollider;
}

namespace Modules::Event {
struct PetPickToolChestResEventArgs;
struct RemovePetCollectPointEventArgs;
struct SyncPetCollectPointEventArgs;
}  // namespace Modules::Event

namespace Modules::UI {
class Billboard_Model;
}

namespace Modules {

class ScenePet final : public SceneBase {
public:
    explicit ScenePet(Common::SceneParam param);

    /// A collect point of the stage: empty, or showing a chest with its name plate over it.
    struct CollectPointData {
        /// Keeps the number and node, and disables the node's collider.
        CollectPointData(uint16_t number, Node& node);

        /// The point shows a chest, and stands less than 1.5 from there.
        bool IsNearbyModel(const Vec3& position) const;
        void LoadPointModel(Node& chest, Found<const Item_t_sprite_toolchest> row);
        /// Forgets the chest, its row and its plate, and disables the collider; the model is left as it is.
        void RemoveModel();

        const uint16_t pos;
        const Handle<Node> root;
        const Handle<SphereCollider> collider;
        Handle<Node> model;
        Handle<UI::Billboard_Model> modelBillBoard;
        Found<const Item_t_sprite_toolchest> config;
    };

    void Update() override;
    void Destroy() override;

    /// By number, in the stage's order.
    const OrderedMap<uint16_t, std::shared_ptr<CollectPointData>>& CollectPoints() const { return pointModelDic; }
    /// The point that the player was last found near; none when he stands near no chest.
    std::optional<uint16_t> NearbyPoint() const { return nearbyPoint; }

protected:
    void RegisterMessage() override;
    void RemoveMessage() override;
    void OnClickScene() override;
    void LoadOther() override;
    void LoadComplete() override;

private:
    Routine SyncLoadOther();
    void InitCollectPoint();
    void ShowChests(const PickUpPoints& chests);
    void UpdateCheckPointDistance();

    void OnAddCollectPoint(const Event::SyncPetCollectPointEventArgs& event);
    void OnRemoveCollectPoint(const Event::RemovePetCollectPointEventArgs& event);
    void OnPickToolChestRes(const Event::PetPickToolChestResEventArgs& event);
    Routine ShowPickToolChestReward(std::vector<ItemInfo> rewards, uint16_t point);
    static void ShowPickTip();

    std::shared_ptr<CollectPointData> PointAt(uint16_t point) const;
    /// Empty when the chest's model could not be loaded.
    Handle<Node> GetPointModel(Node& parent);
    void RecycleEggModel(CollectPointData& point);
    void ClearAllCollectPoint();

    Owned<ModelAssetBundleItem> collectAsset;
    bool collectAssetLoaded = false;
    OrderedMap<uint16_t, std::shared_ptr<CollectPointData>> pointModelDic;
    /// The order of the near-chest test; a point that another of the same number replaced in the map stays here.
    std::vector<std::shared_ptr<CollectPointData>> pointModelList;
    std::optional<uint16_t> nearbyPoint;
    double nextCheckEggTime = 0;
    std::vector<Handle<Node>> collectPointPools;
    /// Owns the subscriptions to the island's events.
    Owned<Object> m_islandSubscriber;
};

}  // namespace Modules
