#pragma once

// What the balance bot reads off the screen and the district, shared by its files.

#include <optional>
#include <string>

namespace doorstep {

class Object;
class RoomInfo;

namespace balance {

// A price as the panels show it: "120", "1.5K", "2M".
std::optional<double> ParsePrice(std::string text);
std::string PathOf(const Object& object);
// The number that a shown label under the target reads, if there is one.
std::optional<double> ShownNumber(const std::string& target);
// The room panel and the rent panel, which have the pets' pages in the pet district.
std::string RoomPanel();
std::string RentPanel();
// Minutes of play as hours:minutes:seconds.
std::string Stamp(double minutes);
// Whether the level is its district's last: the next, if there is one, opens another district.
bool IsDistrictsLastLevel(int level);
// Finished, and in a zone that is open.
bool IsOpen(const RoomInfo& room);

}  // namespace balance
}  // namespace doorstep
