/*
 * Renders a text score into a loop of mono samples. ReadScore turns the lines into sections of
 * chords and tracks, whose notes stay text until they are played, because a chord tone has no
 * pitch before its bar meets a chord. Performance plays the entries of the play line in order,
 * mixing notes into one buffer and moving its clock on by each section's length. Loop comes last:
 * it takes its length from that clock and folds the rest of the buffer back onto the start.
 */
#include "pack/sound/Tune.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kabbit::pack {
namespace {

// In seconds. The limit also keeps the loop from being empty, which the modulo in Loop relies on.
constexpr double SHORTEST_TUNE = 30;
/// Notes end a little early, so that two of the same pitch stay apart.
constexpr double NOTE_LENGTH = 0.9;
// The delay between echoes: at tempo 120 a beat is 0.5 seconds, so repeats come 0.375 seconds
// apart.
constexpr double ECHO_BEATS = 0.75;

struct Chord {
    int root = 0;
    std::array<int, 4> intervals{};  ///< The root, the third, the fifth and the seventh.
};

/// One voice's line. Its bars repeat to fill the section.
struct Track {
    Location where;
    std::string name;  ///< "voice", or "voice@octave" for a line of chord tones.
    std::vector<std::vector<std::string>> bars;
};

struct Section {
    std::vector<Chord> chords;  ///< One for each bar.
    std::vector<Track> tracks;  ///< The melody first.
};

struct Score {
    double tempo = 120;
    int beats = 4;
    Section backing;  ///< The tracks written before any section, played in all of them.
    std::map<std::string, Section> sections;
    SourceLine play;
};

// The root is a capital letter, and what follows it must match a quality exactly. "Bbm" splits
// into "Bb" and "m"; "bb0" is note 22, and 22 % 12 gives root 10.
Chord ParseChord(const std::string& name, const Location& where) {
    static const std::map<std::string, std::array<int, 4>> QUALITIES = {
        {"", {0, 4, 7, 11}}, {"7", {0, 4, 7, 10}}, {"m", {0, 3, 7, 10}}, {"sus", {0, 5, 7, 10}}, {"dim", {0, 3, 6, 9}}};
    const size_t rootLength = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    const auto quality = QUALITIES.find(name.substr(rootLength));
    if (name[0] < 'A' || name[0] > 'G' || quality == QUALITIES.end()) {
        throw SourceError(where, "unknown chord " + Quoted(name));
    }
    const std::string root = static_cast<char>(name[0] - 'A' + 'a') + name.substr(1, rootLength - 1);
    return {ParseNote(root + "0", where) % 12, quality->second};
}

/// 1, 3, 5 and 7 are the chord's tones; 8, 10, 12 and 14 the same an octave higher.
int ChordTone(const Chord& chord, int degree, int octave, const Location& where) {
    // Degree 10 gives step 2, the third, and one octave more: on a C chord at octave 4 that is 6 *
    // 12 + 0 + 4 = 76. Degree 9 gives step 1, which is odd and refused.
    const int step = (degree - 1) % 7;
    if (degree < 1 || step % 2 != 0) throw SourceError(where, std::to_string(degree) + " is no tone of a chord");
    // Roots from G up are taken an octave lower, which keeps a line within one register.
    const int root = chord.root >= 7 ? chord.root - 12 : chord.root;
    return (octave + 1 + (degree - 1) / 7) * 12 + root + chord.intervals[step / 2];
}

// Lines in a row with the same name extend one track. A name that comes back after another starts
// a new track, which sounds alongside the first instead of following it.
void AddBars(Section& section, const std::string& name, std::string_view text, const Location& where) {
    if (section.tracks.empty() || section.tracks.back().name != name) section.tracks.push_back({where, name});
    for (const std::string& bar : Split(text, '|')) {
        if (bar.empty()) throw SourceError(where, "an empty bar");
        section.tracks.back().bars.push_back(SplitWords(bar));
    }
}

Score ReadScore(const Path& file) {
    Score score{.play = {{file.string()}}};
    Section* section = &score.backing;
    for (const SourceLine& line : ReadLines(file)) {
        const std::string word = SplitWords(line.text)[0];
        const std::string rest(Trim(line.text.substr(word.size())));
        if (word == "tempo") {
            // Performance divides by the tempo, so zero and negative values become 1.
            score.tempo = std::max(ParseInt(rest, line.where), 1);
        } else if (word == "beats") {
            score.beats = std::max(ParseInt(rest, line.where), 1);
        } else if (word == "section") {
            // A name seen before reopens its section. The pointer stays valid as sections are
            // added, since a map doesn't move its elements.
            section = &score.sections[rest];
        } else if (word == "chords") {
            for (const std::string& name : SplitWords(rest)) section->chords.push_back(ParseChord(name, line.where));
        } else if (word == "play") {
            score.play = {line.where, rest};
        } else {
            AddBars(*section, word, rest, line.where);
        }
    }
    return score;
}

class Performance {
public:
    // beat_ must stay declared before bar_, which is computed from it. Tempo 120 with 4 beats
    // gives 0.5 and 2 seconds.
    Performance(const Score& score, const Voices& voices)
        : score_(score), voices_(voices), beat_(60 / score.tempo), bar_(beat_ * score.beats) {}

