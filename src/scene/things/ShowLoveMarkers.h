/// The declarations of love that stand in a scene until their time is up.
#pragma once

#include "scene/things/ModelStock.h"
#include "types/ShowLoveInfo.h"

namespace Modules::Event {
struct RemoveShowLoveInfoEventArgs;
struct UpdateShowLoveInfoEventArgs;
}  // namespace Modules::Event

namespace Modules {

class ShowLoveMarkers final : public Object {
public:
    void AddLoadersTo(std::vector<LoadingAssetBundleBase*>& loaders);
    void RegisterMessage();
    /// Places the markers that the room has. Those that are pushed before this are among them.
    void InitShowLove(Node& sceneRoot);
    void Update();
    void ClearAllShowLove();

private:
    struct ShowLoveData {
        ShowLoveInfo showLoveInfo;
        Handle<Node> model;
    };
    /// By the time of expiry.
    using Markers = std::multimap<uint32_t, ShowLoveData>;

    static constexpr float checkShowLoveSpeed = 1;

    void Place(const ShowLoveInfo& info);
    void OnUpdateShowLoveInfo(const Event::UpdateShowLoveInfoEventArgs& event);
    void OnRemoveShowLoveInfo(const Event::RemoveShowLoveInfoEventArgs& event);
    /// Removes one marker at most.
    void CheckShowLove();
    void RecycleShowLoveModel(Markers::iterator entry);

    ModelStock showLovePools;
    Handle<Node> m_container;
    Markers showLoveDic;
    float checkTime = 0;
};

}  // namespace Modules
