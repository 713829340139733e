/*
 * Renders a camera into a texture, blends a watermark into it and stores the result as a PNG where
 * the device keeps its camera pictures. Saving depends on the platform's gallery: where there is
 * one, its permission is checked first and the new file is reported to it afterwards.
 */
#include "features/player/ui/CutImage.h"

#include "commons/sdk/SDKManager.h"
#include "core/DateTime.h"
#include "engine/app/Host.h"
#include "engine/render/Graphics.h"
#include "platform/Environment.h"
#include "platform/Gallery.h"

namespace Common::Utility::CutImage {
namespace {

using Engine::Color32;
using Engine::Image;
using Engine::Texture;
using Platform::Path;

constexpr int kCaptureSamples = 8;
constexpr std::string_view kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

/// On a phone the data folder lies under "Android" in the shared storage. Elsewhere the pictures stay inside it.
Path CameraFolder() {
    // A data folder "/storage/emulated/0/Android/data/app" is cut to "/storage/emulated/0/". When
    // "Android" does not occur, find gives npos and the whole path stays.
    const std::string data = Platform::DataFolder();
    const std::string storage = data.substr(0, data.find("Android"));
    // The cut leaves a trailing slash before "/DCIM"; lexically_normal removes the doubled one.
    return Path(fmt::format("{0}/DCIM/Camera/{1}/", storage, Engine::Host::Current().productName)).lexically_normal();
}

Path UnusedScreenshotPath() {
    const Path folder = CameraFolder();
    const std::string name = "Glimmerly_" + DateTime::Now().ToString("yyyyMMddHHmmss");
    Path path = folder / (name + ".png");
    // The name is exact to the second, so a second picture within that second gets "_2", the next
    // "_3".
    for (int count = 2; Platform::FileExists(path); ++count) path = folder / fmt::format("{}_{}.png", name, count);
    return path;
}

}  // namespace

std::shared_ptr<Texture> Capture(const Engine::Camera& camera, int width, int height) {
    Engine::RenderTexture target({.width = width, .height = height, .depth = true, .samples = kCaptureSamples});
    Engine::Graphics::DrawCamera(camera, target);
    auto texture = std::make_shared<Texture>(target.ReadPixels().Opaque());
    texture->filter = Engine::TextureFilter::Point;
    return texture;
}

std::shared_ptr<Texture> AddWatermark(std::shared_ptr<Texture> background, const Texture& watermark, int foffsetX,
                                      int offsetY) {
    // A background 1000 wide, a mark 200 wide and an offset of 20 give 1000 - 200 - 20 = 780.
    const int left = background->Width() - watermark.Width() - foffsetX;
    Image marked(watermark.Width(), watermark.Height());
    // The negative offsets bring the part under the mark to the small image's origin.
    marked.Paste(-left, -offsetY, background->Pixels());
    for (int y = 0; y < marked.Height(); ++y) {
        for (int x = 0; x < marked.Width(); ++x) {
            const Engine::Color under = marked.At(x, y).ToColor();
            const Engine::Color mark = watermark.Pixels().At(x, y).ToColor();
            // The mark's alpha weighs the blend, while the background keeps its own alpha.
            marked.At(x, y) = Color32::From(Engine::Lerp(under, mark, mark.a).WithAlpha(under.a));
        }
    }
    background->SetPixels(left, offsetY, marked);
    return background;
}

std::optional<Path> SaveCapture(const Texture& texture) {
    const auto& gallery = Platform::CurrentEnvironment().gallery;
    // Without the permission nothing is written, and the caller has to save again once it is
    // granted.
    if (gallery && !gallery->HasPermission(kStoragePermission)) {
        SDKManager::Singleton().CheckAndGetPermission(std::string(kStoragePermission));
        return std::nullopt;
    }
    const Path path = UnusedScreenshotPath();
    Platform::WriteAtomically(path, texture.Pixels().EncodePng());
    ScanFile(path);
    return path;
}

void ScanFile(const Path& path) {
    if (const auto& gallery = Platform::CurrentEnvironment().gallery) gallery->Index(path);
}

void CopyTexture(std::shared_ptr<Texture>& res, const Texture& originalTx) {
    res = std::make_shared<Texture>(originalTx.Pixels().Opaque());
}

}  // namespace Common::Utility::CutImage
