#pragma once

#include "game/Game.h"

namespace Tovak {

class ProductCatalogue;

// The sheet on which the stand-in of the store offers a product, and the notice with which it tells of a purchase that
// failed. Content wires Buy and Cancel to the sheet's buttons, and Dismiss to the notice's.
class LocalStoreView : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<ProductCatalogue> m_Catalogue;
    Ref<GameObject> m_Sheet;
    Ref<Image> m_Picture;
    Ref<Label> m_Title;
    Ref<Label> m_Price;
    Ref<GameObject> m_Refusal;
    Ref<Label> m_Reason;
};

} // namespace Tovak
