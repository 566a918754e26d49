/*
 * Loads the scene that is current at the moment of the click, through a Button required on the
 * same object.
 */
#include "game/ui/splash/OnButtonClickLoadScene.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"

namespace Tovak {

REGISTER_CLASS(OnButtonClickLoadScene);

void OnButtonClickLoadScene::Start() {
    GetComponent<Button>()->OnClick.Connect(this, &OnButtonClickLoadScene::OnClick);
}

void OnButtonClickLoadScene::OnClick() {
    Scenes::Get().Load(Scenes::Get().CurrentName());
}

} // namespace Tovak
