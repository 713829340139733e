/*
 * Shows a short pop-up at the place of each judgement and uses the pop-ups again instead of
 * creating one each time. A judgement event takes a parked pop-up of its level, or clones one from
 * the loaded effect, then places it, restarts its timer and replays it. When the timer runs out,
 * its callback hands the pop-up back to the pool of its level. Loading is requested once, by
 * whichever of `Prepare` and `Init` comes first.
 */
#include "dance/ui/UI_DanceRankCtrl.h"

#include "core/event/IEventModule.h"
#include "core/script/Patchable.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "dance/DanceEvents.h"
#include "engine/scene/Time.h"
#include "ui/widgets/EffectCtrl.h"

namespace Modules::UI {
namespace {

constexpr const char* kEffectName = "UIFX_DanceLevel";
/// Every level but Miss is shown under the name of the next better one.
constexpr std::array kPopUpNames{"Miss", "Cool", "Great", "PERFECT", "S_PERFECT"};
constexpr Vec3 kParkingPlace{2000, 0, 0};
/// More than a level shows at once, so that parking one does not allocate.
constexpr size_t kPoolCapacity = 16;

}  // namespace

REFLECT(UI_Judge_Rank);

void UI_Judge_Rank::Reset() {
    PATCHABLE(UI_Judge_Rank::Reset);
    // Needed at every use: with a start time left from the last one, the pop-up would end on its
    // next update.
    startTime = Time::Now();
    isNotify = false;
}

void UI_Judge_Rank::OnUpdate() {
    PATCHABLE(UI_Judge_Rank::OnUpdate);
    // With a life of 0.4, a pop-up started at 10.0 ends on the first update after 10.4, and the
    // flag keeps later updates from ending it again.
    if (isNotify || Time::Now() - startTime <= life) return;
    // Set before the call, so that a `Reset` made by the callback would not be undone.
    isNotify = true;
    finishCallback(*this);
}

REFLECT(UI_DanceRankCtrl);

void UI_DanceRankCtrl::OnCreate() {
    PATCHABLE(UI_DanceRankCtrl::OnCreate);
    Events().Subscribe(Bind(this, &UI_DanceRankCtrl::OnShowRank));
}

void UI_DanceRankCtrl::Prepare() {
    PATCHABLE(UI_DanceRankCtrl::Prepare);
    if (rankAsset.IsRequested()) return;
    rankAsset.Load(kEffectName, Bind(this, &UI_DanceRankCtrl::OnLoadComplete), AssetDecoding::OffTheFrame);
}

void UI_DanceRankCtrl::Init() {
    PATCHABLE(UI_DanceRankCtrl::Init);
    for (auto& parked : rankPool) {
        // Clearing a vector keeps its capacity, so the reserve allocates only the first time.
        parked.clear();
        parked.reserve(kPoolCapacity);
    }
    if (!rankAsset.IsRequested()) rankAsset.Load(kEffectName, Bind(this, &UI_DanceRankCtrl::OnLoadComplete));
}

void UI_DanceRankCtrl::OnLoadComplete() {
    PATCHABLE(UI_DanceRankCtrl::OnLoadComplete);
    rankObj = rankAsset.AddSetTo(GetNode());
    if (!rankObj) return;
    // The names stand in the order of the levels' values, so the same index finds a level's name,
    // prefab and pool.
    for (size_t level = 0; level < kLevelCount; ++level) rankPrefabs[level] = rankObj->Find(kPopUpNames[level]);
}

void UI_DanceRankCtrl::OnShowRank(const DanceRankeEffectEventArgs& event) {
    PATCHABLE(UI_DanceRankCtrl::OnShowRank, event);
    // A parked pop-up keeps the parent it was created under. The event's parent counts only for a
    // new one.
    Handle<UI_Judge_Rank> popUp = TakeParked(event.Level);
    if (!popUp) popUp = CreateRank(event.Level, event.Parent ? *event.Parent : GetNode());
    if (!popUp) return;
    popUp->GetNode().SetPosition(event.Position);
    popUp->Reset();
    DanceEffect::Restart(&popUp->GetNode());
}

Handle<UI_Judge_Rank> UI_DanceRankCtrl::TakeParked(eNoteJudgeLevel level) {
    PATCHABLE(UI_DanceRankCtrl::TakeParked, level);
    // `at` throws for a level outside the five, where plain indexing would read past the array.
    auto& parked = rankPool.at(static_cast<size_t>(level));
    if (parked.empty()) return nullptr;
    // Copied before the erase, which would leave a reference to the front element invalid.
    const Handle<UI_Judge_Rank> oldest = parked.front();
    parked.erase(parked.begin());
    return oldest;
}

// Empty while the effect is loading, and when it is missing.
Handle<UI_Judge_Rank> UI_DanceRankCtrl::CreateRank(eNoteJudgeLevel level, Node& parent) {
    PATCHABLE(UI_DanceRankCtrl::CreateRank, level, parent);
    const Handle<Node> prefab = rankPrefabs.at(static_cast<size_t>(level));
    if (!prefab) return nullptr;
    Node& node = SceneObjectExtensionMethods::AddChild(parent, *prefab);
    node.SetLocalEuler({0, 180, 0});
    node.GetOrAddComponent<UIParticlesEffectAutoSort>();
    UI_Judge_Rank& popUp = node.AddComponent<UI_Judge_Rank>();
    popUp.Rank = level;
    popUp.finishCallback = Bind(this, &UI_DanceRankCtrl::DisposeRank);
    return popUp;
}

void UI_DanceRankCtrl::DisposeRank(UI_Judge_Rank& popUp) {
    PATCHABLE(UI_DanceRankCtrl::DisposeRank, popUp);
    popUp.GetNode().SetActive(false);
    popUp.GetNode().SetLocalPosition(kParkingPlace);
    // `Rank`, set at creation, picks the pool, so a pop-up always returns to the level whose look
    // it has.
    rankPool.at(static_cast<size_t>(popUp.Rank)).emplace_back(popUp);
}

}  // namespace Modules::UI
