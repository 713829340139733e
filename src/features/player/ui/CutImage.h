/// Taking, marking and saving screenshots.
#pragma once

#include <memory>
#include <optional>

#include "platform/Files.h"

namespace Engine {
class Camera;
class Texture;
}  // namespace Engine

namespace Common::Utility::CutImage {

/// One camera's picture, anti-aliased and opaque.
std::shared_ptr<Engine::Texture> Capture(const Engine::Camera& camera, int width, int height);

/// Blends `watermark` in, `foffsetX` pixels from the right edge and `offsetY` from the bottom. Returns `background`.
std::shared_ptr<Engine::Texture> AddWatermark(std::shared_ptr<Engine::Texture> background,
                                              const Engine::Texture& watermark, int foffsetX, int offsetY);

/// Writes a PNG file into the camera folder and returns its path; without the permission it only asks for that.
/// Throws when the file cannot be written.
std::optional<Platform::Path> SaveCapture(const Engine::Texture& texture);

/// Lets the device's gallery know of a file.
void ScanFile(const Platform::Path& path);

/// Makes `res` an opaque copy.
void CopyTexture(std::shared_ptr<Engine::Texture>& res, const Engine::Texture& originalTx);

}  // namespace Common::Utility::CutImage
