/*
 * Keeps file contents in a map by path, filled by a loader on a miss or by a direct push. The map,
 * the loader and the choice of loader share one state per run.
 */
#include "config/loader/ex_data_factory.h"

#include <memory>
#include <unordered_map>

#include "platform/base/assets.h"
#include "platform/base/per_run.h"

namespace doorstep {
namespace {

struct FactoryState {
  bool is_remote_loader = false;
  std::unordered_map<std::string, std::string> ex_data_key_and_bytes;
  std::unique_ptr<IExDataLoader> loader;
};

}  // namespace

void ExDataLocalLoader::LoadExData(const std::string& file_path) {
  if (std::optional<std::string> bytes = Assets::Read(file_path)) {
    ExDataFactory::PushConfigData(file_path, std::move(*bytes));
  }
}

std::string_view ExDataFactory::GetConfigData(const std::string& key) {
  InitExDataLoader();
  FactoryState& state = PerRun<FactoryState>();
  // The loader returns nothing: it pushes into this same map, hence the second lookup.
  if (!state.ex_data_key_and_bytes.contains(key)) state.loader->LoadExData(key);
  const auto found = state.ex_data_key_and_bytes.find(key);
  return found == state.ex_data_key_and_bytes.end() ? std::string_view() : found->second;
}

void ExDataFactory::PushConfigData(const std::string& key, std::string data) {
  // Replacing a stored string would leave the views already handed out dangling. Growth of the map
  // does not move its elements.
  PerRun<FactoryState>().ex_data_key_and_bytes.try_emplace(key, std::move(data));
}

void ExDataFactory::InitExDataLoader() {
  FactoryState& state = PerRun<FactoryState>();
  if (state.loader) return;
  if (state.is_remote_loader) {
    state.loader = std::make_unique<ExDataRemoteLoader>();
  } else {
    state.loader = std::make_unique<ExDataLocalLoader>();
  }
}

void ExDataFactory::SetIsRemoteLoader(bool remote) {
  // This must come before the first GetConfigData or InitExDataLoader; a loader once made is kept.
  PerRun<FactoryState>().is_remote_loader = remote;
}

}  // namespace doorstep
