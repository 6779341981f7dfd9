/*
 * Runs the quiz on screen: draws the careers and builds the steps once, then walks through them
 * one click at a time. A click on an answer is graded as 1, 0 or -1 and passed to NextTalk, which
 * moves the step on, records the grade, shows the reaction and, after a short delay, the next
 * answers. The step index, the grades and the count of right answers are shared by these methods
 * and reset in Open; IsCanChoose lets one click through per step.
 */
#include "events/board/minigames/chess_talk_ui.h"

#include "core/session/timer.h"
#include "core/sound/sound_manager.h"
#include "core/util/engine_helper.h"
#include "core/vals.h"
#include "events/board/chess_config.h"
#include "events/board/chess_data_server.h"
#include "events/board/panels/chess_main_ui.h"
#include "events/board/panels/chess_result_ui.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/base/strings.h"
#include "platform/render/sprite.h"
#include "platform/scene/template.h"
#include "save/values/minigames.h"
#include "tables/profession.h"
#include "ui/base/tr.h"

namespace doorstep {

REGISTER_COMPONENT(TalkAnswerUI);
REGISTER_COMPONENT(ChessTalkUI);

namespace {

constexpr float kStarDelay = 0.5f;
constexpr float kAnswerDelay = 0.1f;

}  // namespace

// The panel's entry counts from 1 and the table's rows from 0, so an entry of 8 gives row 7. An
// entry that is not a number gives nothing, and an entry of 0 gives -1, which DrawCareers ignores.
std::optional<int> TestTalkRow() {
  const Ref<ChessMainUI> panel = ChessMainUI::Instance();
  const std::optional<int> id =
      panel && Vals::Instance().debug_mod ? TryParseInt(panel->TestTalkId()) : std::nullopt;
  if (id) LogDebug("board: the developers' tenant {}", *id);
  return id ? std::optional<int>(*id - 1) : std::nullopt;
}

void TalkAnswerUI::Init(Ref<ChessTalkUI> parent, const std::string& language_key, int right_index,
                        int my_index) {
  parent_ui_ = parent;
  bg_->GetObject().SetActive(true);
  choose_->SetActive(false);
  text_answer_->SetContent(Tr(language_key));
  bg_->Clicked().RemoveAll(this);
  // my_index is the answer's place in the step, not on the screen, so the grade does not depend on
  // the shuffle in ShowAnswer.
  bg_->OnClick(this, [this, right_index, my_index] {
    if (!parent_ui_ || !parent_ui_->IsCanChoose) return;
    SoundManager::PlaySound("UI/UI_click_normal");
    // Shut before NextTalk, so that no other button of this step can count; ShowAnswer opens it
    // again.
    parent_ui_->IsCanChoose = false;
    bg_->GetObject().SetActive(false);
    parent_ui_->NextTalk(chess::AnswerValue(right_index, my_index));
  });
}

void TalkAnswerUI::Clear() { parent_ui_ = {}; }

void ChessTalkUI::OnCreate() { answer_->GetObject().SetActive(false); }

void ChessTalkUI::Open(const std::vector<chess::RewardGroupData>& reward_datas) {
  // Copied, because EndTalk reads the groups long after the caller's list may be gone.
  reward_datas_ = reward_datas;
  cur_talk_index_ = 0;
  results_.clear();
  right_num_ = 0;
  IsCanChoose = false;
  InitStars();
  if (!GenerateDatas()) {
    // A table that cannot make a chat ends it before it starts, and pays nothing.
    LogWarning("board: too few careers of different classes for a chat");
    Close();
    return;
  }
  text_talk_->GetObject().SetActive(false);
  SoundManager::PlaySound("Monopoly/Monopoly_talking_intro");
  // The first line waits for the tenant's entrance to end; until then the speech and the answers
  // stay hidden.
  renter_->Play("DFW_game_rc", this, [this] {
    renter_->Loop("DFW_bq1");
    ShowTalk(0);
  });
  const std::string_view bg = ChessConfig::GetTalkingBG(GameDataManager::MapID());
  if (!bg.empty()) bg_->SetSprite(Sprite::Load(bg));
  pigeon_->PlayThenLoop("DFW_game_rc", "idle");
  SoundManager::PlaySound("Monopoly/Monopoly_talking_pigeon");
  renter_vfx_->Play("DFW_game_rc");
  talk_->SetActive(false);
  answers_->SetActive(false);
  Show();
}

void ChessTalkUI::InitStars() {
  xins_list_ = {xin1_, xin2_, xin3_};
  for (const Ref<Object>& star : xins_list_) {
    star->Search("BG")->SetActive(true);
    star->Search("Right")->SetActive(false);
    star->Search("Wrong")->SetActive(false);
    star->Search("VFX")->SetActive(false);
  }
}

bool ChessTalkUI::GenerateDatas() {
  const std::vector<chess::TalkCareer> careers = chess::TalkCareers();
  // The developers' pick leads, if it names a row of the table.
  const std::optional<int> test_id = TestTalkRow();
  const std::vector<int> drawn = chess::DrawCareers(careers, test_id);
  if (static_cast<int>(drawn.size()) < chess::kTalkCareers) return false;
  // These point into the local careers, so they must not outlive this method; GenerateTalk copies
  // the keys it takes into its steps.
  std::vector<const chess::TalkCareer*> seven;
  for (const int index : drawn) seven.push_back(&careers[index]);

  const chess::TalkCareer& speaker = *seven[0];
  speaker_id_ = speaker.id;
  const ProfessionRow row = ProfessionReps().GetByPK(speaker.id);
  text_name_->SetContent(Tr(row.Name()));
  renter_->SetRig(Vals::Instance().GetRenterSkeletonData(static_cast<RenterType>(speaker.id)));
  if (row.SkinName().size() > 0) renter_->SetSkin(row.SkinName()[0]);
  renter_->SetSlotsToSetupPose();

  lines_ = chess::TalkLines::FromGlobal();
  talk_datas_ = chess::GenerateTalk(seven, lines_);
  std::vector<std::string> asked;
  for (const chess::TalkData& step : talk_datas_) {
    if (step.rightIndex < 0) continue;
    for (const std::string& key : step.answerKeys) asked.push_back(key);
  }
  LogDebug("board: the chat's answers {}", Join(asked, "___"));
  return true;
}

void ChessTalkUI::ShowTalk(int is_right) {
  ShowQuestion(is_right);
  ShowAnswer();
}

void ChessTalkUI::ShowQuestion(int is_right) {
  talk_->SetActive(true);
  text_talk_->GetObject().SetActive(true);
  const chess::TalkData& step = talk_datas_[cur_talk_index_];
  // The key is empty from the second question on, where the reaction takes the question's place.
  // After the first graded answer results_ holds one entry and gives feedback; at the goodbye it
  // holds three and gives the closing like or dislike.
  const std::string key =
      !step.questionKey.empty()
          ? step.questionKey
          : chess::ReactionKey(lines_, is_right == 1, static_cast<int>(results_.size()));
  text_talk_->SetContent(key.empty() ? "" : Tr(key));
}

void ChessTalkUI::ShowAnswer() {
  IsCanChoose = true;
  answers_->SetActive(true);
  // Out of sight at once, whenever the deletion takes effect.
  for (const Ref<Object>& old : buttons_->Children()) old->SetActive(false);
  Engine_Helper::DeleteAllChild(buttons_);
  const chess::TalkData& step = talk_datas_[cur_talk_index_];
  // Made in a shuffled order, so that the right answer, always the first, stands anywhere.
  std::vector<int> places;
  for (int p = 0; p < 3; ++p) {
    if (!step.answerKeys[p].empty()) places.push_back(p);
  }
  Random::Shuffle(places);
  for (const int p : places) {
    const Ref<TalkAnswerUI> button = Clone(answer_, buttons_);
    button->GetObject().SetName(ToString(p));
    button->GetObject().SetActive(true);
    button->Init(this, step.answerKeys[p], step.rightIndex, p);
  }
  answer_->GetObject().SetActive(false);
}

// Takes 1, -1 or 0 from AnswerValue. With five steps, the click on the goodbye raises the index
// from 4 to 5 and ends the chat before a step is read at 5.
void ChessTalkUI::NextTalk(int is_right) {
  ++cur_talk_index_;
  if (cur_talk_index_ >= static_cast<int>(talk_datas_.size())) {
    EndTalk();
    return;
  }
  // The grade has to be in results_ before ShowQuestion, which counts them to choose the reaction.
  ShowStars(is_right);
  ShowQuestion(is_right);
  // The delay also keeps the clicked button from being deleted inside its own click handler.
  Timer::DelayCallBack(this, kAnswerDelay, [this] { ShowAnswer(); });
}

void ChessTalkUI::ShowStars(int is_right) {
  // An ungraded step lights no star and adds no result.
  if (is_right == 0) return;
  results_.push_back(is_right == 1);
  if (is_right == 1) ++right_num_;
  RefreshXins(static_cast<int>(results_.size()) - 1, is_right == 1);
}

void ChessTalkUI::RefreshXins(int index, bool is_right) {
  if (index >= static_cast<int>(xins_list_.size())) return;
  const Ref<Object> star = xins_list_[index];
  const Ref<Object> vfx = star->Search("VFX");
  vfx->SetActive(true);
  vfx->Get<SkeletonGraphic>()->Play(is_right ? "DFW_bq2" : "DFW_bq3");
  renter_vfx_->Play(is_right ? "DFW_bq2_tx" : "DFW_bq3_tx");
  renter_->Loop(is_right ? "DFW_bq2" : "DFW_bq3");
  SoundManager::PlaySound(is_right ? "Monopoly/Monopoly_talking_happy"
                                   : "Monopoly/Monopoly_talking_unhappy");
  Timer::DelayCallBack(this, kStarDelay, [star, is_right] {
    star->Search("VFX")->SetActive(false);
    star->Search(is_right ? "Right" : "Wrong")->SetActive(true);
  });
}

void ChessTalkUI::EndTalk() {
  const std::string key = chess::ResultKey(lines_, right_num_);
  // A count beyond the last group is lowered to it: three right answers with three groups pay
  // group 2. With no groups PaidGroup still returns 0, so the list is tested before it is indexed.
  const int group = chess::PaidGroup(right_num_, static_cast<int>(reward_datas_.size()));
  const std::vector<chess::RewardData> rewards =
      reward_datas_.empty() ? std::vector<chess::RewardData>{} : reward_datas_[group].rewards;
  ChessResultUI::Instance()->OpenForMiniGame(static_cast<int>(chess::MiniGameType::Talking),
                                             right_num_, key.empty() ? "" : Tr(key), rewards, this);
}

void ChessTalkUI::OnCloseButtonClick() {
  SoundManager::PlaySound("UI/UI_click_normal");
  Close();
}

}  // namespace doorstep
