#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace doorstep {

// One file of an ExDataDownloader. Its bytes gather in a temporary file beside the save path, named
// after the hash, so that a later attempt can carry on from there. Only a file of the right length
// and hash ever takes the save path.
class Download {
 public:
  // Throws std::invalid_argument unless `name` is a path inside `folder` and `hash` is a SHA-256 in
  // hexadecimal.
  Download(std::string url, const std::filesystem::path& folder, std::string name,
           std::string_view hash, int64_t length);

  const std::string& Url() const { return url_; }
  const std::string& Name() const { return name_; }
  const std::filesystem::path& TempPath() const { return temp_path_; }
  int64_t Length() const { return length_; }
  int64_t Position() const { return position_; }
  bool Finished() const { return finished_; }
  // Why it failed; empty if it has not.
  const std::string& Error() const { return error_; }

  // Takes up whatever an earlier attempt left.
  void Open();
  // Returns false if the transfer should end.
  bool Receive(int status, std::string_view piece);
  void Finish(std::string transfer_error);

 private:
  std::string Install();

  std::string url_;
  std::string name_;
  std::string hash_;
  int64_t length_;
  std::filesystem::path save_path_;
  std::filesystem::path temp_path_;

  std::ofstream temp_;
  int64_t position_ = 0;
  bool receiving_ = false;
  bool finished_ = false;
  std::string error_;
};

}  // namespace doorstep
