#include "commons/player/ClubView.h"

namespace Modules::ClubView {
namespace {

const std::string* (*g_ownClubName)() = nullptr;

}  // namespace

const std::string* OwnClubName() {
    return g_ownClubName ? g_ownClubName() : nullptr;
}

void ReadFrom(const std::string* (*ownClubName)()) {
    g_ownClubName = ownClubName;
}

}  // namespace Modules::ClubView
