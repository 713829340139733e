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

    static void Create(uint32_t oldLevel, uint32_t newLevel);
    /// The levels gained since the last showing, as one rise; nothing during a round.
    static void ShowLevelsGained();
    /// Keeps a rise to show when nothing else asks for attention, and shows it now if nothing does.
    static void NoteLevelGained(uint32_t from, uint32_t to);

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