    /// `entry` is a section's name, followed by ":voice" to hand its melody to another voice.
    void Play(const std::string& entry) {
        const std::vector<std::string> parts = Split(entry, ':');
        const auto found = score_.sections.find(parts[0]);
        if (found == score_.sections.end() || found->second.chords.empty()) {
            throw SourceError(score_.play.where, "no section with chords is called " + Quoted(parts[0]));
        }
        // A copy, so that the new voice lasts for this entry only. It replaces the whole name, so
        // an "@octave" in the score is lost unless the entry gives its own.
        Section section = found->second;
        if (parts.size() > 1 && !section.tracks.empty()) section.tracks[0].name = parts[1];
        for (const Track& track : section.tracks) PlayTrack(track, section.chords);
        for (const Track& track : score_.backing.tracks) PlayTrack(track, section.chords);
        time_ += bar_ * static_cast<double>(section.chords.size());
    }

    Samples Loop() const {
        if (time_ < SHORTEST_TUNE) throw SourceError(score_.play.where, "a tune lasts at least 30 seconds");
        Samples loop(static_cast<size_t>(std::lround(time_ * SAMPLE_RATE)));
        // At 30 seconds the loop has 720000 samples, so sample 720005 is added to sample 5.
        for (size_t i = 0; i < samples_.size(); ++i) loop[i % loop.size()] += samples_[i];
        return loop;
    }

private:
    struct Note {
        float pitch;
        double start;
        double length;
    };

    // Notes are gathered first and mixed afterwards, because a later "-" can still lengthen one.
    void PlayTrack(const Track& track, const std::vector<Chord>& chords) {
        if (chords.size() % track.bars.size() != 0) {
            throw SourceError(track.where, std::to_string(track.bars.size()) + " bars do not fill a section of " +
                                               std::to_string(chords.size()));
        }
        const std::vector<std::string> name = Split(track.name, '@');
        const Voice& voice = voices_.Find(name[0], track.where);
        const int octave = name.size() > 1 ? ParseInt(name[1], track.where) : 4;

        std::vector<Note> notes;
        for (size_t bar = 0; bar < chords.size(); ++bar) {
            const std::vector<std::string>& tokens = track.bars[bar % track.bars.size()];
            const double step = bar_ / static_cast<double>(tokens.size());
            for (size_t i = 0; i < tokens.size(); ++i) {
                // A hold may cross a bar line but not the start of a section, as the list is empty
                // at the start of each call.
                if (tokens[i] == "-" && !notes.empty()) {
                    notes.back().length += step;
                } else if (tokens[i] != ".") {
                    const double start = time_ + bar_ * static_cast<double>(bar) + step * static_cast<double>(i);
                    notes.push_back({Pitch(tokens[i], voice, chords[bar], octave, track.where), start, step});
                }
            }
        }
        for (const Note& note : notes) {
            // Struck and plucked voices ring on, however short the step.
            const double hold = voice.sustain > 0 ? note.length * NOTE_LENGTH : std::max(note.length, beat_);
            AddNote(samples_, voice, note.pitch, note.start, hold, beat_ * ECHO_BEATS);
        }
    }

    // Only chord tones follow the chord and the octave; a written note such as "c4" keeps its
    // pitch whatever the chord.
    static float Pitch(const std::string& token, const Voice& voice, const Chord& chord, int octave,
                       const Location& where) {
        if (token == "x") return voice.pitch;
        const bool isTone = token[0] >= '0' && token[0] <= '9';
        return static_cast<float>(isTone ? ChordTone(chord, ParseInt(token, where), octave, where)
                                         : ParseNote(token, where));
    }

    // Both are references, so the score and the voices must outlive the performance.
    const Score& score_;
    const Voices& voices_;
    double beat_;
    double bar_;
    double time_ = 0;
    Samples samples_;
};

}  // namespace

Samples RenderTune(const Path& file, const Voices& voices) {
    const Score score = ReadScore(file);
    Performance performance(score, voices);
    for (const std::string& entry : SplitWords(score.play.text)) performance.Play(entry);
    return performance.Loop();
}

}  // namespace kabbit::pack
