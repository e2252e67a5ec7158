/*
 * Runs the modal player set-up window. It asks for one or two players' names and, in Fastfinger
 * (game 1), one key each, typed on the physical keyboard or on an optional on-screen keyboard.
 * ask() shows the window and starts a short timer. The timer's tick fills the boxes from the
 * shared state, picks the focus and the player option, and restores the keyboard. From then on,
 * text changes keep the cached names and keys and the OK button current. An event filter sends key
 * presses in the boxes through the names:: rules and records the last focused box in ActiveBox,
 * which the on-screen keys edit. OK writes the cache back to the shared state; Cancel asks
 * names::cancelKeepsGame whether the game is kept.
 */
#include "setup/player_setup.h"

#include "core/shared.h"
#include "core/translation.h"
#include "core/ui/windows.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/dialog_keys.h"
#include "platform/fonts.h"
#include "platform/hover_labels.h"
#include "platform/message_box.h"
#include "platform/modal_host.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/window.h"
#include "resources/polish_setup_label.h"
#include "setup/name_rules.h"
#include "setup/on_screen_keyboard.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {
constexpr std::uint32_t Grey = 0x00E0E0E0;
constexpr std::uint32_t ButtonColour = 0x00C0C000;
constexpr double TextPoints = 12;

struct Place {
    int left, top, width, height;
};
// Every place is left, top, width and height in twips.
constexpr Place Frame1Place{120, 120, 2175, 1335};
constexpr Place Option1Place{240, 240, 1455, 375}; // inside the frame
constexpr Place Option2Place{240, 720, 1455, 375};
constexpr Place Label1Place{2880, 300, 2535, 375};
constexpr Place Label2Place{2880, 1500, 2775, 375};
constexpr Place Label3Place{4680, 900, 975, 375};
constexpr Place Label4Place{4680, 2100, 975, 375};
// Indexed in names::Box order, like TextBox.
constexpr Place BoxPlaces[4] = {
    {5760, 240, 4335, 495},  // first name
    {5760, 1440, 4335, 495}, // second name
    {5760, 840, 615, 495},   // first key
    {5760, 2040, 615, 495},  // second key
};
constexpr Place Command1Place{7080, 2040, 1215, 495};
constexpr Place Command2Place{8640, 2040, 1215, 495};
constexpr Place Command3Place{240, 1920, 1335, 495};
constexpr Place Picture2Place{120, 2640, 10245, 1080};
// Index 0 is the label armed while the keyboard is hidden, 1 while it is shown (see
// setKeyboardTooltip).
constexpr int PolishLabelWidth[2] = {1350, 1275};
constexpr int PolishLabelHeight[2] = {255, 240};

// On-screen keyboard, inside Picture2: code, left, top (b really sits at
// 600, 15 twips over c).
constexpr int SecondRow = 525;
// Apart from 'b', the keys step by KeyWidth. For example, 'c' is 2 × 585 = 1170. Enter sits at 16
// × 585 = 9360 and spans both rows.
constexpr OnScreenKey Keys[] = {
    {'a', 0, 0}, {'b', 600, 0}, {'c', 1170, 0}, {'d', 1755, 0}, {'e', 2340, 0}, {'f', 2925, 0}, {'g', 3510, 0},
    {'h', 4095, 0}, {'i', 4680, 0}, {'j', 5265, 0}, {'k', 5850, 0}, {'l', 6435, 0}, {'m', 7020, 0},
    {keys::Apostrophe, 7605, 0}, {keys::Space, 8190, 0}, {keys::Delete, 8775, 0},
    {'n', 0, SecondRow}, {'o', 585, SecondRow}, {'p', 1170, SecondRow}, {'q', 1755, SecondRow},
    {'r', 2340, SecondRow}, {'s', 2925, SecondRow}, {'t', 3510, SecondRow}, {'u', 4095, SecondRow},
    {'v', 4680, SecondRow}, {'w', 5265, SecondRow}, {'x', 5850, SecondRow}, {'y', 6435, SecondRow},
    {'z', 7020, SecondRow}, {keys::Hyphen, 7605, SecondRow}, {keys::CaretLeft, 8190, SecondRow},
    {keys::CaretRight, 8775, SecondRow},
    {keys::Enter, 9360, 0, keys::EnterWidth, keys::EnterHeight},
};

