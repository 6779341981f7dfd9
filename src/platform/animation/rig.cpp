/*
 * Turns the text of a rig into a Rig and answers look-ups on it. Find keeps one entry per path for
 * the run and has RigReader fill it line by line; Load adds a fault when the result is null. Names
 * become indexes while the text is read, so a bone or slot must be declared before a line that
 * refers to it. A rig with a base starts from copies of the base's bones, slots and attachment
 * numbers, which keeps the indexes in the base's clips and skins valid for it.
 */
#include "platform/animation/rig.h"

#include <algorithm>
#include <memory>

#include "platform/animation/words.h"
#include "platform/base/assets.h"
#include "platform/base/fault.h"
#include "platform/base/per_run.h"

namespace doorstep {
namespace {

// In the order of RigClip::Channel, because ReadKeys casts a position in this list to the enum.
constexpr std::array<std::string_view, 9> kChannels{"x",   "y",     "rotate", "scale-x", "scale-y",
                                                    "red", "green", "blue",   "alpha"};

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &T::name);
  return found == items.end() ? Rig::kNone : static_cast<int>(found - items.begin());
}

// Null stands for a rig that is missing, broken or still being read.
struct RigCache {
  std::map<std::string, std::unique_ptr<Rig>, std::less<>> rigs;
};

}  // namespace

// Reads the lines that tools/content/rigs writes: a keyword and its values on each.
class RigReader {
 public:
  // A bad line is reported by an exception from whichever step meets it. The half-built rig is
  // then dropped, and the fault names the line reached, counted from 1.
  static std::unique_ptr<Rig> Read(std::string_view path, std::string_view text) {
    auto rig = std::make_unique<Rig>();
    rig->path_ = path;
    RigReader reader(*rig);
    int number = 0;
    try {
      for (Words lines(text, '\n'); !lines.Done();) {
        ++number;
        reader.ReadLine(Words(lines.Next()));
      }
    } catch (const std::exception& error) {
      Fault("{}.rig:{}: {}", path, number, error.what());
      return nullptr;
    }
    return rig;
  }

 private:
  explicit RigReader(Rig& rig) : rig_(rig) {}

  static void Require(bool holds, std::string_view complaint, std::string_view name = {}) {
    if (!holds) throw std::invalid_argument(fmt::format("{} {}", complaint, name));
  }

  void ReadLine(Words words) {
    const std::string_view keyword = words.Next();
    if (keyword == "base") {
      ReadBase(words.Next());
    } else if (keyword == "reach") {
      rig_.reach_ = words.Number();
    } else if (keyword == "bone") {
      Rig::Bone bone;
      bone.name = words.Next();
      const std::string_view parent = words.Next();
      if (parent != "-") bone.parent = Bone(parent);
      // Values in braces are evaluated from left to right, so x is read before y.
      bone.position = {words.Number(), words.Number()};
      bone.rotation = words.Number();
      bone.scale = {words.Number(), words.Number()};
      rig_.bones_.push_back(std::move(bone));
    } else if (keyword == "slot") {
      // Taken before the push, this is the index that the new slot will have; its attachment is
      // numbered under it.
      const int slot = static_cast<int>(rig_.slots_.size());
      rig_.slots_.push_back(
          {std::string(words.Next()), Bone(words.Next()), Attachment(slot, words.Next())});
      rig_.slots_.back().readable = !words.Done() && words.Next() == "readable";
    } else if (keyword == "skin") {
      const std::string name(words.Next());
      // The map's elements stay where they are, so this pointer outlives the insertion of further
      // skins. The same holds for clip_.
      skin_ = &rig_.skins_[name];
      if (name == "default") {
        rig_.default_skin_ = skin_;
      } else if (rig_.first_skin_.empty()) {
        rig_.first_skin_ = name;
      }
    } else if (keyword == "part") {
      Require(skin_, "a part must follow a skin");
      const int slot = Slot(words.Next());
      const int attachment = Attachment(slot, words.Next());
      (*skin_)[attachment].path = words.Next();
    } else if (keyword == "clip") {
      const std::string name(words.Next());
      clip_ = &rig_.clips_[name];
      clip_->name = name;
      clip_->duration = words.Number();
      Require(clip_->duration > 0, "no length is given to the clip", name);
    } else {
      Require(clip_, "only a clip can hold a", keyword);
      ReadKeys(keyword, words);
    }
  }

