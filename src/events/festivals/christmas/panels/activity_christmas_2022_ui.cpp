/*
 * Runs the Christmas panel: opening it fills the dates and the balance, hands each tab's content
 * its type, and shows the sign-in tab. A tab's toggle reaches OnToggleValueChanged, which shows or
 * hides the matching content and lets it refresh itself. A change of coins comes in through
 * ShowChristmasCoins, which either writes the balance at once or flies coins to the icon and
 * counts up on landing. The balance is read from the manager each time, so the number on screen is
 * only a display.
 */
#include "events/festivals/christmas/panels/activity_christmas_2022_ui.h"

#include <cmath>

#include "core/sound/sound_manager.h"
#include "events/activities/local/activity_manager.h"
#include "events/activities/local/activity_panels.h"
#include "events/festivals/christmas/activity_christmas_manager.h"
#include "events/festivals/christmas/panels/christmas_coins.h"
#include "platform/animation/tween.h"
#include "platform/base/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "platform/canvas/toggle.h"
#include "platform/render/particle_system.h"
#include "platform/scene/template.h"
#include "ui/base/tr.h"

namespace doorstep {
namespace {

using Type = ActivityChristmas2022UISubpanelType;

constexpr float kFlightSeconds = 1;
// Longer than the flight, so the effect object stays half a second after landing before it is
// hidden, and particles already in the air can finish.
constexpr float kEffectSeconds = 1.5f;
constexpr float kCountSeconds = 0.5f;

ActivityChristmasManager& Christmas() { return ActivityChristmasManager::Instance(); }

void Open(int activity_id) {
  ActivityChristmas2022UI::Instance()->OpenActivityUI(activity_id, ActivityManager::Instance());
}

}  // namespace

REGISTER_COMPONENT(ActivityChristmas2022UI);
REGISTER_COMPONENT(ChristmasInfoUI);
DOORSTEP_ACTIVITY_PANEL(Christmas2022, {.type = ActivityUniqueId::Christmas2022, .open = &Open});

void ShowChristmasCoins(std::optional<Vec2> from) {
  if (!ActivityChristmas2022UI::InstanceIsActive()) return;
  const Ref<ActivityChristmas2022UI> panel = ActivityChristmas2022UI::Instance();
  // A gain with a known origin flies in and updates the number on landing; any other change, such
  // as a purchase, is written at once.
  from ? panel->PlayGetMoneyEffect(*from) : panel->RefreshTopUI();
}

// A tab's content.

void ActivityChristmas2022UISubpanel::Init(ActivityChristmas2022UISubpanelType type,
                                           ActivityChristmas2022UI* mainPanel) {
  // Both fields are set before the virtual Init() runs, so an override may already use them.
  PanelType = type;
  MainPanel = mainPanel;
  Init();
}

void ActivityChristmas2022UISubpanel::RefreshPanel(bool isOn) {
  if (isOn) SoundManager::PlaySound("UI/UI_tab_switch");
}

// The panel.

void ActivityChristmas2022UI::OnCreate() {
  m_TipsButton->OnClick(this, [] { ChristmasInfoUI::Instance()->Open(); });
  m_ToggleSignIn->OnChange(this, [this](bool on) { OnToggleValueChanged(on, Type::Signin); });
  m_ToggleTask->OnChange(this, [this](bool on) { OnToggleValueChanged(on, Type::Task); });
  m_ToggleShop->OnChange(this, [this](bool on) { OnToggleValueChanged(on, Type::Shop); });
}

void ActivityChristmas2022UI::OpenActivityUI(int activityId, Ref<ActivityManager> manager) {
  ActivityBaseUI::OpenActivityUI(activityId, manager);
  Show();
  InitPanel();
}

void ActivityChristmas2022UI::InitPanel() {
  const ActivityChristmasManager& christmas = Christmas();
  Text_ActivityTime->SetContent(Tr("ActivitySevenSign_TimeInfo", christmas.StartTime().Month(),
                                   christmas.StartTime().Day(), christmas.EndTime().Month(),
                                   christmas.EndTime().Day()));
  // A panel without contents stops here, with only its dates written.
  if (m_Subpanels.empty()) return;
  constexpr Type kTypes[] = {Type::Signin, Type::Task, Type::Shop};
  // Types go by position, so the children of Subpanels must stand in the order sign-in, task,
  // shop. A fourth child would keep the type None and never match a toggle.
  for (size_t i = 0; i < m_Subpanels.size() && i < std::size(kTypes); ++i) {
    m_Subpanels[i]->Init(kTypes[i], this);
  }
  RefreshTopUI();
  RefreshTaskDot();
  // The tabs' own states stay as they are: the sign-in shows first.
  m_ToggleSignIn->SetOnQuietly(true);
  // The handler is called by hand for all three, so exactly the sign-in content is active whatever
  // tab was left on at the last opening.
  OnToggleValueChanged(true, Type::Signin);
  OnToggleValueChanged(false, Type::Task);
  OnToggleValueChanged(false, Type::Shop);
}

void ActivityChristmas2022UI::OnToggleValueChanged(bool isOn, Type subpanelType) {
  Ref<ActivityChristmas2022UISubpanel> shown;
  for (const Ref<ActivityChristmas2022UISubpanel>& subpanel : m_Subpanels) {
    if (subpanel->PanelType == subpanelType) shown = subpanel;
  }
  if (!shown) return;
  shown->GetObject().SetActive(isOn);
  shown->RefreshPanel(isOn);
}

void ActivityChristmas2022UI::RefreshTopUI() {
  // A count still running would go on writing its own values over the balance set here.
  coin_count_.Kill();
  TextCurrencyNum->SetContent(ToString(ActivityChristmasManager::ChristmasCoinNum()));
}

void ActivityChristmas2022UI::RefreshTaskDot() {
  task_dot_->SetActive(Christmas().IsShowRedpoint_Mission());
}

void ActivityChristmas2022UI::PlayGetMoneyEffect(Vec2 fromWorldPos) {
  // One effect object is made on the first flight, as a child of the coin icon, and reused by
  // later ones.
  if (!tempCoinFlyEffect) {
    tempCoinFlyEffect =
        Template::Load("Prefabs/Effect/fx_socks_fly").InstantiateInactive(CoinIconTrans);
  }
  const Ref<Object> effect = tempCoinFlyEffect;
  // Ends the previous flight and its hiding timer. Without this, a flight begun one second after
  // another would be hidden by the old timer half a second in.
  Tweens::Kill(effect);
  effect->SetPosition(fromWorldPos);
  effect->SetActive(true);
  if (const Ref<ParticleSystem> particles = effect->GetInChildren<ParticleSystem>()) {
    particles->Play();
  }
  SoundManager::PlaySound("UI/UI_socks_fly");
  Tweens::After(effect, kEffectSeconds, [effect] { effect->SetActive(false); });
  // The start is a world position, but the target is local: the effect hangs under the coin icon,
  // so {0, 0} is the icon itself.
  Tweens::LocalMove(effect, {0, 0}, kFlightSeconds)
      .SetEase(Ease::kInQuad)
      .OnComplete([this, effect] {
        SoundManager::PlaySound("UI/UI_socks_collect");
        if (const Ref<ParticleSystem> particles = effect->GetInChildren<ParticleSystem>()) {
          particles->Stop();
        }
        CoinIconTrans->SetLocalScale(1.3f);
        Tweens::Scale(CoinIconTrans, 1, 0.3f).SetEase(Ease::kOutBack);
        // The balance is read on landing, not at the start, so coins gained or spent during the
        // flight are counted in.
        CountCoinsTo(ActivityChristmasManager::ChristmasCoinNum());
      });
}

void ActivityChristmas2022UI::CountCoinsTo(int coins) {
  // Counts from the number on screen, which may be halfway through an earlier count; a text that
  // is no number counts from 0.
  const float shown = static_cast<float>(TryParseInt(TextCurrencyNum->Content()).value_or(0));
  coin_count_.Kill();
  coin_count_ =
      Tweens::Value(this, shown, static_cast<float>(coins), kCountSeconds, [this](float value) {
        // The steps run in float, which cannot hold every whole number above 16777216, so the end
        // writes the integer itself.
        TextCurrencyNum->SetContent(ToString(std::lround(value)));
      }).OnComplete([this, coins] { TextCurrencyNum->SetContent(ToString(coins)); });
}

}  // namespace doorstep
