#include "playtest/checks.h"

#include <unistd.h>

#include <compare>
#include <fstream>

#include "platform/base/strings.h"
#include "platform/canvas/inspect.h"
#include "platform/canvas/text.h"
#include "platform/render/collider.h"
#include "platform/render/draw.h"
#include "platform/render/screen.h"
#include "platform/storage/prefs.h"
#include "playtest/script_line.h"

namespace doorstep {
namespace {

constexpr double kMegabyte = 1 << 20;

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
  if (!value) return number ? 0.0 <=> *number : std::string() <=> wanted;
  if (const auto* text = std::get_if<std::string>(value)) {
    // Large numbers are saved as texts.
    const std::optional<double> stored = TryParseDouble(*text);
    return stored && number && *stored != *number ? *stored <=> *number : *text <=> wanted;
  }
  if (!number) throw ScriptError(key + " holds a number: " + DescribePref(key));
  if (const float* real = std::get_if<float>(value)) return *real <=> static_cast<float>(*number);
  return std::get<int>(*value) <=> *number;
}

std::string PathOf(const Object& object) { return Replace(object.Path(), "(Clone)", ""); }

double ResidentMegabytes() {
  double reserved_pages = 0, resident_pages = 0;
  std::ifstream("/proc/self/statm") >> reserved_pages >> resident_pages;
  return resident_pages * sysconf(_SC_PAGESIZE) / kMegabyte;
}

}  // namespace

void ExpectPref(const std::string& key, const std::string& comparison, const std::string& wanted) {
  if (!Holds(ComparePref(key, wanted), comparison)) {
    throw ScriptError(key + " is " + DescribePref(key));
  }
}

void ExpectText(const Target& target, const std::string& wanted) {
  std::vector<std::string> seen;
  for (const Ref<Text>& label : target.Best()->GetAllInChildren<Text>()) {
    if (!IsShown(label->GetObject())) continue;
    // A no-break space reads as any other.
    if (seen.emplace_back(Replace(label->PlainContent(), "\u00A0", " ")) == wanted) return;
  }
  throw ScriptError(seen.empty() ? "it shows no text"
                                 : "it reads \"" + Join(seen, "\", \"") + "\"");
}

std::vector<Tappable> ReachableTappables() {
  std::vector<Ref<Object>> objects;
  for (const auto& control : TappableObjects()) objects.push_back(control);
  for (const auto& collider : Collider::AllEnabled()) objects.push_back(collider->ObjectRef());
  std::vector<Tappable> reachable;
  for (const Ref<Object>& object : objects) {
    if (const auto point = ReachPoint(*object)) reachable.push_back({object, *point});
  }
  return reachable;
}

std::string DescribePref(const std::string& key) {
  const PrefValue* value = Prefs::Find(key);
  if (!value) return "absent";
  if (const auto* text = std::get_if<std::string>(value)) return "\"" + *text + "\"";
  return std::visit([](const auto& number) { return fmt::format("{}", number); }, *value);
}

std::string DescribeUi() {
  std::string out;
  for (const auto& label : VisibleTexts()) {
    if (!ScreenBox(label->GetObject()).Overlaps(WholeScreen())) continue;
    out += fmt::format("text {} \"{}\"{}\n", PathOf(label->GetObject()),
                       Replace(label->PlainContent(), "\n", "\\n"),
                       label->Overflows() ? " OVERFLOWS" : "");
  }
  for (const auto& [object, point] : ReachableTappables()) {
    out += fmt::format("tap  {} at {:.0f},{:.0f}\n", PathOf(*object), point.x,
                       Screen::Height() - point.y);
  }
  return out;
}

std::string DescribeStats(const Player::StepTimes& times) {
  return fmt::format(
      "steps {}, mean {:.3f} ms, longest {:.3f} ms; objects {}; memory {:.1f} MB, textures {:.1f} "
      "MB\n",
      times.count, times.total.count() / std::max<int64_t>(times.count, 1), times.longest.count(),
      Object::Count(), ResidentMegabytes(), TextureBytes() / kMegabyte);
}

}  // namespace doorstep
