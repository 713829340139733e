/*
 * Checks how bundles are found, opened, counted and closed, and how the assets in them are
 * decoded, shared and let go. The loader tests write small bundles to the package or download
 * folder, load them through items or the loader and look at the reference counts. The picture
 * tests open bundles directly and compare texture pointers to see whether two loads share one
 * decode. Tests of decoding on another thread poll until it is done, and those whose callbacks
 * come in a frame must step the world as well. Loads and releases have to balance, or a bundle
 * stays open.
 */
#include <atomic>

#include "character/costume/ClothLoaders.h"
#include "core/GameConfig.h"
#include "core/settings/LanguageSetting.h"
#include "engine/assets/Template.h"
#include "engine/render/Material.h"
#include "engine/render/SharedPictures.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlas.h"
#include "platform/Crypto.h"
#include "resources/AssetBundleDependencies.h"
#include "resources/DecodingAhead.h"
#include "resources/SkinnedInfo.h"
#include "resources/loaders/DataLoaders.h"
#include "resources/loaders/ImageLoaders.h"
#include "resources/loaders/UILoaders.h"
#include "resources/update/VersionFileHelper.h"
#include "tests/resources/BundleFixture.h"
#include "tests/support/GraphicsTest.h"
#include "tests/support/Waiting.h"

namespace {

using namespace Engine;
using AssetBundleDependencies::GetDependencies;
using testing::ElementsAre;
using testing::IsEmpty;

class BundleLoaderTest : public Testing::BundleTest {
protected:
    BundleLoaderTest() {
        // Gives each bundle one text that names where it came from, so a test can tell the
        // packaged file from a downloaded one.
        for (const std::string name : {"a", "b", "shared"}) Package(name + ".u", {{name + ".txt", "packaged " + name}});
    }

    // Loads the text through an item, whose end at the return releases the bundle again. "no
    // callback" means that the load did not complete within the call, and "nothing" that it
    // completed without an asset.
    static std::string Read(const std::string& path) {
        NormalAssetBundleItem item(path);
        std::string text = "no callback";
        item.Load(Unowned([&] { text = item.AssetObj ? static_cast<TextAsset&>(*item.AssetObj).text : "nothing"; }));
        return text;
    }

