/// The scene that the client begins with.
#pragma once

/// Opens the package's built-in resources and fonts, and creates the interface's root and the entry object. The game
/// then starts with the world's next frames. Throws when the package is incomplete.
void LoadFirstScene();
