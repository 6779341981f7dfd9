#pragma once

#include "rooms/tenants/panels/career_views.h"
#include "ui/framework/panel.h"

namespace doorstep {

class Contract;
class PetAttributeListUI;
struct RenterRecruitInfo;

// One place on the contract: its candidate, or the button that looks for one.
class UIContractRenterInfo final : public Component {
 public:
  // Null for a free place.
  void Show(const RenterRecruitInfo* candidate, int places);

  Child<Button> choose_btn{this, "chooseBtn"};
  Child<Button> remove_btn{this, "Remove"};

 private:
  Child<Object> card_{this, "Card"};
  Child<Object> cur_choose_{this, "curChoose"};
  Child<Text> contract_name_{this, "Name"};
  Child<Image> contract_icon_{this, "Portrait/Icon"};
  Child<Image> contract_pet_icon_{this, "PetIcon"};
};

// The contract as a sheet of paper: who would move in, what they need, and the deposit.
class ContractView final : public Component {
 public:
  void SetContractInfo(const Contract& contract);

  Children<UIContractRenterInfo> places{this, "Places"};
  Child<Button> sign_btn{this, "Sign"};

 private:
  Child<Text> renters_carrer_{this, "Careers/Value"};
  Child<NeedList> needs_{this, "Needs"};
  Child<Text> contract_deposit_{this, "Deposit/Value"};
  Child<Object> contract_pets_{this, "Pets"};
  Child<Text> contract_pet_type_{this, "Pets/Types/Value"};
  Child<PetAttributeListUI> contract_pet_attribut_list_ui_{this, "Pets/Traits"};
};

}  // namespace doorstep