// Polish hover label of the Keyboard button.
constexpr int LabelDelayMs = 700;
// Twips relative to the pointer: the label goes 300 below it and 480 to its left, but never
// further left than 15.
constexpr int LabelBelowPointer = 300, LabelLeftOfPointer = 480, LabelMinLeft = 15;
// In a window no taller than 2715 twips, the label's top is held at 2355 at most.
constexpr int ShortWindowLimit = 2715, LabelMaxTopInShortWindow = 2355;

// The boxes are filled on the timer's tick, 20 ms after ask() starts it, and not inside ask()
// itself.
constexpr int OpeningMs = 20;

void place(QWidget* w, const Place& p) { tw::place(w, p.left, p.top, p.width, p.height); }
} // namespace

// Uses the single window that Windows::get returns, prepares it, runs it modally, and returns the
// outcome set by OK or Cancel.
GetNames::Outcome GetNames::ask(bool withKeys, bool opening)
{
    GetNames& w = Windows::get<GetNames>();
    // Shown by withKeys for now; the tick shows them again according to whether the game is
    // Fastfinger.
    for (QWidget* c : {static_cast<QWidget*>(w.Label3), static_cast<QWidget*>(w.Label4),
                       static_cast<QWidget*>(w.TextBox[names::FirstKey]),
                       static_cast<QWidget*>(w.TextBox[names::SecondKey])})
        c->setVisible(withKeys);
    if (opening) {
        // OK stays disabled until the tick's updateOk judges the refilled boxes.
        w.Command1->setEnabled(false);
        if (shared().PlayerOneName.isEmpty())
            w.TextBox[names::FirstName]->clear();
    }
    // A showing that ends other than by OK or Cancel (the program ending)
    // changes nothing.
    w.outcome_ = Outcome::Cancelled;
    w.Timer2->start();
    ModalHost::exec(&w);
    return w.outcome_;
}

QPushButton* GetNames::Letter(int code) const { return Keyboard->key(code); }

