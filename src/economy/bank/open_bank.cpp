/*
 * Lets callers open the bank without including the panel's own header.
 */
#include "economy/bank/open_bank.h"

#include "economy/bank/panels/bank_ui.h"

namespace doorstep {

void OpenDecorationBank(bool over_the_tutorial) { BankUI::Instance()->InitBank(over_the_tutorial); }

}  // namespace doorstep
