/// What the player pages read of the local player's dance club, which the club feature keeps. The club says once, as
/// the program starts, where it is read, so the pages name no feature.
#pragma once

#include <string>

namespace Modules::ClubView {

/// The name of the club that the local player is in; null for none, and until the club has said where it is read.
const std::string* OwnClubName();
void ReadFrom(const std::string* (*ownClubName)());

}  // namespace Modules::ClubView
