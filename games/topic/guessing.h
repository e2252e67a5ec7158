#pragma once
// Guess what!: hidden pictures come in a random order and the players type the word of the next one.
// The window is the common game screen; the board and the rules plug into its hooks.
#include "games/topic/game_screen.h"

class Guessing : public GameScreen {
    Q_OBJECT
public:
    explicit Guessing(QWidget* parent = nullptr) : GameScreen(GuessingLayout, parent) {}
};
