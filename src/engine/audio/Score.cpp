/*
 * Turns a score written as text into stereo samples. Describe reads the fields and has the
 * notation parsed into notes with a step, a length and a frequency. Synthesize then renders each
 * note as a mono wave of overtones and noise under an envelope, and lays it on a tape once for
 * every repeat and echo. The tape is as long as Score::Seconds says, wraps round at its end and is
 * scaled to the wanted peak last. The checks in Describe keep the divisors of the synthesis above
 * zero.
 */
#include "engine/audio/Score.h"

#include "engine/content/Fields.h"

#include <numbers>
#include <random>
#include <sstream>

namespace Engine {

namespace {

constexpr int k_EchoRepeats = 4;
constexpr double k_LongestSeconds = 300;
constexpr double k_FullTurn = 2 * std::numbers::pi;

// "A4" is 440 Hz; "F#3" and "Bb5" are a semitone up and down.
std::optional<double> ParseHertz(std::string_view name) {
    // A letter's index is its semitone within the octave, with spaces where the sharps lie. A
    // space would be found too, but the notation is split at white space, so none gets here.
    constexpr std::string_view k_Scale = "C D EF G A B";
    if (name.size() < 2 || name.size() > 3 || name.back() < '0' || name.back() > '9')
        return std::nullopt;
    const std::size_t letter = k_Scale.find(name[0]);
    if (letter == std::string_view::npos || (name.size() == 3 && name[1] != '#' && name[1] != 'b'))
        return std::nullopt;
    // In a name of two characters, name[1] is the digit and neither comparison adds anything. F#3
    // gives 36 + 5 + 1 = 42, which is 15 below A4, or about 185 Hz.
    const int semitone = 12 * (name.back() - '0') + static_cast<int>(letter) + (name[1] == '#') - (name[1] == 'b');
    constexpr int k_SemitoneOfA4 = 57;
    return 440 * std::exp2((semitone - k_SemitoneOfA4) / 12.0);
}

bool AddChord(Track& track, const std::string& chord) {
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) {
        const std::optional<double> hertz = ParseHertz(name);
        if (!hertz)
            return false;
        // All notes of a chord get the same step, because the caller moves StepCount on only after
        // the whole word.
        track.Notes.push_back({track.StepCount, 1, *hertz});
    }
    return true;
}

void ReadNotation(Track& track, const Fields& fields) {
    track.Notes.clear();
    track.StepCount = 0;
    std::istringstream words(track.Notation);
    for (std::string word; words >> word;) {
        if (word == "|")
            continue;
        if (word == "-") {
            // Only notes that end right at this step grow. In "C4+E4 - . -" the first dash makes
            // both notes two steps long, and the last one changes nothing because a rest lies
            // between.
            for (Track::Note& note : track.Notes)
                note.Steps += note.Step + note.Steps == track.StepCount;
        } else if (word != ".") {
            fields.Check(AddChord(track, word), "notes", "notes such as C4, F#3 or C4+E4, not \"" + word + '"');
        }
        ++track.StepCount;
    }
}

double Envelope(const Instrument& instrument, double time, double held) {
    const double rise = std::min(1.0, time / instrument.Attack);
    // Before the note is let go the bracket is above 1 and is clamped, so the level holds. With a
    // release of 0.1 seconds, halfway through it `fall` is 0.5 and the level 0.25.
    const double fall = Clamp01(1 - (time - held) / instrument.Release);
    return rise * fall * fall;
}

// The tone's phase in turns, which is the integral of a frequency that slides home.
double Turns(const Instrument& instrument, double hertz, double time) {
    if (instrument.Glide == 0)
        return hertz * time;
    // The frequency at a moment is hertz * (1 + offset * exp(-time / GlideSeconds)), and the
    // return line is its integral from 0. A glide of 12 gives an offset of 1, so the note starts
    // an octave high.
    const double offset = std::exp2(instrument.Glide / 12) - 1;
    return hertz * (time + offset * instrument.GlideSeconds * (1 - std::exp(-time / instrument.GlideSeconds)));
}

void AddOvertone(std::vector<float>& wave, const Instrument& instrument, const Overtone& overtone, double hertz,
                 double sampleRate) {
    // A sine at or above half the sample rate cannot be represented and would fold back as a
    // false, lower tone.
    if (hertz * overtone.Ratio >= sampleRate / 2)
        return;
    // The factor for one sample, chosen so that the product over Decay seconds is 1/e, about 0.37.
    const double fade = overtone.Decay > 0 ? std::exp(-1 / (overtone.Decay * sampleRate)) : 1;
    constexpr double k_Inaudible = 1e-5;
    double level = overtone.Level;
    // Stopping at an inaudible level saves the costly sines in the tail of a short overtone.
    for (std::size_t i = 0; i < wave.size() && level > k_Inaudible; ++i, level *= fade) {
        const double turns = Turns(instrument, hertz * overtone.Ratio, static_cast<double>(i) / sampleRate);
        wave[i] += static_cast<float>(level * std::sin(k_FullTurn * turns));
    }
}

// White noise through a band around the note.
void AddNoise(std::vector<float>& wave, const Instrument& instrument, double hertz, double sampleRate) {
    // The default seed gives the same noise each time, so a score always renders alike.
    std::minstd_rand random;
    // The share by which a smoothed value nears its input per sample, about 0.061 for 440 Hz at
    // 44100 samples a second.
    const double follow = 1 - std::exp(-k_FullTurn * hertz / sampleRate);
    const double fade = std::exp(-1 / (instrument.NoiseDecay * sampleRate));
    double level = instrument.Noise;
    double smooth = 0;
    double smoother = 0;
    for (float& sample : wave) {
        smooth += follow * (2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1 - smooth);
        smoother += follow * (smooth - smoother);
        // The difference of the two smoothed values drops what lies far below or above the note.
        // Dividing by `follow` makes up for low notes, whose heavier smoothing leaves less.
        sample += static_cast<float>(level * (smooth - smoother) / follow);
        level *= fade;
    }
}

std::vector<float> RenderNote(const Instrument& instrument, double hertz, double held, double sampleRate) {
    // The wave ends where the envelope reaches zero, so it does not click. Half a second held with
    // a release of 0.1 takes 26460 samples at 44100.
    std::vector<float> wave(ToInt<std::size_t>((held + instrument.Release) * sampleRate));
    for (const Overtone& overtone : instrument.Overtones)
        AddOvertone(wave, instrument, overtone, hertz, sampleRate);
    if (instrument.Noise > 0)
        AddNoise(wave, instrument, hertz, sampleRate);
    for (std::size_t i = 0; i < wave.size(); ++i)
        wave[i] *= static_cast<float>(Envelope(instrument, static_cast<double>(i) / sampleRate, held));
    return wave;
}

// A stereo recording on which whatever runs past the end comes in again at the start.
class Tape {
public:
    Tape(double seconds, double sampleRate)
        : m_SampleRate(sampleRate),
          m_Frames(std::max<std::size_t>(1, ToInt<std::size_t>(std::ceil(seconds * sampleRate)))) {}

