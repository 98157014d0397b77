/*
 * Makes sound from numbers: voices are read from text, notes are rendered into samples, and
 * samples are levelled and written as WAV data. AddNote has RenderNote compute a note once and
 * mixes it in with its echoes. RenderNote runs an Oscillator through a low-pass and a high-pass
 * filter and shapes the result with the voice's envelope. Mixing may exceed the range from -1 to
 * 1, so SetLoudness has to run before EncodeWav.
 */
#include "pack/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace kabbit::pack {
namespace {

constexpr float TAU = 2 * std::numbers::pi_v<float>;
constexpr float PEAK = 0.85f;
/// A level below which a dying note or an echo is dropped.
constexpr float INAUDIBLE = 0.004f;

size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

/// Rounds off a jump in the wave at phase 0, which would otherwise alias into a whine at high pitches.
float SmoothEdge(float phase, float step) {
    // Just after the jump the correction climbs from -1 to 0, just before it from 0 to 1. A saw is
    // thereby drawn to 0 on both sides of its jump from 1 to -1.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

// Produces the raw wave one sample at a time, with its phases kept from 0 to 1. It refers to the
// voice without copying it, so the voice must outlive it. The noise seed is fixed, so a note
// sounds the same each time it is rendered.
class Oscillator {
public:
    explicit Oscillator(const Voice& voice) : voice_(voice) {}

    /// `step` is the share of a period that one sample takes; a bell mellows as `level` falls.
    float Next(float step, float level) {
        const float value = Value(step, level);
        phase_ += step;
        phase_ -= std::floor(phase_);
        // For a bell, `duty` is the overtone's frequency as a multiple of the note's. It need not
        // be whole, hence a phase of its own.
        overtone_ += step * voice_.duty;
        overtone_ -= std::floor(overtone_);
        return value;
    }

private:
    float Value(float step, float level) {
        switch (voice_.wave) {
        case Voice::Wave::PULSE: {
            const float sinceFall = phase_ - voice_.duty + (phase_ < voice_.duty ? 1.0f : 0.0f);
            // The two levels average 0 for any duty: at 0.25 the wave is 0.75 for a quarter of the
            // period and -0.25 for the rest.
            const float square = phase_ < voice_.duty ? 1 - voice_.duty : -voice_.duty;
            // Halved because this wave jumps by 1, where the saw jumps by 2.
            return square + (SmoothEdge(phase_, step) - SmoothEdge(sinceFall, step)) / 2;
        }
        case Voice::Wave::TRIANGLE: return 1 - 4 * std::abs(phase_ - 0.5f);
        case Voice::Wave::SAW: return 2 * phase_ - 1 - SmoothEdge(phase_, step);
        case Voice::Wave::SINE: return std::sin(TAU * phase_);
        case Voice::Wave::BELL: return std::sin(TAU * phase_ + 2 * level * std::sin(TAU * overtone_));
        case Voice::Wave::NOISE: return Noise(step);
        }
        return 0;
    }

    /// A new random level sixteen times a period, so that noise has a pitch too.
    float Noise(float step) {
        noiseAge_ += step * 16;
        if (noiseAge_ >= 1) {
            noiseAge_ -= std::floor(noiseAge_);
            seed_ = seed_ * 1664525 + 1013904223;
        }
        // Uses the upper 16 bits, as the low bits of such a generator repeat quickly; the result
        // runs from -1 to just below 1.
        return static_cast<float>(seed_ >> 16) / 32768 - 1;
    }

    const Voice& voice_;
    float phase_ = 0;
    float overtone_ = 0;
    float noiseAge_ = 0;
    uint32_t seed_ = 0x9E3779B9;
};

// The share of the remaining distance that a one-pole filter covers in one sample. At 0 Hz it is
// 0, which turns the high-pass off.
float FilterShare(float hertz) {
    return 1 - std::exp(-TAU * hertz / SAMPLE_RATE);
}

Samples RenderNote(const Voice& voice, float pitch, float holdMs) {
    constexpr float MS_PER_SAMPLE = 1000.0f / SAMPLE_RATE;
    constexpr float VIBRATO_ONSET = 250;
    const float lowShare = FilterShare(voice.lowpass);
    const float highShare = FilterShare(voice.highpass);
    const float decayFactor = std::exp(-MS_PER_SAMPLE / voice.decay);

    Samples samples(ToSamples((holdMs + voice.release) / 1000));
    Oscillator oscillator(voice);
    float fall = 1;
    float low = 0;
    float rumble = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float ms = static_cast<float>(i) * MS_PER_SAMPLE;
        const float level = voice.sustain + (1 - voice.sustain) * fall;
        // Reached only when `sustain` is below the threshold too; the rest of the note is then cut
        // off.
        if (level < INAUDIBLE) {
            samples.resize(i);
            break;
        }
        if (ms > voice.attack) fall *= decayFactor;
        // Rises during the attack and falls after the hold: 25 ms into a release of 100 ms the
        // second factor is 0.75. Before that it exceeds 1 and is capped.
        const float gate = std::min(ms / voice.attack, 1.0f) * std::min(1 - (ms - holdMs) / voice.release, 1.0f);

        float bend = voice.slide * std::min(ms / voice.glide, 1.0f);
        if (voice.vibrato > 0) {
            bend += voice.vibrato * std::min(ms / VIBRATO_ONSET, 1.0f) * std::sin(TAU * voice.rate * ms / 1000);
        }
        // Pitches are MIDI numbers: 69 is 440 Hz and 57, an octave lower, 220 Hz. The cap keeps
        // the wave below half the sample rate.
        const float step = std::min(440 * std::exp2((pitch + bend - 69) / 12) / SAMPLE_RATE, 0.45f);
        low += (oscillator.Next(step, level) - low) * lowShare;
        // Follows the slow part of the signal, which is subtracted below to leave the high-pass.
        rumble += (low - rumble) * highShare;
        samples[i] = (low - rumble) * level * gate * voice.gain;
    }
    return samples;
}

}  // namespace

