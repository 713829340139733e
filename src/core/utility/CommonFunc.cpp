/*
 * Draws the screen into a picture, reads files and makes repeatable shuffles. The shuffle keeps
 * its seed in a shared service and raises it with each call, so the order of calls decides which
 * sequence a caller gets.
 */
#include "core/utility/CommonFunc.h"

#include <numeric>

#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/render/Graphics.h"

namespace Common::Utility::CommonFunc {
namespace {

struct Statics {
    int32_t randomSpeed = 0;
};

}  // namespace

std::shared_ptr<Engine::Texture> CaptureCamera(const Engine::Camera*, const Engine::Rect& rect, glm::ivec2 size) {
    // Both sides of `size` must be positive, or the size of `rect` is used.
    const glm::ivec2 drawn = size.x > 0 && size.y > 0 ? size : glm::ivec2(rect.Size());
    Engine::RenderTexture target({.width = drawn.x, .height = drawn.y, .depth = true});
    Engine::Graphics::DrawScreenCameras(target);

    // A capture of the whole screen is the picture read back as it is; one of a part of it is moved into place.
    Engine::Image picture = target.ReadPixels();
    if (rect.x != 0 || rect.y != 0) {
        const Engine::Vec2 scale = Engine::Vec2(drawn) / rect.Size();
        Engine::Image moved(target.Width(), target.Height());
        // The offset is in drawn pixels: a rect at x 100, 400 wide and drawn at 200, has scale 0.5
        // and shifts the picture by -50.
        moved.Paste(-static_cast<int>(rect.x * scale.x), -static_cast<int>(rect.y * scale.y), picture);
        picture = std::move(moved);
    }
    for (Engine::Color32& pixel : picture.Pixels()) pixel.a = 255;
    return std::make_shared<Engine::Texture>(std::move(picture));
}

std::optional<Platform::Bytes> FileToByte(const Platform::Path& fileUrl) {
    return Platform::ReadBytes(fileUrl);
}

std::vector<int> GetRandomSequence(int total) {
    std::vector<int> pool(std::max(total, 0));
    std::iota(pool.begin(), pool.end(), 0);
    Engine::Random random(Engine::Service<Statics>().randomSpeed++);

    std::vector<int> sequence;
    for (int left = total; left > 0; --left) {
        // Takes a random number from the first `left` and fills its gap with the last of them, so
        // no number repeats. From 0 1 2, drawing index 0 yields 0 and leaves 2 1 for the next
        // round.
        sequence.push_back(std::exchange(pool[random.Range(0, left)], pool[left - 1]));
    }
    return sequence;
}

}  // namespace Common::Utility::CommonFunc
