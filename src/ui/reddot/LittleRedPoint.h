/// Red dots whose conditions are asked once a second. A window offers its own by implementing `ILittleRedPointable`:
///
///     std::vector<LittleRedPoint> UI_ExampleWnd::GetLittleRedPoint() {
///         return {{*btnDraw, {55, 10, 0}, Bind(this, &UI_ExampleWnd::IsDrawFree)}};
///     }
#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"

namespace Engine {
class Node;
}

namespace Modules::UI {

class LittleRedPointWidget;

class LittleRedPoint {
public:
    /// Throws without a condition.
    LittleRedPoint(Node& parent, const Vec3& position, Callback<bool()> condition);

    bool Exist() const;
    /// Under a hidden parent the condition is not asked, and the dot stays as it is.
    void Refresh() const;
    bool SharesWidgetWith(const LittleRedPoint& other) const;

private:
    Callback<bool()> m_condition;
    Handle<LittleRedPointWidget> m_ui;
};

/// The window manager registers such a window each time it shows it.
class ILittleRedPointable {
public:
    virtual std::vector<LittleRedPoint> GetLittleRedPoint() = 0;

protected:
    ~ILittleRedPointable() = default;
};

class LittleRedPointManager {
public:
    /// In seconds.
    static constexpr float UpdateInterval = 1;

    static LittleRedPointManager& Singleton();

    void Register(ILittleRedPointable* source);
    /// Refreshes the point at once. It takes the place of an earlier one on the same widget.
    void AddOne(const LittleRedPoint& point);
    void Update();
    /// Also forgets the points whose widgets are gone.
    void RefreshPoints();
    void Clear();

    bool Running = true;

private:
    float m_timer = 0;
    std::vector<LittleRedPoint> m_points;
};

}  // namespace Modules::UI
