/// Brings all running panels up to date once a frame, just before drawing, and numbers their render queues.
#pragma once

#include <vector>

#include "engine/base/Object.h"

namespace Engine {

class Node;
class Panel;

/// Reached as `Service<PanelStack>()`.
class PanelStack final : public Object {
public:
    PanelStack();

    void Add(Panel& panel) { m_panels.push_back(&panel); }
    void Remove(Panel& panel) { std::erase(m_panels, &panel); }
    /// To be prepared at the next update, shown or not.
    void AddUnprepared(Panel& panel) { m_unprepared.emplace_back(&panel); }

    void Update();

    /// Makes now all that showing the tree will make, its inactive parts included: every component is created and
    /// enabled once, and every panel lays out, shapes and batches its widgets, so that the frame in which the tree is
    /// first shown only fills memory made here. Nothing is drawn, and the tree is left as active as it was, but for
    /// its root, which is left inactive.
    void MakeAhead(Node& tree);
    /// Inside `MakeAhead`, where being enabled and disabled is no event to show or sound.
    bool IsMakingAhead() const { return m_isMakingAhead; }

private:
    /// What the shapes of all labels depend on.
    struct Conditions {
        float pixelsPerUnit = 0;
        unsigned localization = 0;
        unsigned glyphs = 0;

        bool operator==(const Conditions&) const = default;
    };

    /// Lists them in `m_outermost`, from the shallowest on.
    void ListOutermost();
    void Refresh(const std::vector<Handle<Panel>>& panels);

    std::vector<Panel*> m_panels;
    /// Kept from frame to frame, so that listing them allocates nothing.
    std::vector<Handle<Panel>> m_outermost;
    /// Kept from frame to frame as well.
    std::vector<Handle<Panel>> m_unprepared;
    Conditions m_conditions;
    bool m_isMakingAhead = false;
};

}  // namespace Engine
