#pragma once
// Fastfinger: two cards are dealt in turn; the first player to press their own key when they match wins the points in play.
// The window is the common game screen; the board and the rules plug into its hooks.
#include "games/topic/game_screen.h"

class Snap : public GameScreen {
    Q_OBJECT
public:
    explicit Snap(QWidget* parent = nullptr) : GameScreen(SnapLayout, parent) {}
};
