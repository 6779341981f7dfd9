#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/time_text.h"

namespace doorstep::server {

// Writes a new news key to `file`: 32 bytes from the system's random source, as 64 hex digits,
// readable by its owner alone. Throws std::runtime_error when the file exists or cannot be made.
void MakeNewsKey(const std::filesystem::path& file);

// The digest of the key in `file`. Throws std::runtime_error when it is not a key that
// MakeNewsKey writes, or when others than its owner may read it.
std::string ReadNewsKeyDigest(const std::filesystem::path& file);

// What an upload is answered: an HTTP status and, in words, why.
struct NewsAnswer {
  int status;
  std::string words;
};

// Takes news into `<data>/files/News/` for a server that was given a key. Only the key's digest is
// kept; five wrong keys within a minute from one address shut it out for a minute. Every method is
// safe to call from the server's threads at once.
class NewsUploads {
 public:
  NewsUploads(std::filesystem::path data_dir, std::string key_digest);

  // Before the body is read: the key in the header, and where the file would go. None when the
  // upload may go on.
  std::optional<NewsAnswer> Admit(std::string_view address, std::string_view key,
                                  std::string_view path, Time now);
  // Checks the body's shape and writes it in place of the last, whole or not at all.
  NewsAnswer Store(std::string_view path, std::string_view body) const;

 private:
  bool IsShutOut(std::string_view address, Time now);
  void CountMiss(std::string_view address, Time now);

  const std::filesystem::path news_dir_;
  const std::string key_digest_;
  std::mutex mutex_;
  struct Misses {
    std::vector<Time> times;  // Within the last minute.
    Time shut_until;
  };
  std::map<std::string, Misses, std::less<>> misses_;
};

}  // namespace doorstep::server