    BundleLoader& loader = BundleLoader::Instance();
};

TEST_F(BundleLoaderTest, BundlesAndTheirDependenciesAreSharedUntilTheLastRelease) {
    AssetBundleDependencies::Parse("a.u:shared.u\nb.u:shared.u");
    // Asked for in capitals and then in small letters: both must lead to the same request, with a
    // count of 2.
    const auto request = loader.LoadAssetBundle("A.u");
    EXPECT_EQ(loader.LoadAssetBundle("a.u"), request);
    EXPECT_EQ(request->RefCount, 2);
    // An asset of another bundle is named by its path, a colon and its name, and is found through
    // the dependency.
    EXPECT_EQ(request->Bundle()->Resolve<TextAsset>("shared.u:shared")->text, "packaged shared");
    loader.LoadAssetBundle("b.u");

    // The list is emptied while the bundles are open, so a release must go by what was opened with
    // the bundle and not by the present list.
    AssetBundleDependencies::Parse("");  // as an update may
    // One release more than the two loads. The extra one must do nothing; if it released shared.u
    // once more, b.u would lose its dependency.
    for (int release = 0; release < 3; ++release) loader.DeleteAssetBundle("a.U");
    EXPECT_FALSE(IsOpen("a.u"));
    EXPECT_TRUE(IsOpen("shared.u"));
    loader.DeleteAssetBundle("b.u");
    EXPECT_FALSE(IsOpen("shared.u"));
}

TEST_F(BundleLoaderTest, DownloadedFilesCountOnlyWithHotPatching) {
    // The dependency list is stored as Base64, so the tests have to write it that way.
    const auto list = [](std::string_view text) { return Platform::ToBase64(Platform::AsBytes(text)); };
    Download("a.u", {{"a.txt", "downloaded a"}});
    Platform::WriteAtomically(AssetFolders::GetSaveFilePath("depc.txt"), list("a.u:b.u"));
    // The packaged list begins with a byte order mark, which must be skipped before decoding.
    Platform::WriteAtomically(package / "depc.txt", "\xEF\xBB\xBF" + list("a.u:shared.u"));
    AssetBundleDependencies::LoadAndParse();
    EXPECT_EQ(Read("a.u"), "downloaded a");
    // No download of b.u exists, so the packaged file is used even with hot patching on.
    EXPECT_EQ(Read("b.u"), "packaged b");
    EXPECT_THAT(GetDependencies("a.u"), ElementsAre("b.u"));

    // Turns hot patching off. The downloaded files stay on disk and must now be passed over.
    Node::Create("Entry").AddComponent<GameConfig>().hotPatching = false;
    // The list is held in memory, so it has to be loaded again for the change to reach it.
    AssetBundleDependencies::LoadAndParse();
    EXPECT_EQ(Read("a.u"), "packaged a");
    EXPECT_THAT(GetDependencies("a.u"), ElementsAre("shared.u"));
}

TEST_F(BundleLoaderTest, TheDependencyListSurvivesBadLines) {
    // Mixes an empty entry, Windows line ends, a blank line, a line without a colon, one with two
    // and a second line for a.u. The last line would make a loop, as a.u already depends on c.u.
    AssetBundleDependencies::Parse("a.u:b.u,,c.u\r\n\r\nlone.u:\nno colon\nx:y:z\na.u:other.u\nc.u:a.u,b.u\n");
    // The first line for a.u stands, and the empty entry between the commas is dropped.
    EXPECT_THAT(GetDependencies("a.u"), ElementsAre("b.u", "c.u"));
    // Just the entry that closes the loop is left out; b.u on the same line is kept.
    EXPECT_THAT(GetDependencies("c.u"), ElementsAre("b.u"));
    EXPECT_THAT(GetDependencies("lone.u"), IsEmpty());
    for (const char* error : {": no colon", ": x:y:z", ": a.u:other.u", "c.u depends on itself"}) {
        EXPECT_TRUE(log.TakeError(error)) << error;
    }
}

TEST_F(BundleLoaderTest, ALoadThatCannotSucceedStillCompletesAndNamesTheFile) {
    Platform::WriteAtomically(package / "torn.u", "PK and no more");
    // This bundle opens well and fails later, when its picture is decoded.
    Package("odd.u", {{"odd.png", "not a picture"}});
    // Makes the folder "sub" exist, so "sub/../a.u" would lead to a real file and has to be
    // refused for its form.
    Package("sub/x.u", {{"x.txt", ""}});
    for (const std::string path : {"missing.u", "torn.u", "odd.u", "sub/../a.u", "/etc/passwd"}) {
        // The callback must have run: a load that failed silently would give "no callback".
        EXPECT_EQ(Read(path), "nothing") << path;
        EXPECT_TRUE(log.TakeError(path)) << path;
    }
}

TEST_F(BundleLoaderTest, ADownloadedBundleThatDoesNotOpenLeavesTheJournalUnlessItIsAsInstalled) {
    // Writes a downloaded file and returns its journal line of path, MD5 and size, so the line
    // matches the bytes at that moment.
    const auto install = [](const std::string& path, const std::string& bytes) {
        Platform::WriteAtomically(AssetFolders::GetSaveFilePath(path), bytes);
        return fmt::format("{},{},{},\n", path, Platform::ToHex(Platform::Md5(Platform::AsBytes(bytes))), bytes.size());
    };
    Download("a.u", {{"a.txt", "downloaded a"}});
    const std::string whole = *Platform::ReadText(AssetFolders::GetSaveFilePath("a.u"));
    const Platform::Path journal = AssetFolders::GetSaveFilePath("filelocal.v");
    // b.u is torn but agrees with its line, while a.u is spoilt after its line was made.
    Platform::WriteAtomically(journal, "v>1_0_1\n" + install("a.u", whole) + install("b.u", "torn"));
    std::string spoilt = whole;
    // A ZIP directory's end is 22 bytes when it has no comment. Replacing them with as many others
    // keeps the size, so the size in the journal still agrees.
    spoilt.replace(spoilt.size() - 22, 22, 22, '#');  // its directory's end, for bytes that only the MD5 tells apart
    Platform::WriteAtomically(AssetFolders::GetSaveFilePath("a.u"), spoilt);
    // Has no line in the journal, so there is nothing to compare it with or to remove.
    Platform::WriteAtomically(AssetFolders::GetSaveFilePath("shared.u"), "not listed");

    for (const char* path : {"a.u", "b.u", "shared.u"}) {
        EXPECT_EQ(Read(path), "nothing") << path;
        EXPECT_TRUE(log.TakeError(path)) << path;
    }
    // Of the three failures, this is the one whose bytes differ from the journal, and its line is
    // dropped.
    EXPECT_TRUE(log.TakeWarning("a.u is damaged"));
    VersionFileHelper listed;
    listed.LoadFromCache(journal);
    EXPECT_FALSE(listed.GetItem("a.u")) << "so that the next update downloads it";
    EXPECT_TRUE(listed.GetItem("b.u")) << "as it was published, so that downloading it again would mend nothing";
}

TEST_F(BundleLoaderTest, AFailedOpenIsTriedAgainAndKeepsTheCountsRight) {
    AssetBundleDependencies::Parse("a.u:shared.u");
    // The file is torn for the first load and mended for the second, with the first item still
    // alive.
    Platform::WriteAtomically(package / "a.u", "torn");
    NormalAssetBundleItem first("a.u");
    first.Load();
    EXPECT_TRUE(log.TakeError("a.u"));

    Package("a.u", {{"a.txt", "mended"}});
    NormalAssetBundleItem second("a.u");
    second.Load();
    EXPECT_TRUE(second.AssetObj);
    // The failed item is destroyed twice and must not release what the second item holds.
    first.Destroy();
    first.Destroy();
    EXPECT_TRUE(IsOpen("a.u"));
    second.Destroy();
    // Closing a.u must also close shared.u; a hold left over from the failed open would keep it.
    EXPECT_FALSE(second.AssetObj || IsOpen("a.u") || IsOpen("shared.u"));
}

TEST_F(BundleLoaderTest, AnItemReleasesItsBundleHoweverItEnds) {
    NormalAssetBundleItem cancelled("a.u");
    // Destroyed before it was loaded, so the later Load must neither open the bundle nor call
    // back.
    cancelled.Destroy();
    cancelled.Load([] { ADD_FAILURE() << "a destroyed item called back"; });
    EXPECT_FALSE(cancelled.AssetObj || IsOpen("a.u"));

    auto item = std::make_unique<NormalAssetBundleItem>("a.u");
    item->Load();
    // The callback destroys the item that is calling it, so Load must not touch the item after the
    // call.
    item->Load(Unowned([&] { item.reset(); }));
    EXPECT_FALSE(IsOpen("a.u"));
}

TEST_F(BundleLoaderTest, LocalizedPathsFollowTheLanguageButReleasesDoNot) {
    // The doubled slash is reduced to one in the path.
    ImageAssetBundleItem image("Sign//", "Open", true, true);
    EXPECT_EQ(image.FullPath(), "Image/Sign/Open.u");
    // Changed after the image item was made but before its load, which is when the image looks for
    // the localized file.
    Common::LanguageSetting::set_CurrentLanguage(2);
    // Made under language 2 and asked for its path under 3: it must keep the path it was made
    // with.
    const UIAtlasAssetBundleItem atlas("words", true);
    Package("localize/texture/2/sign/open.u", {{"readme.txt", ""}});
    image.Load();
    EXPECT_TRUE(IsOpen("localize/texture/2/sign/open.u"));

    Common::LanguageSetting::set_CurrentLanguage(3);
    EXPECT_EQ(atlas.FullPath(), "localize/uiatlas/2/words.u");
    // The language is 3 by now, yet the bundle opened under language 2 must be the one released. A
    // path worked out anew would leave it open.
    image.Destroy();
    EXPECT_FALSE(IsOpen("localize/texture/2/sign/open.u"));
}

TEST_F(BundleLoaderTest, ClothingKeepsTheFirstBoneListOfAName) {
    // Two skinned files share the name "sleeve" in different folders, and the items are keyed by
    // name without the folder.
    Package("model/cloth/coat.u", {{"coat.template", R"({"name": "coat"})"},
                                   {"a/sleeve.skinned", R"({"BoneNames": ["Arm", "Hand"], "RootBone": "Hips"})"},
                                   {"b/sleeve.skinned", R"({"RootBone": "Head"})"}});
    ClothAssetBundleItem coat(ModelAssetBundleHelp::SubFolder_Cloth, "coat");
    coat.Load();
    EXPECT_TRUE(coat.Template);
    // The list from folder "a" comes first and is kept; the other has no bone names, so the result
    // shows which was taken.
    EXPECT_THAT(coat.SkinnedInfoDics.at("sleeve")->BoneNames, ElementsAre("Arm", "Hand"));
    coat.Destroy();
    EXPECT_THAT(coat.SkinnedInfoDics, IsEmpty());
}

TEST_F(BundleLoaderTest, AnAsynchronousRequestFinishesInAnUpdate) {
    // Does nothing on completion and fails the test on a failure, as the result is looked at
    // through the finish handler.
    struct Handler final : AssetRequest::IHandler {
        void OnLoadedComplete(AssetRequest&) override {}
        void OnLoadedFailed(AssetRequest&) override { ADD_FAILURE(); }
    } handler;
    AssetRequestAsync request(handler, "a.u");
    std::shared_ptr<Asset> asset;
    request.TryToRequest();
    // Starts the asset's own load once the bundle is open, which makes two stages to wait for.
    request.RegisterFinishHandle(Unowned([&](AssetRequest& open) {
        open.LoadAsync("a", typeid(TextAsset), Unowned([&](std::shared_ptr<Asset> loaded) { asset = loaded; }));
    }));
    while (request.State() == AssetRequest::eAssetRequestState::Loading) request.Update();
    // The bundle is open, but its asset arrives in a frame of the world and not in the request's
    // updates.
    EXPECT_FALSE(asset);
    Step();
    EXPECT_TRUE(asset);
}

/// Noise does not compress, so its picture is a large file.
std::string NoisePng(int side, uint32_t seed) {
    Image image(side, side);
    for (Color32& pixel : image.Pixels()) {
        // Unsigned arithmetic wraps at 32 bits, so the sequence is the same on each run, and
        // another seed gives another picture.
        seed = seed * 1664525 + 1013904223;
        // Uses the upper bytes, as the low bits of such a sequence repeat after a few steps.
        pixel = {uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8), 255};
    }
    const std::vector<uint8_t> png = image.EncodePng();
    return {png.begin(), png.end()};
}