    void Add(const std::vector<float>& wave, double start, float volume, float pan) {
        // Pan -1 to 1 becomes an angle from 0 to a quarter turn. In the middle both sides get
        // about 0.71, so the power stays the same wherever the sound is.
        const float angle = (pan + 1) * std::numbers::pi_v<float> / 4;
        const Vec2 gain = volume * Vec2(std::cos(angle), std::sin(angle));
        std::size_t frame = ToInt<std::size_t>(start * m_SampleRate) % m_Frames.size();
        for (const float sample : wave) {
            m_Frames[frame] += gain * sample;
            if (++frame == m_Frames.size())
                frame = 0;
        }
    }

    std::vector<std::int16_t> ScaledTo(float peak) const {
        // Starting above zero keeps a silent tape from dividing by zero.
        float loudest = std::numeric_limits<float>::epsilon();
        for (const Vec2& frame : m_Frames)
            loudest = std::max({loudest, std::abs(frame.x), std::abs(frame.y)});
        // Volumes count only relative to each other: if the loudest value is 2 and the peak 0.5,
        // the gain is about 8192 and that value lands at half the full range.
        const float gain = peak / loudest * std::numeric_limits<std::int16_t>::max();

        std::vector<std::int16_t> samples;
        samples.reserve(2 * m_Frames.size());
        for (const Vec2& frame : m_Frames) {
            samples.push_back(ToInt<std::int16_t>(frame.x * gain));
            samples.push_back(ToInt<std::int16_t>(frame.y * gain));
        }
        return samples;
    }

private:
    double m_SampleRate;
    std::vector<Vec2> m_Frames;
};

// Each echo is fainter and comes from the other side.
void RecordWithEchoes(Tape& tape, const Score& score, const Track& track, const std::vector<float>& wave, double beat) {
    float volume = track.Volume;
    float pan = track.Pan;
    // Pass 0 is the note itself. With an echo of 0.5 the volumes run 1, 0.5, 0.25, 0.125, 0.0625;
    // with none the loop ends after the first pass.
    for (int echo = 0; echo <= k_EchoRepeats && volume > 0; ++echo) {
        tape.Add(wave, (beat + static_cast<double>(score.EchoBeats) * echo) * 60 / score.Tempo, volume, pan);
        volume *= score.Echo;
        pan = pan > 0 ? -0.6f : 0.6f;
    }
}

} // namespace

