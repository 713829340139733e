#include "core/effects/RapidBlurEffect.h"

#include "engine/base/Service.h"
#include "engine/reflect/Class.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"

namespace Common {
namespace {

using Engine::RenderTexture;
using Engine::Graphics::Blit;

enum Pass { kDownSample, kAlong };

constexpr std::string_view kSpread = "_DownSampleValue";
constexpr std::string_view kDirection = "_BlurDirection";
constexpr Engine::Vec4 kVertical{0, 1, 0, 0};
constexpr Engine::Vec4 kHorizontal{1, 0, 0, 0};
constexpr int kMostHalvings = 16;

/// The screen's sides halved `halvings` times, and at least a pixel.
glm::ivec2 ReducedScreen(int halvings) {
    const int shift = std::clamp(halvings, 0, kMostHalvings);
    return glm::max(glm::ivec2(Engine::Screen::Width() >> shift, Engine::Screen::Height() >> shift), glm::ivec2(1));
}

}  // namespace

REFLECT(RapidBlurEffect);

RapidBlurEffect::Statics& RapidBlurEffect::Shared() {
    return Engine::Service<Statics>();
}

void RapidBlurEffect::RenderStart() {
    if (const auto blur = Shared().m_Singleton) blur->SetEnabled(true);
}

void RapidBlurEffect::RenderEnd() {
    if (const auto blur = Shared().m_Singleton) blur->SetEnabled(false);
}

glm::ivec2 RapidBlurEffect::ReducedSize() {
    const auto blur = Shared().m_Singleton;
    return ReducedScreen(blur && blur->IsEnabled() ? blur->DownSampleNum : 0);
}

void RapidBlurEffect::Process(RenderTexture& source, RenderTexture& destination) {
    if (!CurShader) return Blit(source, destination);
    if (!CurMaterial) CurMaterial = std::make_shared<Engine::Material>(CurShader->ShaderName());

    const int halvings = std::clamp(DownSampleNum, 0, kMostHalvings);
    const float spread = BlurSpreadSize / (1 << halvings);
    // Reduced to a share of the screen, not of the source, so that a capture drawn small to begin with keeps its size
    // and the blur spreads it as far across the screen as it spreads a full one.
    const glm::ivec2 reduced = glm::min(ReducedScreen(halvings), glm::ivec2(source.Width(), source.Height()));
    const Engine::RenderTextureFormat format{reduced.x, reduced.y};
    const auto buffer = RenderTexture::Temporary(format);
    const auto halfBlurred = RenderTexture::Temporary(format);

    source.filter = Engine::TextureFilter::Bilinear;
    CurMaterial->SetFloat(kSpread, spread);
    Blit(source, *buffer, *CurMaterial, kDownSample);
    for (int i = 0; i < BlurIterations; ++i) {
        CurMaterial->SetFloat(kSpread, spread + i);
        CurMaterial->SetVector(kDirection, kVertical);
        Blit(*buffer, *halfBlurred, *CurMaterial, kAlong);
        CurMaterial->SetVector(kDirection, kHorizontal);
        Blit(*halfBlurred, *buffer, *CurMaterial, kAlong);
    }
    Blit(*buffer, destination);
}

void RapidBlurEffect::OnCreate() {
    Shared().m_Singleton = this;
    // A blur that is switched on just before a capture draws in that frame, before its first-frame step.
    Shared().ChangeValue = DownSampleNum;
    Shared().ChangeValue2 = BlurSpreadSize;
    Shared().ChangeValue3 = BlurIterations;
    CurShader = Engine::Shader::Find(ShaderName);
}

void RapidBlurEffect::OnFirstFrame() {
    Shared().ChangeValue = DownSampleNum;
    Shared().ChangeValue2 = BlurSpreadSize;
    Shared().ChangeValue3 = BlurIterations;
    CurShader = Engine::Shader::Find(ShaderName);
}

void RapidBlurEffect::OnUpdate() {
    DownSampleNum = Shared().ChangeValue;
    BlurSpreadSize = Shared().ChangeValue2;
    BlurIterations = Shared().ChangeValue3;
}

void RapidBlurEffect::OnDisable() {
    CurMaterial.reset();
}

}  // namespace Common
