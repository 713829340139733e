/// Readers of files that a player or an operator can change, and of what the update server answers.
#pragma once

#include <string>
#include <vector>

#include "tests/fuzz/FuzzTargets.h"

namespace Fuzz {

/// The first two bytes pick the table; the rest is its stored text.
void Table(Input input);
/// Each table's text as the content build stores it, as far as it fits in a seed.
std::vector<std::string> TableSeeds();

/// The update server's package information, with the server list that it carries.
void PackageInformation(Input input);
std::vector<std::string> PackageInformationSeeds();

/// The file in which the sandbox keeps its accounts, roles and world.
void SandboxState(Input input);
std::vector<std::string> SandboxStateSeeds();

/// The journal of the changes that the sandbox made to that file since it was last written.
void SandboxJournal(Input input);
std::vector<std::string> SandboxJournalSeeds();

}  // namespace Fuzz
