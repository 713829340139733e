/*
 * Drives the guide from login to its end. Strong steps advance a single current id, while weak
 * guides are marked as passed one by one. Each report joins a queue, and each reply settles the
 * oldest entry; progress moves on when the server accepts, except for the retired weak guides,
 * which are passed at once. Skipping the whole chain is a separate request whose reply finishes
 * the strong guide and fires the event that carries the rewards.
 */
#include "commons/player/ClientPlayerGuide.h"

#include "commons/guide/GuideEvents.h"
#include "commons/guide/GuideState.h"
#include "commons/items/BagWindows.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/PlayerMessages.h"
#include "commons/sdk/SDKManager.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "data/tables/Config_t_main_guid.h"
#include "engine/base/Log.h"
#include "net/NetworkModule.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules::Client {

using namespace Network;
using UI::UIMessageMgr;

namespace {

constexpr std::array<uint16_t, 5> kRetiredWeakGuides{1002, 1003, 1004, 1005, 1006};
// Also one of the retired guides above, so skipping those passes the dance guide as well.
constexpr uint16_t kDanceGuide = 1006;

void CloseGuideWindow() {
    if (UI::UIManager::ContainsShowing(UI::UIFlag::ui_guid)) UI::UIManager::HideUIWnd(UI::UIFlag::ui_guid);
}

}  // namespace

REFLECT(ClientPlayerGuide);

// Both go together: with the last id back at 0, any real step can be reported afresh. A late reply
// then finds an empty queue and is ignored.
void ClientPlayerGuide::Clear() {
    PATCHABLE(ClientPlayerGuide::Clear);
    m_guideReports.clear();
    CurFinishGuide = 0;
}

void ClientPlayerGuide::StartGuide() {
    PATCHABLE(ClientPlayerGuide::StartGuide);
    // Nothing of the last role's guide carries over to this one.
    GuideState& state = GuideState::Instance();
    state.Reset();
    FinishStrongGuide = false;
    FinishDanceGuide = AllGuideInfo.HasPassed(kDanceGuide);
    const uint16_t finished = AllGuideInfo.m_nCurGuideID;
    if (finished == 0) {
        // A new role's first step of the first guide has been retired, and is passed over unseen.
        state.SetMainGuidNavQueue(kFirstStrongStep);
        state.MoveNext();
    } else if (finished < kFirstStrongStep) {
        // A role that stopped below the first strong step is given no step to resume. The reply to
        // the skip request is what sets FinishStrongGuide.
        SkipRetiredGuides();
    } else if (const uint32_t next = Config_t_main_guid::Instance()->GetNextMainGuideId(finished); next != 0) {
        // Resumes at the step after the finished one; a next id of 0 means that the chain has
        // ended.
        state.SetMainGuidNavQueue(next);
    } else {
        FinishStrongGuide = true;
        Events().FireNow(this, OnFocusGuideFinishedEventArgs::Create());
    }
}

void ClientPlayerGuide::SkipRetiredGuides() {
    PATCHABLE(ClientPlayerGuide::SkipRetiredGuides);
    Log::Info("skip 1002 1004 1005 1006");
    SendAllGuideSkip();
    for (const uint16_t id : kRetiredWeakGuides) {
        // Marked without waiting for the server, so a refused or lost report does not bring the
        // guide back in this session.
        AllGuideInfo.Pass(id);
        SendGuideSyncGuideInfo(id, EGuideStepSignType::eGoOn, ESkipGuideType::eNormal);
    }
}

void ClientPlayerGuide::SendGuideSyncGuideInfo(uint32_t id, EGuideStepSignType signType, ESkipGuideType skipType) {
    PATCHABLE(ClientPlayerGuide::SendGuideSyncGuideInfo, id, signType, skipType);
    const auto step = static_cast<uint16_t>(id);
    CurSkipType = skipType;
    if (step == CurFinishGuide) {
        // A repeat sends nothing, but its skip type replaces the one on the waiting report. If
        // 1003 is reported as eNormal and again as eSpecial before the reply, the reply closes the
        // window.
        if (!m_guideReports.empty()) m_guideReports.back().skipType = skipType;
        return;
    }
    CurFinishGuide = step;
    m_guideReports.push_back({step, skipType});
    Net().SendSyncGuideInfo(Bind(this, &ClientPlayerGuide::SendGuideSyncGuideInfoRes), step);
}

