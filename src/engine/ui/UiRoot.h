/// The top of the interface. Below it lengths are in units of the design size (1280x720), with the origin in the
/// middle of the screen and y up; it scales its node so that they fill the view of an orthographic camera of size 1.
#pragma once

#include "engine/base/Math.h"
#include "engine/reflect/Enum.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Which of the design's sides spans the screen. `Whole` takes whichever leaves all of the design visible.
NAMED_ENUM(ScreenFit, int, Whole, Width, Height);

class UiRoot final : public Component {
    REFLECTED(UiRoot, Component)

    static constexpr int kLayer = 5;
    static constexpr int kEffectLayer = 8;  ///< Also drawn by the interface's camera.
    static constexpr int kSceneLayer = 10;

    /// Builds the persistent node "UIRoot" with its children "UICamera", "Panel" (for windows) and
    /// "SceneBillboard/Panel" (for widgets that stand in the scene and are drawn by its camera).
    static UiRoot& Create();
    /// The running root; there is at most one.
    static Handle<UiRoot> Current();

    // These two go by the default design when no root is running.
    static float PixelsPerUnit();
    /// The screen's size in units.
    static Vec2 ViewSize();

    Vec2 DesignSize() const { return m_designSize; }
    ScreenFit Fit() const { return m_fit; }
    void SetFit(ScreenFit fit);
    /// Whether it is the design's width that spans the screen at present.
    bool FitsWidth() const;
    /// Follows a change of the screen's size. This happens by itself before each frame is drawn.
    void FitToScreen();

    /// Between pixels from the screen's bottom left corner and the root's plane.
    Vec3 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(const Vec3& point) const;

private:
    static constexpr Vec2 kDefaultDesignSize{1280, 720};

    void OnEnable() override;
    void OnDisable() override;

    Vec2 m_designSize = kDefaultDesignSize;
    ScreenFit m_fit = ScreenFit::Whole;
    FIELDS(m_designSize, m_fit)
};

}  // namespace Engine
