#pragma once

#include "engine/data/OrderedSet.h"
#include "game/sdk/core/ITovakManager.h"
#include "game/tutorials/framework/TutorialSequence.h"

namespace Tovak {

// Plays the tutorials of the features, and remembers which are finished in this era. Several can run side by side, and
// those that are unfinished at era travel are dropped.
//
//     TovakSDK::Tutorial->PlayTutorial(Tutorial::MissionTutorial);
class TutorialManagerV2 : public Component, public ITovakManager, public IEventsListener {
public:
    static constexpr std::string_view DB_KEY = "Tutorials_Key";

    struct Payload {
        OrderedSet<Tutorial> CompletedTutorials;
        Tutorial ActiveTutorial = Tutorial::None;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Init() override;
    void PostInit() override;

    // None of these starts a tutorial that is running already, and the first none that is completed. The last is
    // neither recorded nor reported.
    void PlayTutorial(Tutorial tutorial);
    void ForcePlayTutorial(Tutorial tutorial);
    void PlayTutorialWithoutPersistence(Tutorial tutorial);

    bool IsTutorialCompleted(Tutorial tutorial) const { return m_Payload.CompletedTutorials.Contains(tutorial); }
    bool IsTutorialRunning(Tutorial tutorial) const;

    Ref<TutorialContext> Context() const { return m_Context; }

    void OnEvent(TovakEvent event, const IEventData& data) override;

private:
    struct Run {
        Tovak::Tutorial Tutorial;
        std::unique_ptr<TutorialSequence> Sequence;
    };

    void LateUpdate() override;
    Ref<TutorialSequence> Prepare(Tutorial tutorial);
    void OnCurrentSequenceComplete(Tutorial tutorial);
    void AbandonAll();
    void Save() const;

    Ref<TutorialContext> m_Context;

    Payload m_Payload;
    std::vector<Run> m_Runs;
};

} // namespace Tovak
