/// What a player of the Chinese client reads: the labels on the screen speak Chinese, but for the names that players
/// gave, numbers, and the few words and names that the game writes in Latin letters in every language.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Sandbox {
class Game;
}

namespace Testing {

/// What the players of the world named or wrote themselves: roles, pets, clubs and their notices, rooms, parties,
/// dances, signatures and letters.
std::vector<std::string> PlayersTexts(Sandbox::Game& game);

/// Whether the client speaks Chinese now: a player who chose another language in the settings reads that one.
bool SpeaksChinese();

/// Each Latin word that a shown label on and below the path shows, that none of those texts holds, nor a line that a
/// player said in chat, and that the game does not keep, as "label: 'word' in 'text'".
std::vector<std::string> LatinWordsShown(std::string_view path, const std::vector<std::string>& playersTexts);
/// The same for the windows of those numbers.
std::vector<std::string> LatinWordsShown(const std::set<int>& windows, const std::vector<std::string>& playersTexts);

}  // namespace Testing
