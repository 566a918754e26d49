#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Sound;

// The machine's sound device, with a fixed number of channels that each play one sound.
class Speaker {
public:
    // Null when there is no device.
    static std::unique_ptr<Speaker> Open();

    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    // Gives the channel, which is the caller's until Stop. Nothing when all are taken, or while a long sound is still
    // being synthesised in the background: ask again.
    std::optional<int> Start(const Sound& sound, float pitch, float volume, bool loops);
    void Stop(int channel);

    // Stop may cut a sound off; this lets one that is about to end ring out.
    void Release(int channel);

    void SetVolume(int channel, float volume);
    void SetPaused(bool isPaused);

private:
    struct Recording;

    Speaker();
    Recording& RecordingOf(const Sound& sound, float pitch);

    std::map<std::pair<const Sound*, int>, std::unique_ptr<Recording>> m_Recordings;
    std::vector<bool> m_IsTaken;
};

} // namespace Engine
