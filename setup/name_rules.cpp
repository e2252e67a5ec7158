/*
 * Carries out the set-up window's typing rules without widgets: capitals in name boxes, filtering
 * of key-box input, where Enter leads, when the set-up is complete, and whether Cancel keeps the
 * game. Each function reads only its arguments. The two Enter rules share one private helper for
 * the name boxes and differ only in the key boxes.
 */
#include "setup/name_rules.h"

namespace names {
namespace {
bool isSmallLetter(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }
bool isCapitalLetter(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

Move okOr(bool okEnabled, Move otherwise) { return okEnabled ? Move::PressOk : otherwise; }

// Enter in a name box: the same whether typed or from the on-screen keyboard.
Move nameBoxEnter(int box, const SetupState& s)
{
    if (box == FirstName) {
        if (s.fastfinger)
            return Move::FirstKey;
        // For example, with one player, no Fastfinger and OK enabled, the result is PressOk. With
        // OK disabled it is None, so the focus stays put.
        return s.twoPlayers ? Move::SecondName : okOr(s.okEnabled, Move::None);
    }
    // The second name box is disabled in a one-player game.
    if (!s.twoPlayers)
        return Move::None;
    // Without Fastfinger and with OK disabled, Enter in the second name goes back to the first
    // name, so the player cycles between the two names until both are filled.
    return s.fastfinger ? Move::SecondKey : okOr(s.okEnabled, Move::FirstName);
}
} // namespace

QChar nameBoxChar(const QString& text, QChar typed)
{
    // Only ASCII a-z is raised. For example, text "Ann " with 'b' typed gives 'B', while an
    // accented small letter goes in as typed.
    if (isSmallLetter(typed) && (text.isEmpty() || text.endsWith(QLatin1Char(' '))))
        return typed.toUpper();
    return typed;
}

KeyBoxResult keyBoxChar(QChar typed)
{
    if (typed == QLatin1Char('\r') || typed == QLatin1Char('\n'))
        return {KeyBoxAction::Enter, {}};
    // Backspace and the other control characters are the box's own business.
    if (typed.unicode() < 0x20 || typed.unicode() == 0x7F)
        return {KeyBoxAction::Pass, {}};
    // Letters of either case are stored as capitals, so 'q' and 'Q' name the same key.
    if (isSmallLetter(typed) || isCapitalLetter(typed))
        return {KeyBoxAction::Insert, typed.toUpper()};
    return {KeyBoxAction::Refuse, {}};
}

QChar onScreenLetter(const QString& text, bool keyBox, QChar small)
{
    const bool capital = keyBox || text.isEmpty() || text.endsWith(QLatin1Char(' '))
                         || text.endsWith(QLatin1Char('\'')) || text.endsWith(QLatin1String("Mc"));
    return capital ? small.toUpper() : small;
}

Move typedEnter(int box, const SetupState& s)
{
    if (!isKeyBox(box))
        return nameBoxEnter(box, s);
    // In the first key box of a two-player game, Enter goes to the second name even when OK is
    // already enabled.
    if (box == FirstKey && s.twoPlayers)
        return Move::SecondName;
    return okOr(s.okEnabled, Move::Beep);
}

Move onScreenEnter(int box, const SetupState& s)
{
    if (!isKeyBox(box))
        return nameBoxEnter(box, s);
    // Unlike a typed Enter, the on-screen Enter in the second key box of a one-player game does
    // nothing and does not beep.
    if (box == FirstKey)
        return s.twoPlayers ? Move::SecondName : okOr(s.okEnabled, Move::Beep);
    // The second key box is disabled in a one-player game.
    return s.twoPlayers ? okOr(s.okEnabled, Move::Beep) : Move::None;
}

bool setupComplete(bool fastfinger, const QString& firstName, const QString& secondName, const QString& firstKey,
                   const QString& secondKey)
{
    const bool names = !firstName.isEmpty() && !secondName.isEmpty();
    return fastfinger ? names && !firstKey.isEmpty() && !secondKey.isEmpty() : names;
}

QString otherPlayerName(const QString& storedName, const QString& boxName)
{
    if (!storedName.isEmpty())
        return storedName;
    if (!boxName.isEmpty())
        return boxName;
    return QStringLiteral("The other player");
}

QString duplicateKeyMessage(const QString& name) { return name + QStringLiteral(" chose that key."); }

bool cancelKeepsGame(const CancelState& s)
{
    // Game 1 also needs both keys. Game 2 is kept on its stored names alone. Other games are kept
    // only by the first test.
    const bool fastfinger = s.currentGame == 1;
    const bool storedNames = !s.playerOneName.isEmpty() && !s.playerTwoName.isEmpty();
    // OK is enabled, and the entries the game needs were already confirmed once, by names or, in
    // Fastfinger, by keys.
    if (s.okEnabled && (fastfinger ? s.keysEntered : s.namesEntered))
        return true;
    // A stored key of 0 means no key was chosen.
    if (fastfinger && storedNames && s.playerOneKey != 0 && s.playerTwoKey != 0)
        return true;
    return s.currentGame == 2 && storedNames;
}

} // namespace names
