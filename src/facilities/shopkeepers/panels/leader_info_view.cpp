/*
 * Switches a shop's shopkeeper tab between its main page and a list of candidates, and keeps both
 * in step with the model. InitPanel must come first, as the later steps look everything up by the
 * shop id it stores. A card in the list reports a change through its callback, which rebuilds the
 * list and then runs `on_changed` for the surrounding panel. The lock is handled apart from the
 * pages.
 */
#include "facilities/shopkeepers/panels/leader_info_view.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "facilities/panels/facility_update_ui.h"
#include "facilities/shopkeepers/leader_buff.h"
#include "facilities/shopkeepers/leader_manager.h"
#include "facilities/shopkeepers/leader_model.h"
#include "facilities/shopkeepers/panels/leader_cards.h"
#include "facilities/shopkeepers/panels/leader_lottery_shop_ui.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/scene/template.h"
#include "tables/facility.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(LeaderInfoView);

namespace {

const LeaderModel& Model() { return *LeaderManager::Instance().GetModel<LeaderModel>(); }

// An unknown shop id gives None, which then goes into the candidate lookup like any other trade.
EFacilityClassify ClassifyOf(int facility_id) {
  const FacilityRow row = FacilityReps().GetByPK(facility_id);
  return row ? row.Classify() : EFacilityClassify::None;
}

}  // namespace

void LeaderInfoView::OnCreate() {
  btn_close_list_panel_->OnClick(this, [this] {
    SoundManager::PlaySound("UI/UI_click_normal");
    CloseListPanel();
  });
  btn_open_list_panel_->OnClick(this, [this] {
    SoundManager::PlaySound("UI/UI_click_normal");
    OpenListPanel(false);
  });
  // Both buttons open the same list; the flag only travels on to the cards, where it picks the
  // label of the turn-on button.
  btn_open_list_panel2_->OnClick(this, [this] {
    SoundManager::PlaySound("UI/UI_click_normal");
    OpenListPanel(true);
  });
}

void LeaderInfoView::InitPanel(int facility_id) {
  // Has to precede CloseListPanel, which reads it to find the assigned shopkeeper.
  mFacilityId = facility_id;
  classify_->SetSprite(
      LeaderCollectionSystem::GetClassifySpritePath(ClassifyOf(facility_id), true));
  CloseListPanel();
}

void LeaderInfoView::CloseListPanel() {
  main_content_->SetActive(true);
  list_panel_->SetActive(false);
  // An id of 0 means that nobody works here.
  const int assigned = Model().GetLeaderIdByFacilityId(mFacilityId);
  const bool has_candidates =
      Model().GetLeadersByClassify(ClassifyOf(mFacilityId), true).has_value();
  // Exactly one of the three blocks shows: no candidates, candidates but nobody assigned, or
  // somebody at work. The card is filled only in the last case, where there is a shopkeeper to
  // show.
  need_clone_->SetActive(!has_candidates);
  empty_clone_->SetActive(has_candidates && assigned == 0);
  turn_on_clone_->SetActive(has_candidates && assigned != 0);
  if (has_candidates && assigned != 0) info_scp_->RefreshPanel(assigned);
}

void LeaderInfoView::OpenListPanel(bool is_not_change) {
  main_content_->SetActive(false);
  list_panel_->SetActive(true);
  RefreshList(is_not_change);
}

void LeaderInfoView::RefreshList(bool is_not_change) {
  no_leader_trs_->SetActive(false);
  // The templates live under "Models", outside this parent, so clearing it leaves them to be
  // cloned again. They are kept inactive, and so every clone below is switched on by hand.
  list_parent_->DestroyChildren();
  clone_->SetActive(false);
  hide_tips_clone_->SetActive(false);
  btn_jump_store_->SetActive(false);
  std::optional<std::vector<LeaderInfo>> candidates =
      Model().GetLeadersByClassify(ClassifyOf(mFacilityId), true);
  if (candidates) {
    // The one working here first, then the newest ids.
    std::ranges::sort(*candidates, [this](const LeaderInfo& a, const LeaderInfo& b) {
      // For shop 7 with ids 3, 5 and 9, where 5 works here, the order becomes 5, 9, 3.
      const bool a_here = a.FacilityId == mFacilityId;
      const bool b_here = b.FacilityId == mFacilityId;
      return a_here != b_here ? a_here : a.Id > b.Id;
    });
    for (const LeaderInfo& info : *candidates) {
      const Ref<LeaderCardChoose> card = Clone(clone_, list_parent_)->Get<LeaderCardChoose>();
      card->GetObject().SetName(ToString(info.Id));
      card->SetActive(true);
      // The card's click ends in a full rebuild with the same flag, so the labels stay as they
      // were. The Ref covers a view closed in the meantime, and the bool passed in is not used.
      card->RefreshPanel(info.Id, mFacilityId, is_not_change,
                         [view = Ref<LeaderInfoView>(this), is_not_change](bool) {
                           if (!view) return;
                           view->RefreshList(is_not_change);
                           if (view->on_changed) view->on_changed();
                         });
    }
    const Ref<Object> store = Clone(btn_jump_store_, list_parent_);
    store->SetActive(true);
    store->Get<Button>()->OnClick(this, &LeaderInfoView::OpenLeaderStore);
    // Counts the held shopkeepers that this trade's list leaves out: 12 held and 4 listed give a
    // tip saying 8. At 0 no tip is added.
    const int hidden = Model().GetMyLeaderKindNum() - static_cast<int>(candidates->size());
    if (hidden > 0) {
      const Ref<Object> tips = Clone(hide_tips_clone_, list_parent_);
      tips->SetActive(true);
      if (const Ref<Text> text = tips->Get<Text>()) {
        text->SetContent(Tr("LeaderChooseHideTips", hidden));
      }
    }
  } else {
    // With no candidates this notice stands alone; the shop button and the tip belong to the
    // filled list.
    no_leader_trs_->SetActive(true);
  }
}

void LeaderInfoView::OpenLeaderStore() {
  // Asks whether the panel exists before touching Instance, so it is closed only if there is one.
  if (!FacilityUpdateUI::InstanceIsNull()) FacilityUpdateUI::Instance()->OnCloseUIClick();
  LeaderLotteryShopUI::OpenUI();
}

void LeaderInfoView::RefreshPanel() {
  CloseListPanel();
  ShowUnlockContent();
}

// The lock's text is set in both cases; which of the two contents shows depends only on `open`.
void LeaderInfoView::ShowUnlockContent() {
  const bool open = LeaderCollectionSystem::IsOpen();
  unlock_content_->SetActive(open);
  lock_content_->SetActive(!open);
  lock_text_->SetContent(
      Tr("Common_Prosperity_Lock", LeaderCollectionSystem::kOpenProsperityLevel));
}

}  // namespace doorstep
