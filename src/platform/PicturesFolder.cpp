/*
 * Picks the most recently written picture in the pictures folder and turns it into a square JPEG,
 * or copies a picture into a sub-folder there. The helpers report failure by throwing, and the two
 * public functions catch, log and return false.
 */
#include "platform/PicturesFolder.h"

#include <algorithm>
#include <cctype>

#include "engine/app/Host.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "platform/Environment.h"

namespace Platform::PicturesFolder {
namespace {

using Engine::Color32;
using Engine::Image;

constexpr int kJpegQuality = 90;
constexpr int kLargestSize = 4096;

const Path& Folder() {
    const Path& folder = CurrentEnvironment().picturesFolder;
    if (folder.empty()) Engine::Fail("there is no pictures folder");
    return folder;
}

bool IsPicture(const std::filesystem::directory_entry& entry) {
    std::string extension = entry.path().extension();
    // tolower needs a value in the range of unsigned char; a negative char would be undefined.
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return entry.is_regular_file() && (extension == ".png" || extension == ".jpg" || extension == ".jpeg");
}

Path NewestPicture() {
    std::optional<std::filesystem::directory_entry> newest;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
        // Of pictures with equal times, the first one met stays.
        if (IsPicture(entry) && (!newest || entry.last_write_time() > newest->last_write_time())) newest = entry;
    }
    if (!newest) Engine::Fail("{} holds no picture", Folder().string());
    return newest->path();
}

Color32 AverageOf(const Image& image, int left, int bottom, int side) {
    glm::u64vec3 sum(0);
    for (int y = bottom; y < bottom + side; ++y) {
        for (int x = left; x < left + side; ++x) {
            const Color32 pixel = image.At(x, y);
            sum += glm::u64vec3(pixel.r, pixel.g, pixel.b);
        }
    }
    // Whole-number division drops the fraction, so a mean of 10.75 becomes 10. `side` must be at
    // least 1.
    const glm::u8vec3 mean(sum / uint64_t(side * side));
    return {mean.x, mean.y, mean.z};
}

// Each output pixel averages a block of source pixels. A 4000 by 3000 picture at size 1000 gives
// side 3000, left 500 and block 3, so column 10 covers source columns 530 to 532. When the source
// is smaller than `size`, the block stays 1 and pixels repeat.
Image MiddleSquare(const Image& source, int size) {
    const int side = std::min(source.Width(), source.Height());
    const int left = (source.Width() - side) / 2;
    const int bottom = (source.Height() - side) / 2;
    const int block = std::max(1, side / size);
    Image square(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            square.At(x, y) = AverageOf(source, left + x * side / size, bottom + y * side / size, block);
        }
    }
    return square;
}

Bytes Contents(const Path& file) {
    std::optional<Bytes> bytes = ReadBytes(file);
    if (!bytes) Engine::Fail("cannot read {}", file.string());
    return *std::move(bytes);
}

}  // namespace

bool TakeNewest(const Path& target, int size) try {
    if (size <= 0 || size > kLargestSize) Engine::Fail("{} is no picture size", size);
    const Path source = NewestPicture();
    const Image picture = Image::Decode(Contents(source), source.string());
    // Reached only after decoding succeeded, so an unreadable source leaves the target alone.
    WriteAtomically(target, MiddleSquare(picture, size).EncodeJpeg(kJpegQuality));
    return true;
} catch (const std::exception& error) {
    Engine::Log::Warning("PicturesFolder TakeNewest, {}", error.what());
    return false;
}

bool Keep(const Path& picture) try {
    // The bytes are copied as they are, with no decoding.
    WriteAtomically(Folder() / Engine::Host::Current().productName / picture.filename(), Contents(picture));
    return true;
} catch (const std::exception& error) {
    Engine::Log::Warning("PicturesFolder Keep, {}", error.what());
    return false;
}

}  // namespace Platform::PicturesFolder
