#pragma once

#include "engine/math/Rgba.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/ObjectRef.h"
#include "game/localization/LocalizationManager.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

// One language of the list, its name written in its own script and font; the current
// language's button is marked.
class LanguageButton : public engine::Component {
public:
    LocalizationManager::Languages language = LocalizationManager::Languages::English;
    engine::ObjectRef<engine::Button> button;
    engine::ObjectRef<engine::Image> image;
    engine::ObjectRef<engine::Label> label;
    engine::Rgba SelectedColor{0.23f, 0.66f, 0.46f, 1};
    engine::Rgba DeselectedColor{0.16f, 0.24f, 0.32f, 1};

    engine::Event<> OnClicked;

    bool Selected() const;
    void ChangeLanguage();
    void UpdateSprite();

    void Awake() override;
};

}  // namespace game
