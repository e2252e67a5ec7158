#pragma once
// The on-screen keyboard: buttons Letter(code) on a window's own panel, each
// indexed by the character code it types, plus the control keys 0 Enter,
// 1 caret left, 2 caret right and 3 delete. A window lists the codes and
// places of its keys; the keyboard gives each key the face that belongs to
// its code (caption, font, tooltip), reports clicks by code, relabels the
// letters for capitals and enables or disables single keys. The caret and
// delete actions on a text box are here as well, so every window edits its
// box the same way.
#include "setup/key_editing.h"

#include <QChar>
#include <QObject>
#include <QString>
#include <algorithm>
#include <array>
#include <span>
#include <vector>

class QLineEdit;
class QPushButton;
class QWidget;

// One key of a keyboard: the code it stands for and its place inside the
// panel, in twips.
struct OnScreenKey {
    int code;
    int left, top;
    int width = keys::KeyWidth, height = keys::KeyHeight;
};

class OnScreenKeyboard : public QObject {
    Q_OBJECT
public:
    // The keys go onto `panel`, which owns them and this keyboard. Each key
    // gets the face of its code: letters in "Comic Sans MS" 15.75 bold,
    // captioned small until setCapitals; "'", "-", "<", ">" in 20.25 bold;
    // Enter and delete as return and left arrows; space blank; the signs and
    // control keys with their English tooltips. Keys take no focus, so the
    // box being edited keeps its caret and selection.
    OnScreenKeyboard(QWidget* panel, std::span<const OnScreenKey> keyList);

    // The button of a code: Letter(code). Null for a code not on this keyboard.
    QPushButton* key(int code) const;
    // The codes, in the order listed.
    const std::vector<int>& codes() const { return codes_; }

    // Captions the letter keys A..Z or a..z.
    void setCapitals(bool capitals);
    void setKeyEnabled(int code, bool enabled);
    void setAllEnabled(bool enabled);
    void setKeysVisible(bool visible);

    // Two rows of thirteen capitals: A to M on top, N to Z below, side by side
    // from the panel's left edge.
    static std::vector<OnScreenKey> capitalRows();

    // Editing a text box as the keys do (see keys::edit): the caret moves
    // and delete, or `typed` put in at the caret in place of any selection
    // (within the box's length limit). False when nothing changed.
    static bool edit(QLineEdit* box, int code, QChar typed);
    static bool caretLeft(QLineEdit* box);
    static bool caretRight(QLineEdit* box);
    static bool deleteBeforeCaret(QLineEdit* box);
    static void insertAtCaret(QLineEdit* box, QChar c);

signals:
    // A key was clicked.
    void pressed(int code);
    // The pointer moved over a key.
    void hovered(int code);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QPushButton*, 128> buttons_{};
    std::vector<int> codes_;
};
