/// Changes to the local role's own photos. The digest list and the cache take a picture only once the photo server has
/// it, so a failed upload or delete leaves the earlier photo in place, and a tip says what failed.
#pragma once

#include <memory>

#include "core/Game.h"
#include "engine/base/Callback.h"

namespace Engine {
class Texture;
}

namespace Modules::OwnPhotos {

/// Slot 1 is the head photo, 2 to 4 the album. `done` hears whether the server took it; on success the digest list
/// and the cache hold it, and `OnUpdatePhotoListEventArgs` has told the windows.
void Upload(const std::shared_ptr<Texture>& picture, int index, Action<bool> done = {});
/// On success the slot is empty, and `OnDeletePhotoEventArgs` has told the windows.
void Delete(int index, Action<bool> done = {});
/// The name under which the picker saves a picture for that slot, and its folder.
std::string PickerFolder();
std::string PickerFileName(int index);
/// Asks the picker for a picture for that slot.
void Pick(bool fromCamera, int index, Action<std::shared_ptr<Texture>> picked);

}  // namespace Modules::OwnPhotos
