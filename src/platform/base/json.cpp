/*
 * Turns JSON text into a tree of Json values and back. Parse feeds the text to nlohmann's event
 * parser, Builder assembles the events on a stack of open containers, and Dump walks the finished
 * tree recursively through Write. The As methods, Items and Members check the kind held and throw
 * JsonError on a mismatch. Integers stay int64_t and reals stay double, and the writer marks whole
 * reals so that the difference outlasts a round trip.
 */
#include "platform/base/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/base/strings.h"

namespace doorstep {
namespace {

template <typename T, typename Variant>
auto& Expect(Variant& value, const char* kind) {
  auto* held = std::get_if<T>(&value);
  if (!held) throw JsonError(Concat("JSON: expected ", kind));
  return *held;
}

void WriteString(std::string& out, const std::string& text) {
  // Stray bytes are replaced: one of them must not make a whole saved document unreadable.
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void WriteReal(std::string& out, double value) {
  // JSON has no NaN or infinity, so those are written as null.
  const std::string text = std::isfinite(value) ? ToString(value) : "null";
  out += text;
  // A whole real gets a decimal point, or it would come back as an integer: 2.0 prints as 2 and
  // becomes 2.0, while 1.5 and null contain other characters and stay as they are.
  if (text.find_first_not_of("-0123456789") == std::string::npos) out += ".0";
}

void Write(std::string& out, const Json& json, int indent, int depth) {
  const auto break_line = [&](int level) {
    if (indent > 0) out.append("\n").append(static_cast<size_t>(indent * level), ' ');
  };
  if (json.IsArray() || json.IsObject()) {
    out += json.IsArray() ? '[' : '{';
    for (int i = 0; i < json.Size(); ++i) {
      if (i > 0) out += ',';
      break_line(depth + 1);
      if (json.IsObject()) {
        WriteString(out, json.Members()[static_cast<size_t>(i)].first);
        out += indent > 0 ? ": " : ":";
      }
      Write(out, json[i], indent, depth + 1);
    }
    // An empty container closes on the same line, even when indenting.
    if (json.Size() > 0) break_line(depth);
    out += json.IsArray() ? ']' : '}';
  } else if (json.IsString()) {
    WriteString(out, json.AsString());
  } else if (json.IsInteger()) {
    FormatArg(json.AsInt64()).AppendTo(out);
  } else if (json.IsReal()) {
    WriteReal(out, json.AsDouble());
  } else {
    out += json.IsNull() ? "null" : json.AsBool() ? "true" : "false";
  }
}

}  // namespace

// Builds a Json from the parser's events, refusing nesting deep enough to exhaust the stack.
class Json::Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  Json Take() { return std::move(root_); }

