#pragma once
// The six sound effects, synthesised: a looped background tune (plucked zither), the discard
// click, the draw, the wall shuffle, the dice and the countdown tick.

#include <QByteArray>
#include <QString>
#include <vector>

namespace synth {

inline constexpr int kRate = 22050;

// 16-bit PCM mono WAV of samples in -1..1 (clipped).
QByteArray wav(const std::vector<float>& samples, int rate = kRate);

struct Effect {
    const char* file;
    std::vector<float> (*make)();
};

// majiang.wav, dapai.wav, qupai.wav, xipai.wav, zhise.wav, tishi.wav.
const std::vector<Effect>& effects();

} // namespace synth
