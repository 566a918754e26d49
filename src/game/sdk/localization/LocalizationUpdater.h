#pragma once

#include "engine/data/OrderedMap.h"
#include "game/sdk/events/TovakEvent.h"

namespace Tovak {

// Takes what its labels say when it wakes as their keys, and puts those keys' texts back whenever it is enabled or the
// language changes. A label that code leaves alone needs none of this.
class LocalizationUpdater : public Component, public IEventsListener {
public:
    void Describe(Fields& fields) override;
    void OnEvent(TovakEvent, const IEventData&) override { LocalizeAllTexts(); }

    // A label that has been emptied stays empty.
    void LocalizeAllTexts();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<Label>> m_TextsToUpdate;
    OrderedMap<Ref<Label>, std::string> m_Keys;
};

} // namespace Tovak