GetNames::GetNames(QWidget* parent)
    // A dialog border with no title bar, no control box and no task-bar entry.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint)
{
    // The whole window is built once: frame and options, labels, four boxes, buttons, the hidden
    // on-screen keyboard and the hover labels.
    useOwnBorder(this);
    setObjectName(QStringLiteral("GetNames"));
    setWindowColour(this, bgr(Grey));
    setFont(fonts::comic(TextPoints));
    setMouseTracking(true);
    // The window starts at FirstHeight. Picture2, at top 2640, lies outside the window until it
    // grows to KeyboardHeight.
    setWindowHeight(FirstHeight);
    tw::centreOnScreen(this, Width, FirstHeight);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    place(Frame1, Frame1Place);
    Option1 = new QRadioButton(QStringLiteral(" 1 player"), Frame1);
    Option2 = new QRadioButton(QStringLiteral(" 2 players"), Frame1);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2->setObjectName(QStringLiteral("Option2"));
    place(Option1, Option1Place);
    place(Option2, Option2Place);
    // Two players is the choice the window is made with (as TwoPlayers starts).
    Option2->setChecked(true);
    // Only a change of choice runs the option's Click, whether the user or the
    // opening makes it.
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) { if (on) Option1_Click(); });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) { if (on) Option2_Click(); });

    // Creates a named label on the window at its place.
    auto label = [this](const char* name, const QString& caption, const Place& p) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        place(l, p);
        return l;
    };
    Label1 = label("Label1", QStringLiteral("Name of first player?"), Label1Place);
    Label2 = label("Label2", QStringLiteral("Name of second player?"), Label2Place);
    Label3 = label("Label3", QStringLiteral("Key?"), Label3Place);
    Label4 = label("Label4", QStringLiteral("Key?"), Label4Place);

    // Boxes 0 to 3 in names::Box order. Key boxes hold one centred character, name boxes up to 25.
    // The filter sends their key presses to typedIntoBox and records focus in ActiveBox.
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("TextBox%1").arg(i));
        box->setMaxLength(names::isKeyBox(i) ? names::MaxKeyLength : names::MaxNameLength);
        if (names::isKeyBox(i))
            box->setAlignment(Qt::AlignCenter);
        place(box, BoxPlaces[i]);
        box->installEventFilter(this);
        // Each box reports its own index, so one handler serves all four.
        connect(box, &QLineEdit::textChanged, this, [this, i] { TextBox_Change(i); });
        TextBox[i] = box;
    }
    // A screen reader names each field by its caption; both key fields say
    // "Key?", so theirs say whose key.
    Label1->setBuddy(TextBox[names::FirstName]);
    Label2->setBuddy(TextBox[names::SecondName]);
    TextBox[names::FirstKey]->setAccessibleName(QStringLiteral("Key of first player?"));
    TextBox[names::SecondKey]->setAccessibleName(QStringLiteral("Key of second player?"));

    Command3 = makeButton(this, QStringLiteral("Keyboard"), ButtonColour, TextPoints);
    Command1 = makeButton(this, QStringLiteral("OK"), ButtonColour, TextPoints);
    Command2 = makeButton(this, QStringLiteral("Cancel"), ButtonColour, TextPoints);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3->setObjectName(QStringLiteral("Command3"));
    place(Command1, Command1Place);
    place(Command2, Command2Place);
    place(Command3, Command3Place);
    Command3->setMouseTracking(true);
    Command3->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &GetNames::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &GetNames::Command2_Click);
    DialogKeys::install(this, Command2);
    connect(Command3, &QPushButton::clicked, this, &GetNames::Command3_Click);
    // Tab as the dialog reads: the players' choice and the keyboard button
    // on the left, then each player's name and key, then OK and Cancel.
    QWidget* order[] = {Option1, Option2, Command3, TextBox[names::FirstName], TextBox[names::FirstKey],
                        TextBox[names::SecondName], TextBox[names::SecondKey], Command1, Command2};
    // Chains each widget to the next, so Tab follows the order listed above.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The on-screen keyboard lies below the lower edge until the window grows.
    Picture2 = new PictureBox(this, bgr(Grey));
    Picture2->setObjectName(QStringLiteral("Picture2"));
    place(Picture2, Picture2Place);
    // Each key's clicks arrive as Letter_Click(code). Moving over a key hides the drawn labels.
    Keyboard = new OnScreenKeyboard(Picture2, Keys);
    Keyboard->setKeysVisible(false);
    connect(Keyboard, &OnScreenKeyboard::pressed, this, &GetNames::Letter_Click);
    connect(Keyboard, &OnScreenKeyboard::hovered, this, &GetNames::hidePolishLabels);

    // Two drawn captions, one for showing the keyboard and one for hiding it. They start hidden.
    // Moving over them hides them again, through the event filter.
    for (int i = 0; i < 2; ++i) {
        auto* l = new PictureBox(this, QColor(0xFF, 0xFF, 0xE1));
        l->setObjectName(QStringLiteral("PolishLabel%1").arg(i));
        tw::place(l, 0, 0, PolishLabelWidth[i], PolishLabelHeight[i]);
        l->setPicture(art::polishKeyboardLabel(i, tw::size(PolishLabelWidth[i], PolishLabelHeight[i])));
        l->setAccessibleName(art::polishKeyboardText(i)); // a caption drawn as a picture
        l->setMouseTracking(true);
        l->installEventFilter(this);
        l->hide();
        PolishLabel[i] = l;
    }

    // Labels appear 700 ms after being armed. Both are placed by labelPlace, whatever their index.
    Hover = new HoverLabels(this, LabelDelayMs);
    TimerLabel = Hover->TimerLabel;
    Hover->add(0, PolishLabel[0]);
    Hover->add(1, PolishLabel[1]);
    Hover->place = [this](int) { return labelPlace(); };

    Timer2 = new Timer(this, OpeningMs);
    connect(Timer2, &Timer::tick, this, &GetNames::Timer2_Timer);
}

