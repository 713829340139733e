/// Shows the main-screen functions that a level has unlocked, each with the icon and name of its own icon. Important
/// ones come one at a time in the centre, and a glow then flies from the centre to the icon; the others of one push are
/// listed together for three seconds. The window closes itself when all are shown, or at a touch.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "data/tables/Config_t_level_lock.h"
#include "engine/scene/Routine.h"
#include "ui/window/OpenedWith.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Common {
class EffectCtrl;
class Timer;
}  // namespace Common

namespace Modules::UI {

/// One slot of a tip: the function's icon and name.
class FunctionTipsUnit final : public Component {
    REFLECTED(FunctionTipsUnit, Component)

    /// Copies the icon at the path and its name; `name` stands in when the icon has no label of its own.
    void Init(const std::string& path, const std::string& name);
    void Reset(const std::string& path, const std::string& name);
    void Clean();

    bool IsShow = false;

private:
    Bound<Sprite> Icon;
    Bound<Label> FuncName;
    FIELDS(IsShow, Icon, FuncName)
};

class UI_FunctionTipsWnd final : public OpenedWith<std::vector<Common::Item_t_level_lock>> {
    REFLECTED(UI_FunctionTipsWnd, OpenedWith<std::vector<Common::Item_t_level_lock>>)

    using Rows = std::vector<Common::Item_t_level_lock>;

    void OnShow(const Rows* rows) override;
    void OnReadShow() override;
    void OnHideWnd() override;

    /// Queues more tips; the window moves on to the next at once.
    void Push(const Rows& rows);
    void Reset();
    void Show();
    void DoHighShow();
    void DoLowShow();
    void BeginTimer();
    void StopTimer();
    /// The control point of the flight from `start` to `end`.
    static Vec3 GetFixedPoint(const Vec3& start, const Vec3& end);
    /// Important tips first when true; the order in which one push is shown.
    static void SortTips(Rows& rows);

    /// The seconds that the glow takes to fly.
    float DeltaTime = 3;

private:
    void InitWndOnAwake() override;
    void CreateEffect();
    Routine FireEffect();

    std::deque<Common::Item_t_level_lock> HighShow;
    std::deque<Rows> LowShow;
    std::optional<Rows> TempQueue;
    Vec3 TargetPos{};
    Handle<Node> EffectObj;
    Handle<Timer> AutoTimer;
    RoutineHandle m_flight;

    Bound<Node> Mask, CenterRoot, EffectRoot, ListRoot, Units;
    Bound<FunctionTipsUnit> CenterUnit;
    Bound<EffectCtrl> effectCtrl;
    FIELDS(DeltaTime, Mask, CenterRoot, EffectRoot, ListRoot, Units, CenterUnit, effectCtrl)
};

}  // namespace Modules::UI
