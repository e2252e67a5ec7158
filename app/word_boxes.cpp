/*
 * Builds the table on the first call: the topic games' boxes, then Hangman's word line, then
 * Jigsaw's answer field. Later calls return that same table.
 */
#include "app/word_boxes.h"

#include "games/single/single_word_boxes.h"
#include "games/topic/topic_word_boxes.h"

namespace wordboxes {

const std::vector<Box>& all()
{
    static const std::vector<Box> boxes = [] {
        std::vector<Box> rows = topicGameBoxes();
        rows.push_back(hangmanWordLine());
        rows.push_back(jigsawAnswerField());
        return rows;
    }();
    return boxes;
}

} // namespace wordboxes