// Read from the shared state on every call, so it follows whichever game opened the window.
bool GetNames::fastfinger() const { return shared().CurrentGame == 1; }

// height_ is kept because Command3_Click toggles by comparing it with KeyboardHeight, and
// labelPlace caps by it.
void GetNames::setWindowHeight(int twips)
{
    height_ = twips;
    setFixedSize(tw::size(Width, twips));
}

// Languages 2 and 3 get a tooltip on Command3. Language 4 gets no tooltip; instead it picks which
// drawn label armPolishLabel shows. Every other language clears the tooltip.
void GetNames::setKeyboardTooltip(bool shown)
{
    switch (shared().InterfaceLanguage) {
    case 2:
        Command3->setToolTip(shown ? QStringLiteral(" Cacher le clavier ") : QStringLiteral(" Montrer le clavier "));
        break;
    case 3:
        Command3->setToolTip(shown ? QStringLiteral(" Tastatur ausblenden ") : QStringLiteral(" Tastatur einblenden "));
        break;
    case 4:
        Command3->setToolTip(QString());
        KeyboardLabelIndex = shown ? 1 : 0;
        break;
    default:
        Command3->setToolTip(QString());
    }
}

// Only tooltips are translated; the captions stay as built.
void GetNames::applyLanguageTable(int language)
{
    struct Row {
        QWidget* control;
        Translation text;
    };
    const Row rows[] = {
        {Label1, {" Nom du premier joueur ? ", " Name des ersten Spielers ", " Imię pierwszego gracza? "}},
        {Label2, {" Nom du deuxième joueur ? ", " Name des zweiten Spielers ", " Imię drugiego gracza? "}},
        {Label3, {" Touche ? ", " Taste? ", " Klawisz? "}},
        {Label4, {" Touche ? ", " Taste? ", " Klawisz? "}},
        {Option1, {" 1 joueur ", " 1 Spieler ", " 1 gracz "}},
        {Option2, {" 2 joueurs ", " 2 Spieler ", " 2 graczy "}},
        {Command2, {" Annuler ", " Abbrechen ", " Anuluj "}},
    };
    for (const Row& r : rows)
        r.control->setToolTip(inLanguage(r.text, language));
}

void GetNames::Timer2_Timer()
{
    // Stopped at once, so the opening runs only once per showing.
    Timer2->stop();
    // Until a box receives focus, on-screen keys are ignored by Letter_Click.
    ActiveBox = -1;
    const Shared& s = shared();
    const bool ff = fastfinger();
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4),
                       static_cast<QWidget*>(TextBox[2]), static_cast<QWidget*>(TextBox[3])})
        w->setVisible(ff);

    // A stored key code of 0 means no key, which leaves the box empty.
    auto keyChar = [](int code) { return code == 0 ? QString() : QString(QChar(code)); };
    TextBox[0]->setText(s.PlayerOneName);
    // In a one-player game the second name box shows the computer's name.
    TextBox[1]->setText(s.TwoPlayers ? s.PlayerTwoName : names::ComputerName);
    // Emptied first, so that refilling never meets a half-edited key of the
    // last showing and reports it as taken.
    TextBox[2]->clear();
    TextBox[3]->clear();
    TextBox[2]->setText(keyChar(s.PlayerOneKey));
    TextBox[3]->setText(s.TwoPlayers ? keyChar(s.PlayerTwoKey) : names::ComputerKey);

    QLineEdit* first = TextBox[0];
    // The focus goes to the first empty box, in the order first name, first key, second name,
    // second key. Key boxes count only in Fastfinger, and the first name box is the fallback. For
    // example, in Fastfinger with "Ann" stored and no key, the first key box gets the focus.
    for (int i : {0, 2, 1, 3}) {
        if ((names::isKeyBox(i) && !ff) || !TextBox[i]->text().isEmpty())
            continue;
        first = TextBox[i];
        break;
    }
    first->setFocus();

    // Choosing an option that was not chosen runs its Click.
    (s.TwoPlayers ? Option2 : Option1)->setChecked(true);

    // Restores the grown window if the keyboard was showing when the set-up last closed.
    if (s.ShowKeyboard) {
        setWindowHeight(KeyboardHeight);
        Keyboard->setKeysVisible(true);
        setKeyboardTooltip(true);
    } else {
        setKeyboardTooltip(false);
    }
    // Runs last, once all boxes and options are set, since the filling changed the cached names
    // and keys.
    updateOk();
}

