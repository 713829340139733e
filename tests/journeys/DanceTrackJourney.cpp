#include "dance/track/TrackEvents.h"
#include "dance/ui/track/UI_DanceTrack.h"
#include "tests/journeys/harness/Gallery.h"
#include "tests/journeys/harness/Journey.h"
#include "ui/window/UIManager.h"

namespace {

using namespace Modules;
using namespace Modules::UI;
using namespace Testing;
using Channel = eTrackChannelType;
using Side = eTrackDirection;

/// Every face that a note can have, in a row.
void ShowNotes(Testing::Player& player) {
    UIManager::ShowUISync(UIFlag::ui_dance_track);
    player.WaitUntil([] { return FindNodes("ui_dance_track/NoteRoot").size() == 1; });
    Events().FireNow(nullptr, TrackUIRootActiveEventArgs::Create(true));
    Events().FireNow(nullptr, TrackShowButtonEventArgs::Create(true, 0.5f));

    const auto window = UIManager::GetUIWnd(UIFlag::ui_dance_track).As<UI_DanceTrack>();
    const std::pair<Channel, Side> faces[] = {{Channel::Single, Side::Left},      {Channel::Single, Side::Right},
                                              {Channel::Both, Side::None},        {Channel::LongSingle, Side::Left},
                                              {Channel::LongSingle, Side::Right}, {Channel::LongBoth, Side::None}};
    Vec3 place{120, 400, 0};
    for (const auto& [channel, side] : faces) {
        const auto note =
            std::make_shared<TrackNote>(TrackNote{.Direction = side, .Channel = channel, .JudgeTime = 1000});
        place.x += 150;
        window->OnCreateTrackNote(note, place, 1, note->IsBoth());
    }
}

const Exhibit kNotes(UIFlag::ui_dance_track, ShowNotes);

}  // namespace
