/// The short celebration after the role gains a level: old and new level, an effect and a sound; it closes itself after
/// three seconds or at a touch.
#pragma once

#include "ui/window/OpenedWith.h"

namespace Engine {
class Label;
}

namespace Common {
class EffectCtrl;
class Timer;
}  // namespace Common

namespace Modules::UI {

struct LevelUpData {
    uint32_t Old = 0;
    uint32_t Cur = 0;
    FIELDS(Old, Cur)
};

class UI_LevelUp final : public OpenedWith<LevelUpData> {
    REFLECTED(UI_LevelUp, OpenedWith<LevelUpData>)

    /// The function tips open it once no dance runs, and show what the level unlocked after it has closed.
    static void Create(uint32_t oldLevel, uint32_t newLevel);

    void OnShow(const LevelUpData* data) override;
    void OnReadShow() override;
    void OnHideWnd() override;

    uint32_t Old = 0;
    uint32_t Cur = 0;

private:
    void InitWndOnAwake() override;

    Handle<Timer> AutoTimer;
    Bound<Node> btnMask;
    Bound<Label> labOld, labNew;
    Bound<EffectCtrl> effectCtrl;
    FIELDS(Old, Cur, btnMask, labOld, labNew, effectCtrl)
};

}  // namespace Modules::UI
