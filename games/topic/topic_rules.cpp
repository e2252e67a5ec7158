/*
 * Recognises the computer's player by name and builds the won-game verdict: the winner's colour
 * only when a player number is given, Laugh for the computer's win, else Success.
 */
#include "games/topic/topic_rules.h"

#include "setup/name_rules.h"

namespace topicgames {

bool playedByComputer(const QString& name) { return name == names::ComputerName; }

Verdict gameWon(const QString& firstLine, const QString& winnerName, std::optional<int> player)
{
    Verdict v;
    v.line1 = plainLine(firstLine);
    v.line2 = nameLine(QString(), winnerName, QStringLiteral(" wins that game!"));
    if (player)
        v.line2.colour = Verdict::playerColour(*player);
    v.effect = playedByComputer(winnerName) ? Effect::Laugh : Effect::Success;
    return v;
}

} // namespace topicgames
