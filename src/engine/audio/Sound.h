#pragma once

#include "engine/audio/Score.h"
#include "engine/content/Asset.h"

namespace Engine {

// A clip of sound. Loading reads only its notes; the samples are made when a speaker first needs them.
class Sound : public Asset {
public:
    static constexpr std::string_view k_Folder = "audio/";

    void Describe(Fields& fields) override { m_Score.Describe(fields); }

    const Score& GetScore() const { return m_Score; }
    double Seconds() const { return m_Score.Seconds(); }

private:
    Score m_Score;
};

} // namespace Engine