void Voice::Set(std::string_view setting, const Location& where) {
    static const std::map<std::string, Wave> WAVES = {{"pulse", Wave::PULSE}, {"triangle", Wave::TRIANGLE},
                                                      {"saw", Wave::SAW},     {"sine", Wave::SINE},
                                                      {"bell", Wave::BELL},   {"noise", Wave::NOISE}};
    static const std::map<std::string, float Voice::*> NUMBERS = {
        {"duty", &Voice::duty},       {"attack", &Voice::attack},     {"decay", &Voice::decay},
        {"sustain", &Voice::sustain}, {"release", &Voice::release},   {"slide", &Voice::slide},
        {"glide", &Voice::glide},     {"vibrato", &Voice::vibrato},   {"rate", &Voice::rate},
        {"lowpass", &Voice::lowpass}, {"highpass", &Voice::highpass}, {"echo", &Voice::echo},
        {"gain", &Voice::gain}};

    const std::vector<std::string> parts = Split(setting, '=');
    if (parts.size() == 2 && parts[0] == "wave" && WAVES.contains(parts[1])) {
        wave = WAVES.at(parts[1]);
    } else if (parts.size() == 2 && parts[0] == "pitch") {
        pitch = static_cast<float>(ParseNote(parts[1], where));
    } else if (parts.size() == 2 && NUMBERS.contains(parts[0])) {
        this->*NUMBERS.at(parts[0]) = ParseFloat(parts[1], where);
    } else {
        throw SourceError(where, "unknown setting " + Quoted(setting));
    }
    // Checked after each setting because RenderNote divides by these times.
    if (std::min({attack, decay, release, glide}) <= 0) throw SourceError(where, "times must be above 0");
    // At 1 or more the level in AddNote would not fall, and its loop would not end.
    if (echo >= 1) throw SourceError(where, "an echo must be softer than its note");
}

