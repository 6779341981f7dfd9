/*
 * Converts message bodies and tokens between their plain and wire forms. Bodies take a byte-wise
 * XOR whose starting key depends on their length; tokens take a block cipher and then base64,
 * undone in the reverse order. Nothing is kept between calls, and both token directions share one
 * cipher routine. Bad base64 and a failed cipher run end in std::invalid_argument, while the XOR
 * step accepts any bytes.
 */
#include "wire/security_util.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace doorstep::SecurityUtil {
namespace {

constexpr size_t kBlockSize = 8;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* WritableBytes(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}

// The values are passed on as the last argument of EVP_CipherInit_ex, where 1 encrypts and 0
// decrypts, so they must not change.
enum class Direction { kDecrypt = 0, kEncrypt = 1 };

// OpenSSL keeps single DES in a provider that is not loaded by default. Triple DES with one key
// three times gives the same bytes.
std::string Des(std::string_view input, std::string_view key, Direction direction) {
  if (key.size() < kKeyLength) throw std::invalid_argument("the key is too short");
  std::array<unsigned char, 3 * kKeyLength> triple_key;
  for (size_t i = 0; i < triple_key.size(); ++i) triple_key[i] = Bytes(key)[i % kKeyLength];

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // Padding adds 1 to 8 bytes, so 8 bytes of input become 16. One spare block covers the longest
  // result.
  std::string output(input.size() + kBlockSize, '\0');
  int head = 0;
  int tail = 0;
  // The chain stops at the first failure, a null context included. The final call writes behind
  // the `head` bytes already produced, and when decrypting it also fails on malformed padding.
  const bool done = cipher &&
                    EVP_CipherInit_ex(cipher.get(), EVP_des_ede3_cbc(), nullptr, triple_key.data(),
                                      Bytes(key), static_cast<int>(direction)) &&
                    EVP_CipherUpdate(cipher.get(), WritableBytes(output), &head, Bytes(input),
                                     static_cast<int>(input.size())) &&
                    EVP_CipherFinal_ex(cipher.get(), WritableBytes(output) + head, &tail);
  if (!done) throw std::invalid_argument("the text does not fit the key");
  output.resize(static_cast<size_t>(head + tail));
  return output;
}

}  // namespace

std::string EncodeBytes_bs1(std::string bytes, int offset) {
  // XOR keeps the length, so decoding starts from the same key. Three bytes with offset 0 meet the
  // keys 3, 34 and 65.
  auto key = static_cast<unsigned char>(bytes.size() + static_cast<size_t>(offset));
  for (char& byte : bytes) {
    byte = static_cast<char>(byte ^ key);
    key = static_cast<unsigned char>(key + 31);
  }
  return bytes;
}

std::string DecodeBytes_bs1(std::string bytes, int offset) {
  return EncodeBytes_bs1(std::move(bytes), offset);
}

std::string Encrypt(std::string_view text, std::string_view key) {
  return ToBase64(Des(text, key, Direction::kEncrypt));
}

std::string Decrypt(std::string_view token, std::string_view key) {
  return Des(ParseBase64(token), key, Direction::kDecrypt);
}

std::string ToBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // OpenSSL adds a terminator.
  EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
  text.pop_back();
  return text;
}

std::string ParseBase64(std::string_view text) {
  if (text.empty()) return {};
  // OpenSSL reads "=" anywhere as zero bits and skips outer white space, so check both here.
  const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // Each group of four characters decodes to three bytes, with padding counted as zeros: "QQ=="
  // gives 3 bytes, and cutting the 2 padded ones below leaves "A".
  std::string bytes(text.size() / 4 * 3, '\0');
  const bool valid =
      text.size() % 4 == 0 && text.substr(0, text.size() - padding).find('=') == text.npos &&
      EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size())) ==
          static_cast<int>(bytes.size());
  if (!valid) throw std::invalid_argument("the text is not base64");
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace doorstep::SecurityUtil
