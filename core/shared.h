#pragma once
// The program-wide state every window reads and writes: folders, the topic in
// play, players, scores, settings and the flags by which windows tell each
// other what happened. One record for the whole run.
#include <QString>
#include <array>
#include <cstdint>

struct Shared {
    // Folders and files ("/" separated, folders end in "/").
    QString AppFolder;
    QString SoundsFolder;
    QString PicturesFolder;
    QString WordFilePath;
    QString ScratchPath;
    QString OwnFileFolder;

    // The topic in play.
    QString CurrentTopic;
    QString TopicFolder;
    std::array<QString, 12> TopicWords;      // empty TopicWords[0]: no topic loaded
    std::array<QString, 12> TopicWordsUpper;
    std::int16_t WordCount = 0;
    std::int16_t TopicIndex = -1;
    bool OwnFileInUse = false;
    std::array<QString, 101> OwnFileLines;
    std::int16_t OwnFileEntryCount = 0;
    std::array<std::int16_t, 9> PictureNumbers{};
    std::array<std::int16_t, 9> SoundNumbers{};
    std::array<std::int16_t, 18> PlayOrder{};

    // Games and players.
    std::int16_t CurrentGame = 0; // 1 Fastfinger, 2 Matchmaker, 3 Three in a Row, 4 Guess what!,
                                  // 5 Millionaire, 6 Hangman, 7 Jigsaw; 0 the menu
    std::int16_t PreviousGame = 0;
    bool TwoPlayers = true;
    QString PlayerOneName;
    QString PlayerTwoName;
    std::int16_t PlayerOneKey = 0;
    std::int16_t PlayerTwoKey = 0;
    bool NamesEntered = false;
    bool KeysEntered = false;
    bool SetupCancelled = false;
    bool TopicChoiceCancelled = false;
    std::int16_t CurrentPlayer = 0;
    std::int16_t PlayerOneScore = 0;
    std::int16_t PlayerTwoScore = 0;
    std::int16_t PlayedCount = 0;
    std::int16_t LastWinner = 0;
    bool AcceptingInput = false;
    bool FlashPhase = false;

    // Settings.
    std::int16_t Difficulty = 2; // 1 Beginner, 2 Intermediate, 3 Expert
    std::int16_t GameSpeed = 1500;
    bool HideUsedWords = true;
    bool CapitalLetters = false;
    bool ShowKeyboard = false;
    bool SoundEffectsOn = true;
    bool MusicOn = false;
    std::int16_t InterfaceLanguage = 0; // 1 English, 2 French, 3 German, 4 Polish
    std::int16_t LanguageChoiceResult = 0;
    bool UsEnglish = false;
    bool RecorderOpen = false;
    bool RecorderAvailable = false;

    // Gives the values the start routine sets their starting values, in its order.
    void setStartingValues();
};

// The one record of the run.
Shared& shared();
