#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/language/language_type.h"
#include "platform/base/per_run.h"
#include "platform/base/signal.h"
#include "ui/base/tr.h"

namespace doorstep {

// Holds the display language, turns keys into its texts, names its font and announces a change.
// Most code needs only Tr.
class LanguageManager {
 public:
  static LanguageManager& Instance();

  // The boot's choice: Simplified Chinese, unless the game was started with --language. The saved
  // choice is not consulted.
  void InitLanguageType();
  // Switches language and saves the choice.
  void SetLanguageType(LanguageType type);
  LanguageType CurLanguageType() const { return cur_language_type_; }
  LanguageType GetSystemLanguageType() const { return LanguageType::Chinese_CHS; }

  // A key with no text is a fault, unless it is empty, and gives "".
  std::string GetContentByLanguageKey(std::string_view key);
  std::string GetContentByLanguageKey(std::string_view key, LanguageType type);
  std::optional<std::string> FindContent(std::string_view key, LanguageType type);

  // Font families, separated by commas; "" if the language's font is missing.
  const std::string& GetFont(LanguageType type);

  // True for all but Chinese, Japanese and Korean.
  bool IsUsingEnglishType() const;
  // Whether names read as given name, space, family name.
  bool IsFirstNameSpaceLastName() const;

  // Raised whenever the language has been set.
  Signal<> on_language_change;

 private:
  friend LanguageManager& PerRun<LanguageManager>();

  struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  LanguageManager();
  void OnLanguageValueChanged();
  void BuildKeyMap();
  std::string Convert(std::string text) const;

  LanguageType cur_language_type_;
  // A key's row. Every language has the same keys, and so the same rows.
  std::unordered_map<std::string, int, KeyHash, std::equal_to<>> language_key_dic_;
  bool has_key_map_ = false;
  std::map<LanguageType, std::string> loaded_font_;
};

}  // namespace doorstep
