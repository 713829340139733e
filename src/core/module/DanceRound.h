/// Whether a dance round is on, for the code below the dance that behaves otherwise meanwhile. The dance module answers
/// as the program starts; until then no round is on.
#pragma once

namespace Modules {

/// True from the start of a round's loading until it is finished.
bool IsInDance();
/// Who answers `IsInDance` from now on.
void AnswerIsInDance(bool (*answer)());

}  // namespace Modules
