#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace synth {

namespace {

class Random {
public:
    explicit Random(std::uint32_t seed) : state(seed) {}
    double uniform() // [0, 1)
    {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    }
    double signedUnit() { return uniform() * 2 - 1; }

private:
    std::uint32_t state;
};

double midiToHz(int note)
{
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// A plucked string (Karplus-Strong): a noise burst in a delay line that loses its high tones.
void pluck(std::vector<float>& out, double startSeconds, double hz, double gain, double decay,
           Random& random)
{
    const std::size_t start = std::size_t(startSeconds * kRate);
    const std::size_t period = std::max<std::size_t>(2, std::size_t(kRate / hz));
    std::vector<float> line(period);
    for (float& s : line) {
        s = float(random.signedUnit());
    }
    const std::size_t length = std::size_t(kRate * 3.0);
    float previous = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const std::size_t k = i % period;
        const float current = line[k];
        line[k] = float(decay * 0.5 * (current + previous));
        previous = current;
        const std::size_t at = start + i;
        if (at >= out.size()) {
            out.resize(at + 1, 0.0f);
        }
        out[at] += float(gain) * current;
    }
}

// A struck hard body: a few damped sine modes after a short noise burst.
void strike(std::vector<float>& out, double startSeconds, const std::vector<double>& modes,
            double decaySeconds, double gain, Random& random)
{
    const std::size_t start = std::size_t(startSeconds * kRate);
    const std::size_t length = std::size_t(decaySeconds * 6 * kRate);
    if (start + length > out.size()) {
        out.resize(start + length, 0.0f);
    }
    for (std::size_t i = 0; i < length; ++i) {
        const double t = double(i) / kRate;
        double v = 0;
        for (std::size_t m = 0; m < modes.size(); ++m) {
            v += std::sin(2 * M_PI * modes[m] * t) * std::exp(-t / (decaySeconds / double(m + 1))) /
                 double(m + 1);
        }
        const double click = t < 0.003 ? random.signedUnit() * (1 - t / 0.003) : 0;
        out[start + i] += float(gain * (v * 0.6 + click * 0.5));
    }
}

void normalise(std::vector<float>& s, double peak)
{
    float top = 0;
    for (float v : s) {
        top = std::max(top, std::abs(v));
    }
    if (top > 0) {
        for (float& v : s) {
            v = float(v * peak / top);
        }
    }
}

void fadeOut(std::vector<float>& s, double seconds)
{
    const std::size_t n = std::min(s.size(), std::size_t(seconds * kRate));
    for (std::size_t i = 0; i < n; ++i) {
        s[s.size() - 1 - i] *= float(double(i) / double(n));
    }
}

// The effect brought to its peak and faded out over its last `fadeSeconds`.
std::vector<float> finished(std::vector<float> samples, double peak, double fadeSeconds)
{
    normalise(samples, peak);
    fadeOut(samples, fadeSeconds);
    return samples;
}

// ---- the tune ------------------------------------------------------------------------------

struct Note {
    double beat;
    int midi;
};

// A pentatonic melody in D, eight bars of four beats, and its bass.
const Note kMelody[] = {
    {0, 69},  {1, 71},  {1.5, 74},  {2, 76},  {3, 74},  {4, 71},  {4.5, 69},  {5, 66},    {6, 69},
    {8, 74},  {9, 76},  {9.5, 78},  {10, 76}, {11, 74}, {12, 71}, {13, 69},   {13.5, 71}, {14, 74},
    {16, 76}, {17, 74}, {17.5, 71}, {18, 69}, {19, 66}, {20, 64}, {20.5, 66}, {21, 69},   {22, 71},
    {24, 69}, {25, 66}, {25.5, 64}, {26, 62}, {27, 64}, {28, 66}, {29, 64},   {29.5, 66}, {30, 62},
};
const int kBassRoots[] = {50, 45, 47, 43, 50, 45, 43, 50};

std::vector<float> tune()
{
    const double beat = 60.0 / 92.0;
    const double total = 32 * beat;
    const std::size_t loopLength = std::size_t(total * kRate);
    std::vector<float> out(loopLength, 0.0f);
    Random random(20240611);
    for (const Note& n : kMelody) {
        pluck(out, n.beat * beat, midiToHz(n.midi), 0.5, 0.996, random);
    }
    for (int bar = 0; bar < 8; ++bar) {
        const int root = kBassRoots[bar];
        pluck(out, (bar * 4) * beat, midiToHz(root), 0.45, 0.998, random);
        pluck(out, (bar * 4 + 2) * beat, midiToHz(root + 7), 0.3, 0.997, random);
        // A soft wooden knock on every beat keeps the time.
        for (int b = 0; b < 4; ++b) {
            strike(out, (bar * 4 + b) * beat, {900, 2100}, 0.02, b == 0 ? 0.12 : 0.06, random);
        }
    }
    // Whatever rings past the end is folded onto the start, so that the loop has no seam.
    for (std::size_t i = loopLength; i < out.size(); ++i) {
        out[i % loopLength] += out[i];
    }
    out.resize(loopLength);
    normalise(out, 0.55);
    return out;
}

// ---- the effects ---------------------------------------------------------------------------

std::vector<float> discard()
{
    std::vector<float> out;
    Random random(7);
    strike(out, 0.0, {2350, 3720, 5100}, 0.018, 1.0, random);
    strike(out, 0.0, {180, 420}, 0.03, 0.5, random); // the table under the tile
    return finished(std::move(out), 0.85, 0.02);
}

std::vector<float> draw()
{
    std::vector<float> out;
    Random random(11);
    strike(out, 0.0, {3100, 4700}, 0.01, 0.6, random);
    strike(out, 0.045, {2800, 4300}, 0.012, 0.8, random);
    return finished(std::move(out), 0.7, 0.02);
}

std::vector<float> shuffle()
{
    std::vector<float> out(std::size_t(1.8 * kRate), 0.0f);
    Random random(13);
    // Tiles knocking together, densest in the middle.
    double t = 0.02;
    while (t < 1.65) {
        const double density = 0.5 + 0.5 * std::sin(M_PI * t / 1.7);
        const double base = 2000 + random.uniform() * 1800;
        strike(out, t, {base, base * 1.52}, 0.008 + random.uniform() * 0.006,
               0.3 + 0.7 * random.uniform() * density, random);
        t += 0.015 + random.uniform() * 0.05 / (0.3 + density);
    }
    // A low rumble of tiles sliding on the cloth.
    float lowpass = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double time = double(i) / kRate;
        lowpass = float(lowpass * 0.97 + random.signedUnit() * 0.03);
        out[i] += float(lowpass * 2.5 * std::sin(M_PI * std::min(1.0, time / 1.8)));
    }
    return finished(std::move(out), 0.75, 0.15);
}