// The bundle is a temporary and ends with this call, so the texture returned must live without it.
std::shared_ptr<Texture> PictureIn(const std::string& picture, const std::string& file) {
    return Bundle::FromBytes("pictures.u", Content::BundleWriter().Add(file, picture).Pack())->Load<Texture>(file);
}

TEST(SharedPictures, ALargePictureThatTwoBundlesCarryIsDecodedOnceWhileItIsHeld) {
    const std::string large = NoisePng(600, 1);
    // 600 x 600 pixels of three random bytes are 1,080,000 bytes, just above the 1,048,576 asked
    // for here. The sharing tests depend on a picture this large.
    ASSERT_GT(large.size(), size_t{1} << 20);
    std::shared_ptr<Texture> first = PictureIn(large, "a.png");
    // Bundle and file name do not matter: the same bytes give the same texture.
    EXPECT_EQ(PictureIn(large, "b.png"), first);
    // The same size and name but other pixels, so a match must rest on the contents.
    EXPECT_NE(PictureIn(NoisePng(600, 2), "a.png"), first);
    const std::string small = NoisePng(16, 1);
    // A small picture is decoded for each bundle. Both textures live until the comparison is over,
    // so their addresses cannot coincide.
    EXPECT_NE(PictureIn(small, "a.png"), PictureIn(small, "a.png"));

    const std::weak_ptr<Texture> released = first;
    first.reset();
    // The sharing must not keep a picture alive by itself; the next line has to decode it anew.
    EXPECT_TRUE(released.expired());
    EXPECT_EQ(PictureIn(large, "a.png")->Width(), 600);

    // Pictures of bundle files are compared as their files read them again; one of the same length may still differ.
    const std::string other = NoisePng(600, 3);
    const std::string& shorter = other.size() < large.size() ? other : large;
    const std::string& longer = other.size() < large.size() ? large : other;
    // Fills the shorter picture up to the length of the longer one, so their lengths agree and the
    // bytes have to be compared.
    std::string padded = shorter;
    padded.resize(longer.size(), '\0');  // after the picture's end, where a reader stops
    const Testing::TemporaryFolder folder;
    const auto inFile = [&](const std::string& picture, const std::string& file) {
        Platform::WriteAtomically(folder / file, Content::BundleWriter().Add("p.png", picture).Pack());
        return Bundle::Open(folder / file)->Load<Texture>("p");
    };
    const auto held = inFile(longer, "1.u");
    // A second file with the same bytes shares the texture, while the padded one below must not.
    EXPECT_EQ(inFile(longer, "2.u"), held);
    EXPECT_NE(inFile(padded, "3.u"), held);
}