void GetNames::updateOk()
{
    // Names come from the cached fields, kept by TextBox_Change; keys come straight from the key
    // boxes' text.
    Command1->setEnabled(names::setupComplete(fastfinger(), FirstName, SecondName, TextBox[2]->text(),
                                              TextBox[3]->text()));
}

// The second player becomes the computer. The box texts trigger TextBox_Change, so the cache and
// OK follow. The focus goes to the first missing entry of the first player, else to OK.
void GetNames::Option1_Click()
{
    shared().TwoPlayers = false;
    TextBox[1]->setText(names::ComputerName);
    TextBox[1]->setEnabled(false);
    TextBox[3]->setText(names::ComputerKey);
    TextBox[3]->setEnabled(false);
    if (TextBox[0]->text().isEmpty())
        TextBox[0]->setFocus();
    else if (fastfinger() && TextBox[2]->text().isEmpty())
        TextBox[2]->setFocus();
    else
        Command1->setFocus();
}

// Clears the computer's name and key and re-enables their boxes. The focus goes to the first
// player's missing entry, else to the second name.
void GetNames::Option2_Click()
{
    shared().TwoPlayers = true;
    TextBox[1]->clear();
    TextBox[1]->setEnabled(true);
    TextBox[3]->clear();
    TextBox[3]->setEnabled(true);
    if (TextBox[0]->text().isEmpty())
        TextBox[0]->setFocus();
    else if (fastfinger() && TextBox[2]->text().isEmpty())
        TextBox[2]->setFocus();
    else
        TextBox[1]->setFocus();
}

// Keeps the cache current and checks a key box against the other key box.
void GetNames::TextBox_Change(int index)
{
    QLineEdit* box = TextBox[index];
    if (index == names::FirstName) {
        FirstName = box->text();
    } else if (index == names::SecondName) {
        SecondName = box->text();
    } else {
        const bool first = index == names::FirstKey;
        QLineEdit* other = TextBox[first ? names::SecondKey : names::FirstKey];
        if (!box->text().isEmpty() && box->text() == other->text()) {
            const Shared& s = shared();
            // The stored name of the other player wins over their box text.
            const QString name = names::otherPlayerName(first ? s.PlayerTwoName : s.PlayerOneName,
                                                        TextBox[first ? names::SecondName : names::FirstName]->text());
            ui::messageBox(names::duplicateKeyMessage(name), this);
            // Clearing re-enters this function with empty text, which sets the key to 0 before the
            // outer call does the same.
            box->clear();
        }
        // The key is kept as a character code. For example, "Q" gives 81; an empty box gives 0.
        const int code = box->text().isEmpty() ? 0 : box->text().at(0).unicode();
        (first ? FirstKey : SecondKey) = code;
    }
    updateOk();
}

