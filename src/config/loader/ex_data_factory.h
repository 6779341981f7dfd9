#pragma once

#include <string>
#include <string_view>

namespace doorstep {

// Looks a file up and, if there is one, hands its bytes to ExDataFactory::PushConfigData.
class IExDataLoader {
 public:
  virtual ~IExDataLoader() = default;
  virtual void LoadExData(const std::string& file_path) = 0;
};

// Reads from the content shipped with the game.
class ExDataLocalLoader : public IExDataLoader {
 public:
  void LoadExData(const std::string& file_path) override;
};

// Reads nothing: with this loader, the only files are those that have been pushed.
class ExDataRemoteLoader : public IExDataLoader {
 public:
  void LoadExData(const std::string&) override {}
};

// Owns the bytes of the configuration files, by path. The first bytes stored for a path stay for
// the whole run, which is what lets rows point into them.
class ExDataFactory {
 public:
  // Empty if there is no such file; the next call looks again.
  static std::string_view GetConfigData(const std::string& key);
  static void PushConfigData(const std::string& key, std::string data);

  // Makes the loader, unless there is one.
  static void InitExDataLoader();
  // Chooses which loader that will be.
  static void SetIsRemoteLoader(bool remote);
};

}  // namespace doorstep