TEST(SharedPictures, ALargePictureDecodedAheadKeepsItsFileOnlyUntilItsLoadNamesTheBundleFile) {
    const std::string large = NoisePng(600, 6);
    const Testing::TemporaryFolder folder;
    for (const char* file : {"1.u", "2.u"}) {
        Platform::WriteAtomically(folder / file, Content::BundleWriter().Add("p.png", large).Pack());
    }
    // Taken as a starting point, as other tests in the process may have left bytes there.
    const size_t keptBefore = Engine::SharedPictures::BytesKept();
    const auto first = Bundle::Open(folder / "1.u");
    const DecodeAhead ahead = first->StartDecoding<Texture>("p");
    ASSERT_TRUE(Testing::Eventually([&] { return ahead.IsDone(); }));
    // The count grows by the size of the encoded file, which is kept to compare later pictures
    // with.
    EXPECT_EQ(Engine::SharedPictures::BytesKept(), keptBefore + large.size()) << "nothing can read it again yet";

    const auto picture = first->Load<Texture>("p");
    // The load tells from which bundle file the picture came, so the kept copy can go.
    EXPECT_EQ(Engine::SharedPictures::BytesKept(), keptBefore);
    EXPECT_EQ(Bundle::Open(folder / "2.u")->Load<Texture>("p"), picture) << "compared as its file reads it again";
}

TEST(SharedPictures, ALargePictureThatTwoBundlesDecodeAheadAtOnceIsDecodedOnce) {
    const std::string large = NoisePng(600, 7);
    const auto bundleOf = [&](std::string name) {
        return Bundle::FromBytes(std::move(name), Content::BundleWriter().Add("p.png", large).Pack());
    };
    const auto first = bundleOf("1.u");
    const auto second = bundleOf("2.u");
    // Both decodes are started before either bundle is loaded, so the second cannot find a
    // finished picture.
    const DecodeAhead one = first->StartDecoding<Texture>("p");
    const DecodeAhead other = second->StartDecoding<Texture>("p");
    EXPECT_EQ(first->Load<Texture>("p"), second->Load<Texture>("p")) << "the later waits for the earlier's decode";
}

/// A world of its own with its own device, as a client started again in the same process has.
struct Drawing : Testing::GraphicsTest {
    // Left empty so that the fixture can be made as an ordinary object inside another test.
    void TestBody() override {}
    Color32 PictureAt(const std::shared_ptr<Texture>& picture, Vec2 point) {
        // The square is added at the first call and reused; its white colour leaves the picture's
        // own colours unchanged.
        if (!square) square = &AddSquare("Unlit", Color(1, 1, 1));
        square->SharedMaterial()->SetMainTexture(picture);
        return PixelAt(point.x, point.y);
    }
    MeshRenderer* square = nullptr;
};

