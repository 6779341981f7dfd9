/*
 * Turns keys into texts in two steps: a map gives the key's row, and the table of the wanted
 * language gives the text there. InitLanguageType and a real change through SetLanguageType both
 * end in OnLanguageValueChanged, which prepares the key map, translator and default font before it
 * refreshes the texts and emits the signal, so listeners find the new language in place. The
 * constructor only picks the language, and the first lookup builds the map if that has not
 * happened yet.
 */
#include "core/language/language_manager.h"

#include <array>

#include "core/framework/launch_options.h"
#include "platform/base/assets.h"
#include "platform/base/strings.h"
#include "platform/canvas/translator.h"
#include "save/values/settings.h"
#include "tables/language.h"

namespace doorstep {
namespace {

struct Language {
  std::string_view name;
  TableId table;
  std::string_view font;
};

// In the order of LanguageType.
constexpr auto kLanguages = std::to_array<Language>({
    {"Chinese_CHS", TableId::Language_CHS, "Font/TTXiaoXinJ"},
    {"Chinese_TC", TableId::Language_TC, "Font/Chinese_TC"},
    {"English", TableId::Language_English, "Font/English"},
    {"Japanese", TableId::Language_Japanese, "Font/Japanese"},
    {"Korean", TableId::Language_Korean, "Font/Korean"},
    {"Vietnamese", TableId::Language_Vietnamese, "Font/Vietnamese"},
    {"French", TableId::Language_French, "Font/Vietnamese"},
    {"Thai", TableId::Language_Thai, "Font/Thai"},
    {"German", TableId::Language_DE, "Font/English"},
    {"Spanish", TableId::Language_ES, "Font/Vietnamese"},
    {"Portuguese", TableId::Language_PTBR, "Font/Vietnamese"},
    {"Italian", TableId::Language_Italian, "Font/Vietnamese"},
    {"Arabic", TableId::Language_Arabic, "Font/ARIALNB"},
    {"Russian", TableId::Language_Russian, "Font/ARIALNB"},
    {"Turkey", TableId::Language_TR, "Font/Vietnamese"},
});

constexpr std::string_view kNoBreakSpace = "\u00A0";

// A negative value turns into a huge size_t, so the one comparison rejects values on both sides of
// the table.
bool IsKnown(LanguageType type) { return static_cast<size_t>(type) < kLanguages.size(); }

// The index stays inside the table as long as the fallback is itself a listed language.
const Language& LanguageOf(LanguageType type, LanguageType fallback) {
  return kLanguages[static_cast<size_t>(IsKnown(type) ? type : fallback)];
}

// An unknown language reads the Traditional Chinese table, whereas its font falls back to the
// Simplified Chinese one.
PoRepository<LanguageRow> TableOf(LanguageType type) {
  return PoRepository<LanguageRow>(LanguageOf(type, LanguageType::Chinese_TC).table);
}

LanguageType BootLanguage() { return LaunchedWith().language; }

}  // namespace

// The value of each entry is its index in kLanguages, so "Korean" gives 4. This agrees with the
// enum only while both keep the same order.
std::span<const EnumEntry> EnumEntries(LanguageType) {
  static constexpr auto kEntries = [] {
    std::array<EnumEntry, kLanguages.size()> entries{};
    for (int i = 0; i < std::ssize(entries); ++i) entries[i] = {kLanguages[i].name, i};
    return entries;
  }();
  return kEntries;
}

// Tr and TryTr, in the current language.
[[maybe_unused]] static const bool texts_answered = AnswerTexts([](std::string_view key) {
  // The manager is looked up at each call and not captured, so the answer follows the language
  // that is current at that moment.
  LanguageManager& languages = LanguageManager::Instance();
  return languages.FindContent(key, languages.CurLanguageType());
});

LanguageManager& LanguageManager::Instance() { return PerRun<LanguageManager>(); }

LanguageManager::LanguageManager() : cur_language_type_(BootLanguage()) {}

void LanguageManager::InitLanguageType() {
  // Empties the font cache, so that GetFont reads the files again.
  loaded_font_.clear();
  cur_language_type_ = BootLanguage();
  OnLanguageValueChanged();
}

void LanguageManager::SetLanguageType(LanguageType type) {
  // Choosing the language already in use saves nothing and raises no signal.
  if (type == cur_language_type_) return;
  cur_language_type_ = type;
  GameDataManager::languageType.Set(static_cast<int>(type));
  OnLanguageValueChanged();
}

std::string LanguageManager::GetContentByLanguageKey(std::string_view key) {
  return GetContentByLanguageKey(key, cur_language_type_);
}

std::string LanguageManager::GetContentByLanguageKey(std::string_view key, LanguageType type) {
  if (std::optional<std::string> text = FindContent(key, type)) return std::move(*text);
  if (!key.empty()) Fault("there is no text for the key '{}'", key);
  return "";
}

std::optional<std::string> LanguageManager::FindContent(std::string_view key, LanguageType type) {
  if (!has_key_map_) BuildKeyMap();
  const auto found = language_key_dic_.find(key);
  if (found == language_key_dic_.end()) return std::nullopt;
  // The row comes from the map of the current language but indexes the table of the requested one,
  // so the tables must keep their rows in step. Convert goes by the current language, whatever the
  // type.
  return Convert(TableOf(type).Item(found->second).Content());
}

const std::string& LanguageManager::GetFont(LanguageType type) {
  // A new language gets an empty entry first, so its file is read on the first request only. If
  // the font is missing, "" stays cached until InitLanguageType clears the map. Adding other
  // languages does not move the returned string.
  const auto [font, is_new] = loaded_font_.try_emplace(type);
  if (is_new) {
    const std::string_view path = LanguageOf(type, LanguageType::Chinese_CHS).font;
    font->second = Trim(Assets::Read(Concat(path, ".txt")).value_or(""));
    if (font->second.empty()) Fault("there is no font {}", path);
  }
  return font->second;
}

bool LanguageManager::IsUsingEnglishType() const {
  using enum LanguageType;
  const LanguageType type = cur_language_type_;
  return type != Chinese_CHS && type != Chinese_TC && type != Japanese && type != Korean;
}

bool LanguageManager::IsFirstNameSpaceLastName() const {
  return cur_language_type_ == LanguageType::English || cur_language_type_ == LanguageType::French;
}

void LanguageManager::OnLanguageValueChanged() {
  BuildKeyMap();
  InstallTranslator([](std::string_view key) { return Tr(key); });
  SetDefaultFont(GetFont(cur_language_type_));
  RefreshTranslatedTexts();
  on_language_change.Emit();
}

void LanguageManager::BuildKeyMap() {
  language_key_dic_.clear();
  // If reading the table throws, the flag stays false and the next lookup builds the map again.
  has_key_map_ = false;
  if (IsKnown(cur_language_type_)) {
    int index = 0;
    // Rows count from 0 in table order. If an id occurs twice, the later row wins.
    for (LanguageRow row : TableOf(cur_language_type_)) language_key_dic_[row.Id()] = index++;
  }
  // An unknown language also counts as built, with an empty map, so lookups find nothing instead
  // of rebuilding it each time.
  has_key_map_ = true;
}

// Arabic is left as written: the text renderer joins its letters.
std::string LanguageManager::Convert(std::string text) const {
  if (cur_language_type_ == LanguageType::Japanese || cur_language_type_ == LanguageType::Korean) {
    // A no-break space keeps a line from being broken there, so Japanese and Korean texts do not
    // wrap at their spaces.
    text = Replace(text, " ", kNoBreakSpace);
  }
  // The first pattern is a backslash followed by the letter n, as typed in the table, and becomes
  // a real line break. Despite its letter, "[n]" becomes a no-break space.
  return Replace(Replace(text, "\\n", "\n"), "[n]", kNoBreakSpace);
}

}  // namespace doorstep
