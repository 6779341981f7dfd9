/*
 * Keeps PNG pictures of room schemes in a profile folder, each named by room, slot and a hash of
 * the saved layout. Take captures the room, writes the file and then removes the slot's files with
 * other hashes. Of hashes the saved layout again and looks for exactly that name, so no separate
 * record of which picture is current is needed.
 */
#include "decoration/schemes/scheme_pictures.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "decoration/editor/grid_building_system.h"
#include "decoration/schemes/building_scheme_data.h"
#include "decoration/schemes/building_system_local_data.h"
#include "platform/base/assets.h"
#include "platform/base/log.h"
#include "platform/render/draw.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/view.h"
#include "platform/scene/object.h"
#include "platform/storage/profile.h"
#include "save/values/decoration.h"

namespace doorstep::SchemePictures {
namespace {

constexpr Vec2 kPictureSize{256, 232};  // pixels, the slot card's frame
constexpr float kMargin = 1.04f;        // a little air around the room's shell

std::filesystem::path Folder() { return Profile::Dir() / "SchemePictures"; }

// FNV-1a over the saved layout: the same layout names the same file on every run.
uint64_t Fingerprint(const BuildingSchemeData& scheme) {
  uint64_t hash = 0xcbf29ce484222325ull;
  // The bytes are taken as unsigned: a signed char above 0x7f would extend its sign into the upper
  // bits and change the hash. The multiplication wraps at 64 bits, as the hash expects.
  for (const unsigned char c : WriteLayout(scheme.ReadSavedLayout())) {
    hash = (hash ^ c) * 0x100000001b3ull;
  }
  return hash;
}

// The dashes end each number, so the prefix of room 1, "room1-2-", does not also match files of
// room 12.
std::string Prefix(int landlord_id, int scheme_idx) {
  return fmt::format("room{}-{}-", landlord_id, scheme_idx);
}

std::filesystem::path FileOf(int landlord_id, int scheme_idx, const BuildingSchemeData& scheme) {
  return Folder() /
         fmt::format("{}{:016x}.png", Prefix(landlord_id, scheme_idx), Fingerprint(scheme));
}

Ref<BuildingSchemeData> SchemeOf(int landlord_id, int scheme_idx) {
  // Passing false means that asking for a picture does not make or reload the room's slots.
  return GameDataManager::GetBuildingLocalData(landlord_id, false)
      .GetTargetBuildingSchemeData(scheme_idx);
}

// The slot's older pictures, of layouts it no longer has.
void ForgetOthers(int landlord_id, int scheme_idx, const std::filesystem::path& kept) {
  // The error is not read: if the folder cannot be opened the loop runs zero times, and a file
  // that cannot be removed simply stays.
  std::error_code error;
  const std::string prefix = Prefix(landlord_id, scheme_idx);
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && entry.path() != kept) std::filesystem::remove(entry, error);
  }
}

}  // namespace

void Take(int landlord_id, int scheme_idx) {
  const Ref<BuildingSchemeData> scheme = SchemeOf(landlord_id, scheme_idx);
  const Ref<Object> shell = Object::FindInScene("Shell");
  const Ref<SpriteRenderer> drawing = shell ? shell->Get<SpriteRenderer>() : nullptr;
  const auto room = drawing ? drawing->WorldBounds() : std::nullopt;
  // Only the layout in use is drawn, and only once the editor has put all of it down.
  const Ref<GridBuildingSystem> editor = GridBuildingSystem::Instance();
  if (!scheme || !scheme->HasInit() || !room || !editor || !editor->InitFinished() ||
      editor->Placing() || GameDataManager::GetUseSchemeIndex(landlord_id) != scheme_idx) {
    return;
  }
  View view;
  view.center = room->Center();
  view.screen_size = kPictureSize;
  // The half height must cover the room both ways, so its width is first turned into the height
  // that the picture's shape needs. A room 20 wide and 10 high needs max(10, 20 * 232 / 256) =
  // 18.125, which gives 9.425 with the margin; the view is then 20.8 wide.
  view.half_height =
      kMargin * 0.5f * std::max(room->Height(), room->Width() * kPictureSize.y / kPictureSize.x);
  const std::filesystem::path file = FileOf(landlord_id, scheme_idx, *scheme);
  // A failed write returns before ForgetOthers, so the slot's older files are deleted only once
  // the new one is there.
  if (!CaptureWorld(view).SavePng(file)) {
    LogWarning("cannot keep the picture of a room's scheme");
    return;
  }
  ForgetOthers(landlord_id, scheme_idx, file);
}

std::optional<Sprite> Of(int landlord_id, int scheme_idx) {
  // HasInit is not asked, as the name comes from the saved layout and not from what has been
  // loaded.
  const Ref<BuildingSchemeData> scheme = SchemeOf(landlord_id, scheme_idx);
  if (!scheme) return std::nullopt;
  const std::filesystem::path file = FileOf(landlord_id, scheme_idx, *scheme);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return std::nullopt;
  const std::optional<std::string> bytes = ReadFile(file);
  const std::optional<Pixels> picture = bytes ? Pixels::Decode(*bytes) : std::nullopt;
  // A file that cannot be read or decoded counts as no picture at all.
  if (!picture) return std::nullopt;
  return Sprite::FromPixels(*picture);
}

}  // namespace doorstep::SchemePictures
