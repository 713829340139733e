/*
 * Builds a tiny binary glTF model in memory and checks how it is drawn, which damage is refused
 * and how a node's layer is read. Document gives the JSON part, which a test may change, and Pack
 * joins it to a fixed block of numbers as a file. ReadGltfModel turns those bytes into a template,
 * and Instantiate puts its nodes into the scene.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gltf/GltfModel.h"
#include "tests/support/GraphicsTest.h"

namespace Engine {
namespace {

using Testing::IsRgb;
using GltfTest = Testing::GraphicsTest;

/// A triangle that faces glTF's viewer with its long side to the right, on one bone, with one sparse morph target.
Json Document() {
    // All accessors share one view of 108 bytes: positions from 0, weights from 36, joints from 84
    // and the morph offset from 96. The sparse index reuses the zero byte at 84, so the morph
    // moves vertex 0. These offsets have to follow any change to kNumbers.
    return Json::parse(R"({
        "asset": {"version": "2.0"},
        "scenes": [{"nodes": [0, 1]}],
        "nodes": [{"name": "Body", "mesh": 0, "skin": 0}, {"name": "Bone", "translation": [0.1, 0, 0]}],
        "skins": [{"joints": [1]}],
        "materials": [{"name": "paint", "extras": {"shader": "Unlit", "properties": {"_Color": "FF0000"}}}],
        "meshes": [{"extras": {"targetNames": ["droop"]}, "primitives": [{"material": 0,
            "attributes": {"POSITION": 0, "WEIGHTS_0": 1, "JOINTS_0": 2}, "targets": [{"POSITION": 3}]}]}],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC4"},
            {"bufferView": 0, "byteOffset": 84, "componentType": 5121, "count": 3, "type": "VEC4"},
            {"componentType": 5126, "count": 3, "type": "VEC3", "sparse": {"count": 1,
             "indices": {"bufferView": 0, "byteOffset": 84, "componentType": 5121},
             "values": {"bufferView": 0, "byteOffset": 96}}}],
        "bufferViews": [{"buffer": 0, "byteLength": 108}],
        "buffers": [{"byteLength": 108}]})");
}

std::vector<uint8_t> Pack(const Json& document) {
    constexpr float kNumbers[] = {0, 0, 0, 0.8f, 0, 0, 0, 0.8f, 0, 1, 0, 0,  0, 1,
                                  0, 0, 0, 1,    0, 0, 0, 0,    0, 0, 0, -1, 0};
    auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    std::string json = document.dump();
    // Chunks are aligned to 4 bytes, and JSON is padded with spaces so that it still parses. The
    // 27 floats need no padding.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string binary(reinterpret_cast<const char*>(kNumbers), sizeof kNumbers);
    const std::string chunks = word(json.size()) + "JSON" + json + word(binary.size()) + "BIN" + '\0' + binary;
    // The total length counts the 12 bytes of the file header too, and each length must be that of
    // the padded chunk.
    const std::string file = "glTF" + word(2) + word(12 + chunks.size()) + chunks;
    return {file.begin(), file.end()};
}

TEST_F(GltfTest, AModelLooksAsItDoesInAnyViewer) {
    camera.GetNode().SetLocalPosition({0, 0, 5});
    // Turned half round to look back at the model from +Z, the side that glTF models face.
    camera.GetNode().SetLocalEuler({0, 180, 0});
    Node& model = ReadGltfModel(Pack(Document()), "figure")->Instantiate();
    EXPECT_THAT(PixelAt(0.7f, 0.05f), IsRgb(255, 0, 0));
    // The bone moves the triangle 0.1 to the right, so it starts at x = 0.1 and this point lies
    // just outside. Without skinning it would be red.
    EXPECT_THAT(PixelAt(0.05f, 0.1f), IsRgb(0, 0, 0));

    const auto body = model.GetComponentInTree<SkinnedMeshRenderer>();
    EXPECT_EQ(body->bones.at(0), model.Find("Bone"));
    // 100 is the full weight: vertex 0 drops by 1 to (0.1, -1), and the triangle then covers a
    // point that was below it.
    body->SetBlendShapeWeight(body->BlendShapeIndex("droop"), 100);
    EXPECT_THAT(PixelAt(0.2f, -0.5f), IsRgb(255, 0, 0));
}

TEST_F(GltfTest, DamagedModelsAreRefused) {
    // Each entry breaks one rule: data past the end of its view or buffer, fewer weights than
    // vertices, an outside file, an index to nothing, or a node that is its own child. Joints read
    // from byte 36 fall on the bytes of the float 1, which give bone numbers above the single bone
    // 0.
    const std::pair<const char*, Json> damages[] = {
        {"/accessors/0/count", 400},
        {"/accessors/1/count", 2},
        {"/accessors/2/byteOffset", 36},
        {"/accessors/3/sparse/values/byteOffset", 104},
        {"/bufferViews/0/byteLength", 4000},
        {"/buffers/0/uri", "/etc/passwd"},
        {"/meshes/0/primitives/0/indices", 77},
        {"/meshes/0/primitives/0/material", 5},
        {"/nodes/1/children", {1}},
        {"/skins/0/joints/0", 9},
    };
    for (const auto& [where, value] : damages) {
        // A fresh copy each time, so that a refusal can come only from the damage at hand.
        Json document = Document();
        document[Json::json_pointer(where)] = value;
        EXPECT_THROW(ReadGltfModel(Pack(document), "figure"), Error) << where;
    }
    const std::vector<uint8_t> whole = Pack(Document());
    // Steps of 7 are no multiple of 4, so the cuts fall inside words as well as between them, in
    // the header and in both chunks.
    for (size_t size = 0; size < whole.size(); size += 7) {
        EXPECT_THROW(ReadGltfModel(std::span(whole).first(size), "figure"), Error) << size;
    }
}

TEST_F(GltfTest, ANodesLayerIsTakenOnlyAsAWholeNumberThatALayerCanBe) {
    // Taken from a model that sets no layer, so the test does not depend on which number the
    // default is.
    const int unset = ReadGltfModel(Pack(Document()), "figure")->Instantiate().Find("Bone")->Layer();
    // A negative whole number is raised to 0, but a number too large for an int, a string or a
    // fraction is ignored and leaves the default.
    const std::pair<Json, int> cases[] = {{3, 3}, {-5, 0}, {1e300, unset}, {"3", unset}, {2.5, unset}};
    for (const auto& [layer, expected] : cases) {
        Json document = Document();
        document["nodes"][1]["extras"] = {{"layer", layer}};
        EXPECT_EQ(ReadGltfModel(Pack(document), "figure")->Instantiate().Find("Bone")->Layer(), expected)
            << layer.dump();
    }
}

}  // namespace
}  // namespace Engine
