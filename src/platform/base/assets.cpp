/*
 * Finds content files by relative path across an ordered list of root folders, and reads and
 * writes whole files. The first root that holds a regular file at the path wins, so an overlay can
 * replace single files of the content beneath it. The roots live in PerRun state shared by Find
 * and List, so an overlay counts from the moment it is added.
 */
#include "platform/base/assets.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "platform/base/per_run.h"

namespace doorstep {
namespace fs = std::filesystem;
namespace {

struct Roots {
  std::vector<fs::path> folders{Assets::ProgramDir() / "content"};
};

// Compares whole path components: "a..b/c" passes, "a/../b" does not. Absolute paths must be
// refused because root / path would drop the root.
bool StaysInside(const fs::path& path) {
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

fs::path Assets::ProgramDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

void Assets::AddOverlay(fs::path folder) {
  auto& folders = PerRun<Roots>().folders;
  // At the front, so the latest overlay is searched first.
  folders.insert(folders.begin(), std::move(folder));
}

std::optional<fs::path> Assets::Find(std::string_view path) {
  if (!StaysInside(path)) return std::nullopt;
  for (const fs::path& root : PerRun<Roots>().folders) {
    std::error_code error;
    if (fs::path file = root / path; fs::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Assets::Read(std::string_view path) {
  const auto file = Find(path);
  return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder) {
  // A name found in several roots is listed once.
  std::set<std::string> paths;
  if (!StaysInside(folder)) return {};
  for (const fs::path& root : PerRun<Roots>().folders) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(root / folder, error)) {
      if (entry.is_regular_file(error)) paths.insert(fs::path(folder) / entry.path().filename());
    }
  }
  return {paths.begin(), paths.end()};
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // A file that cannot be opened or has shrunk since file_size fails here; an empty one gives an
  // empty string.
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool WriteFile(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  // Written beside the target, so the old file stays whole until the rename.
  const fs::path partial = fs::path(file) += ".partial";
  std::ofstream stream(partial, std::ios::binary);
  stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes, so a late error such as a full disk shows before the rename.
  stream.close();
  if (stream) fs::rename(partial, file, error);
  if (stream && !error) return true;
  fs::remove(partial, error);
  return false;
}

}  // namespace doorstep
