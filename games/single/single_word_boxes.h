#pragma once
// The boxes in which the single-player games show a word, whose windows take
// their sizes from here: Hangman's word line and Jigsaw's answer field.
#include "games/word_boxes.h"

namespace wordboxes {

const Box& hangmanWordLine();
const Box& jigsawAnswerField();

} // namespace wordboxes
