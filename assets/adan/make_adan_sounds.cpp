// Makes the two default adhan sounds, adan.wav and fajradan.wav, into the folder given as the
// only argument: 16-bit PCM, mono, 22050 Hz. They are gentle tone melodies, not recordings:
// the ordinary one a rising and falling phrase on a Hijaz-like scale with a reed-like voice,
// Fajr's a slower, lower phrase with a soft bell voice, so the two are easy to tell apart.
// Users who want a real recording put their own files in the settings.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kSampleRate = 22050;
constexpr double kTwoPi = 6.283185307179586;

struct Note {
    double frequency; // Hz; 0 is a rest
    double seconds;
};

// Equal-tempered pitch from a MIDI note number (69 = A4 = 440 Hz).
double pitch(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

struct Voice {
    std::vector<double> harmonics; // relative amplitude of partials 1, 2, 3, ...
    double attack;                 // seconds
    double release;                // seconds
    double decayPerSecond;         // 0: held notes; > 0: struck, bell-like notes
    double vibratoDepth;           // fraction of the frequency
    double glideSeconds;           // slide from the previous note, as a voice would
};

class Melody {
public:
    explicit Melody(const Voice& voice) : m_voice(voice) {}

    void add(const std::vector<Note>& notes) {
        for (const Note& note : notes)
            addNote(note);
    }

    // Soft echo, so the tones sound in a room rather than in a box.
    void addEcho(double delaySeconds, double feedback) {
        const auto delay = static_cast<std::size_t>(delaySeconds * kSampleRate);
        m_samples.resize(m_samples.size() + delay * 4, 0.0);
        for (std::size_t i = delay; i < m_samples.size(); ++i)
            m_samples[i] += feedback * m_samples[i - delay];
    }

    // Scales the loudest sample to `peak` of full scale and converts to 16-bit.
    std::vector<std::int16_t> render(double peak) const {
        double loudest = 1e-9;
        for (double s : m_samples)
            loudest = std::max(loudest, std::fabs(s));
        std::vector<std::int16_t> pcm;
        pcm.reserve(m_samples.size());
        for (double s : m_samples)
            pcm.push_back(static_cast<std::int16_t>(std::lround(s / loudest * peak * 32767.0)));
        return pcm;
    }

private:
    void addNote(const Note& note) {
        const auto count = static_cast<std::size_t>(note.seconds * kSampleRate);
        if (note.frequency <= 0.0) {
            m_samples.resize(m_samples.size() + count, 0.0);
            return;
        }
        const double from = m_previousFrequency > 0.0 ? m_previousFrequency : note.frequency;
        double phase = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double glide = m_voice.glideSeconds > 0.0 ? std::min(1.0, t / m_voice.glideSeconds) : 1.0;
            // Vibrato sets in after the attack, as a held voice does.
            const double vibrato = m_voice.vibratoDepth * std::min(1.0, t / 0.4) * std::sin(kTwoPi * 5.2 * t);
            const double frequency = (from + (note.frequency - from) * glide) * (1.0 + vibrato);
            phase += kTwoPi * frequency / kSampleRate;
            double value = 0.0;
            for (std::size_t h = 0; h < m_voice.harmonics.size(); ++h)
                value += m_voice.harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
            m_samples.push_back(value * envelope(t, note.seconds));
        }
        m_previousFrequency = note.frequency;
    }

    double envelope(double t, double length) const {
        double level = 1.0;
        if (t < m_voice.attack)
            level = t / m_voice.attack;
        const double left = length - t;
        if (left < m_voice.release)
            level = std::min(level, left / m_voice.release);
        if (m_voice.decayPerSecond > 0.0)
            level *= std::exp(-m_voice.decayPerSecond * t);
        return level;
    }

    Voice m_voice;
    std::vector<double> m_samples;
    double m_previousFrequency = 0.0;
};

void put16(std::ofstream& out, std::uint16_t value) {
    const char bytes[2] = {static_cast<char>(value & 0xff), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.put(static_cast<char>((value >> shift) & 0xff));
}

bool writeWave(const std::string& path, const std::vector<std::int16_t>& pcm) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);              // format chunk size
    put16(out, 1);               // PCM
    put16(out, 1);               // mono
    put32(out, kSampleRate);     // samples per second
    put32(out, kSampleRate * 2); // bytes per second
    put16(out, 2);               // bytes per sample frame
    put16(out, 16);              // bits per sample
    out.write("data", 4);
    put32(out, dataBytes);
    for (std::int16_t sample : pcm)
        put16(out, static_cast<std::uint16_t>(sample));
    return static_cast<bool>(out);
}

// D Hijaz: D Eb F# G A Bb C D. MIDI numbers from D4 (62).
constexpr int D4 = 62, Eb4 = 63, Fs4 = 66, G4 = 67, A4 = 69, Bb4 = 70, C5 = 72, D5 = 74;

std::vector<std::int16_t> ordinaryAdan() {
    const Voice reed{{1.0, 0.55, 0.30, 0.18, 0.08, 0.04}, 0.08, 0.25, 0.0, 0.006, 0.07};
    Melody melody(reed);
    const double rest = 0.45;
    melody.add({{pitch(A4), 1.6},
                {pitch(G4), 0.35},
                {pitch(A4), 0.35},
                {pitch(Bb4), 0.45},
                {pitch(A4), 1.8},
                {0, rest}});
    melody.add({{pitch(A4), 0.5},
                {pitch(Bb4), 0.5},
                {pitch(C5), 0.6},
                {pitch(D5), 2.0},
                {pitch(C5), 0.4},
                {pitch(Bb4), 0.4},
                {pitch(A4), 1.6},
                {0, rest}});
    melody.add({{pitch(G4), 0.6},
                {pitch(Fs4), 0.5},
                {pitch(Eb4), 0.6},
                {pitch(Fs4), 0.5},
                {pitch(G4), 0.6},
                {pitch(Fs4), 0.5},
                {pitch(Eb4), 0.5},
                {pitch(D4), 2.6},
                {0, 0.3}});
    melody.addEcho(0.19, 0.28);
    return melody.render(0.7);
}

// F major pentatonic, an octave lower, struck and left to ring.
constexpr int F3 = 53, G3 = 55, A3 = 57, C4 = 60, F4 = 65;

std::vector<std::int16_t> fajrAdan() {
    const Voice bell{{1.0, 0.0, 0.35, 0.0, 0.15, 0.0, 0.06}, 0.01, 0.35, 0.55, 0.0, 0.0};
    Melody melody(bell);
    melody.add({{pitch(C4), 1.2}, {pitch(A3), 1.2}, {pitch(F3), 2.0}, {0, 0.4}});
    melody.add({{pitch(F3), 0.8}, {pitch(G3), 0.8}, {pitch(A3), 0.8}, {pitch(C4), 2.2}, {0, 0.4}});
    melody.add({{pitch(D4), 1.0}, {pitch(C4), 1.0}, {pitch(F4), 2.4}, {pitch(C4), 1.2}, {pitch(F3), 3.0}});
    melody.addEcho(0.27, 0.32);
    return melody.render(0.7);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    if (!writeWave(folder + "/adan.wav", ordinaryAdan()) ||
        !writeWave(folder + "/fajradan.wav", fajrAdan())) {
        std::fprintf(stderr, "%s: cannot write the sounds into %s\n", argv[0], folder.c_str());
        return 1;
    }
    return 0;
}