TEST(PicturesOnTheDevice, APictureOfABundleFileLetsItsPixelsGoOnceDrawnAndReadsThemAgainAsTheyWereWhenNeeded) {
    const Testing::TemporaryFolder folder;
    const Color32 red{255, 0, 0, 255};
    const Color32 green{0, 255, 0, 255};
    const std::vector<uint8_t> png = Image(2, 2, red).EncodePng();
    Platform::WriteAtomically(folder / "red.u",
                              Content::BundleWriter().Add("red.png", {png.begin(), png.end()}).Pack());
    const auto picture = Bundle::Open(folder / "red.u")->Load<Texture>("red");
    // Without blending, a point inside one pixel's quarter shows exactly that pixel's colour.
    picture->filter = TextureFilter::Point;
    // Loaded from bytes in memory, so there is no file to read it from again; it serves as the
    // counterpart.
    const auto kept =
        Bundle::FromBytes("kept.u", Content::BundleWriter().Add("red.png", {png.begin(), png.end()}).Pack())
            ->Load<Texture>("red");
    {
        // The block ends the device while both textures live on, and the next block starts a new
        // one.
        Drawing drawing;
        EXPECT_THAT(drawing.PictureAt(kept, {0, 0}), Testing::IsRgb(255, 0, 0));
        EXPECT_TRUE(kept->HoldsPixels()) << "a picture that could not be read again lets nothing go";
        EXPECT_TRUE(picture->HoldsPixels());
        EXPECT_THAT(drawing.PictureAt(picture, {0, 0}), Testing::IsRgb(255, 0, 0));
        // The first draw gave the pixels to the device, so the copy in memory is let go.
        EXPECT_FALSE(picture->HoldsPixels());
    }
    // An update replaces the file; the picture still comes back as it was loaded, as its atlas's places expect.
    const std::vector<uint8_t> otherPng = Image(2, 2, green).EncodePng();
    // The file now holds a green picture, but the red one is expected below: the texture reads
    // from the file as it was when opened.
    Platform::WriteAtomically(folder / "red.u",
                              Content::BundleWriter().Add("red.png", {otherPng.begin(), otherPng.end()}).Pack());
    {
        Drawing again;
        // Neither the new device nor the texture has the pixels yet, so the draw below has to read
        // the file.
        EXPECT_FALSE(picture->HoldsPixels());
        EXPECT_THAT(again.PictureAt(picture, {0.25f, 0.25f}), Testing::IsRgb(255, 0, 0));
        EXPECT_FALSE(picture->HoldsPixels());
        // Asking for the pixels reads them in again, although the line before found none.
        EXPECT_EQ(picture->Pixels().At(1, 1), red);
        // An edit goes onto the picture as it was read, and the picture keeps its pixels from then on.
        picture->SetPixels(0, 0, Image(1, 1, green));
        // Pixel (0, 0) is shown in the lower left quarter and has the edit; the upper right one
        // keeps its red.
        EXPECT_THAT(again.PictureAt(picture, {-0.25f, -0.25f}), Testing::IsRgb(0, 255, 0));
        EXPECT_THAT(again.PictureAt(picture, {0.25f, 0.25f}), Testing::IsRgb(255, 0, 0));
        // An edited picture no longer matches its file, so letting the pixels go would lose the
        // edit.
        EXPECT_TRUE(picture->HoldsPixels());
    }
}

// A picture that is drawn only now and then, such as one that faces are painted from, need not stay on the device.
TEST(PicturesOnTheDevice, APictureThatTheDeviceLetsGoIsReadAgainBeforeItsNextDrawAndCountsAsGivenBack) {
    const Testing::TemporaryFolder folder;
    const std::vector<uint8_t> png = Image(2, 2, Color32{255, 0, 0, 255}).EncodePng();
    Platform::WriteAtomically(folder / "red.u",
                              Content::BundleWriter().Add("red.png", {png.begin(), png.end()}).Pack());
    const auto picture = Bundle::Open(folder / "red.u")->Load<Texture>("red");
    const auto kept =
        Bundle::FromBytes("kept.u", Content::BundleWriter().Add("red.png", {png.begin(), png.end()}).Pack())
            ->Load<Texture>("red");
    Drawing drawing;
    for (const auto& each : {picture, kept}) EXPECT_THAT(drawing.PictureAt(each, {0, 0}), Testing::IsRgb(255, 0, 0));
    // Sets the count back, so that what earlier draws released is not included below.
    Texture::TakeReleasedBytes();

    picture->LetGoOfDevice();
    kept->LetGoOfDevice();
    // Counts the 2 x 2 pixels of one picture. The other was not let go, as it has no file to come
    // back from.
    EXPECT_EQ(Texture::TakeReleasedBytes(), 2u * 2 * sizeof(Color32)) << "only what can be read again goes";
    EXPECT_TRUE(kept->IsReadyToDraw());
    EXPECT_FALSE(picture->IsReadyToDraw()) << "neither held nor on the device";
    // Starts the reading without waiting for it, hence the polling on the next line.
    picture->ReadAhead();
    EXPECT_TRUE(Testing::Eventually([&] { return picture->IsReadyToDraw(); }));
    EXPECT_FALSE(picture->HoldsPixels()) << "what was read waits for the draw";
    // Both pictures must look as before, whether the device had let them go or not.
    for (const auto& each : {picture, kept}) EXPECT_THAT(drawing.PictureAt(each, {0, 0}), Testing::IsRgb(255, 0, 0));
    EXPECT_FALSE(picture->HoldsPixels());
    EXPECT_TRUE(picture->IsReadyToDraw());
}

// Turns the encoded bytes into a string, which is the form the bundle writer is given here.
std::string PngOf(const Image& image) {
    const std::vector<uint8_t> png = image.EncodePng();
    return {png.begin(), png.end()};
}

