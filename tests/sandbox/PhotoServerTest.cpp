// The photo server keeps a role's four photos and a club's badge, takes only pictures of a photo's size, and journals
// a photo's change without the other photos.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "platform/Crypto.h"
#include "sandbox/club/Clubs.h"
#include "tests/sandbox/StoreTest.h"

namespace Sandbox {
namespace {

using PhotoServer = StoreTest;

/// A PNG of noise, which does not compress: some 4 bytes a pixel.
std::string NoisePng(int width, int height, uint64_t seed) {
    // The same seed gives the same picture, and the tests use different seeds where they need
    // pictures with different digests.
    Engine::Image image(width, height);
    Engine::Random random(seed);
    for (Engine::Color32& pixel : image.Pixels()) {
        // One draw fills three channels from its lowest three bytes: 0x332211 gives 0x11, 0x22 and
        // 0x33. The last channel stays at 255.
        const auto bits = static_cast<uint32_t>(random.Next());
        pixel = {uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), 255};
    }
    const std::vector<uint8_t> png = image.EncodePng();
    return {png.begin(), png.end()};
}

std::string Md5Of(const std::string& file) {
    // The digest is of the file's bytes as uploaded, not of its pixels, so a match shows that the
    // server kept the file unchanged.
    return Platform::ToHex(Platform::Md5(Platform::AsBytes(file)));
}

/// The page's answer, once the work that it put aside has been done.
WebReply Served(Game& game, const std::string& path, const WebRequest& request) {
    // Filled by the callback, which for an upload runs only during a later Advance.
    std::optional<WebReply> reply;
    game.ServePage(path, request, [&](WebReply answer) { reply = std::move(answer); });
    EXPECT_TRUE(Testing::Eventually([&] {
        // Moves the clock by nothing, and so only lets the game take up work that has been
        // finished aside.
        game.Advance(0);
        return reply.has_value();
    }));
    // Without an answer the caller gets status 0, which fails its check instead of reading an
    // empty optional.
    return reply.value_or(WebReply{.status = 0});
}

std::vector<std::string> DigestsOf(Game& game, uint32_t roleId, uint32_t serverId = 1) {
    const std::string listed =
        game.ServePage("/photo/downloadjson",
                       {.fields = {{"serverid", std::to_string(serverId)}, {"playerid", std::to_string(roleId)}}})
            .body;
    // An empty body is not JSON and would make parse throw, so it is returned as a list without
    // digests.
    if (listed.empty()) return {};
    return nlohmann::json::parse(listed).at("data").get<std::vector<std::string>>();
}

/// A player who is online, with the proof that her login was given.
struct Player {
    // The session has to be entered and given its proof before an upload. Upload builds the same
    // "proof of" text from the role's name, so the two must be changed together.
    Player(Game& game, const std::string& name) : game(game), role(game.CreateRole(name)) {
        Session& session = game.OpenSession();
        session.Enter(role);
        session.webSession = "proof of " + name;
    }

    // Slots count from 1, while the list from Digests counts from 0: slot 2 is at(1).
    WebReply Upload(uint32_t slot, const std::string& file, uint32_t serverId = 1) {
        return Served(game, "/photo/upload",
                      {.fields = {{"serverid", std::to_string(serverId)},
                                  {"playerid", std::to_string(role.id)},
                                  {"index", std::to_string(slot)},
                                  {"textureMD5", Md5Of(file)},
                                  {"file", file},
                                  {"session", "proof of " + role.name}}});
    }
    std::vector<std::string> Digests(uint32_t serverId = 1) { return DigestsOf(game, role.id, serverId); }

