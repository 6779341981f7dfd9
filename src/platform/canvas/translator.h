#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace doorstep {

// How the canvas, which knows no language, gets the text of a label's `key` attribute.
using Translator = std::function<std::string(std::string_view key)>;

void InstallTranslator(Translator translator);
// The key itself while no translator is installed.
std::string Translate(std::string_view key);
// Makes every label that still shows its key's text look it up again.
void RefreshTranslatedTexts();

// The font families, separated by commas, of labels that name none.
void SetDefaultFont(std::string families);
const std::string& DefaultFont();

}  // namespace doorstep
