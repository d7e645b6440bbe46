#pragma once
#include <string>
#include <vector>

#include "app/ButtonAssistant.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "meta/special/OpenEffect.h"

namespace game {

// One status upgrade of the title screen, bought with coins or, once per visit, for a video.
// The look (white or grey) is only visual: presses always arrive and the purchase guards refuse.
// Subclasses name the profile value, its step and its texts.
class TitleStatusButton : public ButtonAssistant {
 public:
  static constexpr float kMaxLevelFontSize = 30.0f;
  static constexpr engine::Color kUnaffordablePrice{0.6f, 0.6f, 0.6f, 1.0f};

  void Visit(engine::FieldVisitor& visitor) override;
  void Start() override;
  void OnDestroy() override;
  void OnClick() override;

  // Price, texts, icons and look from the profile.
  void UpdateCoinNeed();
  // The upgrade itself, after the video if one was asked for.
  void Rewardcallback();

  // Where the coin icon sits for a price with that many digits.
  static float CoinIconX(int price);

  engine::Ref<engine::UILabel> LevelText;
  engine::Ref<engine::UILabel> CoinText;
  engine::Ref<engine::Object> CoinIcon;
  engine::Ref<engine::Object> AdIcon;
  std::vector<engine::Ref<TitleStatusButton>> OtherButtons;
  engine::Ref<OpenEffect> openEffect;
  int CoinNeed = 5;
  bool WasViewAds = false;

 protected:
  virtual float Value() const = 0;
  virtual void SetValue(float value) const = 0;
  virtual float Step() const = 0;
  // The level index i of the current value.
  virtual int LevelIndex() const = 0;
  virtual std::string LevelLabel() const = 0;
  virtual bool IsMax() const = 0;
  virtual bool CanBuy() const = 0;
  virtual std::string ClickPosition() const = 0;
  virtual std::string VideoPlacement() const = 0;
  // The report after an upgrade; the sound is common to all.
  virtual void ReportUpgrade(int /*newLevel*/) const {}

 private:
  void ApplyStep();
  void OnVideoComplete(bool isSuccess);
  void VideoUpgrade();
  void PlayOpenEffect() const;
  void SetLook(bool enabled);
  bool AdIconShown() const;

  engine::Event<bool>::Token videoToken_ = 0;
};

}  // namespace game
