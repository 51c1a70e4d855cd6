#pragma once
// The voice files of the wolan folder: every name the voice-file rule can build for the voice sets
// the table hands out, spoken by espeak-ng in Mandarin with a different voice per set.

#include <QList>
#include <QString>

namespace voices {

struct Line {
    QString file; // e.g. "v271002" + "43" + ".wav"
    QString text; // what is said
    int set;      // index into the voice sets
};

// Every voice file: six sets (variants 10, 20, 30; female voice number 2, male 3) times the claim
// words, the kong offer, the 34 tiles and every quick-chat phrase.
QList<Line> allLines();

// Records every line into `folder` with `espeak` (the program's path), running several at once.
// Returns false, having printed why, when a recording fails.
bool record(const QString& folder, const QString& espeak);

} // namespace voices
