#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "support/TestWorld.h"

namespace Engine {
namespace {

using AudioTest = Testing::TestWorld;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

constexpr int k_Rate = 44100;

int Loudest(std::span<const std::int16_t> samples) {
    return std::abs(*std::ranges::max_element(samples, {}, [](int sample) { return std::abs(sample); }));
}

std::string OneTrack(std::string_view notes, std::string_view instrument = "sine") {
    return fmt::format("instruments: {{sine: {{}}}}\ntracks:\n  - {{instrument: {}, notes: {}}}", instrument, notes);
}

TEST_F(AudioTest, NotesSoundAtTheirPitchAndTime) {
    AddFile("audio/tune.yaml", OneTrack("A4 - . Bb5"));
    const auto samples = Synthesize(Content::Get().Load<Sound>("tune")->GetScore(), k_Rate);
    const auto hertzDuring = [&](int second) {
        int rises = 0;
        for (int frame = second * k_Rate + 1; frame < (second + 1) * k_Rate; ++frame)
            rises += samples.at(2 * frame - 2) <= 0 && samples.at(2 * frame) > 0;
        return rises;
    };
    EXPECT_NEAR(hertzDuring(0), 440, 1);
    EXPECT_NEAR(hertzDuring(1), 440, 1);
    EXPECT_NEAR(hertzDuring(3), 932, 1);
    EXPECT_EQ(Loudest(std::span(samples).subspan(5 * k_Rate, k_Rate)), 0);
}

TEST_F(AudioTest, FaultyScoresAreReportedWithTheirPlace) {
    for (const auto& [name, text, expected] :
         {std::tuple{"note", OneTrack("C4 H2"), "\"H2\""}, {"instrument", OneTrack("C4", "tuba"), "\"tuba\""}}) {
        AddFile(fmt::format("audio/{}.yaml", name), text);
        EXPECT_THAT([&] { Content::Get().Load<Sound>(name); },
                    ThrowsMessage<DataError>(testing::AllOf(HasSubstr(expected), HasSubstr(".yaml:"))));
    }
}

TEST_F(AudioTest, TheClicksStartAndEndInSilenceAndLeaveRoomForTheMusic) {
    for (const char* name : {"clicks/press", "clicks/close", "clicks/buy"}) {
        SCOPED_TRACE(name);
        const auto samples = Synthesize(Content::Get().Load<Sound>(name)->GetScore(), k_Rate);
        EXPECT_THAT(Loudest(samples), testing::AllOf(testing::Gt(8000), testing::Lt(16000)));
        EXPECT_LT(Loudest(std::span(samples).first(2)), 30);
        EXPECT_LT(Loudest(std::span(samples).last(20)), 30);
    }
}

TEST_F(AudioTest, TheMusicLoopsWithoutASeam) {
    const Score& score = Content::Get().Load<Sound>("music")->GetScore();
    for (const Track& track : score.Tracks)
        EXPECT_EQ(track.Beats(), score.Tracks.front().Beats()) << track.InstrumentName;

    const auto samples = Synthesize(score, k_Rate);
    EXPECT_LT(Loudest(samples), 12000);
    EXPECT_GT(Loudest(std::span(samples).first(100)), 100) << "the last bar should ring into the first";

    // The wave carries on across the seam at the slope it had.
    const int last = samples.end()[-2];
    EXPECT_NEAR(samples.front(), last + (last - samples.end()[-4]), 25);
}

TEST_F(AudioTest, ASourceKeepsTimeWithAndWithoutADevice) {
    AddFile("audio/tune.yaml", OneTrack("C4 E4"));
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const bool hasDevice : {false, true}) {
        if (hasDevice)
            Audio::Get().ConnectSpeaker();
        const auto source =
            Spawn("components: {AudioSource: {clip: tune, pitch: 2, playOnAwake: true}}")->GetComponent<AudioSource>();
        Run(0.9);
        Away(60);
        EXPECT_TRUE(source->IsPlaying());
        Run(0.3);
        EXPECT_FALSE(source->IsPlaying());

        source->Loop = true;
        source->PlayOneShot(Content::Get().Load<Sound>("clicks/press"));
        EXPECT_FALSE(source->IsPlaying());
        source->Play();
        Run(5);
        EXPECT_TRUE(source->IsPlaying());
        source->Object().SetActive(false);
        source->Play();
        EXPECT_FALSE(source->IsPlaying());
    }
}

} // namespace
} // namespace Engine
