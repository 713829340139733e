/*
 * Covers scene and picture helpers: camera capture, watermarks, screenshots, digests, random
 * sequences, effect render queues, node copies and a little geometry. A typical test builds a
 * small scene or image, calls one helper, and reads back pixels, files or node state. The
 * screenshot test installs a platform environment with its own gallery, so that it can switch the
 * permission and see which files were indexed.
 */
#include "core/utility/CommonFunc.h"
#include "features/player/ui/CutImage.h"
#include "core/utility/Geometry.h"
#include "core/utility/MD5.h"
#include "core/utility/SceneObjectExtensionMethods.h"
#include "engine/app/Host.h"
#include "platform/Gallery.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/TestEnvironment.h"

namespace Common::Utility {
namespace {

using namespace Engine;
using Testing::IsRgb;

// Bases are constructed left to right and destroyed in reverse, so the environment exists before
// the graphics fixture and outlasts it.
struct SceneUtilitiesTest : private Testing::TestEnvironment, Testing::GraphicsTest {};

TEST_F(SceneUtilitiesTest, CapturesOneCameraOrAllThatDrawToTheScreen) {
    camera.backgroundColor = Color::kClear;
    camera.layerMask = 1;
    AddSquare("Unlit", {1, 0, 0}, {-0.5f, -0.5f, 0});
    Camera& overlay = AddCamera();
    // Clearing depth alone keeps what the first camera drew, so the combined capture can show both
    // squares.
    overlay.clearMode = ClearMode::Depth;
    // Masks are bit sets: 1 covers layer 0 and 2 covers layer 1. Each camera thus draws just one
    // of the squares.
    overlay.layerMask = 2;
    AddSquare("Unlit", {0, 1, 0}, {0.5f, 0.5f, 0}).GetNode().SetLayer(1);

    const Image one = CutImage::Capture(camera, 20, 20)->Pixels();
    EXPECT_THAT(one.At(5, 5), IsRgb(255, 0, 0));
    // The green square belongs to the other camera, and the kClear background must come out opaque
    // in the capture.
    EXPECT_EQ(one.At(15, 15), (Color32{0, 0, 0, 255}));
    // A null camera asks for the combined picture of the cameras that draw to the screen.
    const Image all = CommonFunc::CaptureCamera(nullptr, {0, 0, 20, 20})->Pixels();
    EXPECT_THAT(all.At(5, 5), IsRgb(255, 0, 0));
    EXPECT_THAT(all.At(15, 15), IsRgb(0, 255, 0));
}

TEST_F(SceneUtilitiesTest, AWatermarkBlendsInFromTheRightAndMayOverhang) {
    std::shared_ptr<Texture> picture;
    const Texture original(Image(4, 4, {0, 0, 200, 255}));
    CutImage::CopyTexture(picture, original);
    // Nine rows are more than the four of the picture, so most of the mark hangs over the edge and
    // has to be cut off.
    Image mark(2, 9, {200, 0, 0, 128});
    mark.At(0, 0).a = 0;

    CutImage::AddWatermark(picture, Texture(mark), 1, 1);
    // The mark is 2 wide with a margin of 1 from the right, so it starts at x = 4 - 2 - 1 = 1.
    // Pixel (2, 1) mixes at 128/255: red 200 * 0.502 and blue 200 * 0.498 both round to 100. Of
    // the untouched pixels, (1, 1) lies under the transparent corner, (3, 1) in the right margin
    // and (2, 0) outside the vertical margin.
    EXPECT_EQ(picture->Pixels().At(2, 1), (Color32{100, 0, 100, 255}));
    for (const auto& [x, y] : {std::pair(1, 1), {3, 1}, {2, 0}})
        EXPECT_THAT(picture->Pixels().At(x, y), IsRgb(0, 0, 200));
    EXPECT_THAT(original.Pixels().At(2, 1), IsRgb(0, 0, 200));
}

TEST_F(SceneUtilitiesTest, ScreenshotsNeedThePermissionAndNeverReplaceEachOther) {
    struct Gallery : Platform::IGallery {
        bool HasPermission(std::string_view) const override { return allowed; }
        void Index(const Platform::Path& file) override { indexed.insert(file); }
        bool allowed = false;
        std::set<Platform::Path> indexed;
    };
    const auto gallery = std::make_shared<Gallery>();
    const Platform::Path storage = Platform::DataFolder();
    // The data folder lies in Android/data/files below storage, because the expected DCIM folder
    // is a sibling of Android.
    Platform::SetEnvironment(
        {.packageFolder = Platform::PackageFolder(), .dataFolder = storage / "Android/data/files", .gallery = gallery});
    Host::Current().productName = "Game";
    const Texture picture(3, 2);
    EXPECT_FALSE(CutImage::SaveCapture(picture));

    gallery->allowed = true;
    const Platform::Path first = CutImage::SaveCapture(picture).value();
    for (int more = 0; more < 2; ++more) CutImage::SaveCapture(picture);
    // The saves follow one another at once, and a set of paths reaches three only if no name was
    // used twice.
    EXPECT_EQ(gallery->indexed.size(), 3u);
    EXPECT_EQ(first.parent_path(), storage / "DCIM/Camera/Game");
    EXPECT_THAT(first.filename().string(), testing::MatchesRegex("Glimmerly_[0-9]{14}\\.png"));
    EXPECT_EQ(Image::Decode(CommonFunc::FileToByte(first).value(), "shot").Width(), 3);
}

TEST_F(SceneUtilitiesTest, DigestsOfFilesAndBytes) {
    const Platform::Path file = Platform::DataFolder() / "abc";
    EXPECT_EQ(MD5::GetFileMd5String(file), "");
    Platform::WriteAtomically(file, "abc");
    EXPECT_EQ(MD5::GetFileMd5String(file), "900150983cd24fb0d6963f7d28e17f72");
    // Zero bytes have a digest of their own, whereas nullopt, like a missing file, gives an empty
    // string.
    EXPECT_EQ(MD5::GetByteMd5String(Platform::ByteView()), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5::GetByteMd5String(std::nullopt), "");
}

TEST_F(SceneUtilitiesTest, ShufflesArePermutationsThatDiffer) {
    std::set<std::vector<int>> seen;
    // Three elements have 3! = 6 orders. If they are equally likely, 60 draws miss one of them
    // about once in ten thousand runs.
    for (int call = 0; call < 60; ++call) seen.insert(CommonFunc::GetRandomSequence(3));
    EXPECT_THAT(seen, testing::AllOf(testing::SizeIs(6), testing::Each(testing::UnorderedElementsAre(0, 1, 2))));
    EXPECT_TRUE(CommonFunc::GetRandomSequence(0).empty());
}

TEST_F(SceneUtilitiesTest, AnEffectsQueuesKeepTheirOrderEvenWhenAMaterialIsShared) {
    Node& effect = Node::Create("Effect");
    std::vector<std::shared_ptr<Material>> materials;
    for (const int queue : {3100, 3000, 3000}) {
        materials.push_back(std::make_shared<Material>("Effect/Blend"));
        materials.back()->SetQueue(queue);
    }
    // Two renderers share material 1, and the null entries must be tolerated.
    for (const int used : {0, 1, 1, 2}) effect.AddComponent<MeshRenderer>().materials = {materials[used], nullptr};

    SceneObjectExtensionMethods::SetEffectRenderQ(effect, 4000);
    // Queues are ranked from the base: 3000 becomes 4001 and 3100 becomes 4002. Equal queues stay
    // equal, and the shared material must not be moved twice.
    EXPECT_EQ(materials[0]->Queue(), 4002);
    EXPECT_EQ(materials[1]->Queue(), 4001);
    EXPECT_EQ(materials[2]->Queue(), 4001);
}

TEST_F(SceneUtilitiesTest, ACopyAddedAsAChildSitsOnItsParentAndTakesItsLayer) {
    Node& original = Node::Create("Original");
    original.SetLocalPosition({1, 2, 3});
    Node::Create("Inner", original);
    Node& parent = Node::Create("Parent");
    parent.SetLayer(9);

    const Node& child = SceneObjectExtensionMethods::AddChild(parent, original);
    EXPECT_EQ(child.LocalPosition(), Vec3(0));
    EXPECT_EQ(child.Find("Inner")->Layer(), 9);
    EXPECT_TRUE(child.IsActiveInWorld());
    // Without a parent there is nothing to sit on, so the copy keeps the original's position.
    EXPECT_EQ(SceneObjectExtensionMethods::AddChild(nullptr, original).LocalPosition(), Vec3(1, 2, 3));
}

TEST(GeometryTest, TurnsCounterClockwiseAndWeighsControlPoints) {
    // The offset from the centre, (1, 0), turns into (0, 1), which gives (1, 2). The tolerance
    // absorbs rounding in the trigonometry.
    EXPECT_LT(glm::distance(RotateAround({2, 1}, {1, 1}, 90), Vec2(1, 2)), 1e-5f);
    // At 0.25 the weights are 27/64, 27/64, 9/64 and 1/64. The last point adds 1 to each axis,
    // hence 27 + 1, 27 + 1 and 9 + 1.
    EXPECT_EQ(CalculateCubicBezierPoint(0.25f, {64, 0, 0}, {0, 64, 0}, {0, 0, 64}, Vec3(64)), Vec3(28, 28, 10));
}

}  // namespace
}  // namespace Common::Utility
