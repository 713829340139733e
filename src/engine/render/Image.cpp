#include "engine/render/Image.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

/// Where the next QOI decode on this thread puts its pixels, in place of memory of its own: the picture's own rows.
struct QoiPixelsStorage {
    void* data = nullptr;
    size_t size = 0;
};
thread_local QoiPixelsStorage t_qoiPixelsStorage;

/// The QOI library's allocations. A decode of as many bytes as the storage handed over takes it, once; any other
/// allocation, as the encoder's and the content builder's decodes make, is the heap's and is freed with `free`.
void* AllocateForQoi(size_t size) {
    QoiPixelsStorage& storage = t_qoiPixelsStorage;
    if (storage.data != nullptr && storage.size == size) return std::exchange(storage.data, nullptr);
    return std::malloc(size);
}

/// Where the next PNG or JPEG decode on this thread may put its pixels: the picture's own rows, of `size` bytes and
/// room for one more. The reader asks for its result's size, or one byte more for a JPEG's, and may also ask for other
/// memory of that size on the way. Whatever it takes the rows for, it may give them back, or grow them, which moves
/// them elsewhere; the rows themselves are never freed here, and hold the picture only when they are what it returns.
struct StbPixelsStorage {
    void* data = nullptr;
    size_t size = 0;
    bool taken = false;
    bool givenBack = false;
};
thread_local StbPixelsStorage t_stbPixelsStorage;

void* AllocateForStb(size_t size) {
    StbPixelsStorage& storage = t_stbPixelsStorage;
    if (storage.data != nullptr && !storage.taken && (size == storage.size || size == storage.size + 1)) {
        storage.taken = true;
        return storage.data;
    }
    return std::malloc(size);
}

void FreeForStb(void* pointer) {
    StbPixelsStorage& storage = t_stbPixelsStorage;
    if (pointer != nullptr && pointer == storage.data) {
        storage.givenBack = true;
        return;
    }
    std::free(pointer);
}

void* ReallocateForStb(void* pointer, size_t oldSize, size_t newSize) {
    StbPixelsStorage& storage = t_stbPixelsStorage;
    if (pointer == nullptr || pointer != storage.data) return std::realloc(pointer, newSize);
    void* moved = std::malloc(newSize);
    if (moved != nullptr) std::memcpy(moved, pointer, std::min(oldSize, newSize));
    storage.givenBack = true;
    return moved;
}

}  // namespace

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#define QOI_MALLOC(size) AllocateForQoi(static_cast<size_t>(size))
#define QOI_FREE(pointer) std::free(pointer)
#include <qoi.h>
// The reader is compiled in here, not taken from the shared library, so that the fuzzers measure and steer their way
// through the PNG and JPEG decoders as they do through the QOI one.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_MALLOC(size) AllocateForStb(static_cast<size_t>(size))
#define STBI_FREE(pointer) FreeForStb(pointer)
#define STBI_REALLOC_SIZED(pointer, oldSize, newSize) \
    ReallocateForStb(pointer, static_cast<size_t>(oldSize), static_cast<size_t>(newSize))
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Error.h"

namespace Engine {
namespace {

constexpr int kChannels = 4;
constexpr int kLargestSide = 16384;

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>((channel > 0 ? std::min(channel, 1.0f) : 0) * 255 + 0.5f);
}

/// Rows from the top, as files store them: in `rows` when the library decoded into them, else in `pixels`, which it
/// allocated with `malloc`.
struct DecodedPixels {
    int width = 0;
    int height = 0;
    std::unique_ptr<void, decltype(&std::free)> pixels{nullptr, std::free};
    std::vector<Color32> rows;
};

/// Hands `rows`, of `count` pixels and room for one more, to the library's allocations for the decode that is made
/// while it lives, on this thread.
class StbPixelsInto {
public:
    StbPixelsInto(std::vector<Color32>& rows, size_t count) {
        t_stbPixelsStorage = {rows.data(), count * sizeof(Color32), false, false};
    }
    ~StbPixelsInto() { t_stbPixelsStorage = {}; }
    StbPixelsInto(const StbPixelsInto&) = delete;
    StbPixelsInto& operator=(const StbPixelsInto&) = delete;

