/*
 * Makes and reads the news key, and takes uploads in two steps: Admit judges the sender and the
 * path before there is a body, then Store judges the body and writes it. The record of wrong keys
 * is the only state that changes, and Admit holds the mutex around it; Store reads constant
 * members and takes no lock. Refusals come back as answers, while failures of the disk are thrown.
 */
#include "server/news_uploads.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "server/news_files.h"
#include "wire/protocol.h"

namespace doorstep::server {
namespace {

namespace fs = std::filesystem;

constexpr size_t kKeyBytes = 32;
constexpr int kMostMisses = 5;
constexpr auto kMissWindow = std::chrono::minutes(1);

enum Status {
  kSaved = 200,
  kBadUpload = 400,
  kNoKey = 401,
  kNotTaken = 422,
  kTooLarge = 413,
  kTooMany = 429,
  kFailed = 500
};

// The raw 32 bytes, not hex.
std::string Digest(std::string_view key) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), digest.data());
  return std::string(digest.begin(), digest.end());
}

bool IsKeyText(std::string_view text) {
  return text.size() == 2 * kKeyBytes && text.find_first_not_of("0123456789abcdef") == text.npos;
}

// Written beside the file and renamed over it, so that a reader sees the old file or the new one.
void WriteWhole(const fs::path& file, std::string_view bytes) {
  // The temporary file goes in the same folder because rename cannot cross file systems.
  fs::create_directories(file.parent_path());
  std::string temporary = (file.parent_path() / ".upload-XXXXXX").string();
  // mkstemp replaces the X's in the string itself, so uploads of the same file at once each write
  // a temporary file of their own.
  const int fd = mkstemp(temporary.data());
  if (fd < 0) throw std::runtime_error("cannot make a temporary file");
  bool written = true;
  // write may take fewer bytes than it is given, so each turn goes on from where the last one
  // stopped.
  for (size_t at = 0; written && at < bytes.size();) {
    const ssize_t wrote = write(fd, bytes.data() + at, bytes.size() - at);
    written = wrote > 0;
    at += written ? static_cast<size_t>(wrote) : 0;
  }
  // mkstemp's file is for its owner alone, so the mode is widened for readers. The sync comes
  // before the rename, so that the name does not pass to bytes that are not yet on disk.
  written = written && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
  // close stands first so that it runs even after an earlier failure.
  written = close(fd) == 0 && written;
  if (!written || rename(temporary.c_str(), file.c_str()) != 0) {
    unlink(temporary.c_str());
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace

void MakeNewsKey(const fs::path& file) {
  std::array<unsigned char, kKeyBytes> key;
  if (RAND_bytes(key.data(), key.size()) != 1) throw std::runtime_error("no random bytes");
  std::string text;
  for (const unsigned char byte : key) text += fmt::format("{:02x}", byte);
  // O_EXCL makes this fail rather than replace a key in use, and the mode applies from the file's
  // creation.
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error(file.string() + " exists or cannot be made");
  text += '\n';
  const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  OPENSSL_cleanse(text.data(), text.size());
  if (close(fd) != 0 || !written) throw std::runtime_error("cannot write " + file.string());
}

std::string ReadNewsKeyDigest(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) throw std::runtime_error("no news key at " + file.string());
  // Any bit for the group or for others refuses the file: 0640 & 077 is 040.
  if ((status.st_mode & 077) != 0) {
    throw std::runtime_error(file.string() + " may be read by others: chmod 600 it");
  }
  std::ifstream stream(file);
  std::string text;
  std::getline(stream, text);
  if (!IsKeyText(text)) throw std::runtime_error(file.string() + " is not a news key");
  // The hex text is digested, not the 32 bytes it stands for, because Admit digests the sent key
  // just as it comes.
  const std::string digest = Digest(text);
  OPENSSL_cleanse(text.data(), text.size());
  return digest;
}

NewsUploads::NewsUploads(fs::path data_dir, std::string key_digest)
    : news_dir_(data_dir / "files" / protocol::kNewsFolder), key_digest_(std::move(key_digest)) {}

// Call with the mutex held. Entries with nothing left to remember are erased here, when their
// address next asks.
bool NewsUploads::IsShutOut(std::string_view address, Time now) {
  const auto found = misses_.find(address);
  if (found == misses_.end()) return false;
  Misses& misses = found->second;
  std::erase_if(misses.times, [now](Time miss) { return miss + kMissWindow <= now; });
  // Must come before the erasure below: CountMiss empties the times when it shuts an address out,
  // so the entry would otherwise be dropped and the address let in.
  if (now < misses.shut_until) return true;
  if (misses.times.empty()) misses_.erase(found);
  return false;
}

// The fifth miss within a minute shuts the address out for the minute that follows it.
void NewsUploads::CountMiss(std::string_view address, Time now) {
  auto found = misses_.find(address);
  if (found == misses_.end()) found = misses_.emplace(std::string(address), Misses()).first;
  Misses& misses = found->second;
  misses.times.push_back(now);
  // IsShutOut has just dropped the older misses, so the count is of the last minute alone. Misses
  // at 0, 10, 20, 30 and 40 seconds shut the address out until 100, and counting then starts
  // afresh.
  if (misses.times.size() >= kMostMisses) {
    misses.shut_until = now + kMissWindow;
    misses.times.clear();
  }
}

std::optional<NewsAnswer> NewsUploads::Admit(std::string_view address, std::string_view key,
                                             std::string_view path, Time now) {
  {
    const std::lock_guard lock(mutex_);
    if (IsShutOut(address, now)) {
      return NewsAnswer{kTooMany, "Too many wrong news keys: wait a minute."};
    }
    // A missing key is refused but not counted as a miss.
    if (key.empty()) return NewsAnswer{kNoKey, "No news key was sent."};
    const std::string digest = Digest(key);
    // The comparison takes the same time wherever the digests differ.
    if (CRYPTO_memcmp(digest.data(), key_digest_.data(), digest.size()) != 0) {
      CountMiss(address, now);
      return NewsAnswer{kNoKey, "That is not this server's news key."};
    }
  }
  const auto target = ReadNewsPath(path);
  if (const auto* refusal = std::get_if<std::string>(&target)) {
    return NewsAnswer{kBadUpload, "Not taken: " + *refusal + "."};
  }
  return std::nullopt;
}

NewsAnswer NewsUploads::Store(std::string_view path, std::string_view body) const {
  const auto target = ReadNewsPath(path);
  if (const auto* refusal = std::get_if<std::string>(&target)) {
    return {kBadUpload, "Not taken: " + *refusal + "."};
  }
  const auto& [relative, kind] = std::get<NewsTarget>(target);
  // CheckNewsFile has the same limit, but testing it here gives the answer its own status.
  if (body.size() > kMaxNewsFileSize) return {kTooLarge, "Not taken: the file is over 2 MB."};
  if (const auto refusal = CheckNewsFile(kind, body)) {
    return {kNotTaken, "Not taken: " + *refusal + "."};
  }
  WriteWhole(news_dir_ / relative, body);
  return {kSaved, fmt::format("Saved {}{}.", protocol::kNewsFolder, relative.string())};
}

}  // namespace doorstep::server
