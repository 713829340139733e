// The file formats of pictures, shaders, materials and models in bundles.

#include <nlohmann/json.hpp>

#include <future>
#include <list>
#include <mutex>

#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/reflect/ReadJson.h"
#include "engine/render/Material.h"
#include "engine/render/SharedPictures.h"
#include "engine/render/Texture.h"
#include "engine/render/gltf/GltfModel.h"

namespace Engine {
namespace {

std::span<const uint8_t> BytesOf(const AssetSource& source) {
    return {reinterpret_cast<const uint8_t*>(source.bytes.data()), source.bytes.size()};
}

/// Large pictures that several bundles carry alike, as the package's start-up windows and the windows' own atlas do,
/// are decoded once and shared while anyone holds them. Smaller ones are not worth the comparing. A picture of a
/// bundle's file is compared as the file reads it again, so that its bytes are not kept for the comparing; one decoded
/// ahead of its load has no bundle in hand, so it keeps its bytes only until the load names its file. A picture decodes
/// outside the lock, which a load takes for each picture it finishes: a second decode of the same bytes waits for the
/// first, and the loads of other pictures wait for neither.
class SharedPictureCache {
public:
    static constexpr size_t kSmallestShared = 1 << 20;

    static SharedPictureCache& Instance() {
        static SharedPictureCache* const shared = new SharedPictureCache;
        return *shared;
    }

    std::shared_ptr<Texture> Decode(const AssetSource& source) {
        std::unique_lock lock(m_mutex);
        std::erase_if(m_pictures, [](const Picture& picture) { return picture.IsGone(); });
        for (const Picture& picture : m_pictures) {
            if (picture.size != source.bytes.size()) continue;
            if ((picture.reread ? picture.reread() : picture.bytes) != source.bytes) continue;
            if (auto texture = picture.texture.lock()) return texture;
            if (!picture.decoding.valid()) continue;
            const std::shared_future<std::shared_ptr<Texture>> decoding = picture.decoding;
            lock.unlock();
            return decoding.get();
        }
        Picture& picture = m_pictures.emplace_back(Picture{.size = source.bytes.size()});
        if (source.bundle) picture.reread = source.bundle->Rereader(source.entry);
        if (!picture.reread) picture.bytes = source.bytes;
        std::promise<std::shared_ptr<Texture>> decoded;
        picture.decoding = decoded.get_future().share();
        lock.unlock();

        std::shared_ptr<Texture> texture;
        try {
            texture = Texture::Decode(BytesOf(source), source.entry);
        } catch (...) {
            decoded.set_exception(std::current_exception());
            lock.lock();
            picture.decoding = {};
            throw;
        }
        decoded.set_value(texture);
        lock.lock();
        picture.texture = texture;
        picture.decoding = {};
        return texture;
    }

    /// The load of `texture` from `source`'s bundle file, which lets the bytes that its picture kept go.
    void Rereads(const Texture& texture, const AssetSource& source) {
        std::scoped_lock lock(m_mutex);
        for (Picture& picture : m_pictures) {
            if (picture.reread || picture.texture.lock().get() != &texture) continue;
            if (!(picture.reread = source.bundle->Rereader(source.entry))) return;
            std::string().swap(picture.bytes);
            return;
        }
    }

    size_t BytesKept() {
        std::scoped_lock lock(m_mutex);
        size_t kept = 0;
        for (const Picture& picture : m_pictures) kept += picture.texture.expired() ? 0 : picture.bytes.size();
        return kept;
    }

private:
    struct Picture {
        size_t size = 0;
        std::function<std::string()> reread;
        std::string bytes;  ///< Only where it cannot be read again.
        std::weak_ptr<Texture> texture;
        /// While it decodes.
        std::shared_future<std::shared_ptr<Texture>> decoding;

        bool IsGone() const { return texture.expired() && !decoding.valid(); }
    };

