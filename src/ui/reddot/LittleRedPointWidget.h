/// A red dot that is switched on and off from outside, usually by a `LittleRedPoint`. While it shows, it plays its
/// parent's animation.
#pragma once

#include "ui/reddot/RedPointWidget.h"

namespace UIAnimation::Actions {
class ActionRunner;
}

namespace Modules::UI {

class LittleRedPointWidget final : public RedPointWidget {
    REFLECTED(LittleRedPointWidget, RedPointWidget)

    static constexpr int kDefaultDepth = 30;

    static void LoadTemplate();
    /// These give the dot that the parent already has, if any. They are empty when the template could not be loaded.
    static Handle<LittleRedPointWidget> Create(Node& parent);
    static Handle<LittleRedPointWidget> Create(Node& parent, const Vec3& position);
    static Handle<LittleRedPointWidget> Create(Node& parent, int depth, const Vec3& position);
    static Handle<LittleRedPointWidget> Create(Widget& parent, Location location, const Vec3& offset);
    static Handle<LittleRedPointWidget> Create(Widget& parent, const Vec3& position, const std::string& spriteName);

    void SetSprite(const std::string& name);
    /// Throws for an unknown location.
    void SetAnchor(Widget& parent, Location location, const Vec3& offset);

    bool Show() const;
    void set_Show(bool show);
    Handle<Node> ParentObj() const;

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    Handle<UIAnimation::Actions::ActionRunner> m_anim;
};

}  // namespace Modules::UI
