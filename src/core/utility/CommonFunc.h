/// Odds and ends: a picture of the whole screen, a file's bytes, a shuffle, and the waits that routines share.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Routine.h"
#include "platform/Files.h"

namespace Engine {
class Camera;
class Texture;
}  // namespace Engine

namespace Common::Utility::CommonFunc {

using Engine::EndOfFrame;

inline Engine::Wait WaitForSecond() {
    return Engine::Seconds(1);
}

inline Engine::Wait WaitForSecond3S() {
    return Engine::Seconds(3);
}

inline Engine::Wait WaitForSecond02S() {
    return Engine::Seconds(0.2);
}

inline Engine::Wait WaitForSecond05S() {
    return Engine::Seconds(0.5);
}

/// What all cameras without a target draw, at the size of `rect`, whichever `camera` is given. With `size`, it is drawn
/// at that many pixels instead: a picture that is only shown blurred needs no more than the blur keeps.
std::shared_ptr<Engine::Texture> CaptureCamera(const Engine::Camera* camera, const Engine::Rect& rect,
                                               glm::ivec2 size = {});

/// Empty when the file cannot be read.
std::optional<Platform::Bytes> FileToByte(const Platform::Path& fileUrl);

/// The numbers from 0 to `total` - 1, shuffled. The seed is the count of earlier calls.
std::vector<int> GetRandomSequence(int total);

}  // namespace Common::Utility::CommonFunc
