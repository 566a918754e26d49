#pragma once

#include "game/Game.h"

namespace Tovak {

// A fixed sign for a substation's request, in place of the pooled bubbles.
class TrainSubStationUI : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowRequestImage(Ref<Sprite> sprite);
    void HideRequestImage() { m_RequestImageGO->SetActive(false); }

private:
    Ref<GameObject> m_RequestImageGO;
    Ref<Image> m_RequestImage;
};

} // namespace Tovak
