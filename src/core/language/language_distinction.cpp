/*
 * Picks a sprite and puts it on an image or a sprite renderer. OnStart subscribes to the language
 * signal, so a change of language calls the subclass's Refresh, which hands its choice to
 * SetSprite. LanguageDistinction also holds sprites by language and scene, which only the Refresh
 * with a scene id consults.
 */
#include "core/language/language_distinction.h"

#include "core/language/language_manager.h"
#include "platform/canvas/image.h"
#include "platform/render/sprite_renderer.h"

namespace doorstep {

REGISTER_COMPONENT(LanguageDistinction);
REGISTER_COMPONENT(PlatformLanguageDistinctionForQRcode);

void LanguagePicture::OnStart() {
  LanguageManager::Instance().on_language_change.Add(this, &LanguagePicture::Refresh);
  if (auto_active_) Refresh();
}

void LanguagePicture::SetSprite(const Sprite& sprite) {
  if (!sprite) return;
  if (target_) {
    target_->SetSprite(sprite);
    target_->SetNativeSize();
  } else if (const auto renderer = Get<SpriteRenderer>()) {
    renderer->SetSprite(sprite);
  }
}

void LanguageDistinction::Load(const Attributes& attributes) {
  for (const Attributes& entry : attributes.Data("landLady")) {
    // If two entries share a language and a scene, the first is kept, since try_emplace does not
    // overwrite.
    land_lady_sprites_.try_emplace({entry.Get<LanguageType>("language"), entry.Get<int>("scene")},
                                   entry.Get<Sprite>("sprite"));
  }
}

void LanguageDistinction::Refresh() {
  SetSprite(GetSprite(LanguageManager::Instance().CurLanguageType()));
}

void LanguageDistinction::Refresh(int scene_id) {
  const LanguageType current = LanguageManager::Instance().CurLanguageType();
  // The scene's sprite in the current language comes first, then its English one, then the plain
  // picture. With only an English entry for scene 2, Refresh(2) in Korean shows that entry. An
  // entry with an empty sprite counts as missing.
  for (LanguageType language : {current, LanguageType::English}) {
    const auto found = land_lady_sprites_.find({language, scene_id});
    if (found != land_lady_sprites_.end() && found->second) return SetSprite(found->second);
  }
  Refresh();
}

Sprite LanguageDistinction::GetSprite(LanguageType language) const {
  switch (language) {
    case LanguageType::Chinese_CHS:
      return chinese_chs_;
    case LanguageType::Chinese_TC:
      return chinese_tc_;
    case LanguageType::Japanese:
      return japanese_;
    case LanguageType::Korean:
      return korean_;
    default:
      return english_;
  }
}

}  // namespace doorstep