void Overtone::Describe(Fields& fields) {
    fields("ratio", Ratio);
    fields("level", Level);
    fields("decay", Decay);
    fields.Check(Ratio > 0, "ratio", "a number above 0");
}

void Instrument::Describe(Fields& fields) {
    fields("overtones", Overtones);
    fields("glide", Glide);
    fields("noise", Noise);
    for (const auto& [name, seconds] : {std::pair{"attack", &Attack},
                                        {"release", &Release},
                                        {"glideSeconds", &GlideSeconds},
                                        {"noiseDecay", &NoiseDecay}}) {
        fields(name, *seconds);
        // These times are divisors in the envelope, the glide and the noise, so zero must not get
        // through.
        fields.Check(*seconds > 0 && *seconds <= 10, name, "above 0 and at most 10 seconds");
    }
}

void Track::Describe(Fields& fields) {
    fields.Required("instrument", InstrumentName);
    fields.Required("notes", Notation);
    fields("step", BeatsPerStep);
    fields("volume", Volume);
    fields("pan", Pan);
    fields("repeats", Repeats);
    fields.Check(BeatsPerStep > 0, "step", "a number above 0");
    fields.Check(std::abs(Pan) <= 1, "pan", "a number from -1 to 1");
    fields.Check(Repeats >= 1, "repeats", "at least 1");
    if (fields.IsReading())
        ReadNotation(*this, fields);
}

void Score::Describe(Fields& fields) {
    fields("tempo", Tempo);
    fields("peak", Peak);
    fields("seamless", IsSeamless);
    fields("echo", Echo);
    fields("echoBeats", EchoBeats);
    fields.Required("instruments", Instruments);
    fields.Required("tracks", Tracks);
    fields.Check(Tempo > 0, "tempo", "a number above 0");
    fields.Check(Peak > 0 && Peak <= 1, "peak", "above 0 and at most 1");
    fields.Check(Echo >= 0 && Echo < 1, "echo", "at least 0 and below 1");
    // Seconds looks instruments up with at(), which throws for an unknown name, so the names are
    // checked before the length.
    for (const Track& track : Tracks)
        fields.Check(Instruments.contains(track.InstrumentName), "instruments",
                     "an entry \"" + track.InstrumentName + '"');
    if (fields.IsReading())
        fields.Check(Seconds() <= k_LongestSeconds, "tracks", "at most five minutes of sound");
}

double Score::Seconds() const {
    // At tempo 120, 16 beats with four echoes 0.75 beats apart and a release of 0.1 last 19 * 0.5
    // + 0.1 = 9.6 seconds. Seamless, they last 8, and the rest wraps to the start.
    const double echoBeats = Echo > 0 && !IsSeamless ? k_EchoRepeats * EchoBeats : 0;
    double seconds = 0;
    for (const Track& track : Tracks) {
        const double ringing = IsSeamless ? 0 : Instruments.at(track.InstrumentName).Release;
        seconds = std::max(seconds, (track.Beats() + echoBeats) * 60 / Tempo + ringing);
    }
    return seconds;
}

std::vector<std::int16_t> Synthesize(const Score& score, double sampleRate) {
    Tape tape(score.Seconds(), sampleRate);
    for (const Track& track : score.Tracks) {
        const Instrument& instrument = score.Instruments.at(track.InstrumentName);
        const double beatsPerStep = track.BeatsPerStep;
        for (const Track::Note& note : track.Notes) {
            const double held = note.Steps * beatsPerStep * 60 / score.Tempo;
            // Rendering is the expensive part, so one wave serves all repeats and echoes of the
            // note.
            const std::vector<float> wave = RenderNote(instrument, note.Hertz, held, sampleRate);
            // With 8 steps of half a beat, the note on step 3 of the second pass starts at (8 + 3)
            // * 0.5 = 5.5 beats.
            for (int repeat = 0; repeat < track.Repeats; ++repeat)
                RecordWithEchoes(tape, score, track, wave, (repeat * track.StepCount + note.Step) * beatsPerStep);
        }
    }
    return tape.ScaledTo(score.Peak);
}

} // namespace Engine