void GetNames::moveOn(int move)
{
    // move holds a names::Move value passed as an int.
    switch (static_cast<names::Move>(move)) {
    case names::Move::FirstName: TextBox[names::FirstName]->setFocus(); break;
    case names::Move::SecondName: TextBox[names::SecondName]->setFocus(); break;
    case names::Move::FirstKey: TextBox[names::FirstKey]->setFocus(); break;
    case names::Move::SecondKey: TextBox[names::SecondKey]->setFocus(); break;
    case names::Move::PressOk: Command1_Click(); break;
    case names::Move::Beep: ui::beep(); break;
    case names::Move::None: break;
    }
}

// Returns true to swallow the press, false to let the box handle it.
bool GetNames::typedIntoBox(int index, QKeyEvent* key)
{
    // Taken before any change, so Enter is judged on OK as it stands.
    const names::SetupState state{fastfinger(), shared().TwoPlayers, Command1->isEnabled()};
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter) {
        moveOn(static_cast<int>(names::typedEnter(index, state)));
        return true;
    }
    const QString text = key->text();
    // Presses with no text or several characters, such as the arrow keys, are left to the box.
    if (text.size() != 1)
        return false;
    QLineEdit* box = TextBox[index];
    const QChar typed = text.at(0);
    if (!names::isKeyBox(index)) {
        const QChar c = names::nameBoxChar(box->text(), typed);
        // Only when the rule turns the letter into a capital does the filter insert it. Every
        // other character, Backspace included, is typed by the box itself.
        if (c == typed)
            return false;
        // insert keeps the box's length limit and replaces any selection.
        box->insert(QString(c));
        return true;
    }
    const names::KeyBoxResult r = names::keyBoxChar(typed);
    switch (r.action) {
    case names::KeyBoxAction::Pass: return false;
    case names::KeyBoxAction::Insert: box->insert(QString(r.capital)); return true;
    case names::KeyBoxAction::Enter: moveOn(static_cast<int>(names::typedEnter(index, state))); return true;
    case names::KeyBoxAction::Refuse: ui::beep(); return true;
    }
    return true;
}

void GetNames::Command1_Click()
{
    Shared& s = shared();
    s.PlayerOneName = FirstName;
    s.PlayerTwoName = SecondName;
    // Keys are narrowed to 16 bits for the shared state.
    s.PlayerOneKey = std::int16_t(FirstKey);
    s.PlayerTwoKey = std::int16_t(SecondKey);
    s.NamesEntered = true;
    // KeysEntered is set only in Fastfinger, where the keys were asked for.
    if (fastfinger())
        s.KeysEntered = true;
    outcome_ = Outcome::Confirmed;
    hide();
}

void GetNames::Command2_Click()
{
    Shared& s = shared();
    // The snapshot is taken from the shared state and from OK as they stand when Cancel is
    // pressed.
    names::CancelState c;
    c.currentGame = s.CurrentGame;
    c.okEnabled = Command1->isEnabled();
    c.namesEntered = s.NamesEntered;
    c.keysEntered = s.KeysEntered;
    c.playerOneName = s.PlayerOneName;
    c.playerTwoName = s.PlayerTwoName;
    c.playerOneKey = s.PlayerOneKey;
    c.playerTwoKey = s.PlayerTwoKey;
    hide();
    if (names::cancelKeepsGame(c)) {
        outcome_ = Outcome::Cancelled;
        return;
    }
    // The caller takes its game back to the menu.
    s.SetupCancelled = true;
    // The game is sent back to the menu by the caller.
    outcome_ = Outcome::CancelledIncomplete;
}

void GetNames::Command3_Click()
{
    hidePolishLabels();
    // Toggles between the two heights, showing or hiding the keys and updating the shared flag and
    // the tooltip with them.
    if (height_ != KeyboardHeight) {
        setWindowHeight(KeyboardHeight);
        shared().ShowKeyboard = true;
        Keyboard->setKeysVisible(true);
        setKeyboardTooltip(true);
    } else {
        setWindowHeight(HiddenKeysHeight);
        Keyboard->setKeysVisible(false);
        shared().ShowKeyboard = false;
        setKeyboardTooltip(false);
    }
    // The last box gets the focus back if it is still enabled. Otherwise, and when no box had the
    // focus (−1), the first name box gets it.
    if (ActiveBox > 0 && TextBox[ActiveBox]->isEnabled())
        TextBox[ActiveBox]->setFocus();
    else
        TextBox[0]->setFocus();
}

