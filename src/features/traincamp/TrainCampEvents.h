/// The training camp's events. All but the friend scores arrive in the next frame.
#pragma once

#include "core/event/GameEventArgs.h"

namespace Modules::Event {

/// The album records of a theme are present.
struct GetAlbumInfoResEventArgs : EventOf<GetAlbumInfoResEventArgs> {};

/// The song records of an album are present.
struct GetAlbumMusicListResEventArgs : EventOf<GetAlbumMusicListResEventArgs> {};

/// A theme's target reward was taken.
struct GetAlbumRewardSuccEventArgs : EventOf<GetAlbumRewardSuccEventArgs> {
    uint8_t GetIndex = 0;
    FIELDS(GetIndex)
};

/// The server has accepted the start of a training dance.
struct TrainCampStartResEventArgs : EventOf<TrainCampStartResEventArgs> {};

/// The friends' total scores have arrived. Delivered at once.
struct GetFriendScoreResEventArgs : EventOf<GetFriendScoreResEventArgs> {};

/// The own total score and server rank have arrived.
struct GetMyScoreRankResEventArgs : EventOf<GetMyScoreRankResEventArgs> {};

}  // namespace Modules::Event
