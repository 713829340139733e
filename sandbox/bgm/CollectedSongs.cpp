// The songs that a role has collected.
#include "commons/bgm/BgmMessages.h"
#include "data/tables/Config_t_music.h"
#include "sandbox/server/Game.h"

namespace Sandbox {
namespace {

// Keeps a role's collected song ids, sends the list on entering, and adds or removes one id on
// request if the music table knows it.
constexpr uint32_t kNoSuchSong = 518401;

struct CollectedSongs {
    static constexpr const char* kSection = "songs";
    std::vector<uint32_t> ids;
    FIELDS(ids)
};

void SendCollected(Session& session) {
    session.Send<GameMsg_S2C_CollectMusic_Sync>(session.GetRole().Section<CollectedSongs>().ids);
}

void OnModify(Session& session, const GameMsg_C2S_CollectMusic_Modify& request) {
    const auto answer = [&](uint32_t code) { session.Send<GameMsg_S2C_CollectMusic_ModifyRes>(code); };
    if (!Common::Config_t_music::Instance()->GetConfig(request.m_nMusicID)) return answer(kNoSuchSong);
    std::vector<uint32_t>& ids = session.GetRole().Section<CollectedSongs>().ids;
    // Removing first keeps an id from standing twice; collecting it again moves it to the end.
    // Dropping a song that is not in the list changes nothing and still answers 0.
    std::erase(ids, request.m_nMusicID);
    if (request.m_bCollect) ids.push_back(request.m_nMusicID);
    answer(0);
}

const Feature kCollectedSongs("collected songs", [](Handlers& on) {
    on.Enter(SendCollected);
    on.Request(OnModify);
});

}  // namespace
}  // namespace Sandbox
