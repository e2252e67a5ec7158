/*
 * Holds the single shared record and its reset to starting values.
 */
#include "core/shared.h"

// Fields not named here, such as the folders, UsEnglish and RecorderOpen, keep their values.
void Shared::setStartingValues()
{
    CurrentGame = 0;
    PreviousGame = 0;
    TwoPlayers = true;
    NamesEntered = false;
    KeysEntered = false;
    GameSpeed = 1500;
    HideUsedWords = true;
    LastWinner = 0;
    CurrentPlayer = 0;
    Difficulty = 2;
    TopicIndex = -1;
    InterfaceLanguage = 0;
    SoundEffectsOn = true;
    CapitalLetters = false;
    ShowKeyboard = false;
}

Shared& shared()
{
    // Made on the first call, and the same object on every later call.
    static Shared s;
    return s;
}
