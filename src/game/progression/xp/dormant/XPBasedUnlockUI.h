#pragma once

#include "engine/data/OrderedSet.h"
#include "game/Game.h"

namespace Tovak {

class TovakPool;

// A marker in the world that shows the experience at which something opens.
class XPBasedUnlockUIEntry : public Component {
public:
    struct Config {
        Vec3 Position;
        Vec3 Scale{1};
        int XPRequired = 0;
        Ref<Sprite> Icon;
        Callback<bool> OnXPReached;
        bool NeedsCameraFocus = false;
    };

    void Describe(Fields& fields) override;

    void Setup(const Config& config);
    const Config& GetConfig() const { return m_Config; }

private:
    Ref<Label> m_XPRequiredText;
    Ref<Image> m_Icon;

    Config m_Config;
};

// Hands out such markers, and takes each back once it has reported that its experience is reached.
class XPBasedUnlockUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize();
    Ref<XPBasedUnlockUIEntry> GetItem(const XPBasedUnlockUIEntry::Config& config);

    // A marker that wants the camera's attention reports three seconds later.
    void OnXpUpdated(int newxp);

private:
    Routine FocusAndFinish(Ref<XPBasedUnlockUIEntry> entry);
    void Finish(Ref<XPBasedUnlockUIEntry> entry);

    Ref<TovakPool> m_Pool;
    Ref<XPBasedUnlockUIEntry> m_EntryTemplate;

    OrderedSet<Ref<XPBasedUnlockUIEntry>> m_ActiveEntries;
};

} // namespace Tovak
