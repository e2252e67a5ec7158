/*
 * Builds an on-screen keyboard's buttons from a list of codes and places, gives each button the
 * face its code calls for, and reports clicks and pointer moves by code through signals. Buttons
 * live in a 128-slot array indexed by code, and the listed codes are kept in order, so a lookup by
 * code is direct and the bulk setters touch only keys that exist. The static editing functions
 * apply the keys:: rules to a QLineEdit. Caret keys and delete edit a copy of the text and caret
 * and then write it back. Other keys use the box's own insert.
 */
#include "setup/on_screen_keyboard.h"

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr std::uint32_t KeyColour = 0x00FF8080;
constexpr double LetterPoints = 15.75, SignPoints = 20.25, EnterPoints = 24, DeletePoints = 9.75;

// How a key looks, by its code.
struct Face {
    QString caption;
    QFont font;
    QString toolTip;
};

Face faceOf(int code)
{
    // Return and delete arrows stand in for the symbol fonts' glyphs, from the
    // plain sans, which has them.
    const QString sans = QStringLiteral("DejaVu Sans");
    switch (code) {
    case keys::Enter: return {QStringLiteral("\u23CE"), fonts::font(sans, EnterPoints, true), QStringLiteral("Enter")};
    case keys::CaretLeft:
        return {QStringLiteral("<"), fonts::comic(SignPoints, true), QStringLiteral("Move cursor left")};
    case keys::CaretRight:
        return {QStringLiteral(">"), fonts::comic(SignPoints, true), QStringLiteral("Move cursor right")};
    case keys::Delete: return {QStringLiteral("\u21E6"), fonts::font(sans, DeletePoints), QStringLiteral("delete")};
    case keys::Space: return {QString(), fonts::comic(LetterPoints, true), QStringLiteral("space")};
    case keys::Apostrophe: return {QStringLiteral("'"), fonts::comic(SignPoints, true), QStringLiteral("apostrophe")};
    case keys::Hyphen: return {QStringLiteral("-"), fonts::comic(SignPoints, true), QStringLiteral("hyphen")};
    default:
        // Any code not named above gets this face: a letter is captioned small to start, and any
        // other code shows its own character with no tooltip.
        return {QString(keys::letterCaption(code, false)), fonts::comic(LetterPoints, true), QString()};
    }
}

// A caret key or delete on a box, by the plain rule, written back.
bool moveOrDelete(QLineEdit* box, int code)
{
    // Works on a copy so the plain rule stays widget-free. QChar() is never inserted, because only
    // the caret and delete codes reach this function.
    keys::TextCaret t{box->text(), box->cursorPosition()};
    if (!keys::edit(t, code, QChar()))
        return false;
    // A caret move leaves the text unchanged, so only the cursor is set and the text is not
    // replaced.
    if (t.text != box->text())
        box->setText(t.text);
    box->setCursorPosition(t.caret);
    return true;
}
} // namespace

OnScreenKeyboard::OnScreenKeyboard(QWidget* panel, std::span<const OnScreenKey> keyList) : QObject(panel)
{
    for (const OnScreenKey& k : keyList) {
        // Each code must lie in 0..127 and appear once in the list. Only debug builds check this.
        Q_ASSERT(k.code >= 0 && k.code < int(buttons_.size()) && !buttons_[k.code]);
        const Face face = faceOf(k.code);
        QPushButton* b = makeButton(panel, face.caption, KeyColour, LetterPoints, true);
        b->setObjectName(QStringLiteral("Letter%1").arg(k.code));
        b->setFont(face.font);
        b->setToolTip(face.toolTip);
        b->setFocusPolicy(Qt::NoFocus);
        b->setMouseTracking(true);
        // The filter turns mouse moves over the button into the hovered signal.
        b->installEventFilter(this);
        tw::place(b, k.left, k.top, k.width, k.height);
        // The code is copied into the lambda, because k refers to the list and not to the button.
        const int code = k.code;
        connect(b, &QPushButton::clicked, this, [this, code] { emit pressed(code); });
        buttons_[code] = b;
        codes_.push_back(code);
    }
}

QPushButton* OnScreenKeyboard::key(int code) const
{
    // The array starts out all null, so an in-range code that was never listed also gives null.
    return code >= 0 && code < int(buttons_.size()) ? buttons_[code] : nullptr;
}

void OnScreenKeyboard::setCapitals(bool capitals)
{
    // Only letter keys are relabelled; signs and control keys keep their captions.
    for (int code : codes_)
        if (keys::isLetter(code))
            buttons_[code]->setText(QString(keys::letterCaption(code, capitals)));
}

void OnScreenKeyboard::setKeyEnabled(int code, bool enabled)
{
    if (QPushButton* b = key(code))
        b->setEnabled(enabled);
}

void OnScreenKeyboard::setAllEnabled(bool enabled)
{
    for (int code : codes_)
        buttons_[code]->setEnabled(enabled);
}

void OnScreenKeyboard::setKeysVisible(bool visible)
{
    for (int code : codes_)
        buttons_[code]->setVisible(visible);
}

std::vector<OnScreenKey> OnScreenKeyboard::capitalRows()
{
    std::vector<OnScreenKey> list;
    for (int code = 'A'; code <= 'Z'; ++code) {
        const bool top = code <= 'M';
        // For example, 'C' gives left 2 × 585 = 1170 and top 0. 'P' gives (P − N) × 585 = 1170 and
        // top 525, directly below 'C'.
        list.push_back({code, (code - (top ? 'A' : 'N')) * keys::KeyWidth, top ? 0 : keys::KeyHeight});
    }
    return list;
}

bool OnScreenKeyboard::edit(QLineEdit* box, int code, QChar typed)
{
    switch (code) {
    case keys::Enter: return false;
    case keys::CaretLeft:
    case keys::CaretRight:
    case keys::Delete: return moveOrDelete(box, code);
    // Success means the text changed. A full box, where insert has no effect, returns false.
    default: {
        const QString before = box->text();
        insertAtCaret(box, typed);
        return box->text() != before;
    }
    }
}

bool OnScreenKeyboard::caretLeft(QLineEdit* box) { return moveOrDelete(box, keys::CaretLeft); }
bool OnScreenKeyboard::caretRight(QLineEdit* box) { return moveOrDelete(box, keys::CaretRight); }
bool OnScreenKeyboard::deleteBeforeCaret(QLineEdit* box) { return moveOrDelete(box, keys::Delete); }

void OnScreenKeyboard::insertAtCaret(QLineEdit* box, QChar c)
{
    // The box's own insert replaces a selection and keeps its length limit.
    box->insert(QString(c));
}

bool OnScreenKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        for (int code : codes_) {
            // A linear search over the listed codes. It stops at the first button that matches.
            if (buttons_[code] == watched) {
                emit hovered(code);
                break;
            }
        }
    }
    // Returns without filtering, so the buttons still receive their mouse moves.
    return QObject::eventFilter(watched, event);
}