    /// Whether the library's result is the rows.
    static bool IsTheRows(const void* result) {
        return result != nullptr && result == t_stbPixelsStorage.data && !t_stbPixelsStorage.givenBack;
    }
};

/// Swaps the rows top for bottom in place, moving whole rows through one spare row, which copies far faster than
/// swapping pixel by pixel.
void TurnRowsOver(std::vector<Color32>& pixels, int width, int height) {
    const auto row = [&](int y) { return pixels.begin() + static_cast<std::ptrdiff_t>(y) * width; };
    std::vector<Color32> spare(static_cast<size_t>(width));
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::copy(row(top), row(top) + width, spare.begin());
        std::copy(row(bottom), row(bottom) + width, row(top));
        std::copy(spare.begin(), spare.end(), row(bottom));
    }
}

/// The reader builds each Huffman table of a JPEG file from its 16 counts of codes without checking that they add up
/// to no more than the 256 codes that a table holds, and writes past the table when they do. So every table is checked
/// first, those between the scans of a progressive file too.
void CheckJpegTables(std::span<const uint8_t> bytes, std::string_view fileName) {
    constexpr uint8_t kHuffmanTables = 0xC4;
    constexpr uint8_t kStartOfScan = 0xDA;
    constexpr uint8_t kEndOfImage = 0xD9;
    constexpr size_t kCounts = 16;
    constexpr unsigned kMostCodes = 256;
    // Inside a scan's data, 0xFF is followed by 0 or by a restart marker, which carry no length.
    const auto isInScan = [](uint8_t next) { return next == 0 || (next >= 0xD0 && next <= 0xD7); };

    size_t at = 2;  // past the start of the image
    while (at + 4 <= bytes.size()) {
        const uint8_t marker = bytes[at + 1];
        // The reader passes over bytes between segments, and over fill before a marker, to the next marker.
        if (bytes[at] != 0xFF || marker == 0xFF) {
            ++at;
            continue;
        }
        if (marker == kEndOfImage) return;
        const size_t end = at + 2 + (size_t{bytes[at + 2]} << 8 | bytes[at + 3]);
        if (marker == kHuffmanTables) {
            if (end > bytes.size()) Fail("{}: the picture is damaged", fileName);
            for (size_t table = at + 4; table < end;) {
                if (table + 1 + kCounts > end) Fail("{}: the picture is damaged", fileName);
                unsigned codes = 0;
                for (size_t count = 0; count < kCounts; ++count) codes += bytes[table + 1 + count];
                if (codes > kMostCodes) Fail("{}: the picture is damaged", fileName);
                table += 1 + kCounts + codes;
            }
        }
        at = end;
        if (marker != kStartOfScan) continue;
        while (at + 1 < bytes.size() && (bytes[at] != 0xFF || isInScan(bytes[at + 1]))) ++at;
    }
}

