#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "support/GameTest.h"

namespace Testing {

// The first town, with ways to read and press the parts of its screens.
class UiTest : public TownTest {
protected:
    using Currency = Tovak::Bindings::Currency;

    // The first T below `root` on an object of that name.
    template <class T>
    static Engine::Ref<T> Part(const Engine::Component& root, std::string_view name) {
        for (const Engine::Ref<T>& part : root.Object().GetComponentsInChildren<T>(Engine::Inactive::Include))
            if (part->Object().Name() == name)
                return part;
        throw std::out_of_range("no part is named " + std::string(name));
    }
    static std::string Text(const Engine::Component& root, std::string_view name) {
        return Part<Engine::Label>(root, name)->Text();
    }

    // Clicks only what would answer a finger.
    static void Tap(Engine::Ref<Engine::Button> button) {
        if (button->IsActiveAndEnabled() && button->IsInteractable())
            button->Click();
    }

    static double Balance(Currency currency) { return Tovak::TovakSDK::Currency->GetCurrencyCount(currency); }
    static void SetBalance(Currency currency, double amount) {
        Tovak::TovakSDK::Currency->SetCurrencyCount(currency, amount);
    }
};

} // namespace Testing
