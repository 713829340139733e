/*
 * Gathers level gains into one pending rise, held in a shared service record, and shows it in a
 * window that a timer or a touch closes. NoteLevelGained widens the record and tries to show it at
 * once. ShowLevelsGained is also hooked to two scene steps, so a rise held back during a round
 * comes up once the capital or the waiting room is ready. Create passes both levels to OnShow as
 * the window's data.
 */
#include "features/task/ui/UI_LevelUp.h"

#include "core/audio/AudioManager.h"
#include "core/script/Patchable.h"
#include "core/timer/TimerManager.h"
#include "dance/IDanceModule.h"
#include "engine/base/Service.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "scene/SceneStepHook.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

/// The rise not shown yet, as the first and the last level; 0 for none.
struct LevelRise {
    std::pair<uint32_t, uint32_t> levels;
};

std::pair<uint32_t, uint32_t>& Pending() {
    return Engine::Service<LevelRise>().levels;
}

constexpr float kShownSeconds = 3.0f;
constexpr std::string_view kEffectFolder = "Icon_UI/";

}  // namespace

void UI_LevelUp::ShowLevelsGained() {
    PATCHABLE_STATIC(UI_LevelUp::ShowLevelsGained);
    // A round shows its own result first; the levels wait for the room.
    if (!AppInterface::DanceModule || Dances().Dance()) return;
    // The references bind to the stored pair itself, so the reset below empties the shared record,
    // and a later scene step finds 0 and opens nothing.
    auto& [from, to] = Pending();
    if (from != 0 && to > from) Create(from, to);
    from = to = 0;
}

void UI_LevelUp::NoteLevelGained(uint32_t from, uint32_t to) {
    PATCHABLE_STATIC(UI_LevelUp::NoteLevelGained, from, to);
    auto& [first, last] = Pending();
    if (to <= from) return;
    // Gains noted before a showing merge: 4 to 5 and then 5 to 7 during a round leave 4 and 7, so
    // one window tells the whole rise.
    if (first == 0) first = from;
    last = std::max(last, to);
    ShowLevelsGained();
}

namespace {

const SceneStepHook kInCapital = SceneStepHook::On(SceneStep::CapitalReady, UI_LevelUp::ShowLevelsGained);
const SceneStepHook kInWaitingRoom = SceneStepHook::On(SceneStep::WaitingRoomReady, UI_LevelUp::ShowLevelsGained);

}  // namespace

WINDOW(UI_LevelUp, ui_level_up);

void UI_LevelUp::Create(uint32_t oldLevel, uint32_t newLevel) {
    PATCHABLE_STATIC(UI_LevelUp::Create, oldLevel, newLevel);
    UIManager::Show<UI_LevelUp>(LevelUpData{oldLevel, newLevel});
}

void UI_LevelUp::InitWndOnAwake() {
    PATCHABLE(UI_LevelUp::InitWndOnAwake);
    OpenedWith::InitWndOnAwake();
    WhenClicked(btnMask, Bind(this, &UI_LevelUp::Close));
}

void UI_LevelUp::OnShow(const LevelUpData* data) {
    PATCHABLE(UI_LevelUp::OnShow, data);
    effectCtrl->Show("Shengji_UI", kEffectFolder, false, true);
    // Without data the window shows the levels of its last opening.
    if (data) {
        Old = data->Old;
        Cur = data->Cur;
    }
    AudioManager::Instance().PlayAudio("role_level_up", AudioChannel::Effect);
    labOld->SetText(std::to_string(Old));
    labNew->SetText(std::to_string(Cur));
}

void UI_LevelUp::OnReadShow() {
    PATCHABLE(UI_LevelUp::OnReadShow);
    OpenedWith::OnReadShow();
    // If the window is shown again while still open, the earlier timer would close it before its
    // own three seconds are over.
    TimerManager::Remove(AutoTimer);
    AutoTimer = TimerManager::AddTimerReturn(kShownSeconds, Bind(this, &UI_LevelUp::Close));
}

void UI_LevelUp::OnHideWnd() {
    PATCHABLE(UI_LevelUp::OnHideWnd);
    // A timer left running would close a later opening early.
    TimerManager::Remove(AutoTimer);
    AutoTimer = {};
    effectCtrl->Clear();
    OpenedWith::OnHideWnd();
}

}  // namespace Modules::UI
