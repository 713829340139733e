/// The game's own kinds of tweener, and components that play several tweeners together.
#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/ui/tweens/Tweens.h"

namespace Engine {
class AudioSource;
class Sprite;
}  // namespace Engine

namespace Modules::UI {

/// Switches itself off when it has no source.
class TweenAudioVolume final : public Tweener {
    REFLECTED(TweenAudioVolume, Tweener)

    float value() const;
    void set_value(float volume);

    float from = 1;
    float to = 1;
    Handle<AudioSource> audioSource;
    FIELDS(from, to, audioSource)

private:
    void Apply(float factor) override;
};

/// Speeds another tweener up or slows it down. Switches itself off when it has none.
class TweenDuration final : public Tweener {
    REFLECTED(TweenDuration, Tweener)

    float value() const;
    void set_value(float seconds);

    float from = 1;
    float to = 1;
    Handle<Tweener> mTween;
    FIELDS(from, to, mTween)

private:
    void Apply(float factor) override;
};

/// Counts on the node's label.
class TweenLabelInteger final : public Tweener {
    REFLECTED(TweenLabelInteger, Tweener)

    static constexpr std::string_view strBoldFormat = "[b]{0}[/b]";

    /// Counts from 0.
    static TweenLabelInteger& Begin(Node& node, float duration, int target);

    int Value() const;
    void set_Value(int value);

    int from = 100;
    int to = 100;
    bool bold = false;
    FIELDS(from, to, bold)

private:
    void Apply(float factor) override;

    int curValue = 0;
};

/// Fills or empties the node's sprite.
class TweenSpritFill final : public Tweener {
    REFLECTED(TweenSpritFill, Tweener)

    static TweenSpritFill& Begin(Sprite& sprite, float duration, int targetValue);

    float value() const;
    void set_value(float amount);
    void SetStartToCurrentValue();
    void SetEndToCurrentValue();

    float from = 1;
    float to = 1;
    FIELDS(from, to)

private:
    void Apply(float factor) override;
};

/// Moves along a curve that is pulled towards `center`, wherever that is at the time; straight without one.
class TweenPositionCurve final : public PositionTween {
    REFLECTED(TweenPositionCurve, PositionTween)

    static TweenPositionCurve& Begin(Node& node, float duration, Vec3 position, Handle<Node> center, bool worldSpace);

    Handle<Node> center;
    FIELDS(center)

private:
    void Apply(float factor) override;
};

/// Turns a wheel whose children stay upright.
class TweenCircleMove final : public RotationTween {
    REFLECTED(TweenCircleMove, RotationTween)

private:
    void OnCreate() override;
    void Apply(float factor) override;

    std::vector<Handle<Node>> childs;
};

class TweenerGroup final : public Component {
    REFLECTED(TweenerGroup, Component)

    /// Shows the node and plays, from their beginnings, the tweeners that it and its active descendants had when this
    /// was first called.
    void PlayTweener();

private:
    std::optional<std::vector<Handle<Tweener>>> group;
};

/// Plays the node's tweeners from their beginnings whenever it is shown.
class ReuseTweenOnEnable final : public Component {
    REFLECTED(ReuseTweenOnEnable, Component)

private:
    void OnCreate() override;
    void OnEnable() override;

    std::vector<Handle<Tweener>> m_arrTweens;
};

}  // namespace Modules::UI
