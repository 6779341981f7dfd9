#include <regex>

#include "platform/base/assets.h"
#include "platform/base/strings.h"
#include "support/engine_test.h"
#include "support/test_tables.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

using TextKeysTest = EngineTest;

// A missing key is a fault only once it is shown. This finds it on the paths that no test takes.
TEST_F(TextKeysTest, EveryKeyThatTheCodeSpellsOutHasAText) {
  const std::regex call(R"re(\bTr\("([^"\\]+)"[,)])re");
  const auto sources = SchemaFolder() / "../../src";
  for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
    if (!file.is_regular_file()) continue;
    for (const std::string& line : Split(ReadFile(file).value(), '\n')) {
      if (!Contains(line, "Tr(\"") || TrimStart(line).starts_with("//")) continue;
      for (std::sregex_iterator use(line.begin(), line.end(), call), end; use != end; ++use) {
        EXPECT_TRUE(TryTr(use->str(1))) << file.path().filename() << ": " << use->str(1);
      }
    }
  }
}

}  // namespace
}  // namespace doorstep
