/// The pet eggs that lie in a scene: shows them, tells when the local player is near one, and plays the catch.
#pragma once

#include "engine/base/OrderedMap.h"
#include "scene/things/EggData.h"
#include "scene/things/ModelStock.h"
#include "types/ItemInfo.h"

namespace Modules::Event {
struct PetCatchEggResEventArgs;
struct RemoveEggPointEventArgs;
struct SyncSceneEggEventArgs;
}  // namespace Modules::Event

namespace Modules {

class SceneBase;
class ScenePlayer;

class SceneEggs final : public Object {
public:
    explicit SceneEggs(SceneBase& scene) : m_scene(scene) {}

    void AddLoadersTo(std::vector<LoadingAssetBundleBase*>& loaders);
    void RegisterMessage();
    /// Finds the points, and lays the eggs that the room has.
    void InitEgg();
    void UpdateCheckEggDistance();
    void ClearAllEgg();

private:
    Handle<EggData> PointAt(uint16_t pos) const;
    void LayEggs(const OrderedMap<uint16_t, uint8_t>& eggs);
    void Recycle(uint16_t pos);
    Handle<EggData> EggNear(const Vec3& position) const;

    void OnAddEgg(const Event::SyncSceneEggEventArgs& event);
    void OnRemoveEgg(const Event::RemoveEggPointEventArgs& event);
    void OnCatchEggRes(const Event::PetCatchEggResEventArgs& event);
    void PrepareCatch(const EggData& egg) const;
    void PlayCatch(ScenePlayer& self, EggData& egg, bool isGetEgg);
    void OnCatchEnded();
    Routine ShowResultAfterCatch(std::vector<ItemInfo> rewards);
    void ShowResult(const std::vector<ItemInfo>& rewards);

    SceneBase& m_scene;
    ModelStock eggsPools;
    /// By number, in the order of the stage's nodes.
    OrderedMap<uint16_t, Owned<EggData>> eggModelDic;
    Handle<EggData> m_nearbyEgg;
    double nextCheckEggTime = 0;
};

}  // namespace Modules
