#pragma once

#include "game/production/items/Item.h"

namespace Tovak {

class CounterUIManager;
class IStock;

// A bubble that shows how much a stock holds.
class CounterUI : public Component {
public:
    struct Settings {
        Ref<GameObject> ParentTM;
        Vec3 Position; // within the parent if there is one, else in the world
        Vec3 Scale{1};
        Ref<IStock> Stock;
        Item::Type ItemType = Item::Type::Wheat;
        bool ShowTotalCapacity = true;
    };

    void Describe(Fields& fields) override;

    void Setup(const CounterUIManager& counterUIManager, const Settings& settings);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    void OnStockCapacityChanged(Change, Item::Type) { Paint(); }

private:
    void SetShown(bool isShown);
    void Paint();

    Ref<Canvas> m_Canvas;
    Ref<Label> m_CounterTM;
    Ref<Image> m_BGCounterIconImg;
    Ref<Image> m_CounterIconImg;
    Ref<Image> m_EmptyIconImg;
    Ref<GameObject> m_AvailableUI;
    Ref<GameObject> m_EmptyUI;

    Settings m_Settings;
};

} // namespace Tovak
