#pragma once

#include <string>
#include <string_view>

// The body codec and the token cipher. Both are fixed by the protocol and neither keeps anything
// secret: privacy on an open network is the job of https.
namespace doorstep::SecurityUtil {

// XORs each byte with the low 8 bits of (length + 31 x index + offset). It is its own inverse.
std::string EncodeBytes_bs1(std::string bytes, int offset = 0);
std::string DecodeBytes_bs1(std::string bytes, int offset = 0);

// Base64 of DES-CBC with PKCS#7 padding; the first 8 bytes of `key` are both key and IV. These
// throw std::invalid_argument for a shorter key and for text that does not decrypt.
inline constexpr size_t kKeyLength = 8;
std::string Encrypt(std::string_view text, std::string_view key);
std::string Decrypt(std::string_view token, std::string_view key);

std::string ToBase64(std::string_view bytes);
// Throws std::invalid_argument unless the text is padded standard base64.
std::string ParseBase64(std::string_view text);

}  // namespace doorstep::SecurityUtil
