#pragma once

#include <string>

#include "characters/path_finding.h"
#include "characters/role_state_data.h"
#include "platform/render/collider.h"

namespace doorstep {

enum class RichManStateType { Idle, GoWork, GoHome, Working, WaitingCar };

// The rich visitor. Every so often, on real time, he walks from his home point to a work point in
// the highest open zone and stands there with a gift for a minute; claimed or not, he then walks
// home again. Tapping him opens his panel.
class RichManStateData final : public RoleStateData {
 public:
  static constexpr float kWorkingSeconds = 60;

  RichManStateType State() const { return m_kCurRichManState; }
  void SetState(RichManStateType state) { m_kCurRichManState = state; }

  void GoWork();
  void RealGoWork();
  void BeginWorking();
  void GoHome();
  void OnReachHomePoint();
  void ShowRichManUI();
  void RefreshRichManSkin();

  Vec2 RichManHomePos() const;
  Vec2 RichManWorkPos() const;
  BuildingLayer RichManWorkLayer() const { return *work_layer_; }

  void SetPlayerIdle() override;
  void SetRendererLayer(BuildingLayer room_layer, int sort_in_layer, bool only_render) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnQuit() override;
  void OnDestroy() override;
  void OnPress();
  void OnRelease();

  int ComeFrequency() const;
  // The district sends a car or a boat for him.
  static bool ComesByCar();
  static bool ComesByBoat();
  // The template of the current district's vehicle for him; empty when he walks.
  static std::string Vehicle();
  static void SetRichmanBeginGoHomeTime(int seconds);

  Child<Object> m_Effect{this, "Effect"};
  Child<Collider> collider_{this, "."};
  Value<BuildingLayer> work_layer_{this, "workLayer", BuildingLayer::Floor0};

  RichManStateType m_kCurRichManState = RichManStateType::Idle;
  double begin_working_time_ = 0;
  double begin_go_home_time_ = 0;
  bool opening_ui_ = false;
  Vec2 mouse_position_{0};
};

// Stands wherever he is.
class RichManIdle final : public StateBehaviour {};

class RichManGoWork final : public PathFinding {
 private:
  void SetFirstInitState() override { SetNormalAction(); }
  void SetNormalAction() override;
  void OnFinishPathFinding() override;
};

class RichManWorking final : public PathFinding {
 private:
  void SetFirstInitState() override { SetNormalAction(); }
  void SetNormalAction() override;
};

class RichManGoHome final : public PathFinding {
 private:
  void SetFirstInitState() override { SetNormalAction(); }
  void SetNormalAction() override;
  void OnFinishPathFinding() override;
};

}  // namespace doorstep