  // Belongs before the first bone or slot line, since the copies replace whatever the lists held.
  // After a base of 12 bones, the first bone that this rig adds gets index 12.
  void ReadBase(std::string_view path) {
    const Rig* base = Rig::Find(path);
    Require(base, "cannot build on", path);
    rig_.base_ = base;
    rig_.bones_ = base->bones_;
    rig_.slots_ = base->slots_;
    rig_.attachments_ = base->attachments_;
  }

  void ReadKeys(std::string_view keyword, Words& words) {
    if (keyword == "show") {
      const float time = words.Number();
      const int slot = Slot(words.Next());
      clip_->shows.push_back({time, slot, Attachment(slot, words.Next())});
    } else if (keyword == "order") {
      RigClip::Order order{words.Number(), {}};
      while (!words.Done()) order.slots.push_back(Slot(words.Next()));
      clip_->orders.push_back(std::move(order));
    } else if (keyword == "event") {
      clip_->events.push_back({words.Number(), std::string(words.Next())});
    } else {
      const auto* found = std::ranges::find(kChannels, keyword);
      Require(found != kChannels.end(), "there is no keyword", keyword);
      const auto channel = static_cast<RigClip::Channel>(found - kChannels.begin());
      // The channels before kRed act on bones and the rest on slots, so the same word is looked up
      // in a different list.
      const int target = channel < RigClip::kRed ? Bone(words.Next()) : Slot(words.Next());
      clip_->timelines.push_back({channel, target, Curve::Parse(words.Rest())});
    }
  }

  int Bone(std::string_view name) const {
    const int bone = rig_.FindBone(name);
    Require(bone != Rig::kNone, "there is no bone", name);
    return bone;
  }

  int Slot(std::string_view name) const {
    const int slot = rig_.FindSlot(name);
    Require(slot != Rig::kNone, "there is no slot", name);
    return slot;
  }

  // Numbers each pair of slot and name on first sight, so the same name on two slots gives two
  // attachments. With 5 pairs known, a new one gets 5, and asking for it again gives 5 once more,
  // because try_emplace leaves a known pair alone.
  int Attachment(int slot, std::string_view name) {
    if (name == "-") return Rig::kNone;
    const int next = static_cast<int>(rig_.attachments_.size());
    return rig_.attachments_.try_emplace({slot, std::string(name)}, next).first->second;
  }

  Rig& rig_;
  Rig::Skin* skin_ = nullptr;
  RigClip* clip_ = nullptr;
};

const Rig* Rig::Load(std::string_view path) {
  const Rig* rig = Find(path);
  if (!rig) Fault("The rig '{}' cannot be loaded", path);
  return rig;
}

const Rig* Rig::Find(std::string_view path) {
  auto& rigs = PerRun<RigCache>().rigs;
  if (const auto known = rigs.find(path); known != rigs.end()) return known->second.get();
  // The null entry is made before the text is read. A rig that builds on itself, directly or
  // through others, therefore finds null and fails in ReadBase instead of recursing without end.
  // The reference stays valid while a base adds its own entry to the map. A rig that fails keeps
  // its null and is not read again.
  std::unique_ptr<Rig>& rig = rigs[std::string(path)];
  if (const auto text = Assets::Read(fmt::format("{}.rig", path))) {
    rig = RigReader::Read(path, *text);
  }
  return rig.get();
}

int Rig::FindBone(std::string_view name) const { return IndexByName(bones_, name); }

int Rig::FindSlot(std::string_view name) const { return IndexByName(slots_, name); }

const RigClip* Rig::FindClip(std::string_view name) const {
  // The rig's own clip hides one of the same name in the base.
  if (const auto found = clips_.find(name); found != clips_.end()) return &found->second;
  return base_ ? base_->FindClip(name) : nullptr;
}

const Rig::Skin* Rig::FindSkin(std::string_view name) const {
  if (const auto found = skins_.find(name); found != skins_.end()) return &found->second;
  return base_ ? base_->FindSkin(name) : nullptr;
}

// Tries the given skin, then this rig's default skin, then the default skins down the chain of
// bases, which is why the base is passed a null skin. The picture is loaded on first use and kept
// in the part, so the pointer can be held as long as the rig lasts.
const Sprite* Rig::Picture(const Skin* skin, int attachment) const {
  for (const Skin* source : {skin, default_skin_}) {
    if (!source) continue;
    if (const auto found = source->find(attachment); found != source->end()) {
      const Part& part = found->second;
      if (!part.picture) part.picture = Sprite::Load(part.path);
      return &*part.picture;
    }
  }
  return base_ ? base_->Picture(nullptr, attachment) : nullptr;
}

}  // namespace doorstep
