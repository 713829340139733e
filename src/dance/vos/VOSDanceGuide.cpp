#include "dance/vos/VOSDanceGuide.h"

#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerGuide.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "dance/IDanceModule.h"
#include "dance/vos/UI_VOSGuide.h"
#include "dance/vos/VOSEvents.h"
#include "dance/vos/VOSNoteController.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

const DanceMode kMode = DanceMode::Of<VOSDanceGuide>(DanceModeType::VOS_Guide);

/// The dance tutorial in the player's guide record.
constexpr uint32_t kDanceGuideID = 1006;
// Reported to analytics as the dance begins and as it ends.
constexpr uint32_t kGuideDancing = 911;
constexpr uint32_t kGuideDanced = 912;

}  // namespace

VOSDanceGuide::VOSDanceGuide() : VOSDance(DanceModeType::VOS_Guide) {}

void VOSDanceGuide::SyncLoadingProgress(uint32_t /*progress*/) {}

void VOSDanceGuide::SendWaitToStartMsg() {
    isEnterDancingScene = true;
    UI::UI_VOSGuide::CreateWnd(Bind(this, &VOSDanceGuide::OnBeginDancing));
}

void VOSDanceGuide::LoadingFull() {}

void VOSDanceGuide::OnBeginDancing() {
    ShowDanceUI();
    AnalyticsManager::Instance().Send_Guide(kGuideDancing);
}

void VOSDanceGuide::OnEndDance() {
    Client::ClientPlayer& player = Clients().CPlayer();
    player.Guide().FinishDanceGuide = true;
    player.Guide().SendGuideSyncGuideInfo(kDanceGuideID, EGuideStepSignType::eGoOn, ESkipGuideType::eNormal);
    Events().FireNow(this, OnFinishVOSGuideDanceEventArgs::Create());
    onCloseRewardWndCallback();
    AnalyticsManager::Instance().Send_Guide(kGuideDanced);
}

void VOSDanceGuide::Dispose() {
    UI::UIManager::HideUIWnd(UI::UIFlag::ui_vos_guide);
    VOSDance::Dispose();
}

void VOSDanceGuide::onCloseRewardWndCallback() {
    Dances().FinishDance();
}

}  // namespace Modules
