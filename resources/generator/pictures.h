#pragma once
// The picture vocabulary of the program: every id of type "GIF" and "CUSTOM", and the pictures
// that windows carry themselves ("FORM", by name), each with its size and how it is drawn.

#include "media/gif/gif_encoder.h"

#include <QList>
#include <QString>
#include <functional>

namespace pictures {

enum class Format { Gif, Jpeg, Png };

// One picture to draw: where it goes, its file format, and how it is drawn.
struct Job {
    QString type; // "GIF", "CUSTOM" or "FORM"
    QString name; // the id in decimal, or the window picture's name
    Format format = Format::Gif;
    std::function<QList<gif::Frame>()> draw; // one frame for a still picture
};

// Every picture, in a fixed order. The jobs are independent of each other.
QList<Job> jobs();

// The bytes of drawn frames in a format; empty when they cannot be encoded.
QByteArray encode(Format format, const QList<gif::Frame>& frames);

} // namespace pictures
