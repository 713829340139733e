/// Tween actions on the alpha and size of widgets.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "ui/animation/TweenActionBase.h"

namespace Engine {
class Widget;
}

namespace UIAnimation::Tween {

/// Fades the widgets that the node and its active descendants had at first, and keeps the colours they had then.
class TweenAlphaOfTree : public Actions::TweenActionBase {
protected:
    virtual float EndAlpha(float startAlpha) const = 0;

private:
    struct Fade {
        Handle<Widget> widget;
        Color color;
        float from = 0;
        float to = 0;
    };

    void Capture() final;
    void Restore() final;
    void Begin() final;
    void Lerp(float normalizedTime) final;
    void ApplyEnd() final { Lerp(1); }

    std::vector<Fade> m_widgets;
};

class TweenAlphaBy final : public TweenAlphaOfTree {
    REFLECTED(TweenAlphaBy, TweenActionBase)

    float deltaAlpha = 0;
    FIELDS(deltaAlpha)

private:
    float EndAlpha(float startAlpha) const override { return Clamp01(startAlpha + deltaAlpha); }
};

class TweenAlphaTo final : public TweenAlphaOfTree {
    REFLECTED(TweenAlphaTo, TweenActionBase)

    float toAlpha = 0;
    FIELDS(toAlpha)

private:
    float EndAlpha(float) const override { return toAlpha; }
};

/// Fades the node's own widget, and with it all inside, always from the alpha that it had at first.
class TweenWidgetAlphaTo final : public Actions::TweenActionBase {
    REFLECTED(TweenWidgetAlphaTo, TweenActionBase)

    float toAlpha = 0;
    FIELDS(toAlpha)

private:
    void Capture() override;
    void Restore() override { Lerp(0); }
    void Begin() override { Lerp(0); }
    void Lerp(float normalizedTime) override;
    void ApplyEnd() override { Lerp(1); }

    Handle<Widget> m_UIWidget;
    float fromAlpha = 0;
};

/// Sizes the node's sprite, in whole units.
class TweenSpriteSizeTo final : public Actions::TweenActionBase {
    REFLECTED(TweenSpriteSizeTo, TweenActionBase)

    Vec2 fromWidthAndHeight{0};
    Vec2 toWidthAndHeight{0};
    FIELDS(fromWidthAndHeight, toWidthAndHeight)

private:
    void Capture() override;
    void Restore() override;
    void Lerp(float normalizedTime) override;
    void ApplyEnd() override;

    Handle<Widget> sprite;
    Vec2 m_originalSize{0};
};

}  // namespace UIAnimation::Tween