uint32_t BigEndianAt(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

/// The library copies each image data chunk into a buffer that it makes for the first one that holds data, so an empty
/// chunk before that one is copied to nowhere. Empty image data chunks carry nothing: they are left out of a copy,
/// which is made only when there are any. Damaged chunks are left for the library to refuse.
std::optional<std::vector<uint8_t>> WithoutEmptyImageData(std::span<const uint8_t> bytes) {
    constexpr size_t kSignature = 8;
    constexpr size_t kLengthAndType = 8;
    constexpr size_t kCheck = 4;
    constexpr std::string_view kImageData = "IDAT";
    std::optional<std::vector<uint8_t>> copy;
    size_t copied = 0;
    for (size_t at = kSignature; at + kLengthAndType + kCheck <= bytes.size();) {
        const size_t end = at + kLengthAndType + BigEndianAt(bytes, at) + kCheck;
        if (end > bytes.size()) break;
        const std::string_view type(reinterpret_cast<const char*>(bytes.data()) + at + 4, 4);
        if (type == kImageData && end == at + kLengthAndType + kCheck) {
            if (!copy) copy.emplace();
            copy->insert(copy->end(), bytes.begin() + static_cast<std::ptrdiff_t>(copied),
                         bytes.begin() + static_cast<std::ptrdiff_t>(at));
            copied = end;
        }
        at = end;
    }
    if (copy) copy->insert(copy->end(), bytes.begin() + static_cast<std::ptrdiff_t>(copied), bytes.end());
    return copy;
}

DecodedPixels DecodePngOrJpeg(std::span<const uint8_t> bytes, std::string_view fileName) {
    std::optional<std::vector<uint8_t>> withoutEmptyChunks;
    if (bytes[0] == 0x89 && (withoutEmptyChunks = WithoutEmptyImageData(bytes))) bytes = *withoutEmptyChunks;
    const int size = static_cast<int>(bytes.size());
    if (bytes[0] == 0xFF) CheckJpegTables(bytes, fileName);
    DecodedPixels decoded;
    const bool isKnown = stbi_info_from_memory(bytes.data(), size, &decoded.width, &decoded.height, nullptr) != 0;
    if (isKnown && std::max(decoded.width, decoded.height) > kLargestSide) {
        Fail("{}: the picture is too large", fileName);
    }
    // The library decodes straight into the rows that the picture will keep, where it can.
    const size_t count = isKnown ? static_cast<size_t>(decoded.width) * static_cast<size_t>(decoded.height) : 0;
    if (count > 0) decoded.rows.resize(count + 1);
    void* result = nullptr;
    bool isTheRows = false;
    {
        const StbPixelsInto into(decoded.rows, count);
        result = stbi_load_from_memory(bytes.data(), size, &decoded.width, &decoded.height, nullptr, kChannels);
        isTheRows = count > 0 && StbPixelsInto::IsTheRows(result);
    }
    if (isTheRows && static_cast<size_t>(decoded.width) * static_cast<size_t>(decoded.height) == count) {
        decoded.rows.resize(count);
        return decoded;
    }
    decoded.rows = {};
    if (!isTheRows) decoded.pixels.reset(result);
    return decoded;
}

constexpr size_t kQoiWidthAt = 4;
constexpr size_t kQoiHeightAt = 8;

/// What the header claims is made before a pixel is read, and the library fills up what the data lacks, so the claim is
/// checked first: against the size limit, and against the most that the data can hold, which is one run of 62 pixels
/// a byte.
void CheckQoiHeader(std::span<const uint8_t> bytes, std::string_view fileName) {
    constexpr uint64_t kMostPixelsAByte = 62;
    if (bytes.size() < QOI_HEADER_SIZE + sizeof(qoi_padding)) Fail("{}: the picture is damaged", fileName);
    const uint32_t width = BigEndianAt(bytes, kQoiWidthAt);
    const uint32_t height = BigEndianAt(bytes, kQoiHeightAt);
    if (std::max(width, height) > kLargestSide) Fail("{}: the picture is too large", fileName);
    const uint64_t dataBytes = bytes.size() - QOI_HEADER_SIZE - sizeof(qoi_padding);
    if (uint64_t{width} * height > dataBytes * kMostPixelsAByte) Fail("{}: the picture is damaged", fileName);
}

/// Pixels in the order that a picture keeps them, rows from the bottom.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

/// Hands `pixels` to the QOI library's allocation for the decode that is made while it lives, on this thread.
class QoiPixelsInto {
public:
    explicit QoiPixelsInto(std::span<Color32> pixels) { t_qoiPixelsStorage = {pixels.data(), pixels.size_bytes()}; }
    ~QoiPixelsInto() { t_qoiPixelsStorage = {}; }
    QoiPixelsInto(const QoiPixelsInto&) = delete;
    QoiPixelsInto& operator=(const QoiPixelsInto&) = delete;
};

/// The library decodes straight into the rows that the picture keeps, from the top row down, and the rows are then
/// swapped top for bottom in place. No pixels are kept of a file that the library refuses.
DecodedImage DecodeQoi(std::span<const uint8_t> bytes, std::string_view fileName) {
    CheckQoiHeader(bytes, fileName);
    // The library would fill up a file that was cut short.
    if (!std::ranges::equal(bytes.last(sizeof(qoi_padding)), qoi_padding)) return {};
    const int width = static_cast<int>(BigEndianAt(bytes, kQoiWidthAt));
    const int height = static_cast<int>(BigEndianAt(bytes, kQoiHeightAt));
    DecodedImage decoded{width, height, std::vector<Color32>(static_cast<size_t>(width) * height)};
    void* written = nullptr;
    {
        const QoiPixelsInto into(decoded.pixels);
        qoi_desc header{};
        // Inlined, the library's loop is compiled for the four channels asked for, not for any count of them.
        [[clang::always_inline]] written = qoi_decode(bytes.data(), static_cast<int>(bytes.size()), &header, kChannels);
    }
    if (written != decoded.pixels.data()) {
        std::free(written);  // refused (null), or made elsewhere than the rows handed over
        return {};
    }
    TurnRowsOver(decoded.pixels, width, height);
    return decoded;
}

void AppendBytes(void* destination, void* data, int size) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(destination);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

}  // namespace

Color32 Color32::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Color32::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Image::Image(int width, int height, Color32 fill) {
    Resize(width, height, fill);
}

