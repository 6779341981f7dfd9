/*
 * Compares saved values, shown texts and picture files with what a script wants, and describes
 * saved values, the screen and the process as text. An expectation that holds simply returns; one
 * that does not throws ScriptError with what was found instead. Taps are worked out in two stages:
 * TapCandidates gathers the objects and Reach tests one of them, and ReachableTappables joins the
 * two for DescribeUi. Nothing is cached here between calls, so the answers follow the preferences,
 * objects and view of the moment.
 */
#include "playtest/checks.h"

#include <unistd.h>

#include <compare>
#include <fstream>
#include <set>

#include "platform/base/assets.h"
#include "platform/base/strings.h"
#include "platform/canvas/inspect.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/render/collider.h"
#include "platform/render/draw.h"
#include "platform/render/pixels.h"
#include "platform/render/screen.h"
#include "platform/render/view.h"
#include "platform/storage/prefs.h"
#include "platform/storage/profile.h"
#include "playtest/script_line.h"
#include "ui/buttons/hold_button.h"

namespace doorstep {
namespace {

constexpr double kMegabyte = 1 << 20;

// `order` has the stored value on its left, so "<" means stored below wanted. An unordered result,
// as a NaN gives, satisfies "!=" alone.
bool Holds(std::partial_ordering order, const std::string& comparison) {
  if (comparison == "=") return order == 0;
  if (comparison == "!=") return order != 0;
  if (comparison == "<") return order < 0;
  if (comparison == "<=") return order <= 0;
  if (comparison == ">") return order > 0;
  if (comparison == ">=") return order >= 0;
  throw ScriptError(comparison + " is not one of = != < <= > >=");
}

std::partial_ordering ComparePref(const std::string& key, const std::string& wanted) {
  const PrefValue* value = Prefs::Find(key);
  const std::optional<double> number = TryParseDouble(wanted);
  // The wanted text decides what an absent key stands for: against "3" it is 0, which gives less,
  // while against a word it is the empty text.
  if (!value) return number ? 0.0 <=> *number : std::string() <=> wanted;
  if (const auto* text = std::get_if<std::string>(value)) {
    // Large numbers are saved as texts.
    const std::optional<double> stored = TryParseDouble(*text);
    // Numbers that differ are ordered as numbers, so "9" comes before "10". Those that parse alike
    // are still compared as texts, because a double drops digits: 9007199254740993 parses to the
    // same double as 9007199254740992, and only the texts tell them apart.
    return stored && number && *stored != *number ? *stored <=> *number : *text <=> wanted;
  }
  if (!number) throw ScriptError(key + " holds a number: " + DescribePref(key));
  // Narrowing the wanted number first lets a stored 0.1f equal "0.1"; widened to double, the float
  // would be about 0.1000000015 and differ.
  if (const float* real = std::get_if<float>(value)) return *real <=> static_cast<float>(*number);
  return std::get<int>(*value) <=> *number;
}

std::string PathOf(const Object& object) { return Replace(object.Path(), "(Clone)", ""); }

double ResidentMegabytes() {
  // The first field of statm is read only to get past it to the second, the resident pages. With
  // pages of 4096 bytes, 25600 of them make 100 MB. If the file cannot be opened, the result is 0.
  double reserved_pages = 0, resident_pages = 0;
  std::ifstream("/proc/self/statm") >> reserved_pages >> resident_pages;
  return resident_pages * sysconf(_SC_PAGESIZE) / kMegabyte;
}

// As a player reads it: a no-break space as any other, and no word joiner at all.
std::string Readable(const std::string& shown) {
  return Replace(Replace(shown, "\u00A0", " "), "\u2060", "");
}

}  // namespace

void ExpectPref(const std::string& key, const std::string& comparison, const std::string& wanted) {
  if (!Holds(ComparePref(key, wanted), comparison)) {
    throw ScriptError(key + " is " + DescribePref(key));
  }
}

std::string ReadText(const Target& target) {
  for (const Ref<Text>& label : target.Best()->GetAllInChildren<Text>()) {
    if (IsShown(label->GetObject())) return Readable(label->PlainContent());
  }
  throw ScriptError("it shows no text");
}

void ExpectText(const Target& target, const std::string& wanted) {
  std::vector<std::string> seen;
  for (const Ref<Text>& label : target.Best()->GetAllInChildren<Text>()) {
    if (!IsShown(label->GetObject())) continue;
    // The whole label must match, not a part of it. Labels that differ are collected on the way,
    // so that a failure can quote them all.
    if (seen.emplace_back(Readable(label->PlainContent())) == wanted) return;
  }
  throw ScriptError(seen.empty() ? "it shows no text"
                                 : "it reads \"" + Join(seen, "\", \"") + "\"");
}

void ExpectPicture(const std::string& folder, int count, const Target& framed) {
  const std::filesystem::path where = Profile::Dir() / folder;
  std::vector<std::filesystem::path> pictures;
  std::error_code unreadable;
  // With the error code a missing folder gives an empty listing instead of an exception, so it
  // counts as holding 0 pictures.
  for (const auto& entry : std::filesystem::directory_iterator(where, unreadable)) {
    if (entry.path().extension() == ".png") pictures.push_back(entry.path());
  }
  if (static_cast<int>(pictures.size()) != count) {
    throw ScriptError(fmt::format("{} holds {} pictures", where.string(), pictures.size()));
  }
  const Ref<RectTransform> rect = framed.Best()->Get<RectTransform>();
  if (!rect) throw ScriptError("it has no rectangle to compare with");
  const Rect world = rect->WorldRect();
  const Vec2 size =
      glm::abs(View::Current().WorldToScreen(world.max) - View::Current().WorldToScreen(world.min));
  for (const std::filesystem::path& file : pictures) {
    const std::optional<std::string> bytes = ReadFile(file);
    const std::optional<Pixels> picture = bytes ? Pixels::Decode(*bytes) : std::nullopt;
    // A file cut short can still begin with the right signature, so it must decode as well.
    if (!bytes || !bytes->starts_with("\x89PNG") || !picture) {
      throw ScriptError(file.string() + " is no PNG");
    }
    // The frame's size may be fractional while pixels are whole: a frame 300.6 wide accepts
    // pictures from 299 to 302.
    if (std::abs(picture->width - size.x) > 2 || std::abs(picture->height - size.y) > 2) {
      throw ScriptError(fmt::format("{} is {} x {}, the frame {} x {}", file.string(),
                                    picture->width, picture->height, size.x, size.y));
    }
    // A room, not a blank: many colours.
    std::set<uint32_t> colours(picture->data.begin(), picture->data.end());
    if (colours.size() < 64) {
      throw ScriptError(fmt::format("{} has only {} colours", file.string(), colours.size()));
    }
  }
}

// Nothing merges the three lists, so an object found by more than one of them is listed more than
// once.
std::vector<TapCandidate> TapCandidates() {
  std::vector<TapCandidate> candidates;
  for (const auto& control : ClickableObjects()) candidates.push_back({control, true});
  for (const auto& collider : Collider::AllEnabled()) candidates.push_back({collider->ObjectRef()});
  // Such as a deed's fingerprint, which is all that a paid deed offers.
  for (const Ref<HoldButton>& hold : FindAllOfType<HoldButton>()) {
    if (hold->Enabled()) candidates.push_back({hold->ObjectRef(), false, true});
  }
  return candidates;
}

std::optional<Tappable> Reach(const TapCandidate& candidate) {
  // Only controls are asked whether something covers them; for colliders and hold buttons
  // ReachPoint alone decides.
  if (candidate.control && !IsUncovered(*candidate.object)) return std::nullopt;
  const std::optional<Vec2> point = ReachPoint(*candidate.object);
  if (!point) return std::nullopt;
  return Tappable{candidate.object, *point, candidate.holds};
}

std::vector<Tappable> ReachableTappables() {
  std::vector<Tappable> reachable;
  for (const TapCandidate& candidate : TapCandidates()) {
    if (const std::optional<Tappable> tappable = Reach(candidate)) reachable.push_back(*tappable);
  }
  return reachable;
}

std::string DescribePref(const std::string& key) {
  const PrefValue* value = Prefs::Find(key);
  if (!value) return "absent";
  if (const auto* text = std::get_if<std::string>(value)) return "\"" + *text + "\"";
  // Texts have returned above in quotes, so a stored text "5" can be told from the number 5, which
  // prints bare.
  return std::visit([](const auto& number) { return fmt::format("{}", number); }, *value);
}

std::string DescribeUi() {
  std::string out;
  for (const auto& label : VisibleTexts()) {
    if (!ScreenBox(label->GetObject()).Overlaps(WholeScreen())) continue;
    // Line breaks inside a label are escaped so that each label stays on one line of the output.
    out += fmt::format("text {} \"{}\"{}\n", PathOf(label->GetObject()),
                       Replace(label->PlainContent(), "\n", "\\n"),
                       label->Overflows() ? " OVERFLOWS" : "");
  }
  for (const auto& [object, point, holds] : ReachableTappables()) {
    // Flips the height to count from the opposite edge: on a screen 720 high, a point at 700
    // prints as 20.
    out += fmt::format("{} {} at {:.0f},{:.0f}\n", holds ? "hold" : "tap ", PathOf(*object),
                       point.x, Screen::Height() - point.y);
  }
  return out;
}

// Before the first step the count is taken as 1, which keeps the mean from dividing by zero.
std::string DescribeStats(const Player::StepTimes& times) {
  return fmt::format(
      "steps {}, mean {:.3f} ms, longest {:.3f} ms; objects {}; memory {:.1f} MB, textures {:.1f} "
      "MB\n",
      times.count, times.total.count() / std::max<int64_t>(times.count, 1), times.longest.count(),
      Object::Count(), ResidentMegabytes(), TextureBytes() / kMegabyte);
}

}  // namespace doorstep
