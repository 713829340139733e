/// What the platform SDK reports of a sign-in or a binding.
#pragma once

#include <string>

#include "engine/reflect/Fields.h"

struct SDKLoginRes {
    std::string cuid;
    std::string cuname;
    /// The platform id, in decimal.
    std::string pid;
    std::string cpChannelid;
    std::string token;
    /// In decimal; 1 is a guest.
    std::string accountType;
    std::string deviceId;
    FIELDS(cuid, cuname, pid, cpChannelid, token, accountType, deviceId)
};