  bool null() override { return Put(Json()); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(int64_t value) override { return Put(value); }
  bool number_unsigned(uint64_t value) override {
    // A value above int64_t's maximum, such as 9223372036854775808, becomes a real, and its last
    // digits may be rounded.
    return std::in_range<int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Put(value); }
  bool string(std::string& text) override { return Put(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Object()); }
  bool start_array(size_t) override { return Open(Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(std::string& name) override {
    // The null holds the place until Put fills the last member. A repeated name is appended again,
    // and Find settles which one counts.
    MembersBeingRead().emplace_back(std::move(name), Json());
    return true;
  }
  bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
    // The library's own message quotes the text, which may hold a token.
    throw JsonError(Concat("JSON: syntax error at byte ", position));
  }

 private:
  std::vector<Member>& MembersBeingRead() {
    return std::get<std::vector<Member>>(open_.back().value_);
  }
  bool Put(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
    } else if (open_.back().IsArray()) {
      open_.back().Add(std::move(value));
    } else {
      MembersBeingRead().back().second = std::move(value);
    }
    return true;
  }
  bool Open(Json container) {
    // With 64 containers open the next one is refused. Write recurses once a level, so this also
    // bounds the dumping of a parsed tree.
    if (std::ssize(open_) >= kMaxDepth) throw JsonError("JSON: nested too deeply");
    open_.push_back(std::move(container));
    return true;
  }
  bool Close() {
    // The container must leave the stack before Put runs, so that Put finds the parent on top, or
    // an empty stack for the root.
    Json finished = std::move(open_.back());
    open_.pop_back();
    return Put(std::move(finished));
  }

  Json root_;
  std::vector<Json> open_;
};

// Widened directly, 0.1f would be 0.10000000149; going through its text gives the double 0.1. The
// plain widening remains for a text that does not parse.
Json::Json(float value) : value_(TryParseDouble(doorstep::ToString(value)).value_or(value)) {}

Json Json::Array(std::vector<Json> items) {
  Json json;
  json.value_ = std::move(items);
  return json;
}

Json Json::Object(std::vector<Member> members) {
  Json json;
  json.value_ = std::move(members);
  return json;
}

Json Json::Parse(std::string_view text) {
  Builder builder;
  // The result needs no check, since parse_error throws instead of returning.
  nlohmann::json::sax_parse(text, &builder);
  return builder.Take();
}

// The text "null" gives a Json holding null, not an empty optional.
std::optional<Json> Json::TryParse(std::string_view text) { return TryFromJsonText<Json>(text); }

std::string Json::Dump(int indent) const {
  std::string out;
  Write(out, *this, indent, 0);
  return out;
}

bool Json::IsInt() const { return IsInteger() && std::in_range<int>(AsInt64()); }
bool Json::IsInt64() const { return IsInteger() && !IsInt(); }
bool Json::AsBool() const { return Expect<bool>(value_, "true or false"); }
int64_t Json::AsInt64() const { return Expect<int64_t>(value_, "an integer"); }
const std::string& Json::AsString() const { return Expect<std::string>(value_, "a string"); }

int Json::AsInt() const {
  if (!IsInt()) throw JsonError("JSON: expected a 32-bit integer");
  return static_cast<int>(AsInt64());
}

double Json::AsDouble() const {
  return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>(value_, "a number");
}

float Json::AsFloat() const {
  constexpr double kLargest = std::numeric_limits<float>::max();
  // Casting a double beyond float's range is undefined, so 1e300 becomes the largest float.
  return static_cast<float>(std::clamp(AsDouble(), -kLargest, kLargest));
}

const std::vector<Json>& Json::Items() const {
  return Expect<std::vector<Json>>(value_, "an array");
}

const std::vector<Json::Member>& Json::Members() const {
  return Expect<std::vector<Member>>(value_, "an object");
}

int Json::Size() const {
  return static_cast<int>(IsArray() ? Items().size() : IsObject() ? Members().size() : 0);
}

const Json& Json::operator[](int index) const {
  if (index < 0 || index >= Size()) throw JsonError(Concat("JSON: no item ", index));
  const auto at = static_cast<size_t>(index);
  return IsArray() ? Items()[at] : Members()[at].second;
}

const Json& Json::operator[](std::string_view name) const {
  const Json* member = Find(name);
  if (!member) throw JsonError(Concat("JSON: no member \"", name, "\""));
  return *member;
}

const Json* Json::Find(std::string_view name) const {
  if (!IsObject()) return nullptr;
  // From the back, so that the last of a repeated name wins.
  const auto found = std::ranges::find(Members().rbegin(), Members().rend(), name, &Member::first);
  return found == Members().rend() ? nullptr : &found->second;
}

// Without this overload a literal fallback would make T a const char pointer, which ReadJson
// cannot fill.
std::string Json::Get(std::string_view name, const char* fallback) const {
  return Get(name, std::string(fallback));
}

// The returned reference lasts only until the next Add, which may move the items.
Json& Json::Add(Json item) {
  if (IsNull()) *this = Array();
  return Expect<std::vector<Json>>(value_, "an array").emplace_back(std::move(item));
}

Json& Json::Set(std::string_view name, Json value) {
  if (IsNull()) *this = Object();
  // Find gives the last of a repeated name, so that is the one replaced. The cast is allowed
  // because Set itself is not const.
  if (const Json* member = Find(name)) return *const_cast<Json*>(member) = std::move(value);
  auto& members = Expect<std::vector<Member>>(value_, "an object");
  return members.emplace_back(name, std::move(value)).second;
}

// Takes out every member of that name, so an earlier duplicate does not surface. An absent name
// changes nothing, but a null value throws here, unlike in Set.
void Json::Remove(std::string_view name) {
  std::erase_if(Expect<std::vector<Member>>(value_, "an object"),
                [&](const Member& member) { return member.first == name; });
}

// Kind and member order both count: 1 differs from 1.0, and objects with the same members in
// another order are unequal.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace doorstep
