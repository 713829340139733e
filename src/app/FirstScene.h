/// The scene that the client begins with.
#pragma once

/// Opens the package's built-in resources and starts decoding the pictures of the start-up windows on other threads, and
/// those of the atlas that the login window shares with the other windows. It needs no window, so it runs before the
/// window opens, and the pictures decode while that takes its time. The first scene opens the resources itself when
/// this has not run, or has failed.
void PrepareFirstScene();
/// Once the login window has loaded, which has taken the pictures that it shares.
void LetGoOfTheDecodesAhead();

/// Opens the package's built-in resources and fonts, and creates the interface's root and the entry object. The game
/// then starts with the world's next frames. Throws when the package is incomplete.
void LoadFirstScene();
