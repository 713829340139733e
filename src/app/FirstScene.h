/// The scene that the client begins with.
#pragma once

#include "engine/scene/Routine.h"

/// Opens the package's built-in resources and starts decoding the pictures of the start-up windows on other threads.
/// It needs no window, so it runs before the window opens, and the pictures decode while that takes its time. The first
/// scene opens the resources itself when this has not run, or has failed.
void PrepareFirstScene();
/// Starts decoding the pictures of the atlas that the login window shares with the other windows, the largest that it
/// draws and none that the start-up windows draw, and holds them until the login window's load takes them: a picture of
/// the same bytes is decoded once. Begun once the first frame has been drawn, it decodes while the updater waits for
/// its server, rather than beside the first frame's drawing, which draws on every core.
void StartDecodingTheSharedAtlas();
/// Gives the device that picture once it has decoded, in a frame of the start, which waits for the updater most of the
/// time, rather than in the login window's first, which has the window's other pictures to upload.
Engine::Routine SendTheSharedAtlasToTheDevice();
/// Once the login window has loaded.
void LetGoOfTheDecodesAhead();

/// Opens the package's built-in resources and fonts, and creates the interface's root and the entry object. The game
/// then starts with the world's next frames. Throws when the package is incomplete.
void LoadFirstScene();
