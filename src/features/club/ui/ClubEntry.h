/// The way into the club from the main screen and the waiting room: the club's base window for a member, the list of
/// clubs for anybody else.
#pragma once

namespace Modules::UI::ClubEntry {

void OpenClub();

}  // namespace Modules::UI::ClubEntry