// A window that draws none of an atlas's later pages costs none of their memory, on the device or off it.
TEST(AtlasPages, PagesAfterTheFirstAreReadOnlyAsTheyAreDrawn) {
    const Testing::TemporaryFolder folder;
    const Color32 red{255, 0, 0, 255};
    const Color32 green{0, 255, 0, 255};
    // Pages are counted from 0, and a sprite without a page, such as "wide", lies on the first.
    const std::string paged = R"({"pages": [{"texture": "first.png", "size": [4, 2]}, {"texture": "second.png",
        "size": [2, 2]}], "sprites": {"wide": {"rect": [0, 0, 4, 2]}, "badge": {"rect": [0, 0, 2, 1], "page": 1}}})";
    Platform::WriteAtomically(folder / "parts.u", Content::BundleWriter()
                                                      .Add("parts.atlas", paged)
                                                      .Add("first.png", PngOf(Image(4, 2, red)))
                                                      .Add("second.png", PngOf(Image(2, 2, green)))
                                                      .Add("plain.atlas", R"({"texture": "first.png", "sprites": {}})")
                                                      .Pack());
    const auto bundle = Bundle::Open(folder / "parts.u");
    // Names the first page once for each of the two atlases; second.png is missing because it
    // waits for its draw.
    EXPECT_THAT(PicturesReadAsAtlasesLoad(*bundle), ElementsAre("first.png", "first.png"));

    const auto atlas = bundle->Load<Atlas>("parts");
    // The entry that remains belongs to plain.atlas, which has not been loaded.
    EXPECT_THAT(PicturesReadAsAtlasesLoad(*bundle), ElementsAre("first.png")) << "a loaded atlas reads none again";
    const AtlasSprite& badge = *atlas->Find("badge");
    const std::shared_ptr<Texture> second = atlas->TextureOf(badge);
    EXPECT_EQ(atlas->TextureOf(*atlas->Find("wide")), atlas->GetTexture());
    EXPECT_NE(second, atlas->GetTexture());
    // The rectangle is 2 wide and 1 high on a page of 2 x 2, measured from the top. That is the
    // full width and the upper half, 0.5 to 1; the first page's width of 4 would have given half
    // the width.
    EXPECT_EQ(badge.uv, Rect::FromCorners({0, 0.5f}, {1, 1})) << "in its own page's measure";
    EXPECT_TRUE(atlas->GetTexture()->HoldsPixels());
    EXPECT_FALSE(second->HoldsPixels()) << "not read before it is drawn";
    {
        Drawing drawing;
        EXPECT_THAT(drawing.PictureAt(second, {0, 0}), Testing::IsRgb(0, 255, 0));
        EXPECT_FALSE(second->HoldsPixels()) << "let go once the device has it";
    }
    // Reads the page again after its device has gone, and the pixels asked for next must be the
    // same.
    second->ReadAhead();
    EXPECT_EQ(second->Pixels().At(1, 1), green);

    // Pairs a faulty atlas with words its message must have: a page that does not exist, a page
    // without a size, and a texture given along with pages.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"pages": [{"texture": "first.png", "size": [4, 2]}], "sprites": {"b": {"rect": [0, 0, 1, 1], "page": 1}}})",
         "the sprite 'b' has no page 1"},
        {R"({"pages": [{"texture": "first.png"}], "sprites": {}})", "the page 'first.png' has no size"},
        {R"({"texture": "first.png", "pages": [{"texture": "first.png", "size": [4, 2]}], "sprites": {}})",
         "either a texture or pages"},
    };
    for (const auto& [file, fault] : faults) {
        // first.png is in the bundle, so the error comes from the atlas and not from a missing
        // picture.
        const auto bad = Bundle::FromBytes(
            "bad.u", Content::BundleWriter().Add("bad.atlas", file).Add("first.png", PngOf(Image(4, 2, red))).Pack());
        EXPECT_THAT([&] { bad->Load<Atlas>("bad"); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(fault)));
    }
}