void GetNames::Letter_Click(int code)
{
    // A box that was disabled since it last had the focus (the second player
    // became the computer) is left alone.
    if (ActiveBox < 0 || !TextBox[ActiveBox]->isEnabled())
        return;
    QLineEdit* box = TextBox[ActiveBox];
    // On-screen Enter can move on and still finish. For example, in Fastfinger with everything
    // filled, Enter in the first name box moves to the first key and then presses OK.
    if (code == keys::Enter) {
        const names::SetupState state{fastfinger(), shared().TwoPlayers, Command1->isEnabled()};
        const names::Move move = names::onScreenEnter(ActiveBox, state);
        moveOn(static_cast<int>(move));
        // The window closes as soon as the set-up is complete.
        if (move != names::Move::PressOk && Command1->isEnabled())
            Command1_Click();
        return;
    }
    // Letters follow the on-screen capital rule. Space, apostrophe and hyphen type their own
    // character, and the control codes use their own handling in edit.
    const QChar typed = keys::isLetter(code)
                            ? names::onScreenLetter(box->text(), names::isKeyBox(ActiveBox), QChar(char16_t(code)))
                            : QChar(char16_t(code));
    OnScreenKeyboard::edit(box, code, typed);
    // The refocus keeps the box active after a click.
    box->setFocus();
}

void GetNames::hidePolishLabels() { Hover->hideAll(true); }

void GetNames::armPolishLabel(QPoint pixelsInButton)
{
    // Only in language 4, and not while either label is showing.
    if (shared().InterfaceLanguage != 4 || Hover->isShowing(0) || Hover->isShowing(1))
        return;
    // The label that says what the button does now: show or hide the keyboard.
    Hover->arm(KeyboardLabelIndex, QPoint(tw::fromPx(pixelsInButton.x()), tw::fromPx(pixelsInButton.y())));
}

QPoint GetNames::labelPlace() const
{
    // Twips within the window. For example, with Command3 at 240,1920 and the pointer at 100,200,
    // top is 2420 and left is −140, which becomes 15. In a short window the top drops to 2355.
    int top = tw::top(Command3) + Hover->HoverY + LabelBelowPointer;
    int left = tw::left(Command3) + Hover->HoverX - LabelLeftOfPointer;
    if (left < LabelMinLeft)
        left = LabelMinLeft;
    if (height_ <= ShortWindowLimit && top > LabelMaxTopInShortWindow)
        top = LabelMaxTopInShortWindow;
    return {left, top};
}

bool GetNames::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == Command3) {
            // Moving over the Keyboard button arms the label, and moving onto a label hides them
            // both. Returning false lets the move reach the widget.
            armPolishLabel(static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (watched == PolishLabel[0] || watched == PolishLabel[1]) {
            Hover->hideAll();
        }
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (watched != TextBox[i])
            continue;
        // FocusIn records the box that the on-screen keys edit. A KeyPress is swallowed or passed
        // on as typedIntoBox decides.
        if (event->type() == QEvent::FocusIn)
            ActiveBox = i;
        else if (event->type() == QEvent::KeyPress)
            return typedIntoBox(i, static_cast<QKeyEvent*>(event));
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void GetNames::mouseMoveEvent(QMouseEvent* event)
{
    // Only over the window itself: moves over its controls arrive here too.
    if (!childAt(event->position().toPoint())) {
        Hover->hideAll();
    }
    QWidget::mouseMoveEvent(event);
}

void GetNames::closeEvent(QCloseEvent* event)
{
    event->ignore(); // no control box: only OK and Cancel close the set-up
}
