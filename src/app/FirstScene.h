/// The scene that the client begins with.
#pragma once

/// Opens the package's built-in resources and starts decoding the pictures of the start-up windows on other threads,
/// and the first page of the atlas that the login window shares with the other windows, the largest picture that it
/// draws and none that the start-up windows draw, which is held until the login window's load takes it: a picture of
/// the same bytes is decoded once. It needs no window, so it runs before the window opens, and the pictures decode on
/// the cores that the opening leaves idle, long before the first frame draws. The first scene opens the resources
/// itself when this has not run, or has failed.
void PrepareFirstScene();
/// Gives the device the shared atlas's page once it has decoded, and says whether it has: in a frame of the start,
/// which waits for the updater most of the time, rather than in the login window's first, which has the window's other
/// pictures to upload. Also true when there is none to give.
bool SendTheSharedAtlasToTheDevice();
/// Once the login window has loaded.
void LetGoOfTheDecodesAhead();

/// Opens the package's built-in resources and fonts, and creates the interface's root and the entry object. The game
/// then starts with the world's next frames. Throws when the package is incomplete.
void LoadFirstScene();