std::vector<float> dice()
{
    std::vector<float> out(std::size_t(1.2 * kRate), 0.0f);
    Random random(17);
    // Two dice bouncing: the gaps between knocks shrink as they settle.
    for (int die = 0; die < 2; ++die) {
        double t = 0.01 + 0.03 * die;
        double gap = 0.16;
        double gain = 1.0;
        while (gap > 0.012 && t < 1.05) {
            const double base = 3800 + 900 * die + random.uniform() * 400;
            strike(out, t, {base, base * 1.37, base * 2.1}, 0.006, gain, random);
            t += gap;
            gap *= 0.78;
            gain *= 0.86;
        }
    }
    return finished(std::move(out), 0.8, 0.05);
}

std::vector<float> tick()
{
    std::vector<float> out;
    Random random(19);
    strike(out, 0.0, {1250, 2480}, 0.03, 1.0, random);
    return finished(std::move(out), 0.8, 0.03);
}

} // namespace

QByteArray wav(const std::vector<float>& samples, int rate)
{
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    QByteArray out;
    auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.append(char((v >> (8 * i)) & 0xFF));
        }
    };
    auto u16 = [&out](std::uint32_t v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    out.append("RIFF", 4);
    u32(36 + dataBytes);
    out.append("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(std::uint32_t(rate));
    u32(std::uint32_t(rate) * 2);
    u16(2);
    u16(16);
    out.append("data", 4);
    u32(dataBytes);
    for (float s : samples) {
        const int v = int(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        u16(std::uint32_t(std::uint16_t(std::int16_t(v))));
    }
    return out;
}

const std::vector<Effect>& effects()
{
    static const std::vector<Effect> list = {
        {"majiang.wav", tune},  {"dapai.wav", discard}, {"qupai.wav", draw},
        {"xipai.wav", shuffle}, {"zhise.wav", dice},    {"tishi.wav", tick},
    };
    return list;
}

} // namespace synth
