/// The local player's progress through the guide: the strong guide's steps and the weak guides, which the client
/// reports to the server as they are finished.
#pragma once

#include <cstdint>
#include <deque>

#include "core/Game.h"
#include "engine/base/Object.h"
#include "engine/reflect/Fields.h"
#include "types/GuideInfo.h"
#include "types/GuideStepSignType.h"

namespace Modules::Event {
struct ShowGuideRewardsArgs;
}

namespace Modules::Network {
struct GameMsg_S2C_SkipGuideRes;
struct GameMsg_S2C_SyncGuideInfoRes;
}  // namespace Modules::Network

namespace Modules::Client {

class ClientPlayerGuide final : public Object {
    REFLECTED(ClientPlayerGuide, Object)

    /// Reports a finished step, unless it is the one reported last.
    void SendGuideSyncGuideInfo(uint32_t id, EGuideStepSignType signType, ESkipGuideType skipType);
    void SendAllGuideSkip();

    GuideInfo AllGuideInfo;
    /// Of the last report.
    uint16_t CurFinishGuide = 0;
    ESkipGuideType CurSkipType = ESkipGuideType::eNormal;
    bool FinishStrongGuide = false;
    bool FinishDanceGuide = false;
    bool IsEnterGuideDance = false;
    bool HaveGuideRewardReceive = false;
    FIELDS(AllGuideInfo, CurFinishGuide, CurSkipType, FinishStrongGuide, FinishDanceGuide, IsEnterGuideDance,
           HaveGuideRewardReceive)

private:
    friend class ClientPlayer;

    struct GuideReport {
        uint16_t id = 0;
        ESkipGuideType skipType = ESkipGuideType::eNormal;
    };

    /// Goes on from the progress that the login brought.
    void StartGuide();
    void SkipRetiredGuides();
    void SendGuideSyncGuideInfoRes(const Network::GameMsg_S2C_SyncGuideInfoRes& msg);
    void FinishStrongStep(uint16_t id);
    void SendAllGuideSkipRes(const Network::GameMsg_S2C_SkipGuideRes& msg);
    /// Shows what the skipped guides have brought.
    void ShowGuideReward(const Event::ShowGuideRewardsArgs& args);
    /// Forgets the reports that have not been answered.
    void Clear();

    /// Unanswered, the oldest first.
    std::deque<GuideReport> m_guideReports;
};

}  // namespace Modules::Client
