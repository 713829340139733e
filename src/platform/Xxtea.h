/// XXTEA (Corrected Block TEA) over a whole message, with the plain length stored in the last word.
#pragma once

#include "platform/Bytes.h"

namespace Platform::Xxtea {

/// The key is cut or padded with zeros to 16 bytes.
Bytes Encrypt(ByteView plain, std::string_view key);

/// Empty when the stored length does not fit the data, which is what a wrong key nearly always gives.
Bytes Decrypt(ByteView cipher, std::string_view key);

}  // namespace Platform::Xxtea