    std::mutex m_mutex;
    /// Where a decode finds its picture again once it has let go of the lock.
    std::list<Picture> m_pictures;
};

/// A picture read again from its bundle's file as it was opened, so that its pixels need not be kept once the device
/// has them.
class BundledPicture final : public PixelSource {
public:
    BundledPicture(std::function<std::string()> reread, std::string entry)
        : m_reread(std::move(reread)), m_entry(std::move(entry)) {}

    Image Read() const override {
        const std::string bytes = m_reread();
        return Image::Decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, m_entry);
    }

private:
    std::function<std::string()> m_reread;
    std::string m_entry;
};

std::shared_ptr<Asset> DecodeOrShare(AssetSource& source) {
    if (source.bytes.size() < SharedPictureCache::kSmallestShared)
        return Texture::Decode(BytesOf(source), source.entry);
    return SharedPictureCache::Instance().Decode(source);
}

// Where the texture is loaded, since a picture that is shared may be in use there.
void KeepOnDevice(const AssetSource& source, Asset& asset) {
    auto& texture = static_cast<Texture&>(asset);
    auto reread = source.bundle->Rereader(source.entry);
    if (!reread) return;
    texture.KeepPixelsOnDevice(std::make_shared<BundledPicture>(std::move(reread), std::string(source.entry)));
    SharedPictureCache::Instance().Rereads(texture, source);
}

std::shared_ptr<Asset> DecodeShader(AssetSource& source) {
    auto shader = std::make_shared<Shader>(source.bytes, source.entry);
    Shader::Register(shader);
    return shader;
}

/// The settings of `Material::Configure`, and "textures", which names an asset for each texture property.
std::shared_ptr<Asset> DecodeMaterial(AssetSource& source) {
    const Json settings = ParseJson(source.bytes);
    auto material = std::make_shared<Material>(settings.at("shader"));
    material->Configure(settings);
    const Json textures = settings.value("textures", Json::object());
    for (const auto& [property, reference] : textures.items()) {
        const auto texture = source.bundle->Resolve<Texture>(reference.get<std::string>());
        texture->wrap = TextureWrap::Repeat;  // A material may tile and scroll it.
        material->SetTexture(property, texture);
    }
    return material;
}

/// Reads nothing but its file, and makes nothing that another thread sees: nodes that stand in no world, with renderers
/// that are neither created nor listed until a copy of them is, and meshes, materials and pictures that nothing holds
/// yet. So a model may decode ahead of its load.
std::shared_ptr<Asset> DecodeModel(AssetSource& source) {
    return ReadGltfModel(BytesOf(source), std::filesystem::path(source.entry).stem());
}

const AssetFormat kFormats[] = {
    AssetFormat::Alone<Texture>(".qoi", DecodeOrShare, KeepOnDevice),
    AssetFormat::Alone<Texture>(".png", DecodeOrShare, KeepOnDevice),
    AssetFormat::Alone<Texture>(".jpg", DecodeOrShare, KeepOnDevice),
    AssetFormat::Alone<Texture>(".jpeg", DecodeOrShare, KeepOnDevice),
    AssetFormat::Of<Shader>(".shader", DecodeShader),
    AssetFormat::Of<Material>(".material", DecodeMaterial),
    AssetFormat::Alone<Template>(".glb", DecodeModel),
};

}  // namespace

std::shared_ptr<Texture> Texture::ReadWhenDrawn(const Bundle& bundle, std::string_view entry, int width, int height) {
    auto reread = bundle.Rereader(entry);
    if (!reread) return nullptr;
    auto texture = std::shared_ptr<Texture>(new Texture(width, height, WithoutPixels{}));
    texture->SetName(std::filesystem::path(entry).stem().string());
    texture->KeepPixelsOnDevice(std::make_shared<BundledPicture>(std::move(reread), std::string(entry)));
    return texture;
}

size_t SharedPictures::BytesKept() {
    return SharedPictureCache::Instance().BytesKept();
}

}  // namespace Engine
