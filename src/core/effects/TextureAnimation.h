/// Components that scroll the texture of the renderer on their node, or flip through its frames.
#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Picture;
class Renderer;
}  // namespace Engine

namespace Common {

/// Plays a sheet of `countX` by `countY` frames, `scrollSpeed` of them a second. The texture must repeat.
class FxUVdh : public Engine::Component {
    REFLECTED(FxUVdh, Engine::Component)

    int scrollSpeed = 5;
    int countX = 4;
    int countY = 4;
    float offsetX = 0;
    float offsetY = 0;
    Engine::Vec2 singleTexSize{0};
    float time = 0;
    FIELDS(scrollSpeed, countX, countY, offsetX, offsetY, singleTexSize, time)

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
};

/// Plays a sheet on all the renderer's materials or, with `isOffset`, scrolls them by (`ox`, `oy`) a frame.
class UVAnimCtrl : public Engine::Component {
    REFLECTED(UVAnimCtrl, Engine::Component)

    bool isEnable() const { return _isEnable; }
    void set_isEnable(bool value);
    void UpdateFrame();

    bool loop = true;
    float scrollSpeed = 5;
    float countX = 4;
    float countY = 4;
    float offsetX = 0;
    float offsetY = 0;
    Engine::Vec2 singleTextureSize{0};
    bool isOffset = false;
    float ox = 0;
    float oy = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    // Both are false once an animation that does not loop has ended.
    bool Scroll();
    bool Flip();

    float _frame = 0;
    float stepx = 0;
    float stepy = 0;
    bool _isEnable = true;
    FIELDS(loop, scrollSpeed, countX, countY, offsetX, offsetY, singleTextureSize, isOffset, ox, oy, _isEnable)
};

/// Hands `offset`, which a clip animates, to one material of a skinned mesh: the expressions of a pet, say.
class UVAnimation : public Engine::Component {
    REFLECTED(UVAnimation, Engine::Component)

    Engine::Vec2 offset{0};
    int emojiMaterialIndex = 1;
    FIELDS(offset, emojiMaterialIndex)

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::shared_ptr<Engine::Material> material;
};

/// Scrolls the picture widget on its node by `offsetSpeed` a second, also while the game's time stands still.
class UV_Animation_UITexture : public Engine::Component {
    REFLECTED(UV_Animation_UITexture, Engine::Component)

    Engine::Vec2 offsetSpeed{0};
    FIELDS(offsetSpeed)

private:
    void OnCreate() override;
    void OnUpdate() override;

    Engine::Handle<Engine::Picture> uiTex;
};

/// Tints a renderer, tiles its texture and scrolls it by `uvOffsetSpeed` a second.
class UV_mesh : public Engine::Component {
    REFLECTED(UV_mesh, Engine::Component)

    bool pauseTimer = false;  ///< Stands still while the game's time does.
    Engine::Vec2 uvDefaultTiling{1};
    Engine::Vec2 uvDefaultOffset{0};
    Engine::Vec2 uvOffsetSpeed{0};
    Engine::Color matDefaultColor;
    Engine::Handle<Engine::Renderer> _renderer;
    FIELDS(pauseTimer, uvDefaultTiling, uvDefaultOffset, uvOffsetSpeed, matDefaultColor, _renderer)

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    std::shared_ptr<Engine::Material> _mat;
    Engine::Vec2 m_offset{0};
    Engine::Vec2 m_tiling{1};
};

}  // namespace Common
