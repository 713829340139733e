/*
 * Decides whether a configured function is open and carries it out. `OpenFunction` looks up the
 * row by its key, tests the conditions listed in `f_FuncID`, and goes on to `OpenUI` or
 * `EnterScene` by the row's type. A travel outlives the call: `EnterScene` notes the destination
 * and a follow-up key before it asks for the room, and `OnSceneChanged` later opens that follow-up
 * through `OpenFunction` again.
 */
#include "commons/function/FunctionOpen.h"

#include "commons/function/TimeWindows.h"
#include "commons/player/ClientPlayer.h"
#include "commons/player/ClientPlayerClock.h"
#include "core/module/ClientSystemManager.h"
#include "core/utility/Format.h"
#include "core/utility/Strings.h"
#include "data/tables/Config_t_function_open.h"
#include "data/tables/Config_t_functions.h"
#include "engine/base/Log.h"
#include "engine/text/Localization.h"
#include "scene/ISceneModule.h"
#include "scene/SceneBase.h"
#include "scene/SceneParam.h"
#include "ui/message/UIMessageMgr.h"
#include "ui/window/UIManager.h"

namespace Modules {
namespace {

using UI::UIFlag;

// `constinit` guarantees that the null is in place before any dynamic initialiser runs, so an
// answer registered that early is not overwritten.
constinit uint8_t (*s_vipLevel)() = nullptr;

// The values are those of `f_Type` in the table, and from 0 on they also index `Tips`, so a new
// type needs its tip at the same position.
enum class ConditionType { None = -1, PlayerLevel, VipLevel, DateWindow, WeeklyWindow };

/// By condition type, from `PlayerLevel` on.
constexpr std::array Tips{"等级不足，{0}级解锁", "VIP等级不足，{0}级解锁", "本活动不在开放时间段{0}",
                          "本活动不在开放时间段{0}"};

// The requirement is parsed as a level up front, but the two time cases read the raw text instead.
// A level that is not a number fails its condition, and so does a type outside the enum, which
// falls through to the end.
bool Holds(const Item_t_function_open& condition) {
    const std::optional<int32_t> level = TryParse<int32_t>(condition.f_Require);
    switch (static_cast<ConditionType>(condition.f_Type)) {
        case ConditionType::None: return true;
        case ConditionType::PlayerLevel: return level && Clients().CPlayer().NowLevel >= *level;
        case ConditionType::VipLevel: return level && LocalVipLevel() >= *level;
        case ConditionType::DateWindow:
            return IsInTime(condition.f_Require, Clients().CPlayer().Clock().CurDtServerTime());
        case ConditionType::WeeklyWindow:
            return CheckRegularTime(condition.f_Require, Clients().CPlayer().Clock().CurDtServerTime());
    }
    return false;
}

// The range check comes before the lookup because `None` is -1 and the table may hold a type that
// has no tip.
void ShowClosedTip(const Item_t_function_open& condition) {
    if (condition.f_Type < 0 || condition.f_Type >= std::ssize(Tips)) return;
    const auto type = static_cast<ConditionType>(condition.f_Type);
    // The requirement goes into the tip just for the two level types and when it is a number: "30"
    // for a player level fills the placeholder with 30, while the raw text of a time window is
    // left out.
    const bool namesLevel = type <= ConditionType::VipLevel && TryParse<int32_t>(condition.f_Require);
    const std::string format = Localize(Tips[condition.f_Type]);
    UI::UIMessageMgr::ShowMessageTips(Utility::Text::Format(format, namesLevel ? condition.f_Require : ""));
}

// Both sides are lowered and the name is trimmed, so the table may write a window in any case and
// with spaces around it.
std::optional<UIFlag> ParseWindow(std::string_view name) {
    const std::string wanted = ToLower(Trim(name));
    for (const UIFlag flag : EnumValues<UIFlag>()) {
        if (ToLower(EnumName(flag)) == wanted) return flag;
    }
    return std::nullopt;
}

/// Of two names, "a,b", both must be windows and the second is meant.
std::optional<UIFlag> ChooseWindow(std::string_view text) {
    const std::vector<std::string_view> names = Split(text, ',');
    const std::optional<UIFlag> first = ParseWindow(names[0]);
    // When the first name fails, `chosen` takes over its empty result and the second name is not
    // tried. Names after the second are ignored.
    const std::optional<UIFlag> chosen = first && names.size() > 1 ? ParseWindow(names[1]) : first;
    if (!chosen) {
        Log::Error("[Error] [FunctionOpen]: Parse UIFlag Error! Cannot Parse {0} {1} ",
                   EnumName(first.value_or(UIFlag::none)), EnumName(UIFlag::none));
    }
    return chosen;
}

}  // namespace

uint8_t LocalVipLevel() {
    return s_vipLevel != nullptr ? s_vipLevel() : 0;
}

void AnswerLocalVipLevel(uint8_t (*answer)()) {
    s_vipLevel = answer;
}

SceneParam SceneTravel::CurrentScene() const {
    const Handle<SceneBase> scene = AppInterface::SceneModule->CurrentScene();
    return scene ? scene->SceneParam() : SceneParam();
}

// A key without a row counts as open, unlike an empty key. The conditions must hold together, and
// the first that fails ends the check, so at most one tip shows. An id that is not a number closes
// the function without a tip.
bool FunctionOpen::IsFuncOpen(const std::string& key, bool ShowTips) {
    if (key.empty()) return false;
    const auto function = Config_t_functions::Instance()->GetConfigByKey(key);
    if (!function) return true;
    for (const std::string_view part : SplitNonEmpty(function->f_FuncID, '|')) {
        const std::optional<uint32_t> condition = TryParse<uint32_t>(part);
        if (!condition || !IsFuncOpen(*condition, ShowTips)) return false;
    }
    return true;
}

bool FunctionOpen::IsFuncOpen(uint32_t key, bool showTip) {
    if (key == 0) return true;
    const auto condition = Config_t_function_open::Instance()->GetConfig(key);
    if (!condition) return false;
    if (Holds(*condition)) return true;
    if (showTip) ShowClosedTip(*condition);
    return false;
}

void FunctionOpen::OpenFunction(const std::string& key, const FunctionArgs& args) {
    OpenFunction(key, UIFlag::none, UIFlag::none, args);
}

// Here a key without a row does nothing, although `IsFuncOpen` calls it open. Tips are always on,
// so the player learns which condition stopped the function.
void FunctionOpen::OpenFunction(const std::string& key, UIFlag preID, UIFlag hide, const FunctionArgs& args) {
    const auto function = Config_t_functions::Instance()->GetConfigByKey(key);
    if (!function) return;
    // Unlike `IsFuncOpen`, this passes over an id that is not a number.
    for (const std::string_view part : Split(function->f_FuncID, '|')) {
        const std::optional<uint32_t> condition = TryParse<uint32_t>(part);
        if (condition && !IsFuncOpen(*condition, true)) return;
    }
    if (function->f_Type == FunctionOpenType::OpenUI) OpenUI(function->f_Param, args, hide, preID);
    if (function->f_Type == FunctionOpenType::EnterScene) EnterScene(function->f_Param, preID, hide);
}

void FunctionOpen::OpenUI(std::string_view param, const FunctionArgs& args, UIFlag hide, UIFlag pre) {
    const std::vector<std::string_view> parts = Split(param, '|');
    const std::optional<UIFlag> window = ChooseWindow(parts[0]);
    if (!window) return;
    if (parts.size() == 1) return UI::UIManager::ShowUISync(*window, pre, {}, hide);

    // The window gets the table's own arguments first and the caller's after them: "wnd|a|b"
    // opened with c passes a, b, c.
    FunctionArgs data;
    for (size_t i = 1; i < parts.size(); ++i) data.emplace_back(std::string(parts[i]));
    data.insert(data.end(), args.begin(), args.end());
    UI::UIManager::ShowUISync(*window, pre, std::move(data), hide);
}

// The parameter is a scene id, optionally followed by the key of a function to open there:
// "12|shop" leads to scene 12 and then opens "shop".
void FunctionOpen::EnterScene(std::string_view param, UIFlag preID, UIFlag hide) {
    const std::vector<std::string_view> parts = Split(param, '|');
    const std::string followUp(parts.size() > 1 ? parts[1] : "");
    const std::optional<uint32_t> sceneID = TryParse<uint32_t>(parts[0]);
    if (!sceneID) return;
    const SceneParam target = Config_t_scene::Instance()->GetSceneParamByID(*sceneID);
    if (!target.config) return Log::Error("FunctionOpen EnterScene, there is no scene {}", *sceneID);

    // Already there, so no travel starts and the follow-up opens at once. `preID` is handed on
    // just when there is also a window to hide.
    if (target == travel->CurrentScene()) {
        if (followUp.empty()) return UI::UIMessageMgr::ShowMessageTips(Localize("已在此场景"));
        return OpenFunction(followUp, hide == UIFlag::none ? UIFlag::none : preID, hide);
    }
    // The state is set before the request, because the request may end in `OnSceneChanged` or
    // `ChangeGotoSceneState`, and writing it afterwards could revive a travel that is already
    // over.
    gotoScene = true;
    TheEndEnter = target.type;
    Wait4OpenUI = followUp;
    travel->SendMsgEnterRoom(TheEndEnter);
}

void FunctionOpen::OnSceneChanged() {
    // Scene changes that no function asked for pass through here too and must open nothing.
    if (!gotoScene) return;
    // The follow-up may be a travel of its own, so this one ends first.
    const std::string followUp = Wait4OpenUI;
    ChangeGotoSceneState();
    // The player may have ended up somewhere else, in which case the follow-up is dropped. Its
    // conditions are tested on arrival, as for any other function.
    if (!followUp.empty() && travel->IsInTargetRoom(TheEndEnter)) OpenFunction(followUp);
}

// `TheEndEnter` keeps its old value, which does not matter: `OnSceneChanged` reads it just after
// finding `gotoScene` set, and `EnterScene` writes both together.
void FunctionOpen::ChangeGotoSceneState() {
    gotoScene = false;
    Wait4OpenUI.clear();
}

}  // namespace Modules
