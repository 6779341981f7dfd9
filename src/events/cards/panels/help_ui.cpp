/*
 * Leafs through the help pages and fills in the odds. InitUI counts the pages and writes the
 * chances once; the arrows then only move iCurrentPage and call Refresh, which derives all that is
 * visible from it.
 */
#include "events/cards/panels/help_ui.h"

#include "core/sound/sound_manager.h"
#include "events/cards/card_system.h"
#include "platform/base/format.h"

namespace doorstep {

REGISTER_COMPONENT(CollectionCardHelpUI);

void CollectionCardHelpUI::OnCreate() {
  previous_->OnClick(this, &CollectionCardHelpUI::OnPreviousButtonClick);
  next_->OnClick(this, &CollectionCardHelpUI::OnNextButtonClick);
}

void CollectionCardHelpUI::InitUI() {
  iAllHelpNumber = static_cast<int>(pages_.size());
  // In star order, since the loop below picks the list at star - 1.
  const Children<Text>* lists[] = {&Text_Level1RatioList, &Text_Level2RatioList,
                                   &Text_Level3RatioList, &Text_Level4RatioList,
                                   &Text_Level5RatioList};
  CollectionCardSystemManager& cards = CollectionCardSystemManager::Instance();
  for (int star = 1; star <= 5; ++star) {
    const std::vector<int> chances = cards.GetPackageRotioByStar(star);
    const Children<Text>& texts = *lists[star - 1];
    for (size_t j = 0; j < texts.size(); ++j) {
      // Three chances for five texts leave the last two blank; chances beyond the texts are not
      // shown.
      texts[j]->SetContent(j < chances.size() ? Concat(chances[j], "%") : "");
    }
  }
  Refresh();
}

void CollectionCardHelpUI::Refresh() {
  page_text_->SetContent(Concat(iCurrentPage, "/", iAllHelpNumber));
  previous_->GetObject().SetActive(iCurrentPage > 1);
  next_->GetObject().SetActive(iCurrentPage < iAllHelpNumber);
  // Pages count from 1 and the list from 0: page 1 is pages_[0].
  for (int i = 0; i < iAllHelpNumber; ++i) pages_[i]->SetActive(i + 1 == iCurrentPage);
}

void CollectionCardHelpUI::OnNextButtonClick() {
  // Keeps the page in range, and a refused click stays silent.
  if (iCurrentPage >= iAllHelpNumber) return;
  SoundManager::PlaySound("UI/UI_click_normal");
  ++iCurrentPage;
  Refresh();
}

void CollectionCardHelpUI::OnPreviousButtonClick() {
  if (iCurrentPage <= 1) return;
  SoundManager::PlaySound("UI/UI_click_normal");
  --iCurrentPage;
  Refresh();
}

}  // namespace doorstep
