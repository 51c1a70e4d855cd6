#pragma once
// The still pictures of the vocabulary, one function per kind of art, and the animated ones.

#include "art.h"
#include "media/gif/gif_encoder.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

namespace drawings {

using art::State;

QImage button(QSize size, QColor base, State state, const QString& label,
              const QString& family = art::kHei);
QImage claimButton(QSize size, State state, const QString& label);
QImage compass(QSize size, int ownSeat);
QImage dieFace(QSize size, int pips);
QImage avatar(QSize size, int number, const QString& name);
QImage baoMarker(QSize size, int side);
QImage captionPlate(QSize size, QColor base, State state, bool cup);
QImage rowPlate(QSize size, State state);
QImage stamp(QSize size, const QString& label, QColor colour);
QImage arrow(QSize size, bool right, State state);
QImage toggle(QSize size, bool open, State state, const QString& label);
QImage closeButton(QSize size, State state);
QImage propIcon(QSize size, int number, const QString& name);
QImage vipPanel(QSize size, int grade);
QImage chatIcon(QSize size, bool phrase, State state, const QString& label);
QImage tab(QSize size, const QString& label, State state, QColor base);
QImage digit(QSize size, const QString& text, QColor colour);
QImage prize(QSize size, int number, const QString& name);
QImage badge(QSize size, int grade, int frame);
QImage actionWord(QSize size, int side, const QString& word);
QImage webFrame(QSize size, const QString& label);

} // namespace drawings

namespace animations {

QList<gif::Frame> dieRoll(QSize size, int phase);
QList<gif::Frame> baoReveal(QSize size, const QString& label);
QList<gif::Frame> baoChange(QSize size, const QString& label);
QList<gif::Frame> emoticon(QSize size, int number, const QString& label);

} // namespace animations
