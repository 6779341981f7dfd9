// Small conversions, the parsers of the tables' compact lists, and the weighted draw.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/format.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"

namespace doorstep {

class Object;

struct ST_Vecto2Int_PB {
  std::string ToString() const { return Concat("{ X:  ", x, "  Y: ", y, "}"); }
  bool operator==(const ST_Vecto2Int_PB&) const = default;

  int x = 0;
  int y = 0;
};

struct ST_Vector3Int_PB {
  std::string ToString() const { return Concat("{ X:  ", x, "  Y: ", y, " Z: ", z, "}"); }
  bool operator==(const ST_Vector3Int_PB&) const = default;

  int x = 0;
  int y = 0;
  int z = 0;
};

namespace UT_Helper {

// Hundredths to wholes and back; milliseconds to seconds and back.
constexpr float CM2M(float cm) { return cm * 0.01f; }
inline int M2CM(float m) { return TruncateToInt(m * 100); }
constexpr float MS2S(float ms) { return ms * 0.001f; }
constexpr float S2MS(float s) { return s * 1000; }

enum class LogLevel { LL_INFO, LL_WARNING, LL_ERROR };
// LL_INFO writes nothing.
void DebugLog(LogLevel level, std::string_view text);

// Parsers. A piece that is not a number throws FormatError.

inline constexpr std::string_view INVALID_STRING = "xx";
// None for "" and INVALID_STRING.
std::optional<std::vector<int>> ParseIntegerParamterList(std::string_view text, char separator);
// Any of the separators parts the numbers. A missing one is 0.
Vec2 ParseVector2Parameter(std::string_view text, std::string_view separators);
// These three give all zeros unless the count is exactly right.
glm::vec3 ParseVector3Parameter(std::string_view text, char separator);
glm::vec4 ParseVector4Parameter(std::string_view text, char separator);
Color ParseColorParameter(std::string_view text, char separator);
// "1 2 3". A missing number is 0.
ST_Vector3Int_PB ParseVectorInt3Parameter(std::string_view text);
// "2300 0700|1300 1400". Empty entries are skipped.
std::vector<ST_Vecto2Int_PB> ParseVectorInt2List(std::string_view text, char split_char);
// "1 2 3;4 5 6"
std::vector<ST_Vector3Int_PB> ParseVectorInt3List(std::string_view text);
// "a=1|2;b=3", as far as the first malformed entry.
std::vector<std::pair<std::string, std::vector<std::string>>> ParseParameterList(
    std::string_view text);

// The root's own child at this name or path; failing that, the first that a child's subtree gives.
Ref<Object> FindChildRecursive(Ref<Object> root, std::string_view name);

// The pieces joined, as far as the first absent one.
std::string AppendString(std::initializer_list<std::optional<FormatArg>> pieces);

// How far scaled time is through a loop of this length, from 0 up to 1.
float GetGeneralTimeLerpPrecent(float loop_seconds);

// An index drawn in proportion to its weight, or -1 if there is nothing to draw.
int GetRndWeightIndex(const std::vector<int>& weights, const std::vector<int>& except = {});

}  // namespace UT_Helper
}  // namespace doorstep
