/*
 * Fills the local player's plate on the main screen and keeps its name, level, VIP badge and level
 * road current. HUDTopMenu calls Init to wire the buttons, while OnCreate subscribes to the events
 * and OnFirstFrame draws the plate for the first time. After that, events redraw single parts: the
 * name, the level, or the level road through RefreshLevelRoadTips. The colour of the name and the
 * starting VIP level come from HUDVipView, and the buttons open their features by the keys of the
 * table `functions`.
 */
#include "features/hud/HUDPlayerInfo.h"

#include "commons/function/FunctionOpen.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "commons/player/ClientPlayerLevelRoad.h"
#include "commons/player/PlayerEvents.h"
#include "commons/ui/UI_AvatarIcon.h"
#include "commons/ui/UI_VipLevel.h"
#include "core/event/IEventModule.h"
#include "core/module/ClientSystemManager.h"
#include "core/script/Patchable.h"
#include "core/utility/Format.h"
#include "core/utility/Text.h"
#include "core/utility/Utility.h"
#include "data/tables/Config_t_functions.h"
#include "engine/text/Localization.h"
#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "features/hud/ClientHUD.h"
#include "features/hud/HUDVipView.h"
#include "resources/update/PackageConfig.h"
#include "ui/UIModule.h"
#include "ui/reddot/ClientRedPoint.h"
#include "ui/reddot/UI_RedPoint.h"
#include "ui/widgets/CountDownLabels.h"

