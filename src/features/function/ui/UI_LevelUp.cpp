/*
 * Shows the old and the new level with an effect and a sound, and closes by itself after three
 * seconds or sooner at a touch on the mask. Create hands both levels to UIManager, OnShow fills
 * the labels from them, OnReadShow starts the closing timer, and OnHideWnd removes the timer and
 * the effect.
 */
#include "features/function/ui/UI_LevelUp.h"

#include "core/audio/AudioManager.h"
#include "core/script/Patchable.h"
#include "core/timer/TimerManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/pointer/Listener.h"
#include "ui/widgets/EffectCtrl.h"
#include "ui/window/UIManager.h"

namespace Modules::UI {
namespace {

constexpr float kShownSeconds = 3.0f;
constexpr std::string_view kEffectFolder = "Icon_UI/";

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
    // Only the two ends of the rise are shown: going from 4 to 6 reads 4 and 6, without the 5.
    labOld->SetText(std::to_string(Old));
    labNew->SetText(std::to_string(Cur));
}

void UI_LevelUp::OnReadShow() {
    PATCHABLE(UI_LevelUp::OnReadShow);
    OpenedWith::OnReadShow();
    // Leaves one timer at most, so the three seconds count from the latest showing.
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
