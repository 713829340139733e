/// A picture that materials and widgets draw with.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Revision.h"
#include "engine/render/GpuCopy.h"
#include "engine/render/Image.h"

namespace Engine {

class Bundle;

enum class TextureFilter { Point, Bilinear, Mipmapped };

/// Where a texture's pixels can be read again, such as the file that they were decoded from.
class PixelSource {
public:
    virtual ~PixelSource() = default;
    /// Throws when they cannot be read.
    virtual Image Read() const = 0;
};
enum class TextureWrap { Clamp, Repeat };

class Texture : public Asset {
public:
    /// Transparent black.
    Texture(int width, int height);
    explicit Texture(Image image);

    ~Texture() override;

    /// Reads a PNG, JPEG or QOI file. Throws an error that names `fileName` when it cannot.
    static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes, std::string_view fileName);
    /// A picture of a bundle's file, of the size given, that is read only when it is first drawn or read ahead, and
    /// let go once the device holds it. Null for a bundle made from bytes, which cannot read its files again.
    static std::shared_ptr<Texture> ReadWhenDrawn(const Bundle& bundle, std::string_view entry, int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    virtual bool IsRenderTarget() const { return false; }
    /// Changes whenever its pixels are set, or drawn into.
    uint64_t Revision() const { return m_revision; }

    /// Empty for a render texture, whose pixels are read with `ReadPixels`. Pixels that were let go are read again.
    const Image& Pixels() const;
    /// Replaces the picture, which may change its size.
    void SetPixels(Image image);
    /// Replaces a part of the picture; only the rows that changed are sent to the device again.
    void SetPixels(int x, int y, const Image& part);

    /// Lets the pixels go once the device holds them, for a picture that `source` gives again unchanged: when they
    /// are asked for, or when a new device needs them. Setting pixels ends it.
    void KeepPixelsOnDevice(std::shared_ptr<const PixelSource> source);
    /// As `KeepPixelsOnDevice`, for a picture that is changed a part at a time: once the device holds it, a part that
    /// is set goes to the device alone, and `redraw` makes the whole picture anew for a device that has none of it.
    /// Setting all of its pixels ends it.
    void SendPartsToDevice(std::shared_ptr<const PixelSource> redraw);
    /// Whether its pixels are in memory, as well as on the device.
    bool HoldsPixels() const { return !m_image.Pixels().empty(); }
    /// The bytes of pixels let go since the last call, after their upload, with their texture or from the device.
    static size_t TakeReleasedBytes();
    /// Starts reading the pixels that were let go, or never read, on another thread, for a picture that is about to be
    /// drawn; its upload then takes them, waiting only if they are not yet read. Does nothing when the pixels are held,
    /// or the device has them.
    void ReadAhead() const;
    /// Whether a draw of it would not wait for its pixels: they are held, the device has them, their read ahead is
    /// done, or there is nothing to read them from.
    bool IsReadyToDraw() const;
    /// Has the device let go of its copy, for a picture whose pixels can be read again and that is drawn only now and
    /// then, such as one that others are painted from; the next draw reads them again. Does nothing to other pictures.
    void LetGoOfDevice();

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;

protected:
    struct WithoutPixels {};
    Texture(int width, int height, WithoutPixels);

private:
    friend class GlDevice;
    friend class GlTexture;

    /// Called once the device holds the pixels.
    void OnUploaded() const;
    /// Called as something is drawn into it.
    void OnDrawnInto() const { m_revision = NewRevision(); }

    struct Reading;
    /// The parts set since the device last had them, for a texture that sends its parts to the device.
    struct Parts {
        /// What they keep of their memory from one frame to the next: more than the glyphs that a window brings.
        static constexpr size_t kKeptPixels = 256 * 256;

        struct Part {
            int x, y, width, height;
            size_t first;  ///< Its first pixel in `pixels`, row by row.
        };

        Parts() {
            pixels.reserve(kKeptPixels);
            parts.reserve(kKeptPixels / 64);
        }

        void Add(int x, int y, const Image& part) {
            parts.push_back({x, y, part.Width(), part.Height(), pixels.size()});
            pixels.insert(pixels.end(), part.Pixels().begin(), part.Pixels().end());
        }

        void Clear() {
            parts.clear();
            pixels.clear();
            if (pixels.capacity() > kKeptPixels) {
                std::vector<Color32>().swap(pixels);
                pixels.reserve(kKeptPixels);
            }
        }

        std::vector<Part> parts;
        std::vector<Color32> pixels;
    };

    int m_width;
    int m_height;
    mutable uint64_t m_revision = NewRevision();
    mutable Image m_image;
    std::shared_ptr<const PixelSource> m_source;
    mutable int m_firstChangedRow = 0;
    mutable int m_endOfChangedRows = 0;
    mutable std::unique_ptr<Reading> m_reading;
    mutable std::unique_ptr<Parts> m_parts;
    GpuCopy m_gpu;
};

}  // namespace Engine