void ClientPlayerGuide::SendGuideSyncGuideInfoRes(const GameMsg_S2C_SyncGuideInfoRes& msg) {
    PATCHABLE(ClientPlayerGuide::SendGuideSyncGuideInfoRes, msg);
    if (m_guideReports.empty()) return;
    // Replies are paired with reports by order alone: after reports of 1002 and 1003, the first
    // reply settles 1002. Every report sent must therefore be queued exactly once.
    const GuideReport report = m_guideReports.front();
    m_guideReports.pop_front();
    if (msg.m_nMsgCode != 0) {
        // Lets the refused step be reported again. If a later step has been reported meanwhile,
        // that one stays the last.
        if (CurFinishGuide == report.id) CurFinishGuide = 0;
        return Log::Warning("ClientPlayer, guide {} was refused with code {}", report.id, msg.m_nMsgCode);
    }

    if (IsWeakGuide(report.id)) {
        AllGuideInfo.Pass(report.id);
        if (report.skipType == ESkipGuideType::eSpecial) CloseGuideWindow();
    } else {
        FinishStrongStep(report.id);
    }
    if (report.id != 0) Events().FireNow(this, ImOldPlayerEventClick::Create());
}

void ClientPlayerGuide::FinishStrongStep(uint16_t id) {
    PATCHABLE(ClientPlayerGuide::FinishStrongStep, id);
    // Set before the event, so that listeners can tell a finished chain from a finished step.
    FinishStrongGuide = Config_t_main_guid::Instance()->HasFinishedStrongGuide(id);
    Events().FireNow(this, OnFocusGuideFinishedEventArgs::Create());
    AllGuideInfo.m_nCurGuideID = id;
    HaveGuideRewardReceive = true;
    // Steps in the middle of the chain stop here; closing the window and telling the SDK belong to
    // the last one.
    if (!FinishStrongGuide) return;
    CloseGuideWindow();
    SDKManager::Singleton().SendEvent_CompleteGuide();
}

void ClientPlayerGuide::SendAllGuideSkip() {
    PATCHABLE(ClientPlayerGuide::SendAllGuideSkip);
    Net().SendSkipAllGuide(Masked, Bind(this, &ClientPlayerGuide::SendAllGuideSkipRes));
}

// The skipped guides' rewards show as one reward: the gold of two guides is one tile of their sum.
void ClientPlayerGuide::ShowGuideReward(const ShowGuideRewardsArgs& args) {
    PATCHABLE(ClientPlayerGuide::ShowGuideReward, args);
    const auto rewards = Config_t_main_guid::Instance()->RewardConfigList(args.GuideIdList);
    if (!rewards) return;
    std::vector<ItemInfo> totals;
    for (const ItemInfo& reward : *rewards) {
        const auto same = std::ranges::find_if(totals, [&](const ItemInfo& total) {
            // Both fields must match, so the same item with another m_nMatune keeps its own tile.
            return total.m_nItemID == reward.m_nItemID && total.m_nMatune == reward.m_nMatune;
        });
        if (same == totals.end()) {
            totals.push_back(reward);
        } else {
            // Added in 64 bits and capped: 4000000000 and 1000000000 show as 4294967295, where a
            // 32-bit sum would wrap to 705032704.
            same->m_nCount =
                static_cast<uint32_t>(std::min<uint64_t>(uint64_t{same->m_nCount} + reward.m_nCount, UINT32_MAX));
        }
    }
    BagWindows::ShowRewards(totals);
}

void ClientPlayerGuide::SendAllGuideSkipRes(const GameMsg_S2C_SkipGuideRes& msg) {
    PATCHABLE(ClientPlayerGuide::SendAllGuideSkipRes, msg);
    FinishStrongGuide = true;
    // The free guides skipped with the chain are passed, so that their windows no longer start them.
    for (const uint16_t id : msg.m_listGuide) {
        // Strong steps in the list need no mark of their own, since the flag above covers the
        // chain.
        if (IsWeakGuide(id)) AllGuideInfo.Pass(id);
    }
    // Read again because the loop may just have passed the dance guide.
    FinishDanceGuide = AllGuideInfo.HasPassed(kDanceGuide);
    Events().FireNow(this, ShowGuideRewardsArgs::Create(msg.m_listGuide));
    Events().FireNow(this, OnFocusGuideFinishedEventArgs::Create());
    Log::Info("ALL_GUIDE_SKIP_SUCCESS");
    SDKManager::Singleton().SendEvent_CompleteGuide();
}

}  // namespace Modules::Client
