/*
 * Turns the texts in the sound directory into WAV files and an index. The voices are loaded first,
 * because tunes and effects both look them up. Each clip is mixed as floating-point samples,
 * brought to a common loudness and only then encoded, so the levels within a source matter
 * relative to each other. The lists of ids decide what is packed, and an id without a sounding
 * effect is an error.
 */
#include "pack/sound/Sound.h"

#include <algorithm>
#include <cctype>

#include "pack/Ids.h"
#include "pack/sound/Tune.h"

namespace kabbit::pack {
namespace {

constexpr float MUSIC_RMS = 0.15f;
constexpr double MUSIC_WINDOW = 4;
constexpr float EFFECT_RMS = 0.17f;
constexpr double EFFECT_WINDOW = 0.1;
constexpr double EFFECT_ECHO_DELAY = 0.09;

struct Effect {
    Samples samples;
    float level = 1;
};

// The parameter is an unsigned char because std::tolower is undefined for negative values other
// than EOF.
std::string LowerCase(std::string_view name) {
    std::string lower(name);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// One layer of an effect: a voice, its notes, and settings. Besides the voice's own there are `at` (when it starts),
/// `step` (from note to note) and `hold` (how long the last note is held), all in milliseconds.
void AddLayer(Samples& samples, const SourceLine& line, const Voices& voices) {
    const std::vector<std::string> words = SplitWords(line.text);
    // A copy, so that settings on this line do not reach other layers with the same voice.
    Voice voice = voices.Find(words[0], line.where);
    std::map<std::string, double> timing = {{"at", 0}, {"step", 60}, {"hold", 100}};
    std::vector<float> pitches;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::vector<std::string> setting = Split(words[i], '=');
        if (setting.size() == 1) {
            pitches.push_back(static_cast<float>(ParseNote(words[i], line.where)));
        } else if (timing.contains(setting[0])) {
            // Negative times become 0; AddNote turns the start into an unsigned offset, which has
            // no room for them.
            timing[setting[0]] = std::max(ParseInt(setting[1], line.where), 0);
        } else {
            voice.Set(words[i], line.where);
        }
    }
    // Has to wait for the whole line, as a setting may still change the voice's pitch.
    if (pitches.empty()) pitches.push_back(voice.pitch);

    for (size_t i = 0; i < pitches.size(); ++i) {
        // With at=100 and step=60 the third note starts at 220 ms. Notes before the last are held
        // for one step, so each is released as the next begins.
        const double start = timing["at"] + timing["step"] * static_cast<double>(i);
        const double hold = timing[i + 1 == pitches.size() ? "hold" : "step"];
        AddNote(samples, voice, pitches[i], start / 1000, hold / 1000, EFFECT_ECHO_DELAY);
    }
}

/// "effect NAME [level]" starts an effect; the lines after it are its layers.
std::map<int, Effect> RenderEffects(const Path& file, const Voices& voices) {
    std::map<int, Effect> effects;
    // Stays valid while effects are added, since a std::map does not move its elements.
    Effect* effect = nullptr;
    for (const SourceLine& line : ReadLines(file)) {
        const std::vector<std::string> words = SplitWords(line.text);
        if (words[0] == "effect" && words.size() >= 2) {
            effect = &effects[FindId(EffectSoundIds(), words[1], line.where)];
            if (words.size() > 2) effect->level = ParseFloat(words[2], line.where);
        } else if (effect) {
            AddLayer(effect->samples, line, voices);
        } else {
            throw SourceError(line.where, "expected 'effect NAME'");
        }
    }
    return effects;
}

void AddClip(Folder& folder, int id, const std::string& name, const Samples& samples) {
    folder[name] = EncodeWav(samples);
    AddIndexLine(folder, "snd.inf", id, name);
}

}  // namespace

Folder PackSound(const Path& content) {
    const Path directory = content / "sound";
    const Voices voices(directory / "voices.txt");
    Folder folder;

    for (const NamedId& music : MusicIds()) {
        const std::string name = LowerCase(music.name);
        Samples samples = RenderTune(directory / (name + ".tune"), voices);
        SetLoudness(samples, MUSIC_RMS, MUSIC_WINDOW);
        AddClip(folder, music.id, "bgm_" + name + ".wav", samples);
    }

    const Path effectFile = directory / "effects.txt";
    std::map<int, Effect> effects = RenderEffects(effectFile, voices);
    for (const NamedId& sound : EffectSoundIds()) {
        // An id missing from the file gets an empty entry here, which the next line reports.
        Effect& effect = effects[sound.id];
        if (effect.samples.empty()) throw SourceError({effectFile.string()}, "no effect " + Quoted(sound.name));
        SetLoudness(effect.samples, EFFECT_RMS * effect.level, EFFECT_WINDOW);
        AddClip(folder, sound.id, "se_" + LowerCase(sound.name) + ".wav", effect.samples);
    }
    return folder;
}

}  // namespace kabbit::pack
