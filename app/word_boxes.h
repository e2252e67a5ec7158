#pragma once
// Every box in which a game shows a word of the topic in play, both families
// together: the table the checker of word files measures a word against.
#include "games/word_boxes.h"

#include <vector>

namespace wordboxes {

// Fastfinger's cards, Three in a Row's word boxes, the word viewer of the four
// topic games (Matchmaker's only word box), Guess what!'s answer field,
// Hangman's word line and Jigsaw's answer field.
const std::vector<Box>& all();

} // namespace wordboxes
