/*
 * Polls conditions and switches dots to match their answers. `Register` passes each point of a
 * window to `AddOne`, which refreshes it and stores it in the manager's list. `Update` then counts
 * a timer down and has `RefreshPoints` drop dead points and ask the rest again.
 */
#include "ui/reddot/LittleRedPoint.h"

#include <algorithm>

#include "core/script/Patchable.h"
#include "engine/base/Service.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "ui/reddot/LittleRedPointWidget.h"

namespace Modules::UI {

LittleRedPoint::LittleRedPoint(Node& parent, const Vec3& position, Callback<bool()> condition)
    : m_condition(condition) {
    PATCHABLE_CONSTRUCTOR(LittleRedPoint, parent, position, condition);
    if (!condition) Fail("LittleRedPoint, there is no condition");
    m_ui = LittleRedPointWidget::Create(parent, position);
}

bool LittleRedPoint::Exist() const {
    PATCHABLE(LittleRedPoint::Exist);
    return static_cast<bool>(m_ui);
}

void LittleRedPoint::Refresh() const {
    PATCHABLE(LittleRedPoint::Refresh);
    if (!m_ui || !m_ui->ParentObj()->IsActiveInWorld()) return;
    Guarded("LittleRedPoint Refresh", [this] {
        const bool show = m_condition();
        m_ui->set_Show(show);
    });
}

bool LittleRedPoint::SharesWidgetWith(const LittleRedPoint& other) const {
    PATCHABLE(LittleRedPoint::SharesWidgetWith, other);
    return m_ui == other.m_ui;
}

LittleRedPointManager& LittleRedPointManager::Singleton() {
    PATCHABLE_STATIC(LittleRedPointManager::Singleton);
    return Service<LittleRedPointManager>();
}

void LittleRedPointManager::Register(ILittleRedPointable* source) {
    PATCHABLE(LittleRedPointManager::Register, source);
    if (!source) return;
    for (const LittleRedPoint& point : source->GetLittleRedPoint()) AddOne(point);
}

void LittleRedPointManager::AddOne(const LittleRedPoint& point) {
    PATCHABLE(LittleRedPointManager::AddOne, point);
    // This comes before the list is touched, so a condition that itself adds points finds no erase
    // under way.
    point.Refresh();
    // A parent keeps one dot, so a window that registers again brings points on the same widgets;
    // without this they would pile up.
    std::erase_if(m_points, [&](const LittleRedPoint& earlier) { return earlier.SharesWidgetWith(point); });
    m_points.push_back(point);
}

void LittleRedPointManager::Update() {
    PATCHABLE(LittleRedPointManager::Update);
    if (!Running) return;
    // The refreshing frame subtracts nothing. With frames of 0.4 s the timer goes 1, 0.6, 0.2,
    // -0.2, and the next call refreshes.
    if (m_timer < 0) {
        m_timer = UpdateInterval;
        RefreshPoints();
    } else {
        m_timer -= Time::Delta();
    }
}

void LittleRedPointManager::RefreshPoints() {
    PATCHABLE(LittleRedPointManager::RefreshPoints);
    // Dead points go first, so the copy below holds only points that still have a widget.
    std::erase_if(m_points, [](const LittleRedPoint& point) { return !point.Exist(); });
    // A copy, because a condition may add points.
    for (const LittleRedPoint& point : std::vector(m_points)) point.Refresh();
}

void LittleRedPointManager::Clear() {
    PATCHABLE(LittleRedPointManager::Clear);
    m_points.clear();
}

}  // namespace Modules::UI
