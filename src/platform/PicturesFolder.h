/// The user's pictures folder, which on the desktop is both the photo gallery and the place that pictures are shared
/// to.
#pragma once

#include "platform/Files.h"

/// Both operations log why they failed.
namespace Platform::PicturesFolder {

/// Saves the middle square of the folder's newest PNG or JPEG as a JPEG, `size` pixels wide.
bool TakeNewest(const Path& target, int size);

/// Copies the picture into the game's own sub-folder.
bool Keep(const Path& picture);

}  // namespace Platform::PicturesFolder