    Game& game;
    Role& role;
};

TEST_F(PhotoServer, ARoleHasTheFourPlacesOfItsAlbumWhateverServerIdARequestNames) {
    Server(options).Run([&](Game& game) {
        Player stella(game, "Stella");
        std::vector<std::string> pictures;
        // Pictures 0 to 3 fill the album and 4 to 7 replace them, all with different seeds.
        for (uint64_t seed = 1; seed <= 8; ++seed) pictures.push_back(NoisePng(200, 200, seed));
        for (uint32_t slot = 1; slot <= 4; ++slot) EXPECT_EQ(stella.Upload(slot, pictures[slot - 1]).body, "true");
        // The numbers just outside 1 to 4 are refused.
        for (const uint32_t slot : {0u, 5u}) EXPECT_EQ(stella.Upload(slot, pictures[0]).status, 400) << slot;
        // Gives the store time to write its file, since the size taken next is the baseline for
        // the comparison at the end.
        game.Advance(2);
        const int64_t stored = Platform::FileSize(options.storeFile).value_or(0);

        // The same four places under each of the other server ids.
        for (uint32_t slot = 1; slot <= 4; ++slot) {
            // Slot 1 goes to server id 2 with picture 4, and so on up to slot 4 with server id 5
            // and picture 7.
            EXPECT_EQ(stella.Upload(slot, pictures[3 + slot], slot + 1).body, "true");
        }
        const std::vector<std::string> latest = {Md5Of(pictures[4]), Md5Of(pictures[5]), Md5Of(pictures[6]),
                                                 Md5Of(pictures[7])};
        // Ids 1 and 5 list the same album, though most of these uploads named neither.
        EXPECT_EQ(stella.Digests(1), latest);
        EXPECT_EQ(stella.Digests(5), latest);
        game.Advance(2);
        // Four more pictures kept beside the old ones would add more than four times a picture's
        // size, so half a picture is ample room for small differences.
        EXPECT_LT(Platform::FileSize(options.storeFile), stored + static_cast<int64_t>(pictures[0].size() / 2))
            << "four pictures in place of four";
    });
}

TEST_F(PhotoServer, TakesAPictureOfUpToItsLargestSideAndRefusesOnePixelMore) {
    Server(options).Run([&](Game& game) {
        Player stella(game, "Stella");
        // The photo picker's pictures are 400 pixels square; the server takes up to 1024 a side.
        const std::vector<std::tuple<int, int, int>> cases = {
            {400, 400, 200}, {1024, 1024, 200}, {1024, 1, 200}, {1025, 1, 400}, {1, 1025, 400}, {1025, 1025, 400},
        };
        // The long side is tried once as width and once as height, each time with a single pixel
        // across. 1025 by 1 has far fewer pixels than the accepted 1024 by 1024, so a limit on the
        // area alone would not pass.
        for (const auto& [width, height, status] : cases) {
            const std::vector<uint8_t> png = Engine::Image(width, height).EncodePng();
            EXPECT_EQ(stella.Upload(2, std::string(png.begin(), png.end())).status, status) << width << "x" << height;
        }
        EXPECT_EQ(stella.Upload(2, "not a picture").status, 400);
        std::vector<uint8_t> cutShort = Engine::Image(400, 400).EncodePng();
        // A PNG's signature and header chunk take 33 bytes, so 60 keep the width and height
        // readable but cut off the picture data. Reading the sides is not enough to accept a file.
        cutShort.resize(60);
        EXPECT_EQ(stella.Upload(2, std::string(cutShort.begin(), cutShort.end())).status, 400)
            << "a header of a photo's size, and no picture after it";
        // Within the sides, a file is still held to 2 MB: noise of some 4 bytes a pixel fits at 700 a side, not at
        // 1024.
        EXPECT_EQ(stella.Upload(2, NoisePng(700, 700, 1)).status, 200);
        // By that estimate, 700 a side comes to 1.96 million bytes and 1024 a side to about 4.2
        // million.
        EXPECT_EQ(stella.Upload(2, NoisePng(1024, 1024, 1)).status, 400);
    });
}

TEST_F(PhotoServer, DecodesAnUploadAsideWhileOtherPagesAreAnswered) {
    Server(options).Run([&](Game& game) {
        Player stella(game, "Stella");
        const std::string picture = NoisePng(600, 600, 1);
        std::optional<WebReply> uploaded;
        // Calls the page directly because Served would wait for the answer, and the state before
        // the answer is what this test looks at. It also leaves out the server id and the digest,
        // which the upload does not need.
        game.ServePage("/photo/upload",
                       {.fields = {{"playerid", std::to_string(stella.role.id)},
                                   {"index", "2"},
                                   {"file", picture},
                                   {"session", "proof of Stella"}}},
                       [&](WebReply reply) { uploaded = std::move(reply); });
        EXPECT_FALSE(uploaded) << "answered once decoded aside";
        // This page answers at once while the upload is still pending.
        EXPECT_EQ(game.ServePage("/ip", {.clientAddress = "127.0.0.1"}).body, "127.0.0.1");
        EXPECT_TRUE(Testing::Eventually([&] {
            game.Advance(0);
            return uploaded.has_value();
        }));
        EXPECT_EQ(uploaded.value_or(WebReply{}).body, "true");
        EXPECT_EQ(stella.Digests().at(1), Md5Of(picture));
    });
}

TEST_F(PhotoServer, APhotosChangeIsJournaledWithoutTheOtherPhotos) {
    const Platform::Path journal = Store::JournalFile(options.storeFile);
    // Lives outside both runs, so that the second server can be compared with what the first one
    // listed.
    std::map<uint32_t, std::vector<std::string>> albums;
    Server(options).Run([&](Game& game) {
        Player stella(game, "Stella");
        Player orion(game, "Orion");
        const std::string picture = NoisePng(200, 200, 1);
        for (uint32_t slot = 1; slot <= 4; ++slot) {
            stella.Upload(slot, NoisePng(200, 200, 10 + slot));
            orion.Upload(slot, NoisePng(200, 200, 20 + slot));
        }
        // Once the file has been written, the journal is empty, and its size from here on comes
        // from the changes below alone.
        game.Advance(2);
        ASSERT_EQ(Platform::FileSize(journal), 0) << "the file holds them";

        EXPECT_EQ(orion.Upload(1, picture).body, "true");
        // Puts the pending change into the journal before its size is read.
        game.MakeDurable();
        // The picture is stored as base64, which turns 3 bytes into 4. The 1024 bytes allowed on
        // top are for the text around it and far too few for another photo.
        const int64_t photo = static_cast<int64_t>(picture.size() * 4 / 3);
        EXPECT_LT(Platform::FileSize(journal), photo + 1024)
            << "Orion's new photo, and nothing of Stella's or his others";
        // Changes a section that has nothing to do with photos. Had the journal written Orion's
        // photo again with it, the size would be about double.
        ++game.GetStore().Section<Clubs>().lastId;
        game.MakeDurable();
        EXPECT_LT(Platform::FileSize(journal), photo + 2048) << "a change of another of the world's sections";
        for (const Player* player : {&stella, &orion}) albums[player->role.id] = DigestsOf(game, player->role.id);
        EXPECT_EQ(albums[orion.role.id].front(), Md5Of(picture));
        // As a server that starts again on the file and the journal would find them.
        const Engine::Json world = Store(options.storeFile).SaveSections();
        // Each photo has a section of its own, named by role and slot, which is how one can be
        // journaled without the rest.
        EXPECT_EQ(world.at(fmt::format("photo/{}/1", orion.role.id)).at("picture").at("md5"), Md5Of(picture));
    });
    // The second server has only the store's files to go by, so equal digests show that both
    // albums were saved whole.
    Server(options).Run([&](Game& game) {
        for (const auto& [roleId, digests] : albums) EXPECT_EQ(DigestsOf(game, roleId), digests) << roleId;
    });
}

TEST_F(PhotoServer, PicturesOfAnOlderStoreGoToTheirAlbums) {
    const std::string first = NoisePng(8, 8, 1), second = NoisePng(8, 8, 2);
    const auto picture = [](const std::string& file) {
        return nlohmann::json{{"md5", Md5Of(file)}, {"base64", Platform::ToBase64(Platform::AsBytes(file))}};
    };
    // In the older layout a picture's key is server id, role id and slot, so one role can have
    // several pictures for the same slot.
    const nlohmann::json store = {
        {"accounts", nlohmann::json::array()},
        {"roles", {{{"id", 10001}, {"name", "Mira"}, {"simulated", false}, {"sections", nlohmann::json::object()}}}},
        {"world",
         {{"pictures",
           {{"byKey",
             {{"photo/1/10001/2", picture(first)},
              {"photo/3/10001/2", picture(second)},
              {"photo/3/10001/3", picture(second)},
              {"photo/1/10001/9", picture(second)}}}}}}}};
    // The file has to be in place before the server starts, as the server reads it then.
    Platform::WriteAtomically(options.storeFile, store.dump());
    Server(options).Run([&](Game& game) {
        // Slot 2 had a picture under servers 1 and 3, and the one of server 1 stays. Slot 3 had
        // one only under server 3, which moves over. Slot 9 is outside the album and is dropped,
        // and the empty slots 1 and 4 are listed as "0".
        EXPECT_THAT(DigestsOf(game, 10001), testing::ElementsAre("0", Md5Of(first), Md5Of(second), "0"));
    });
}

}  // namespace
}  // namespace Sandbox
