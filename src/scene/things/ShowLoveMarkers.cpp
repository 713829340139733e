/*
 * Shows the room's markers as pooled models under one container node and keeps them sorted by
 * expiry, so the first entry is the next to go. Markers come from the room's list in InitShowLove
 * and then from update events; they leave by a remove event or by the check that Update runs about
 * once a second.
 */
#include "scene/things/ShowLoveMarkers.h"

#include "core/event/IEventModule.h"
#include "core/module/LocalRole.h"
#include "data/tables/Config_t_showlove.h"
#include "engine/scene/Time.h"
#include "scene/RoomSyncEvents.h"
#include "scene/RoomView.h"

namespace Modules {

void ShowLoveMarkers::AddLoadersTo(std::vector<LoadingAssetBundleBase*>& loaders) {
    for (const Item_t_showlove& row : Config_t_showlove::Instance()->Array()) {
        showLovePools.AddKind(row.f_ShowID, row.f_ResourcesName, loaders);
    }
}

void ShowLoveMarkers::RegisterMessage() {
    Events().Subscribe(Bind(this, &ShowLoveMarkers::OnUpdateShowLoveInfo));
    Events().Subscribe(Bind(this, &ShowLoveMarkers::OnRemoveShowLoveInfo));
}

void ShowLoveMarkers::InitShowLove(Node& sceneRoot) {
    m_container = Node::Create("ShowLove", sceneRoot);
    for (const ShowLoveInfo& info : CurrentRoom().AllShowLoveInfo()) Place(info);
}

void ShowLoveMarkers::Place(const ShowLoveInfo& info) {
    const Vec3 position{info.m_fPosX, info.m_fPosY, info.m_fPosZ};
    // A marker whose model cannot be had is not recorded, so neither the expiry check nor a remove
    // event finds it here.
    if (const Handle<Node> model = showLovePools.Take(info.m_nShowID, *m_container, position)) {
        showLoveDic.emplace(info.m_nExpiredTime, ShowLoveData{info, model});
    }
}

void ShowLoveMarkers::OnUpdateShowLoveInfo(const UpdateShowLoveInfoEventArgs& event) {
    // Before InitShowLove there is no container to place under, and the room's list supplies the
    // marker later.
    if (m_container) Place(event.Info);
}

void ShowLoveMarkers::OnRemoveShowLoveInfo(const RemoveShowLoveInfoEventArgs& event) {
    // The map is keyed by expiry, which several markers may share, so the whole info is compared.
    const auto isMeant = [&](const Markers::value_type& entry) { return entry.second.showLoveInfo == event.Info; };
    const auto entry = std::ranges::find_if(showLoveDic, isMeant);
    if (entry != showLoveDic.end()) RecycleShowLoveModel(entry);
}

void ShowLoveMarkers::Update() {
    checkTime += Time::Delta();
    if (checkTime <= checkShowLoveSpeed) return;
    checkTime = 0;
    CheckShowLove();
}

void ShowLoveMarkers::CheckShowLove() {
    if (showLoveDic.empty()) return;
    const auto first = showLoveDic.begin();
    // A marker goes once the server time reaches its expiry: with 1000 it stays at 999 and goes at
    // 1000. The first entry expires earliest, so if it is still due to stand, so are the rest.
    // Three that expire together take three checks to clear.
    if (int64_t{LocalRole::ServerTime()} < first->first) return;
    CurrentRoom().RemoveShowLoveInfo(first->second.showLoveInfo);
    RecycleShowLoveModel(first);
}

void ShowLoveMarkers::RecycleShowLoveModel(Markers::iterator entry) {
    // The kind and the model are read through the iterator, so the entry is erased last.
    showLovePools.Return(entry->second.showLoveInfo.m_nShowID, *entry->second.model);
    showLoveDic.erase(entry);
}

void ShowLoveMarkers::ClearAllShowLove() {
    showLoveDic.clear();
    if (m_container) m_container->Destroy();
}

}  // namespace Modules
