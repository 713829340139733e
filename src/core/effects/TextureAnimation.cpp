/*
 * Animates textures by moving the offset of materials, or the uv rectangle of a picture widget, on
 * each update. The components find their renderer or picture on their own node. The sheet players
 * first tile the texture down to one frame and then step the offset from frame to frame, while the
 * others scroll it or pass on an offset set elsewhere. Offsets rely on a repeating texture, where
 * 1.25 shows the same as 0.25.
 */
#include "core/effects/TextureAnimation.h"

#include "engine/base/Log.h"
#include "engine/reflect/Class.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "engine/ui/Picture.h"

namespace Common {
namespace {

using Engine::Material;
using Engine::Renderer;
using Engine::Vec2;
namespace Time = Engine::Time;

std::shared_ptr<Material> FirstMaterial(const Engine::Component& component) {
    const auto renderer = component.GetNode().GetComponent<Renderer>();
    return renderer ? renderer->OwnMaterial() : nullptr;
}

// The setter is a parameter so that tiling and offset share one walk over the materials, which
// passes over empty slots.
void SetOnAllMaterials(const Engine::Component& component, void (Material::*set)(Vec2), Vec2 value) {
    const auto renderer = component.GetNode().GetComponent<Renderer>();
    if (!renderer) return;
    for (const auto& material : renderer->OwnMaterials()) {
        if (material) std::invoke(set, material, value);
    }
}

/// Keeps an offset small. The texture repeats, so a whole step does not show.
float Wrapped(float offset) {
    // Takes off one step at most: 1.2 becomes 0.2, but 2.5 only 1.5. Offsets stay small as long as
    // no single move exceeds one step.
    if (offset > 1) return offset - 1;
    return offset < -1 ? offset + 1 : offset;
}

}  // namespace

REFLECT(FxUVdh);
REFLECT(UVAnimCtrl);
REFLECT(UVAnimation);
REFLECT(UV_Animation_UITexture);
REFLECT(UV_mesh);

void FxUVdh::OnFirstFrame() {
    // Both counts are divisors here and in the update, so neither may be below 1.
    countX = std::max(countX, 1);
    countY = std::max(countY, 1);
    singleTexSize = 1.0f / Vec2(countX, countY);
    if (const auto material = FirstMaterial(*this)) material->SetMainTextureScale(singleTexSize);
    time = 0;
}

void FxUVdh::OnUpdate() {
    if (Time::Delta() <= 0) return;
    // With 4 by 4 frames at 5 a second, 1.1 seconds give frame 5 in row 1. The x offset is then
    // 1.25, which shows column 1, and the y offset is -0.25.
    const int frame = static_cast<int>(std::floor(time * scrollSpeed));
    const int row = frame / countX;
    offsetX = static_cast<float>(frame) / countX;
    offsetY = static_cast<float>(-row) / countY;
    if (const auto material = FirstMaterial(*this)) material->SetMainTextureOffset({offsetX, offsetY});
    // Advanced after the offset is set, so that the first update shows frame 0.
    time += Time::Delta();
}

void UVAnimCtrl::set_isEnable(bool value) {
    _isEnable = value;
    // A disabled component gets no updates, so switching on has to enable it here. Switching off
    // only clears the flag, and the next update disables the component.
    if (value) SetEnabled(true);
}

void UVAnimCtrl::UpdateFrame() {
    if (isOffset ? Scroll() : Flip()) SetOnAllMaterials(*this, &Material::SetMainTextureOffset, {offsetX, offsetY});
}

void UVAnimCtrl::OnCreate() {
    singleTextureSize = 1.0f / Vec2(countX, countY);
    SetOnAllMaterials(*this, &Material::SetMainTextureScale, singleTextureSize);
}

void UVAnimCtrl::OnUpdate() {
    if (!_isEnable) return SetEnabled(false);
    UpdateFrame();
}

bool UVAnimCtrl::Scroll() {
    // Tested before the move, so the offset that first passes 1 is still shown. Steps of 0.3 from
    // 0 end at 1.2, where a loop goes on to 0.5.
    if (!loop && (std::abs(offsetX) > 1 || std::abs(offsetY) > 1)) return false;
    offsetX = Wrapped(offsetX) + ox;
    offsetY = Wrapped(offsetY) + oy;
    return true;
}

bool UVAnimCtrl::Flip() {
    if (stepy >= countY) {
        if (!loop) return false;
        stepy = 0;
    }
    _frame += Time::Delta();
    stepx = std::floor(_frame * scrollSpeed);
    offsetX = stepx / countX;
    // With 4 columns, step 4 gives an x offset of 1, which repeats as column 0, and the row moves
    // on in the same call to match it.
    if (stepx >= countX) {
        ++stepy;
        _frame = 0;
    }
    offsetY = stepy / countY;
    return true;
}

void UVAnimation::OnCreate() {
    const auto renderer = GetNode().GetComponent<Engine::SkinnedMeshRenderer>();
    // After a failed check `material` stays null, and the updates do nothing.
    if (!renderer || emojiMaterialIndex < 0 || emojiMaterialIndex >= std::ssize(renderer->materials)) {
        return Engine::Log::Error("UVAnimation: {} has no skinned material {}", GetNode().Path(), emojiMaterialIndex);
    }
    material = renderer->OwnMaterials()[emojiMaterialIndex];
}

void UVAnimation::OnUpdate() {
    if (material) material->SetMainTextureOffset(offset);
}

void UV_Animation_UITexture::OnCreate() {
    uiTex = GetNode().GetComponent<Engine::Picture>();
}

void UV_Animation_UITexture::OnUpdate() {
    if (!uiTex) return;
    // A picture loads with clamped edges, and may arrive at any time.
    if (const auto& texture = uiTex->GetTexture()) texture->wrap = Engine::TextureWrap::Repeat;
    const Engine::Rect& uv = uiTex->Uv();
    const Vec2 corner = uv.Min() + offsetSpeed * Time::RealDelta();
    uiTex->SetUv({corner.x, corner.y, uv.width, uv.height});
}

void UV_mesh::OnCreate() {
    // A renderer on the node takes the place of one set in the field.
    if (const auto own = GetNode().GetComponent<Renderer>()) {
        _renderer = own;
    } else {
        SetEnabled(false);
    }
    if (_renderer && _renderer->SharedMaterial()) _renderer->OwnMaterial()->SetColor("_TintColor", matDefaultColor);
}

void UV_mesh::OnFirstFrame() {
    if (!_renderer) return;
    _mat = _renderer->OwnMaterial();
    m_offset = uvDefaultOffset;
    m_tiling = uvDefaultTiling;
    if (!_mat) return;
    _mat->SetMainTextureOffset(m_offset);
    _mat->SetMainTextureScale(m_tiling);
}

void UV_mesh::OnUpdate() {
    // At zero speed the offset set in the first frame stays.
    if (!_mat || uvOffsetSpeed == Vec2(0)) return;
    m_offset += uvOffsetSpeed * (pauseTimer ? Time::Delta() : Time::RealDelta());
    m_offset = {Wrapped(m_offset.x), Wrapped(m_offset.y)};
    _mat->SetMainTextureOffset(m_offset);
}

}  // namespace Common
