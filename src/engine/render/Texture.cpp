#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <future>
#include <utility>

#include "engine/base/Log.h"

namespace Engine {
namespace {

/// Pictures may go on the threads that decode them ahead.
std::atomic<size_t> releasedBytes = 0;

}  // namespace

struct Texture::Reading {
    std::future<Image> pixels;
};

Texture::Texture(int width, int height) : Texture(Image(width, height)) {}

Texture::Texture(Image image) : m_width(image.Width()), m_height(image.Height()), m_image(std::move(image)) {}

Texture::Texture(int width, int height, WithoutPixels) : m_width(width), m_height(height) {}

// A read under way finishes first: it reads from the source, which it shares.
Texture::~Texture() {
    releasedBytes += m_image.Pixels().size_bytes();
}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes, std::string_view fileName) {
    return std::make_shared<Texture>(Image::Decode(bytes, fileName));
}

const Image& Texture::Pixels() const {
    if (!m_source || !m_image.Pixels().empty()) return m_image;
    try {
        m_image = m_reading ? std::exchange(m_reading, nullptr)->pixels.get() : m_source->Read();
    } catch (const std::exception& error) {
        Log::Error("The pixels of {} cannot be read again: {}", Name(), error.what());
    }
    // The device was given this size; a picture of another would be read past its end.
    if (m_image.Width() != m_width || m_image.Height() != m_height) {
        if (!m_image.Pixels().empty()) Log::Error("The pixels of {} came back at another size", Name());
        m_image = Image(m_width, m_height);
    }
    return m_image;
}

void Texture::KeepPixelsOnDevice(std::shared_ptr<const PixelSource> source) {
    m_source = std::move(source);
}

void Texture::SendPartsToDevice(std::shared_ptr<const PixelSource> redraw) {
    KeepPixelsOnDevice(std::move(redraw));
    if (!m_parts) m_parts = std::make_unique<Parts>();
    m_parts->Clear();
}

void Texture::ReadAhead() const {
    if (!m_source || m_reading || !m_image.Pixels().empty() || m_gpu.IsMade()) return;
    m_reading = std::make_unique<Reading>();
    m_reading->pixels = std::async(std::launch::async, [source = m_source] { return source->Read(); });
}

bool Texture::IsReadyToDraw() const {
    if (!m_source || !m_image.Pixels().empty() || m_gpu.IsMade()) return true;
    return m_reading && m_reading->pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::LetGoOfDevice() {
    if (!m_source || !m_gpu.IsMade()) return;
    m_gpu.Discard();
    releasedBytes += static_cast<size_t>(m_width) * m_height * sizeof(Color32);
}

size_t Texture::TakeReleasedBytes() {
    return releasedBytes.exchange(0);
}

void Texture::OnUploaded() const {
    m_endOfChangedRows = m_firstChangedRow;
    // The whole picture that the device was given has them.
    if (m_parts) m_parts->Clear();
    if (!m_source) return;
    releasedBytes += m_image.Pixels().size_bytes();
    m_image = Image();
}

void Texture::SetPixels(Image image) {
    m_revision = NewRevision();
    m_source.reset();
    m_reading.reset();
    m_parts.reset();
    m_width = image.Width();
    m_height = image.Height();
    m_image = std::move(image);
    m_gpu.Discard();
}

void Texture::SetPixels(int x, int y, const Image& part) {
    m_revision = NewRevision();
    if (m_parts && m_image.Pixels().empty()) {
        // A device that has the picture gets the part alone; one that has none of it gets it with the rest, redrawn.
        if (m_gpu.IsMade()) m_parts->Add(x, y, part);
        return;
    }
    Pixels();
    if (!m_parts) m_source.reset();
    m_image.Paste(x, y, part);
    const int first = std::clamp(y, 0, m_image.Height());
    const int end = std::clamp(y + part.Height(), 0, m_image.Height());
    const bool unchanged = m_firstChangedRow == m_endOfChangedRows;
    m_firstChangedRow = unchanged ? first : std::min(m_firstChangedRow, first);
    m_endOfChangedRows = unchanged ? end : std::max(m_endOfChangedRows, end);
}

}  // namespace Engine
