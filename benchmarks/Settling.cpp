/*
 * Keeps a benchmark waiting until the loading window's next picture is decoded, counting a window
 * that is absent or gone as ready.
 */
#include "benchmarks/Settling.h"

#include "engine/scene/World.h"
#include "tests/journeys/harness/Player.h"
#include "ui/message/UI_LoadingWnd.h"

namespace Benchmarks {

void LetTheLoadingPictureDecode(Testing::Player& player) {
    const Engine::Handle<Modules::UI::UI_LoadingWnd> loading =
        Engine::World::Current().Find("UIRoot")->GetComponentInTree<Modules::UI::UI_LoadingWnd>();
    player.WaitInRealTime([&] { return !loading || loading->IsNextPictureDecoded(); });
}

}  // namespace Benchmarks