TEST(BundleFiles, AnOpenBundleReadsItsFileAsItWasWhenOpenedThoughItIsReplacedOrRemoved) {
    const Testing::TemporaryFolder folder;
    // Replaces the file as a whole, so a bundle opened earlier can go on reading the one it
    // opened.
    const auto write = [&](const std::string& text) {
        Platform::WriteAtomically(folder / "a.u", Content::BundleWriter().Add("a.txt", text).Pack());
    };
    write("first");
    const auto first = Bundle::Open(folder / "a.u");
    EXPECT_EQ(first->Read("a.txt"), "first");
    // The lengths differ, so places remembered from the first file would not fit this one.
    write("second, and longer than the first");
    EXPECT_EQ(first->Read("a.txt"), "first");
    EXPECT_EQ(Bundle::Open(folder / "a.u")->Read("a.txt"), "second, and longer than the first");
    // Removing the name leaves the opened file readable, and an asset not loaded before must still
    // come from it.
    std::filesystem::remove(folder / "a.u");
    EXPECT_EQ(first->Load<TextAsset>("a")->text, "first");

    for (const auto& [bytes, error] : {std::pair{"", "not a bundle (the file is empty)"}, {"text", "not a bundle"}}) {
        Platform::WriteAtomically(folder / "b.u", std::string_view(bytes));
        // The message must name the file as well as the reason, since the caller may open many.
        EXPECT_THAT([&] { Bundle::Open(folder / "b.u"); }, testing::ThrowsMessage<std::exception>(testing::AllOf(
                                                               testing::HasSubstr("b.u"), testing::HasSubstr(error))));
    }
    EXPECT_THAT([&] { Bundle::Open(folder / "c.u"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("c.u")));
}

// Returns the message of a failed load, or "none" when it succeeds. Exceptions other than Error
// pass through and fail the test.
std::string ErrorOfLoad(Bundle& bundle, std::string_view name) {
    try {
        bundle.Load<Texture>(name);
    } catch (const Error& error) {
        return error.what();
    }
    return "none";
}

TEST(DecodeAhead, ALoadTakesWhatWasDecodedAheadAndItsFaultsAsIfItHadDecodedItself) {
    const std::string picture = NoisePng(64, 3);
    const std::string bundleBytes =
        Content::BundleWriter().Add("p.png", picture).Add("bad.png", "no picture").Add("note.txt", "text").Pack();
    const auto bundle = Bundle::FromBytes("ahead.u", bundleBytes);
    // Started under a capital letter and loaded under a small one, so the two names must meet.
    const DecodeAhead picked = bundle->StartDecoding<Texture>("P");
    const DecodeAhead bad = bundle->StartDecoding<Texture>("bad");
    // A text has nothing to decode ahead and a missing file cannot be decoded; both count as done
    // at once and report nothing.
    for (const char* nothing : {"note", "missing"}) EXPECT_TRUE(bundle->StartDecoding<Asset>(nothing).IsDone());

    const std::shared_ptr<Texture> texture = bundle->Load<Texture>("p");
    EXPECT_TRUE(picked.IsDone());
    // At 64 x 64 the picture is too small to be shared, so PictureIn decodes its own and the two
    // can be compared pixel by pixel.
    EXPECT_TRUE(std::ranges::equal(texture->Pixels().Pixels(), PictureIn(picture, "p.png")->Pixels().Pixels(),
                                   [](Color32 a, Color32 b) { return a == b; }));
    EXPECT_EQ(texture->Name(), "p");
    EXPECT_TRUE(bundle->StartDecoding<Texture>("p").IsDone()) << "it is decoded already";
    EXPECT_EQ(bundle->Load<Texture>("p"), texture);

    // Has the same name but no decode ahead. The name is part of the message, so the two messages
    // can be compared whole.
    const auto plain = Bundle::FromBytes("ahead.u", bundleBytes);
    const std::string fault = ErrorOfLoad(*bundle, "bad");
    EXPECT_EQ(fault, ErrorOfLoad(*plain, "bad"));
    EXPECT_THAT(fault, testing::HasSubstr("ahead.u: bad.png: "));
    EXPECT_TRUE(bad.IsDone());
    // The first load used up the failed result, and a later one must come to the same fault.
    EXPECT_EQ(ErrorOfLoad(*bundle, "bad"), fault) << "a later load decodes it again";
}

// The built-in resources stay open for good; the pictures of the window that shows while the game updates need not.
TEST(BundleFiles, AnOpenBundleLetsGoOfWhatOnlyItHoldsAndDecodesItAgainWhenAsked) {
    // The material refers to the picture in the same bundle, so the picture has two holders: the
    // bundle and the material.
    const auto bundle = Bundle::FromBytes("held.u", Content::BundleWriter()
                                                        .Add("wood.png", PngOf(Image(2, 2, Color32{})))
                                                        .Add("floor.material", R"({"shader": "Unlit", "textures":
                                                            {"_MainTex": "wood"}})")
                                                        .Add("note.txt", "kept")
                                                        .Pack());
    // Weak pointers leave the bundle as the holder of the picture and the material; the note is
    // held by the test as well.
    const std::weak_ptr<Texture> wood = bundle->Load<Texture>("wood");
    std::weak_ptr<Asset> floor = bundle->Load<Material>("floor");
    const std::shared_ptr<TextAsset> note = bundle->Load<TextAsset>("note");
    // The picture becomes unused only when the material has gone, so a single pass in the wrong
    // order would count 1.
    EXPECT_EQ(bundle->LetGoOfUnused(), 2u) << "the material, and then the picture that only it held";
    EXPECT_TRUE(wood.expired() && floor.expired());
    // The note was held from outside, so the bundle must have kept it and return the same object.
    EXPECT_EQ(bundle->Load<TextAsset>("note"), note);
    EXPECT_NE(bundle->Load<Material>("floor"), nullptr);
    // Loading the material brought its picture back too, so two assets can go again.
    EXPECT_EQ(bundle->LetGoOfUnused(), 2u);
}

TEST(DecodeAhead, AResultThatNobodyTakesOutlastsItsBundle) {
    DecodeAhead ahead;
    {
        const auto bundle = Bundle::FromBytes("ahead.u", Content::BundleWriter().Add("p.png", NoisePng(256, 4)).Pack());
        // The bundle is dropped right after the start, so the decode must hold on to whatever it
        // still reads.
        ahead = bundle->StartDecoding<Texture>("p");
    }
    EXPECT_TRUE(Testing::Eventually([&] { return ahead.IsDone(); }));
}

TEST_F(BundleLoaderTest, ABundleIsHeldWhileItsPictureDecodesAhead) {
    Package("pictures.u", {{"p.png", NoisePng(64, 5)}});
    std::shared_ptr<Texture> taken;
    {
        // Names no asset, so the bundle's picture is found by its type alone.
        const DecodingAhead ahead("Pictures.u", typeid(Texture));
        // The count stands under the path in small letters, whatever form was asked for.
        EXPECT_EQ(loader.ReferenceCounts().at("pictures.u"), 1);
        ASSERT_TRUE(Testing::Eventually([&] { return ahead.IsDone(); }));
        // Adds a reference of the test's own, which keeps the bundle open when the decode ahead
        // releases its one.
        taken = loader.LoadAssetBundle("pictures.u")->Load<Texture>("p");
    }
    EXPECT_EQ(taken->Width(), 64);
    // Releases that last reference, after which the bundle must be closed.
    loader.DeleteAssetBundle("pictures.u");
    EXPECT_FALSE(IsOpen("pictures.u"));

    // What cannot be opened is left for the load to report, once.
    for (const char* unopened : {"missing.u", "../pictures.u"}) {
        const DecodingAhead ahead(unopened, typeid(Texture), "p");
        EXPECT_TRUE(ahead.IsDone());
        // A failed open must leave no entry behind, or a later load would start from a wrong
        // count.
        EXPECT_EQ(loader.ReferenceCounts().count(unopened), 0u);
    }
}