Voices::Voices(const Path& file) {
    for (const SourceLine& line : ReadLines(file)) {
        const std::vector<std::string> words = SplitWords(line.text);
        // A second line with the same name adds to the voice already there.
        Voice& voice = voices_[words[0]];
        for (size_t i = 1; i < words.size(); ++i) voice.Set(words[i], line.where);
    }
}

const Voice& Voices::Find(const std::string& name, const Location& where) const {
    const auto found = voices_.find(name);
    if (found == voices_.end()) throw SourceError(where, "unknown voice " + Quoted(name));
    return found->second;
}

int ParseNote(std::string_view name, const Location& where) {
    // The position of a letter is its distance from c in semitones; the blanks are the black keys.
    // So a4 is (4 + 1) * 12 + 9 = 69, and in "bb3" the second b means flat.
    constexpr std::string_view SCALE = "c d ef g a b";
    const size_t step = name.empty() ? std::string_view::npos : SCALE.find(name[0]);
    if (step == std::string_view::npos || name.size() < 2) throw SourceError(where, "unknown note " + Quoted(name));
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const int octave = ParseInt(name.substr(accidental == 0 ? 1 : 2), where);
    return (octave + 1) * 12 + static_cast<int>(step) + accidental;
}

void AddNote(Samples& out, const Voice& voice, float pitch, double start, double hold, double echoDelay) {
    const Samples note = RenderNote(voice, pitch, static_cast<float>(hold * 1000));
    size_t offset = ToSamples(start);
    float level = 1;
    // With an echo of 0.5 the note is added six times, the last at 0.03125; the next, below 0.02,
    // is dropped.
    while (level > 5 * INAUDIBLE) {
        out.resize(std::max(out.size(), offset + note.size()));
        for (size_t i = 0; i < note.size(); ++i) out[offset + i] += note[i] * level;
        offset += ToSamples(echoDelay);
        level *= voice.echo;
    }
}

void SetLoudness(Samples& samples, float rms, double window) {
    const size_t length = ToSamples(window);
    double energy = 0;
    double mostEnergy = 0;
    float peak = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // Drops the sample that leaves the window, so `energy` covers at most the last `length`
        // samples.
        if (i >= length) energy -= samples[i - length] * samples[i - length];
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(samples[i]));
    }
    if (peak == 0) return;
    // Divides by the full window even if the sound is shorter, so a brief sound counts as softer
    // and is raised more.
    const auto loudness = static_cast<float>(std::sqrt(mostEnergy / static_cast<double>(length)));
    // The peak has the last word: for a target of 0.15, a loudness of 0.1 asks for 1.5, but a peak
    // of 0.8 allows only 1.0625.
    const float scale = std::min(rms / loudness, PEAK / peak);
    for (float& sample : samples) sample *= scale;
}

std::string EncodeWav(std::span<const float> samples) {
    constexpr uint32_t SAMPLE_BYTES = 2;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * SAMPLE_BYTES);
    std::string wav;
    // Appends the lowest byte first, as WAV requires.
    const auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i));
    };

    wav += "RIFF";
    put(36 + dataBytes, 4);
    wav += "WAVEfmt ";
    put(16, 4);  // the size of this chunk
    put(1, 2);   // plain PCM
    put(1, 2);   // one channel
    put(SAMPLE_RATE, 4);
    put(SAMPLE_RATE * SAMPLE_BYTES, 4);
    put(SAMPLE_BYTES, 2);
    put(8 * SAMPLE_BYTES, 2);
    wav += "data";
    put(dataBytes, 4);
    // A negative value wraps to unsigned, and its low 16 bits are the two's complement that PCM
    // expects: -1 becomes FF FF. Samples beyond -1 to 1 would wrap around.
    for (const float sample : samples) put(static_cast<uint32_t>(std::lround(sample * 32767)), SAMPLE_BYTES);
    return wav;
}

}  // namespace kabbit::pack
