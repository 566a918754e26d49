#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {

class Fields;

// One sine wave of an instrument: its frequency as a multiple of the note's, and the seconds in which it falls to a
// third. Without a decay it sounds for as long as the note.
struct Overtone {
    float Ratio = 1;
    float Level = 1;
    float Decay = 0;

    void Describe(Fields& fields);
};

// How a note sounds. Times are seconds.
struct Instrument {
    std::vector<Overtone> Overtones{Overtone()};
    float Attack = 0.004f;
    float Release = 0.1f;

    // The note starts this many semitones off and slides home.
    float Glide = 0;
    float GlideSeconds = 0.03f;

    // A hiss at the start, brighter for higher notes.
    float Noise = 0;
    float NoiseDecay = 0.02f;

    void Describe(Fields& fields);
};

// One instrument's line of notes.
struct Track {
    struct Note {
        int Step = 0;
        int Steps = 1;
        double Hertz = 0;
    };

    std::string InstrumentName;
    std::string Notation;
    float BeatsPerStep = 1;
    float Volume = 1;
    float Pan = 0;
    int Repeats = 1;

    // Read from the notation.
    std::vector<Note> Notes;
    int StepCount = 0;

    double Beats() const { return static_cast<double>(BeatsPerStep) * StepCount * Repeats; }
    void Describe(Fields& fields);
};

// A sound as notes. It is plain data, so another thread can work on a copy. docs/effects.md describes the fields.
struct Score {
    float Tempo = 60;
    float Peak = 0.5f;
    bool IsSeamless = false;
    float Echo = 0;
    float EchoBeats = 0.75f;
    std::map<std::string, Instrument> Instruments;
    std::vector<Track> Tracks;

    // A seamless score ends with its last step, and what still rings then is heard at its start.
    double Seconds() const;
    void Describe(Fields& fields);
};

// Left and right samples in turn.
std::vector<std::int16_t> Synthesize(const Score& score, double sampleRate);

} // namespace Engine