TEST_F(BundleLoaderTest, ALoadOffTheFrameCompletesInAFrameAfterItsAssetsHaveDecodedOnAnotherThread) {
    // The picture is large so that its decode is unlikely to be over before the checks below.
    Package("image/sign/big.u", {{"big.png", NoisePng(1024, 6)}});
    ImageAssetBundleItem item("Sign/", "Big");
    int calls = 0;
    item.Load(Unowned([&] { ++calls; }), AssetDecoding::OffTheFrame);
    // The callback must not come inside Load, even if the decode were already finished.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(item.IsLoadComplete() || item.TexObject);
    ASSERT_TRUE(Testing::Eventually([&] {
        // The callback comes in a frame, so waiting alone would not bring it.
        Step();
        return calls > 0;
    }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(item.IsLoadComplete());
    EXPECT_EQ(item.TexObject->Width(), 1024);

    // What is decoded already is taken inside the call.
    ImageAssetBundleItem again("Sign/", "Big");
    again.Load(Unowned([&] { ++calls; }), AssetDecoding::OffTheFrame);
    // Both items have called by now, the second before its Load returned.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(again.TexObject, item.TexObject);
}

TEST_F(BundleLoaderTest, ALoadOffTheFrameThatEndsOrStartsAgainWhileItDecodesCallsNothingStale) {
    Package("image/sign/big.u", {{"big.png", NoisePng(1024, 7)}});
    // Keeps the bundle open throughout, so the counts below show the items' references on top of
    // this one.
    const auto held = loader.LoadAssetBundle("image/sign/big.u");
    std::vector<std::string> calls;
    ImageAssetBundleItem restarted("Sign/", "Big");
    restarted.Load(Unowned([&] { calls.push_back("first"); }), AssetDecoding::OffTheFrame);
    // Starts the same item again while it decodes; the first callback must then be dropped.
    restarted.Load(Unowned([&] { calls.push_back("second"); }), AssetDecoding::OffTheFrame);
    ImageAssetBundleItem ended("Sign/", "Big");
    ended.Load(Unowned([&] { calls.push_back("ended"); }), AssetDecoding::OffTheFrame);
    // One for the test and one for each item: the item that was started twice still holds a single
    // reference.
    EXPECT_EQ(loader.ReferenceCounts().at("image/sign/big.u"), 3);
    ended.Destroy();
    EXPECT_EQ(loader.ReferenceCounts().at("image/sign/big.u"), 2) << "its bundle is released at once";

    held->Load<Texture>("big");  // waits for the decode
    // Gives the finished loads frames in which to call back, and any stale callback the chance to
    // show itself.
    Step(2);
    EXPECT_THAT(calls, ElementsAre("second"));
    EXPECT_TRUE(restarted.TexObject);
    EXPECT_FALSE(ended.TexObject);
    restarted.Destroy();
    // Releases the test's own reference, the last one if both items have given back theirs.
    loader.DeleteAssetBundle("image/sign/big.u");
    EXPECT_FALSE(IsOpen("image/sign/big.u"));
}

/// A `.held` file decodes once the test lets it, or after some seconds, so that a test that waits for it ends.
std::atomic<bool> g_heldDecodeMayEnd = false;
// Set on the thread that decodes and read by the test, hence atomic.
std::atomic<bool> g_heldDecodeEnded = false;
std::atomic<int> g_heldAssetsGone = 0;

struct HeldAsset final : Asset {
    // Counts the destroyed assets, which shows when a result that nobody took is let go.
    ~HeldAsset() override { ++g_heldAssetsGone; }
};

// Makes ".held" a format whose decoding takes as long as the test wants. The wait ends after 3
// seconds at most, so a load that wrongly waits for it fails the test without hanging it.
const AssetFormat kHeldFormat = AssetFormat::Alone<HeldAsset>(".held", [](AssetSource&) {
    (void)Testing::Eventually([] { return g_heldDecodeMayEnd.load(); }, std::chrono::seconds(3));
    g_heldDecodeEnded = true;
    return std::make_shared<HeldAsset>();
});

class HeldItem final : public DeclaredAssetBundleItem {
public:
    // Declares that the asset "x" of the bundle goes into the member, which exists by the time
    // this body runs.
    HeldItem() : DeclaredAssetBundleItem("held.u") { Holds(asset, "x"); }
    std::shared_ptr<HeldAsset> asset;
};

TEST_F(BundleLoaderTest, ALoadOffTheFrameThatEndsWhileItDecodesLetsTheDecodeFinishWithoutWaitingForIt) {
    Package("held.u", {{"x.held", ""}});
    // These are shared by the whole process, so they are set back in case the test is run more
    // than once.
    g_heldDecodeMayEnd = g_heldDecodeEnded = false;
    g_heldAssetsGone = 0;
    HeldItem item;
    item.Load(Unowned([] { ADD_FAILURE() << "an ended load was called back"; }), AssetDecoding::OffTheFrame);
    Step();
    // The decode is still held at this point, so the item ends in the middle of its load.
    item.Destroy();
    Step();
    EXPECT_FALSE(IsOpen("held.u"));
    // The decode could not end before the flag is set, unless ending the load had waited out the 3
    // seconds.
    EXPECT_FALSE(g_heldDecodeEnded) << "the end of the load waited for its decode";

    g_heldDecodeMayEnd = true;
    EXPECT_TRUE(Testing::Eventually([&] {
        Step();
        // Frames are stepped while waiting, as the abandoned result may be let go in one.
        return g_heldAssetsGone > 0;
    })) << "what it decoded is let go of once it has ended";
    // One asset was decoded and it was destroyed once, so it neither leaked nor was decoded again.
    EXPECT_EQ(g_heldAssetsGone, 1);
}

}  // namespace
