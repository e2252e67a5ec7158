#pragma once
// The boxes in which the four topic games show a word: Fastfinger's cards,
// Three in a Row's word boxes, the word viewer of the four games (Matchmaker's
// only word box) and Guess what!'s answer field.
#include "games/word_boxes.h"

#include <vector>

namespace wordboxes {

const std::vector<Box>& topicGameBoxes();

} // namespace wordboxes
