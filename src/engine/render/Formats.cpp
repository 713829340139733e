// The file formats of pictures, shaders, materials and models in bundles.

#include <nlohmann/json.hpp>

#include "engine/assets/Bundle.h"
#include "engine/assets/Template.h"
#include "engine/reflect/ReadJson.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/gltf/GltfModel.h"

namespace Engine {
namespace {

std::span<const uint8_t> BytesOf(const AssetSource& source) {
    return {reinterpret_cast<const uint8_t*>(source.bytes.data()), source.bytes.size()};
}

std::shared_ptr<Asset> DecodeTexture(AssetSource& source) {
    return Texture::Decode(BytesOf(source), source.entry);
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
        const auto texture = source.bundle.Resolve<Texture>(reference.get<std::string>());
        texture->wrap = TextureWrap::Repeat;  // A material may tile and scroll it.
        material->SetTexture(property, texture);
    }
    return material;
}

std::shared_ptr<Asset> DecodeModel(AssetSource& source) {
    return ReadGltfModel(BytesOf(source), std::filesystem::path(source.entry).stem());
}

const AssetFormat kFormats[] = {
    AssetFormat::Of<Texture>(".qoi", DecodeTexture),  AssetFormat::Of<Texture>(".png", DecodeTexture),
    AssetFormat::Of<Texture>(".jpg", DecodeTexture),  AssetFormat::Of<Texture>(".jpeg", DecodeTexture),
    AssetFormat::Of<Shader>(".shader", DecodeShader), AssetFormat::Of<Material>(".material", DecodeMaterial),
    AssetFormat::Of<Template>(".glb", DecodeModel),
};

}  // namespace
}  // namespace Engine
