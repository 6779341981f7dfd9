// Pictures that depend on the display language.
#pragma once

#include <map>
#include <utility>

#include "core/language/language_type.h"
#include "platform/render/sprite.h"
#include "platform/scene/parts.h"

namespace doorstep {

class Image;

// Shows a picture on the image that `target` names, or else on its own sprite renderer: at its
// start, unless autoActive is off, and at every change of language.
class LanguagePicture : public Component {
 public:
  virtual void Refresh() = 0;
  // The empty sprite changes nothing.
  void SetSprite(const Sprite& sprite);

 private:
  void OnStart() override;

  Value<bool> auto_active_{this, "autoActive", true};
  Link<Image> target_{this, "target"};
};

// A picture for each of five languages; the others show the English one. The landlady may also have
// one for each district:
//
//   <LanguageDistinction target="Portrait" Chinese_CHS="Guide/Hello" English="Guide/HelloEn">
//     <landLady language="English" scene="2" sprite="Guide/Seaside"/>
//   </LanguageDistinction>
class LanguageDistinction : public LanguagePicture {
 public:
  void Refresh() override;
  void Refresh(int scene_id);
  Sprite GetSprite(LanguageType language) const;

 private:
  void Load(const Attributes& attributes) override;

  Value<Sprite> chinese_chs_{this, "Chinese_CHS"};
  Value<Sprite> chinese_tc_{this, "Chinese_TC"};
  Value<Sprite> english_{this, "English"};
  Value<Sprite> japanese_{this, "Japanese"};
  Value<Sprite> korean_{this, "Korean"};
  std::map<std::pair<LanguageType, int>, Sprite> land_lady_sprites_;
};

// The QR code of this platform, which is the same in every language.
class PlatformLanguageDistinctionForQRcode : public LanguagePicture {
 public:
  void Refresh() override { SetSprite(android_); }

 private:
  Value<Sprite> android_{this, "Android"};
};

}  // namespace doorstep
