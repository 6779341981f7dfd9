/*
 * Plays the opening of queued packs, one at a time. InitUI moves the manager's packs into
 * rewardlist and starts PackLoop, a routine that sets up a pack and waits until animationStatus is
 * Idle again. In between, animation callbacks and clicks carry the status from OpenCard through
 * ShowFragment and ConvertToPoint to AnimationOver, and the continue click leads back to Idle.
 * Callbacks are registered anew for each pack through Listen and dropped by Forget, and they check
 * the status or the animation's name so that a late one changes nothing.
 */
#include "events/cards/panels/open_package_ui.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "events/cards/card_rules.h"
#include "platform/animation/tween.h"
#include "platform/base/format.h"

namespace doorstep {
namespace {

// By the pack's star: its burst (none: the last one's again), skin, opening and sound.
struct PackLook {
  const char* burst;
  const char* opening;
  const char* sound;
};
// Indexed by star - 1. OpenCard clamps the star to kPackStars, so the table needs an entry for
// each star up to that.
constexpr PackLook kLooks[] = {
    {"chaibao_up1", "chaibao1", "Event/event_jigsaw_card_01"},
    {"chaibao_up1", "chaibao1", "Event/event_jigsaw_card_01"},
    {nullptr, "chaibao2", "Event/event_jigsaw_card_02"},
    {nullptr, "chaibao3", "Event/event_jigsaw_card_03"},
    {"chaibao_up2", "chaibao4", "Event/event_jigsaw_card_04"},
};
constexpr float kSlide = 0.5f;

}  // namespace

REGISTER_COMPONENT(CollectionCardOpenPackageAnimationUI_RecordItem);
REGISTER_COMPONENT(CollectionCardOpenPackageAnimationUI);

void CollectionCardOpenPackageAnimationUI_RecordItem::InitUI(int star, int count) {
  if (star < 1 || star > kPackStars) return GetObject().Destroy();
  iStar = star;
  iCount = count;
  Image_Icon->SetSprite(Concat("UI/Cards/Pack", star));
  Show();
}

void CollectionCardOpenPackageAnimationUI_RecordItem::AddOne() {
  ++iCount;
  Show();
}

// A count of 2 goes to x1 and returns false, then to x0 and returns true. It also returns true
// when nothing was left, so the caller asks bRemain() first to avoid sliding the row again.
bool CollectionCardOpenPackageAnimationUI_RecordItem::OpenOne() {
  if (iCount <= 0) return true;
  --iCount;
  Show();
  return iCount == 0;
}

void CollectionCardOpenPackageAnimationUI_RecordItem::Show() {
  Text_Count->SetContent(Concat("x", iCount));
}

void CollectionCardOpenPackageAnimationUI::OnCreate() {
  GameObj_Button->OnClick(this, &CollectionCardOpenPackageAnimationUI::OnButtonClick);
  GameObj_SkipButton->OnClick(this, &CollectionCardOpenPackageAnimationUI::OnSkipButtonClick);
  GameObj_RecordItem->SetActive(false);
}

void CollectionCardOpenPackageAnimationUI::InitUI() {
  // Has to come before the loop starts: with an empty rewardlist PackLoop would end and close the
  // panel at once.
  TakeQueued();
  if (looping_) return;  // The running loop takes them in turn.
  looping_ = true;
  // Sets the slide target and the row back to 0 together, since the last run may have left both
  // shifted; y is kept.
  Trans_RecordParent->SetLocalPosition({row_x_ = 0, Trans_RecordParent->LocalPosition().y});
  StartRoutine(PackLoop());
}

// Moves the packs out of the manager and counts them by star: two packs of star 3 and one of star
// 5 give two counters, x2 and x1.
void CollectionCardOpenPackageAnimationUI::TakeQueued() {
  std::vector<PackageInfo>& queued = CollectionCardSystemManager::Instance().PackageInfoList;
  for (PackageInfo& pack : queued) {
    const auto counter = std::ranges::find_if(
        recordlist, [&](const auto& record) { return record && record->Star() == pack.iStar; });
    if (counter != recordlist.end()) {
      (*counter)->AddOne();
    } else {
      const Ref<Object> made = Clone(*GameObj_RecordItem, Trans_RecordParent);
      made->SetActive(true);
      const auto record = made->Get<CollectionCardOpenPackageAnimationUI_RecordItem>();
      record->InitUI(pack.iStar, 1);
      recordlist.push_back(record);
    }
    // Moved only after the counter has read iStar; the pack must not be used past this line.
    rewardlist.push_back(std::move(pack));
  }
  // The reference is to the manager's own list, so this empties the queue there and no pack is
  // shown twice.
  queued.clear();
}

Routine CollectionCardOpenPackageAnimationUI::PackLoop() {
  // Tested after each pack, so packs that InitUI adds during the show are played in the same run.
  while (!rewardlist.empty()) {
    for (const Ref<CollectionCardEffectFragment>& slot : JiesuanFragmentIcon) slot->ClearUI();
    ChaibaoFragmentIcon->ClearUI();
    // The handlers of the previous pack have to go before OpenCard adds new ones, or they would
    // pile up and react to this pack's animations as well.
    Forget();
    PackageInfo pack = std::move(rewardlist.front());
    rewardlist.pop_front();
    packagestar = pack.iStar;
    resultlist = std::move(pack.AllFragment);
    samelist = std::move(pack.SameFragment);
    // Set before the wait below; were the status still Idle, the wait would be over at once and
    // the next pack would replace this one.
    animationStatus = AnimationStatus::OpenCard;
    OpenCard();
    co_await Until([this] { return animationStatus == AnimationStatus::Idle; });
  }
  // Cleared before closing, so that a later InitUI starts a new loop.
  looping_ = false;
  Close();
}

// Registers a handler and keeps the action that removes it. The signal is held by reference and
// has to belong to the rig: the Ref tells at removal time whether the rig still exists, and only
// then is the signal touched.
void CollectionCardOpenPackageAnimationUI::Listen(SkeletonGraphic& rig,
                                                  Signal<const std::string&>& signal,
                                                  std::function<void(const std::string&)> heard) {
  const ListenerId id = signal.Add(this, std::move(heard));
  UnRegisterEventActionList.push_back([rig = Ref<SkeletonGraphic>(&rig), &signal, id] {
    if (rig) signal.Remove(id);
  });
}

void CollectionCardOpenPackageAnimationUI::Forget() {
  for (const auto& remove : std::exchange(UnRegisterEventActionList, {})) remove();
}

void CollectionCardOpenPackageAnimationUI::OpenCard() {
  ShowIndex = 0;
  ChaibaoFragmentIcon->GetObject().SetActive(false);
  FireworksAnimation->GetObject().SetActive(true);
  PackageAnimation->GetObject().SetActive(true);
  GameObj_Button->GetObject().SetActive(false);
  GameObj_SkipButton->GetObject().SetActive(true);
  for (const Ref<CollectionCardEffectFragment>& slot : JiesuanFragmentIcon) {
    slot->GetObject().SetActive(false);
  }

  const PackLook& look = kLooks[std::clamp(packagestar, 1, kPackStars) - 1];
  // A look without a burst keeps the last name: star 3 after star 5 plays "chaibao_up2", while as
  // the first pack it plays the field's initial "chaibao_up1".
  if (look.burst) fireworksname = look.burst;
  SkinIndex = std::clamp(packagestar, 1, kPackStars);
  packagename = look.opening;
  soundname = look.sound;

  SoundManager::PlaySound(soundname);
  // Loads the first fragment now, though its view stays hidden until the animation's first
  // "pingtu" event.
  if (!resultlist.empty()) ChaibaoFragmentIcon->InitUI(resultlist.front());
  FireworksAnimation->Play(fireworksname);
  PackageAnimation->SetSkin(Concat(SkinIndex));
  PackageAnimation->Play(packagename);
  Listen(*PackageAnimation, PackageAnimation->on_complete, [this](const std::string& name) {
    // After a skip the status has moved on, so the opening's end can't start ShowFragment a second
    // time.
    if (name == packagename && animationStatus == AnimationStatus::OpenCard) ShowFragment();
  });
  Listen(*PackageAnimation, PackageAnimation->on_event, [this](const std::string& name) {
    if (name != "pingtu" || animationStatus != AnimationStatus::OpenCard) return;
    // The first event finds ShowIndex 0 and shows the fragment already loaded; the second finds 1
    // and puts resultlist[1] in its place.
    if (ShowIndex != 0 && resultlist.size() > 1) ChaibaoFragmentIcon->InitUI(resultlist[1]);
    ChaibaoFragmentIcon->GetObject().SetActive(true);
    ++ShowIndex;
  });
}

// Reached from the opening's end or from a skip. Setting the status first turns off the handlers
// of the opening.
void CollectionCardOpenPackageAnimationUI::ShowFragment() {
  animationStatus = AnimationStatus::ShowFragment;
  ChaibaoFragmentIcon->GetObject().SetActive(false);
  FireworksAnimation->GetObject().SetActive(false);
  for (size_t i = 0; i < JiesuanFragmentIcon.size(); ++i) {
    // Slots past the number of fragments are hidden, so a pack with fewer leaves no old picture
    // standing.
    const bool drawn = i < resultlist.size();
    JiesuanFragmentIcon[i]->GetObject().SetActive(drawn);
    if (drawn) JiesuanFragmentIcon[i]->InitUI(resultlist[i]);
  }
  PackageAnimation->Play("jiesuan_rc");
  SoundManager::PlaySound("Event/event_jigsaw_reward");
  Listen(*PackageAnimation, PackageAnimation->on_complete, [this](const std::string& name) {
    // ConvertToPoint changes the status, so a further end of "jiesuan_xh" doesn't convert again.
    if (animationStatus != AnimationStatus::ShowFragment) return;
    if (name == "jiesuan_rc") PackageAnimation->Play("jiesuan_xh");
    if (name == "jiesuan_xh") ConvertToPoint();
  });
}

// Finds the slot of each duplicate and turns it into points. Without duplicates, or without a
// matching slot, it goes straight to Over, as no animation would then end the phase.
void CollectionCardOpenPackageAnimationUI::ConvertToPoint() {
  animationStatus = AnimationStatus::ConvertToPoint;
  if (samelist.empty()) return Over();
  std::vector<size_t> picked;
  for (const CollectionCardFragment& same : samelist) {
    for (size_t i = 0; i < resultlist.size() && i < JiesuanFragmentIcon.size(); ++i) {
      // A slot is taken once. If both results are the same fragment and both are in samelist, the
      // first match takes slot 0 and the second slot 1.
      if (resultlist[i] == same && !std::ranges::count(picked, i)) {
        picked.push_back(i);
        break;
      }
    }
  }
  if (picked.empty()) return Over();
  for (size_t n = 0; n < picked.size(); ++n) {
    const size_t i = picked[n];
    const bool last = n + 1 == picked.size();
    // The two rigs are found by the slot's index, so Converts and ConvertBursts must be laid out
    // in the same order as Results.
    SkeletonGraphic& convert = *PointExchangeAnimation.at(i);
    SkeletonGraphic& burst = *PointFireworksAnimation.at(i);
    convert.GetObject().SetActive(true);
    burst.GetObject().SetActive(true);
    JiesuanFragmentIcon[i]->GetObject().SetActive(false);
    SoundManager::PlaySound("Event/event_jigsaw_transform");
    const int points =
        CollectionCardSystemManager::Instance().GetConvertedPoint(resultlist[i].iStar);
    Listen(burst, burst.on_event, [this, i, points](const std::string& name) {
      if (name != "pingtu") return;
      JiesuanFragmentIcon[i]->GetObject().SetActive(true);
      JiesuanFragmentIcon[i]->InitUI(points);
    });
    // The conversions run side by side, and only the last one picked calls Over, so the continue
    // button comes up once.
    Listen(convert, convert.on_complete, [this, i, last](const std::string&) {
      PointExchangeAnimation[i]->GetObject().SetActive(false);
      PointFireworksAnimation[i]->GetObject().SetActive(false);
      if (last) Over();
    });
    // Started after both handlers are in place, so that no event or end can go unheard.
    burst.Play("zhuanhuan_up");
    convert.Play("zhuanhuan");
  }
}

// Ends the show of a pack and trades the skip button for the continue button; OnButtonClick acts
// in this status alone.
void CollectionCardOpenPackageAnimationUI::Over() {
  animationStatus = AnimationStatus::AnimationOver;
  GameObj_Button->GetObject().SetActive(true);
  GameObj_SkipButton->GetObject().SetActive(false);
}

void CollectionCardOpenPackageAnimationUI::OnButtonClick() {
  if (animationStatus != AnimationStatus::AnimationOver) return;
  SoundManager::PlaySound("Event/event_jigsaw_click");
  GameObj_Button->GetObject().SetActive(false);
  animationStatus = AnimationStatus::ShowFragment;  // Until its leaving ends; nothing is skipped.
  PackageAnimation->Play("jiesuan_tc");
  Listen(*PackageAnimation, PackageAnimation->on_complete, [this](const std::string& name) {
    if (name != "jiesuan_tc") return;
    for (const Ref<CollectionCardEffectFragment>& slot : JiesuanFragmentIcon) {
      slot->GetObject().SetActive(false);
    }
    // Releases PackLoop, which takes the next pack or closes the panel.
    animationStatus = AnimationStatus::Idle;
  });
  const int star = resultlist.empty() ? packagestar : resultlist.front().iStar;
  for (const auto& record : recordlist) {
    if (record && record->Star() == star && record->bRemain()) {
      // An emptied counter moves the row left by fOffset: 0, then -140, then -280. row_x_ holds
      // the target and not the present position, so a slide still under way doesn't shift the next
      // one.
      if (record->OpenOne()) {
        row_x_ -= fOffset;
        Tweens::LocalMoveX(*Trans_RecordParent, row_x_, kSlide);
      }
      break;
    }
  }
}

void CollectionCardOpenPackageAnimationUI::OnSkipButtonClick() {
  if (animationStatus != AnimationStatus::Idle && animationStatus != AnimationStatus::OpenCard) {
    return;
  }
  ChaibaoFragmentIcon->GetObject().SetActive(false);
  // Only the opening is cut short; the results and the conversion of duplicates still play.
  ShowFragment();
}

// Acts as whichever button is showing, so leaving means stepping through the packs; the closing
// itself is left to PackLoop.
void CollectionCardOpenPackageAnimationUI::OnPhysicsExitClick() {
  if (GameObj_Button->GetObject().Active()) return OnButtonClick();
  if (GameObj_SkipButton->GetObject().Active()) OnSkipButtonClick();
}

}  // namespace doorstep
