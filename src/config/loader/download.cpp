/*
 * Carries one file from a partial temporary file to its save path. Open takes up the bytes on
 * disk, Receive adds each piece, and Finish closes the file and has Install check and rename it;
 * the calls must come in that order.
 */
#include "config/loader/download.h"

#include <openssl/sha.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/base/assets.h"
#include "platform/base/strings.h"

namespace doorstep {
namespace {

namespace fs = std::filesystem;

constexpr int kWholeFile = 200;
constexpr int kPartialContent = 206;

std::string Sha256(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
         reinterpret_cast<unsigned char*>(digest.data()));
  return ToHex(digest);
}

// Follows links, so that one inside the folder is no way out of it.
fs::path PathInside(const fs::path& folder, const std::string& name) {
  // Resolving ".." first makes the comparison one of real places: with the root /d, "a/../../x"
  // becomes /x, which lies at "../x" from the root and is refused.
  const fs::path root = fs::weakly_canonical(fs::absolute(folder));
  fs::path path = fs::weakly_canonical(root / name);
  const fs::path below = path.lexically_relative(root);
  if (name.find('\0') != std::string::npos || !path.has_filename() || below.empty() ||
      *below.begin() == "." || *below.begin() == "..") {
    throw std::invalid_argument(Concat("'", name, "' is not a file inside the download folder"));
  }
  return path;
}

}  // namespace

Download::Download(std::string url, const fs::path& folder, std::string name, std::string_view hash,
                   int64_t length)
    : url_(std::move(url)),
      name_(std::move(name)),
      hash_(ToLower(hash)),
      length_(length),
      save_path_(PathInside(folder, name_)),
      temp_path_(save_path_.parent_path() / hash_) {
  // The hash is also the temporary file's name, so this check keeps path separators out of it.
  if (TryFromHex(hash_).value_or("").size() != SHA256_DIGEST_LENGTH) {
    throw std::invalid_argument(Concat(name_, " has no SHA-256 hash"));
  }
}

void Download::Open() {
  std::error_code error;
  fs::create_directories(temp_path_.parent_path(), error);
  const auto size = static_cast<int64_t>(fs::file_size(temp_path_, error));
  // For a length of 100, 40 bytes left over give position 40 and appending; 120 bytes, or no file,
  // give 0 and a fresh start.
  position_ = error || size > length_ ? 0 : size;
  temp_.open(temp_path_, std::ios::binary | (position_ > 0 ? std::ios::app : std::ios::trunc));
}

bool Download::Receive(int status, std::string_view piece) {
  if (status != kWholeFile && status != kPartialContent) return true;  // An error page.
  // A server that ignores the range sends everything again.
  if (!std::exchange(receiving_, true) && status == kWholeFile) {
    // Only the first piece can restart the file; later pieces of the same reply are appended.
    temp_ = std::ofstream(temp_path_, std::ios::binary | std::ios::trunc);
    position_ = 0;
  }
  // A piece that would overrun the length is refused whole, before anything is written.
  if (std::ssize(piece) > length_ - position_) return false;
  position_ += std::ssize(piece);
  return temp_.write(piece.data(), std::ssize(piece)).good();
}

void Download::Finish(std::string transfer_error) {
  // Closing writes out what is still buffered, which Install is about to read.
  temp_.close();
  finished_ = true;
  // A failed transfer skips Install, so its partial file stays for the next attempt.
  error_ = transfer_error.empty() ? Install() : std::move(transfer_error);
}

std::string Download::Install() {
  std::error_code error;
  const std::optional<std::string> bytes = ReadFile(temp_path_);
  if (!bytes || std::ssize(*bytes) != length_ || Sha256(*bytes) != hash_) {
    // Left in place, these bytes would be taken up again by the next Open.
    fs::remove(temp_path_, error);
    return "the file does not match its length and hash";
  }
  fs::rename(temp_path_, save_path_, error);
  return error ? error.message() : "";
}

}  // namespace doorstep