namespace Modules::UI {
namespace {

// Rows of the table `functions`. A button without its row is not shown.
constexpr const char* kMonthCard = "hud_month_card";
constexpr const char* kVip = "hud_Vip";
constexpr const char* kLevelRoad = "hud_level_road";

constexpr float kVipBadgeScale = 0.81f;

// The lookup gives something that tests as false when the key has no row, and the cast turns that
// into a plain bool.
bool IsOffered(const char* function) {
    return static_cast<bool>(Config_t_functions::Instance()->GetConfigByKey(function));
}

/// The red dot of a button that stands for an icon, as the icon's feature registered it.
Callback<bool()> HintOf(HUDIconEnum icon) {
    // A feature may have registered no condition for its icon. The fallback answers false, so the
    // red dot stays off and the caller still gets something it can call.
    if (const Client::ClientHUD::Condition hint = Clients().CHUD().GetHintFunc(icon)) return hint;
    return [] { return false; };
}

}  // namespace

REFLECT(HUDPlayerInfo);

void HUDPlayerInfo::OnCreate() {
    PATCHABLE(HUDPlayerInfo::OnCreate);
    Events().Subscribe<RefreshLevelEventArgs>(Bind(this, &HUDPlayerInfo::OnRefreshLevel));
    Events().Subscribe(Bind(this, &HUDPlayerInfo::OnRoleNameChanged));
    // The view calls ShowName again when the colour changes, and ShowName asks for the colour anew
    // instead of keeping a copy.
    HUDVipView::Current().followNameColor(*this, Bind(this, &HUDPlayerInfo::ShowName));
    Events().Subscribe<GetLevelRewardResEventArgs>(Bind(this, &HUDPlayerInfo::OnGetLevelRewardRes));
    Events().Subscribe<ChargeLevelRoadSucEventArgs>(Bind(this, &HUDPlayerInfo::OnChargeLevelRoadSuc));
    // VIP needs two things, its row in the table and a package that is not under review. The month
    // card below needs its row alone.
    VipRoot->SetActive(IsOffered(kVip) && !PackageConfig::IsUnderReview());
    MonthCard->SetActive(IsOffered(kMonthCard));
    // The button goes as soon as its time runs out, without waiting for an event.
    levelCountDown->onFinished = Bind(this, &HUDPlayerInfo::HideLevelRoad);
}

void HUDPlayerInfo::Init() {
    PATCHABLE(HUDPlayerInfo::Init);
    WhenClicked(MonthCard, Bind(this, &HUDPlayerInfo::OnMonthCardBtnClick));
    WhenClicked(VipRoot, Bind(this, &HUDPlayerInfo::OnVipBtnClick));
    WhenClicked(btnLevelRoad, Bind(this, &HUDPlayerInfo::OnLevelRoadClick));
}

void HUDPlayerInfo::OnFirstFrame() {
    PATCHABLE(HUDPlayerInfo::OnFirstFrame);
    SetPlayerInfo();
    LittleRedPointManager::Singleton().Register(this);
}

// Runs once, from OnFirstFrame, since it creates the badge and a red dot. Later changes go through
// ShowName, ShowLevel and RefreshLevelRoadTips, which write to what is already there.
void HUDPlayerInfo::SetPlayerInfo() {
    PATCHABLE(HUDPlayerInfo::SetPlayerInfo);
    const auto role = Clients().CPlayer().RoleInfo();
    ShowName();
    ShowLevel();
    avatarIcon->ShowIcon(role->RoleID, role->HeadIcon, role->HeadFrame, Bind(this, &HUDPlayerInfo::OnSelfClick));
    // Create may give no badge, and then there is nothing to scale.
    if (const auto badge = UI_VipLevel::Create(role->RoleID, HUDVipView::Current().level(), *VipRoot)) {
        badge->GetNode().SetLocalScale(Vec3(kVipBadgeScale));
    }
    Clients().CHUD().BindHintFunction(RedPointType::PlayerInfoSystem, Hint);
    UI_RedPoint::Create(*btnLevelRoad, 20, {40, -11, 0}, SystemType::LevelRoad, RedPointType::LevelRoad);
    RefreshLevelRoadTips();
}

// The places are offsets from the two buttons. The conditions are looked up during this call
// through HintOf, so an icon without one gets a dot that stays off.
std::vector<LittleRedPoint> HUDPlayerInfo::GetLittleRedPoint() {
    PATCHABLE(HUDPlayerInfo::GetLittleRedPoint);
    return {{*VipRoot, {25, 14, 0}, HintOf(HUDIconEnum::hud_Vip)},
            {*MonthCard, {45, -10, 0}, HintOf(HUDIconEnum::hud_month_card)}};
}

void HUDPlayerInfo::ShowName() {
    PATCHABLE(HUDPlayerInfo::ShowName);
    Utility::SetVipRoleNameColor(*Name, HUDVipView::Current().nameColor(), Clients().CPlayer().RoleInfo()->RoleName);
}

void HUDPlayerInfo::ShowLevel() {
    PATCHABLE(HUDPlayerInfo::ShowLevel);
    Level->SetText(Utility::Text::FormatLv(Clients().CPlayer().RoleInfo()->RoleLevel));
}

// A new level changes both the label and the distance to the next reward, so both are redrawn.
void HUDPlayerInfo::OnRefreshLevel() {
    PATCHABLE(HUDPlayerInfo::OnRefreshLevel);
    ShowLevel();
    RefreshLevelRoadTips();
}

// Taking a reward can bring the red dot's count down to 0, and the bubble with the levels to go
// may then return.
void HUDPlayerInfo::OnGetLevelRewardRes() {
    PATCHABLE(HUDPlayerInfo::OnGetLevelRewardRes);
    RefreshLevelRoadTips();
}

void HUDPlayerInfo::OnChargeLevelRoadSuc() {
    PATCHABLE(HUDPlayerInfo::OnChargeLevelRoadSuc);
    RefreshLevelRoadTips();
}

void HUDPlayerInfo::OnRoleNameChanged(const ChangeRoleNameResEventArgs& event) {
    PATCHABLE(HUDPlayerInfo::OnRoleNameChanged, event);
    Name->SetText(Literal(event.RoleName));
}

void HUDPlayerInfo::RefreshLevelRoadTips() {
    PATCHABLE(HUDPlayerInfo::RefreshLevelRoadTips);
    // Two conditions can hide the road: the player's own state says that it is not open, or the
    // table has no row for it. Both leave through HideLevelRoad, which stops the count-down
    // display too.
    if (!Clients().CPlayer().LevelRoad().IsOpenLevelRoad || !IsOffered(kLevelRoad)) return HideLevelRoad();
    btnLevelRoad->SetActive(true);
    const bool isRewardReady = Clients().CRedPoint().RootNum(SystemType::LevelRoad) != 0;
    // A reward that waits to be taken counts as 0 levels to go, which hides the bubble. With none
    // waiting and 3 levels to go, the bubble shows and its text gets the number 3.
    const int levelsToGo = isRewardReady ? 0 : Clients().CPlayer().LevelRoad().GetNextLevelRoad();
    levelRoadRoot->SetActive(levelsToGo != 0);
    labLevelRoadTips->SetText(Utility::Text::Format(Localize("再升{0}级可领奖励"), levelsToGo));
    ShowLevelRoadCountDown();
}

void HUDPlayerInfo::ShowLevelRoadCountDown() {
    PATCHABLE(HUDPlayerInfo::ShowLevelRoadCountDown);
    const Client::ClientPlayer& player = Clients().CPlayer();
    // The hide time is widened to 64 bits before the subtraction, so that a time already past
    // gives a negative number. A hide time of 100 against a clock of 130 gives -30, and the label
    // is hidden below.
    const int64_t seconds = int64_t{player.LevelRoad().LevelRoadHideTime()} - player.Clock().SavedServerTime();
    if (!player.LevelRoad().IsShowLevelRoadTime || seconds <= 0) return levelCountDown->Hide();
    levelCountDown->Show("{0:D2}:{1:D2}:{2:D2}", static_cast<double>(seconds), true, true);
}

void HUDPlayerInfo::HideLevelRoad() {
    PATCHABLE(HUDPlayerInfo::HideLevelRoad);
    btnLevelRoad->SetActive(false);
    levelCountDown->Hide();
}

// The id handed over by the avatar is not used, because this plate stands for the local player.
// The tap does nothing while the icon interactive_player_info is inactive.
void HUDPlayerInfo::OnSelfClick(uint32_t roleID) {
    PATCHABLE(HUDPlayerInfo::OnSelfClick, roleID);
    if (!Clients().CHUD().IsHUBIconActive(HUDIconEnum::interactive_player_info)) return;
    AppInterface::UIModule->ShowPlayerInfoUI(0, true);
}

void HUDPlayerInfo::OnMonthCardBtnClick() {
    PATCHABLE(HUDPlayerInfo::OnMonthCardBtnClick);
    FunctionOpen::Instance().OpenFunction(kMonthCard);
}

void HUDPlayerInfo::OnVipBtnClick() {
    PATCHABLE(HUDPlayerInfo::OnVipBtnClick);
    FunctionOpen::Instance().OpenFunction(kVip);
}

void HUDPlayerInfo::OnLevelRoadClick() {
    PATCHABLE(HUDPlayerInfo::OnLevelRoadClick);
    FunctionOpen::Instance().OpenFunction(kLevelRoad);
}

}  // namespace Modules::UI
