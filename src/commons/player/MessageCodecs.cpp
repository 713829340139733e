// The reading and writing of this folder's messages, made here once for all the files that send or receive them.
#include "commons/player/PlayerMessages.h"
#include "commons/player/RoleMessages.h"
#include "commons/player/TitleMessages.h"

#include "net/MessageCodec.h"
