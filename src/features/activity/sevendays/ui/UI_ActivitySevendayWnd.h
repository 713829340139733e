/// The seven-day event's window: the time rewards, the targets and the exchange shop, chosen by tabs, with the event's
/// time left. The main screen's seven-day icon opens it while the event runs.
#pragma once

#include "features/activity/sevendays/ui/SevenDayPages.h"
#include "ui/window/UIPanelBase.h"

namespace Modules::Event {
struct GetSevenDaysLoginRewardResEventArgs;
struct SevenDaysOnlineRewardResEventArgs;
struct GetActivitySevenDaysExchangeResEventArgs;
struct GetSevenDaysActiveRewardResEventArgs;
struct CommitTaskResEventArgs;
}  // namespace Modules::Event

namespace Common {
class UI_TagManager;
}

namespace Modules::UI {

class UI_ActivitySevendayWnd final : public UIPanelBase {
    REFLECTED(UI_ActivitySevendayWnd, UIPanelBase)

public:
    static void CreatUI();
    void OnReadShow() override;
    void OnHideWnd() override;

private:
    void InitWndOnAwake() override;
    void Listen(Listening& on) override;
    void InitTagName();
    void InitCountDwonCtr();
    void ChangeTag(int page);
    void OnTagChooseHandle(int page);
    void InitPanel();
    void OnClose();

    void OnLoginReward(const Event::GetSevenDaysLoginRewardResEventArgs& event);
    void OnOnlineReward(const Event::SevenDaysOnlineRewardResEventArgs& event);
    void OnExchange(const Event::GetActivitySevenDaysExchangeResEventArgs& event);
    void OnStamp(const Event::GetSevenDaysActiveRewardResEventArgs& event);
    void OnCommitTask(const Event::CommitTaskResEventArgs& event);
    void OnAllActivity();

    Bound<Node> btnClose;
    Bound<UI_TagManager> mTagManager;
    Bound<ActivitySimpleCountDownCtr> CountDownCtr;
    Bound<SevenDayTimeRewardGroupCtr> mSevenDayTimeRewardGroup;
    Bound<SevenDayTargetGroupCtr> mNoviceTargetGroup;
    Bound<HelpingNovicesPanelCtr> mHelpingNovicesGroup;
    FIELDS(btnClose, mTagManager, CountDownCtr, mSevenDayTimeRewardGroup, mNoviceTargetGroup, mHelpingNovicesGroup)
};

}  // namespace Modules::UI
