#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "pack/Source.h"

namespace kabbit::pack {

inline constexpr int SAMPLE_RATE = 24000;

/// Mono audio from -1 to 1.
using Samples = std::vector<float>;

/// How a note sounds. Times are in milliseconds, pitches in semitones with middle C at 60.
struct Voice {
    enum class Wave { PULSE, TRIANGLE, SAW, SINE, BELL, NOISE };

    Wave wave = Wave::PULSE;
    float duty = 0.5f;  ///< A pulse's share of its period; a bell's overtone as a multiple of the pitch.
    float pitch = 60;   ///< Played when a note gives none, as drums do.
    float attack = 2;
    float decay = 200;  ///< The time in which the level falls two thirds of the way to `sustain`.
    float sustain = 0;
    float release = 30;
    float slide = 0;  ///< How far the pitch moves during the first `glide` milliseconds.
    float glide = 100;
    float vibrato = 0;
    float rate = 5.5f;  ///< Of the vibrato, in hertz.
    float lowpass = 9000;
    float highpass = 15;
    float echo = 0;  ///< The level of each repeat against the one before.
    float gain = 1;

    /// Applies one "name=value".
    void Set(std::string_view setting, const Location& where);
};

/// The named voices of content/sound/voices.txt.
class Voices {
public:
    explicit Voices(const Path& file);
    const Voice& Find(const std::string& name, const Location& where) const;

private:
    std::map<std::string, Voice> voices_;
};

/// "c4" is middle C; "f#3" and "bb5" have a sharp and a flat.
int ParseNote(std::string_view name, const Location& where);

/// Mixes a note into `out`, which grows to hold its tail and its echoes. Times are in seconds.
void AddNote(Samples& out, const Voice& voice, float pitch, double start, double hold, double echoDelay);

/// Scales the samples so that the loudest stretch of `window` seconds has the given RMS, or less if it would clip.
void SetLoudness(Samples& samples, float rms, double window);

/// A 16-bit WAV file.
std::string EncodeWav(std::span<const float> samples);

}  // namespace kabbit::pack
