#pragma once
// Matchmaker: eighteen face-down boxes hide nine pairs of pictures.
// The window is the common game screen; the board and the rules plug into its hooks.
#include "games/topic/game_screen.h"

class Memory : public GameScreen {
    Q_OBJECT
public:
    explicit Memory(QWidget* parent = nullptr) : GameScreen(MemoryLayout, parent) {}
};
