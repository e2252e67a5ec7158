#pragma once
// Three in a Row: noughts and crosses on a grid of pictures, claimed by clicking the right word.
// The window is the common game screen; the board and the rules plug into its hooks.
#include "games/topic/game_screen.h"

class Connections : public GameScreen {
    Q_OBJECT
public:
    explicit Connections(QWidget* parent = nullptr) : GameScreen(ConnectionsLayout, parent) {}
};
