/*
 * Makes render textures and lends temporary ones from a pool. `Temporary` takes an idle texture of
 * the same format or makes a new one, and wraps it in a shared pointer whose deleter hands it
 * back. The pool counts what is out and keeps a few idle ones for later requests.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/base/Service.h"
#include "engine/render/gl/GlDevice.h"

namespace Engine {
namespace {

constexpr size_t kMostKeptTextures = 8;

RenderTextureFormat AtLeastOnePixel(RenderTextureFormat format) {
    format.width = std::max(format.width, 1);
    format.height = std::max(format.height, 1);
    return format;
}

struct Pool {
    std::unique_ptr<RenderTexture> Borrow(const RenderTextureFormat& format) {
        ++borrowed;
        const auto found = std::ranges::find(idle, format, &RenderTexture::Format);
        if (found == idle.end()) return std::make_unique<RenderTexture>(format);

        std::unique_ptr<RenderTexture> texture = std::move(*found);
        idle.erase(found);
        // These two lie outside the format, so the last borrower's settings would otherwise carry
        // over.
        texture->filter = TextureFilter::Bilinear;
        texture->wrap = TextureWrap::Clamp;
        return texture;
    }

    void Return(std::unique_ptr<RenderTexture> texture) {
        --borrowed;
        // The front one came back longest ago; with eight idle, the next return frees it.
        if (idle.size() == kMostKeptTextures) idle.erase(idle.begin());
        idle.push_back(std::move(texture));
    }

    std::vector<std::unique_ptr<RenderTexture>> idle;
    int borrowed = 0;
};

/// Shared, because a borrowed texture may outlive the world.
struct TemporaryTextures {
    std::shared_ptr<Pool> pool = std::make_shared<Pool>();
};

}  // namespace

RenderTexture::RenderTexture(const RenderTextureFormat& format)
    : Texture(std::max(format.width, 1), std::max(format.height, 1), WithoutPixels{}),
      m_format(AtLeastOnePixel(format)) {}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(const RenderTextureFormat& format) {
    const std::shared_ptr<Pool>& pool = Service<TemporaryTextures>().pool;
    // The deleter owns the texture from its first line, so it is freed even when the pool is gone.
    // The weak pointer keeps borrowed textures from holding the pool alive.
    auto giveBack = [lender = std::weak_ptr(pool)](RenderTexture* borrowed) {
        std::unique_ptr<RenderTexture> texture(borrowed);
        if (const auto pool = lender.lock()) pool->Return(std::move(texture));
    };
    // Rounded up as in the constructor, or a request for 0x0 would never match an idle 1x1
    // texture.
    return {pool->Borrow(AtLeastOnePixel(format)).release(), giveBack};
}

int RenderTexture::LiveTemporaries() {
    return Service<TemporaryTextures>().pool->borrowed;
}

Image RenderTexture::ReadPixels() const {
    GlDevice* device = GlDevice::Current();
    return device ? device->ReadPixels(*this) : Image(Width(), Height());
}

}  // namespace Engine
