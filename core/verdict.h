#pragma once
// How a point, a turn or a game ends, as a game's rules decide it: the two
// lines of the result box (each may carry a player's name, which the box
// shortens to fit while the text around it stays whole), the colour of each
// line, and the effect sound. The rules build it; the frame of every game
// window plays the effect and hands the lines to the box, so no window
// writes a result box's lines itself.
#include <QString>

#include <cstdint>
#include <optional>

// The sound effects a game asks for (played only while sound effects are
// on). Words and letters are the windows' own recordings.
enum class Effect { None, DingDong, Error, Success, Laugh, Uhu, Complete, Click };

struct VerdictLine {
    QString before;
    QString name; // a player's name, or empty
    QString after;
    // &H00BBGGRR&, or SystemText; unset: the line keeps the colour it had,
    // as the result boxes keep what their last caller set.
    std::optional<std::uint32_t> colour;

    QString text() const { return before + name + after; }
};

struct Verdict {
    VerdictLine line1;
    VerdictLine line2;
    Effect effect = Effect::None;

    // The system's window-text colour, the lines' colour before any game set one.
    static constexpr std::uint32_t SystemText = 0x80000008;
    // Player one's and player two's colours in the topic games' boxes: blue,
    // and a dark red (pure red on the boxes' light grey is hard to read).
    static constexpr std::uint32_t PlayerOneColour = 0x00FF0000, PlayerTwoColour = 0x000000A0;
    // Player 1's or 2's colour.
    static constexpr std::uint32_t playerColour(int player) { return player == 1 ? PlayerOneColour : PlayerTwoColour; }
};

// A line of plain text, in the colour it has.
VerdictLine plainLine(const QString& text);
// A line naming a player ("Well Done, Ann!"), in the colour it has.
VerdictLine nameLine(const QString& before, const QString& name, const QString& after);
