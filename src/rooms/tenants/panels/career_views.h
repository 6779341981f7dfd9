// The parts that describe a career wherever one is shown. Theme/tenants.xml has their widgets.
#pragma once

#include <span>
#include <vector>

#include "tables/profession.h"
#include "ui/framework/panel.h"

namespace doorstep {

// The most rent that a career pays, and how hard it is to please.
class CareerDemands final : public Component {
 public:
  void Show(ProfessionRow career);

 private:
  Child<Text> rent_restrict_{this, "RentCap/Value"};
  Child<Text> renter_furniture_require_{this, "Furniture/Value"};
  Child<Text> renter_facility_require_{this, "Shops/Value"};
};

// A chip for each shop and amenity that someone needs, or a word to say that they need none.
class NeedList final : public Component {
 public:
  // With the visits a day. The amenity is a tenant's own, or -1.
  void ShowVisits(ProfessionRow career, int amenity = -1);
  void ShowKinds(std::span<const int> shops, std::span<const int> amenities);

 private:
  void Clear();
  // No count is shown for 0 visits.
  void Add(Sprite icon, std::string_view name, int visits);

  Child<Object> model_{this, "Need"};
  Child<Object> no_need_{this, "NoNeed"};
  std::vector<Ref<Object>> chips_;
};

}  // namespace doorstep
