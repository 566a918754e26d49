#pragma once

#include "game/sdk/core/ITovakManager.h"
#include "game/sdk/support/SerializedDictionary.h"

namespace Tovak {

struct IFeedbackConfig {
    virtual ~IFeedbackConfig() = default;
};

// One kind of effect in the world. Each kind has its own class of config, and throws for another.
class IFeedback : public Component {
public:
    virtual void PlayFeedback(const IFeedbackConfig& config) = 0;
};

struct DancingTextFeedbackConfig : IFeedbackConfig {
    DancingTextFeedbackConfig(std::string text, Vec3 position) : Text(std::move(text)), Position(position) {}

    std::string Text;
    Vec3 Position;
};

// A text that stands in the world for a second, facing the camera. There is only one, so a new text moves it.
class DancingTextFeedback : public IFeedback {
public:
    void Describe(Fields& fields) override;
    void PlayFeedback(const IFeedbackConfig& config) override;

private:
    Routine HideAfterDelay(float delay);

    Ref<Label> m_TextTM;
};

//     TovakSDK::Feedback->PlayFeedback(FeedbackManager::FeedbackType::DancingText, DancingTextFeedbackConfig(text,
//     at));
class FeedbackManager : public Component, public ITovakManager {
public:
    NESTED_NAMED_ENUM(FeedbackType, DancingText);

    void Describe(Fields& fields) override;
    void Init() override {}

    void PlayFeedback(FeedbackType type, const IFeedbackConfig& config);

    // Authoring: shows a sample.
    void TestDancingText();

private:
    using FeedbackDict = SerializedDictionary<FeedbackType, Ref<IFeedback>>;

    FeedbackDict m_FeedbackDict;
};

} // namespace Tovak
