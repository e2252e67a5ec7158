#pragma once
// What the three single-player games share, without a widget: the random
// source and the draws every game makes (a random topic other than the last
// one, a bounded redraw), the effects a game asks its window to play, and the
// words as played (capitals or not, which characters are letters to guess, a
// topic's name for showing).
#include "core/verdict.h"

#include <QString>
#include <functional>

namespace single {

// A uniform number in [0, 1), as the program's random source gives it.
using Rnd = std::function<double()>;

// The sound effects every game asks for, and how a game ends (core/verdict.h).
using Effect = ::Effect;

// The integer part of n x rnd(), kept within 0..n-1 (draws::below).
int drawBelow(int n, const Rnd& rnd);

// A value below n that is not taken, drawn as every game draws
// (draws::fitting: bounded, so a scripted source cannot hang a game). -1 when
// every value is taken (no draw is made).
int drawAvoiding(int n, const Rnd& rnd, const std::function<bool(int)>& taken);

// A built-in topic index 0..77 other than the last one's.
int drawTopic(int lastTopicIndex, const Rnd& rnd);

// The word-list key of topic index 0..77 (the key the chooser's entry names,
// whatever its caption says).
QString topicKey(int topicIndex);

// Only these are hidden; every other character is shown from the start.
bool isAsciiLetter(QChar c);

// The word as played: its capital form when capitals are chosen (accented
// letters and punctuation stay right), else its shown form.
QString playedWord(const QString& shown, const QString& capital, bool capitals);

// The topic's name for the caption, from its word-list key: a trailing number
// in brackets dropped, " 1)" and " 2)" shortened to ")", every "Numbers..."
// just "Numbers", "Jobs" and "Hobbies" for "Occupations" and "Leisure", and
// the American names when American English is chosen. Only for showing: the
// key in play stays as it is.
QString topicName(const QString& key, bool american);

} // namespace single