Image Image::Decode(std::span<const uint8_t> bytes, std::string_view fileName) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const bool isQoi = text.starts_with("qoif");
    if (!isQoi && !text.starts_with("\x89PNG") && !text.starts_with("\xFF\xD8")) {
        Fail("{}: not a PNG, JPEG or QOI picture", fileName);
    }
    Image image;
    if (isQoi) {
        DecodedImage decoded = DecodeQoi(bytes, fileName);
        if (decoded.pixels.empty()) Fail("{}: the picture is damaged", fileName);
        image.m_width = decoded.width;
        image.m_height = decoded.height;
        image.m_pixels = std::move(decoded.pixels);
        return image;
    }
    DecodedPixels decoded = DecodePngOrJpeg(bytes, fileName);
    if (!decoded.rows.empty()) {
        image.m_width = decoded.width;
        image.m_height = decoded.height;
        image.m_pixels = std::move(decoded.rows);
        TurnRowsOver(image.m_pixels, image.m_width, image.m_height);
        return image;
    }
    if (!decoded.pixels) Fail("{}: the picture is damaged", fileName);

    if (std::max(decoded.width, decoded.height) > kLargestSide) Fail("{}: the picture is too large", fileName);

    image.m_width = decoded.width;
    image.m_height = decoded.height;
    image.m_pixels.reserve(static_cast<size_t>(decoded.width) * decoded.height);
    for (int y = decoded.height - 1; y >= 0; --y) {
        const Color32* row = static_cast<const Color32*>(decoded.pixels.get()) + static_cast<size_t>(y) * decoded.width;
        image.m_pixels.insert(image.m_pixels.end(), row, row + decoded.width);
    }
    return image;
}

std::optional<Image::Size> Image::ReadSize(std::span<const uint8_t> bytes) try {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with("qoif")) {
        if (bytes.size() < QOI_HEADER_SIZE) return std::nullopt;
        return Size{BigEndianAt(bytes, kQoiWidthAt), BigEndianAt(bytes, kQoiHeightAt)};
    }
    if (!text.starts_with("\x89PNG") && !text.starts_with("\xFF\xD8")) return std::nullopt;
    // The reader of a JPEG's header reads its tables as well.
    if (bytes[0] == 0xFF) CheckJpegTables(bytes, "");
    int width = 0;
    int height = 0;
    const int size = static_cast<int>(std::min<size_t>(bytes.size(), INT32_MAX));
    if (stbi_info_from_memory(bytes.data(), size, &width, &height, nullptr) == 0) return std::nullopt;
    return Size{static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
} catch (const Error&) {
    return std::nullopt;
}

std::vector<uint8_t> Image::EncodePng() const {
    std::vector<uint8_t> bytes;
    stbi_write_png_to_func(AppendBytes, &bytes, m_width, m_height, kChannels, UpsideDown().m_pixels.data(), 0);
    return bytes;
}

std::vector<uint8_t> Image::EncodeJpeg(int quality) const {
    std::vector<uint8_t> bytes;
    stbi_write_jpg_to_func(AppendBytes, &bytes, m_width, m_height, kChannels, UpsideDown().m_pixels.data(), quality);
    return bytes;
}

void Image::Resize(int width, int height, Color32 fill) {
    if (width < 0 || height < 0 || width > kLargestSide || height > kLargestSide) {
        Fail("An image cannot be {}x{}", width, height);
    }
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<size_t>(width) * height, fill);
}

void Image::Paste(int x, int y, const Image& source) {
    const int left = std::max(x, 0);
    const int count = std::min(x + source.m_width, m_width) - left;
    if (count <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + source.m_height, m_height); ++row) {
        std::copy_n(&source.m_pixels[source.IndexOf(left - x, row - y)], count, &At(left, row));
    }
}

Image Image::Opaque() const {
    Image opaque = *this;
    for (Color32& pixel : opaque.m_pixels) pixel.a = 255;
    return opaque;
}

size_t Image::IndexOf(int x, int y) const {
    if (!Contains(x, y)) Fail("No pixel ({}, {}) in {}x{}", x, y, m_width, m_height);
    return static_cast<size_t>(y) * m_width + x;
}

Image Image::UpsideDown() const {
    Image flipped(m_width, m_height);
    for (int row = 0; row < m_height && m_width > 0; ++row) {
        std::copy_n(&m_pixels[IndexOf(0, row)], m_width, &flipped.At(0, m_height - 1 - row));
    }
    return flipped;
}

}  // namespace Engine
