// The on-screen keyboard: keys from a list at their places with the face of
// their code, clicks reported by code, relabelling for capitals, single keys
// disabled, and the caret and delete actions on a text and on a text box.
#include "platform/fonts.h"
#include "platform/twips.h"
#include "setup/on_screen_keyboard.h"
#include "testkit.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// A mixed keyboard, with some keys off the regular grid.
constexpr OnScreenKey Mixed[] = {
    {'a', 0, 0},
    {'b', 600, 0},
    {keys::Apostrophe, 7605, 0},
    {keys::Space, 8190, 0},
    {keys::Delete, 8760, 0},
    {'z', 7020, 525},
    {keys::Hyphen, 7605, 525},
    {keys::CaretLeft, 8160, 525},
    {keys::CaretRight, 8760, 525},
    {keys::Enter, 9360, 0, keys::EnterWidth, keys::EnterHeight},
};

// Holds a panel and the keyboard built on it from a key list. The keys become children of the
// panel itself, as keysStandAtTheirPlaces checks.
struct Board {
    // The keyboard member is declared after the panel, so the panel is already constructed when
    // its address is passed here.
    Board(std::span<const OnScreenKey> list) : keyboard(new OnScreenKeyboard(&panel, list))
    {
        // Gives the panel its place and size in twips, the same unit as the key positions in the
        // lists.
        tw::place(&panel, 0, 0, 10245, 1080);
        // Showing the panel lets the tests check isVisible on keys, which is false while any
        // ancestor is hidden.
        panel.show();
    }
    QWidget panel;
    // The panel is the keyboard's Qt parent and deletes it when Board is destroyed, so this
    // pointer must never be deleted by hand.
    OnScreenKeyboard* keyboard; // owned by the panel
};

// key() returns null for a code that is not on the keyboard, so callers pass only listed codes.
QString caption(const OnScreenKeyboard& k, int code) { return k.key(code)->text(); }
} // namespace

class TestOnScreenKeyboard : public QObject {
    Q_OBJECT
private slots:
    void keysStandAtTheirPlaces();
    void capitalRows_data();
    void capitalRows();
    void faces_data();
    void faces();
    void aClickGivesItsCode();
    void relabelForCapitals();
    void enableAndDisable();
    void editing_data();
    void editing();
    void editingABoxKeepsItsRules();
};

// Every listed key must exist, sit directly on the panel and carry the object name "Letter" plus
// its code. It must also keep the focus off itself and have geometry equal to the listed twips.
void TestOnScreenKeyboard::keysStandAtTheirPlaces()
{
    Board b(Mixed);
    std::vector<int> listed;
    for (const OnScreenKey& k : Mixed) {
        listed.push_back(k.code);
        QPushButton* key = b.keyboard->key(k.code);
        QVERIFY2(key, qPrintable(QString::number(k.code)));
        QCOMPARE(key->parentWidget(), &b.panel);
        QCOMPARE(key->objectName(), QStringLiteral("Letter%1").arg(k.code));
        QCOMPARE(tw::geometry(key),
                 QRect(k.left, k.top, k.width, k.height));
        // Comparing in pixels as well checks that converting the listed twips and placing the
        // widget agree after rounding.
        QCOMPARE(key->geometry(), tw::rect(k.left, k.top, k.width, k.height));
        QVERIFY(key->isVisible());
        // The box being edited keeps the focus.
        QCOMPARE(key->focusPolicy(), Qt::NoFocus);
    }
    // codes() reports the codes in the order of the list the keyboard was built from.
    QCOMPARE(b.keyboard->codes(), listed);
    // Lookups are exact: 'c' is simply not listed, and 'A' is not found through the small 'a'.
    for (int absent : {int('c'), int('A'), 64, -1, 500})
        QVERIFY(!b.keyboard->key(absent));
}

// The capital rows hold 26 keys, 13 per row, each 585 by 525 twips with no gaps. M is the 13th key
// at 12 × 585 = 7020, N starts the second row at top 525, and Z lands under M at 7020.
void TestOnScreenKeyboard::capitalRows_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("A") << int('A') << 0 << 0;
    QTest::newRow("B") << int('B') << 585 << 0;
    QTest::newRow("M") << int('M') << 7020 << 0;
    QTest::newRow("N") << int('N') << 0 << 525;
    QTest::newRow("Z") << int('Z') << 7020 << 525;
}

void TestOnScreenKeyboard::capitalRows()
{
    QFETCH(int, code);
    QFETCH(int, left);
    QFETCH(int, top);
    const std::vector<OnScreenKey> rows = OnScreenKeyboard::capitalRows();
    QCOMPARE(rows.size(), std::size_t(26));
    Board b(rows);
    QPushButton* key = b.keyboard->key(code);
    QVERIFY(key);
    QCOMPARE(tw::geometry(key), QRect(left, top, 585, 525));
}

// Letters use one comic size and signs a larger one. The space key has no caption but has a
// tooltip, while letters have no tooltip. Delete and Enter each show a symbol character in a sans
// font at their own size.
void TestOnScreenKeyboard::faces_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QFont>("font");
    const QFont letter = fonts::comic(15.75, true);
    const QFont sign = fonts::comic(20.25, true);
    const QString sans = QStringLiteral("DejaVu Sans");
    QTest::newRow("letter") << int('a') << "a" << "" << letter;
    QTest::newRow("apostrophe") << int(keys::Apostrophe) << "'" << "apostrophe" << sign;
    QTest::newRow("hyphen") << int(keys::Hyphen) << "-" << "hyphen" << sign;
    QTest::newRow("space") << int(keys::Space) << "" << "space" << letter;
    QTest::newRow("caret left") << int(keys::CaretLeft) << "<" << "Move cursor left" << sign;
    QTest::newRow("caret right") << int(keys::CaretRight) << ">" << "Move cursor right" << sign;
    QTest::newRow("delete") << int(keys::Delete) << QStringLiteral("\u21E6") << "delete" << fonts::font(sans, 9.75);
    QTest::newRow("Enter") << int(keys::Enter) << QStringLiteral("\u23CE") << "Enter" << fonts::font(sans, 24, true);
}

void TestOnScreenKeyboard::faces()
{
    QFETCH(int, code);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(QFont, font);
    // Every code in the rows is in Mixed, so the key is never null here.
    Board b(Mixed);
    QPushButton* key = b.keyboard->key(code);
    QCOMPARE(key->text(), caption);
    QCOMPARE(key->toolTip(), tooltip);
    QCOMPARE(key->font(), font);
}

// A click emits pressed with the key's code, in click order. A disabled key emits nothing, and a
// mouse move over a key emits hovered with its code.
void TestOnScreenKeyboard::aClickGivesItsCode()
{
    Board b(Mixed);
    QSignalSpy pressed(b.keyboard, &OnScreenKeyboard::pressed);
    for (int code : {int('b'), keys::Enter, keys::Delete, keys::Space})
        click(b.keyboard->key(code));
    QCOMPARE(pressed.size(), 4);
    QList<int> codes;
    for (const QList<QVariant>& args : pressed)
        codes << args.at(0).toInt();
    QCOMPARE(codes, (QList<int>{'b', keys::Enter, keys::Delete, keys::Space}));

    // A disabled key cannot be clicked.
    b.keyboard->setKeyEnabled('z', false);
    // Qt ignores clicks on a disabled button, so the spy stays at four.
    click(b.keyboard->key('z'));
    QCOMPARE(pressed.size(), 4);

    // The spy is created only after the clicks, so only the move below is counted.
    QSignalSpy hovered(b.keyboard, &OnScreenKeyboard::hovered);
    QPushButton* hyphen = b.keyboard->key(keys::Hyphen);
    // The event is sent straight to the button, so no real pointer is needed. Its global point
    // comes from the button's own mapping.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(hyphen->mapToGlobal(QPoint(3, 3))), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(hyphen, &move);
    QCOMPARE(hovered.size(), 1);
    QCOMPARE(hovered.at(0).at(0).toInt(), int(keys::Hyphen));
}

// Keys built from capitalRows are indexed by capitals but show small letters: code + 32 turns 'Q'
// (81) into 'q' (113). setCapitals(true) shows the code's own letter, and false restores the small
// one. On a keyboard indexed by small letters, capitals raise the letters only; signs, space and
// control keys keep their faces.
void TestOnScreenKeyboard::relabelForCapitals()
{
    // Keys indexed by capitals, as in the letter games.
    Board capitals(OnScreenKeyboard::capitalRows());
    for (int code = 'A'; code <= 'Z'; ++code)
        QCOMPARE(caption(*capitals.keyboard, code), QString(QChar(code + 32)));
    capitals.keyboard->setCapitals(true);
    for (int code = 'A'; code <= 'Z'; ++code)
        QCOMPARE(caption(*capitals.keyboard, code), QString(QChar(code)));
    capitals.keyboard->setCapitals(false);
    QCOMPARE(caption(*capitals.keyboard, 'Q'), QStringLiteral("q"));

    // Keys indexed by small letters; signs and control keys keep their faces.
    Board small(Mixed);
    small.keyboard->setCapitals(true);
    QCOMPARE(caption(*small.keyboard, 'a'), QStringLiteral("A"));
    QCOMPARE(caption(*small.keyboard, 'z'), QStringLiteral("Z"));
    QCOMPARE(caption(*small.keyboard, keys::Apostrophe), QStringLiteral("'"));
    QCOMPARE(caption(*small.keyboard, keys::Space), QString());
    QCOMPARE(caption(*small.keyboard, keys::Enter), QStringLiteral("\u23CE"));
    QCOMPARE(caption(*small.keyboard, keys::CaretLeft), QStringLiteral("<"));
    small.keyboard->setCapitals(false);
    QCOMPARE(caption(*small.keyboard, 'b'), QStringLiteral("b"));
    // The codes stay what the keys report, whatever they show.
    QSignalSpy pressed(small.keyboard, &OnScreenKeyboard::pressed);
    small.keyboard->setCapitals(true);
    click(small.keyboard->key('b'));
    // Even with a capital showing, the key still reports its small code.
    QCOMPARE(pressed.at(0).at(0).toInt(), int('b'));
}

// setKeyEnabled on a code that is not on the keyboard is ignored and touches no other key.
// setAllEnabled and setKeysVisible change every key.
void TestOnScreenKeyboard::enableAndDisable()
{
    Board b(OnScreenKeyboard::capitalRows());
    b.keyboard->setKeyEnabled('M', false);
    b.keyboard->setKeyEnabled('a', false); // not on this keyboard: nothing happens
    for (int code : b.keyboard->codes())
        QCOMPARE(b.keyboard->key(code)->isEnabled(), code != 'M');
    b.keyboard->setAllEnabled(false);
    for (int code : b.keyboard->codes())
        QVERIFY(!b.keyboard->key(code)->isEnabled());
    b.keyboard->setAllEnabled(true);
    for (int code : b.keyboard->codes())
        QVERIFY(b.keyboard->key(code)->isEnabled());

    b.keyboard->setKeysVisible(false);
    for (int code : b.keyboard->codes())
        QVERIFY(!b.keyboard->key(code)->isVisible());
    b.keyboard->setKeysVisible(true);
    // Keys shown again are visible, since the panel itself stays shown.
    QVERIFY(b.keyboard->key('Z')->isVisible());
}

// The same table drives the plain text-and-caret edit and the line-edit edit, which must agree.
// The typed column carries the character to insert, already capitalised by the caller, while the
// code decides the action. Delete removes the character before the caret: "Abc" with the caret at
// 2 gives "Ac" with the caret at 1. Changed is false whenever nothing moves, including for Enter.
void TestOnScreenKeyboard::editing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("code");
    QTest::addColumn<QChar>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caretAfter");
    QTest::addColumn<bool>("changed");
    // A null character, for rows whose action is not an insertion.
    const QChar none;
    QTest::newRow("left at the start") << "Abc" << 0 << keys::CaretLeft << none << "Abc" << 0 << false;
    QTest::newRow("left in the middle") << "Abc" << 2 << keys::CaretLeft << none << "Abc" << 1 << true;
    QTest::newRow("left at the end") << "Abc" << 3 << keys::CaretLeft << none << "Abc" << 2 << true;
    QTest::newRow("right at the start") << "Abc" << 0 << keys::CaretRight << none << "Abc" << 1 << true;
    QTest::newRow("right in the middle") << "Abc" << 1 << keys::CaretRight << none << "Abc" << 2 << true;
    QTest::newRow("right at the end") << "Abc" << 3 << keys::CaretRight << none << "Abc" << 3 << false;
    QTest::newRow("delete at the start") << "Abc" << 0 << keys::Delete << none << "Abc" << 0 << false;
    QTest::newRow("delete in the middle") << "Abc" << 2 << keys::Delete << none << "Ac" << 1 << true;
    QTest::newRow("delete at the end") << "Abc" << 3 << keys::Delete << none << "Ab" << 2 << true;
    QTest::newRow("delete in an empty text") << "" << 0 << keys::Delete << none << "" << 0 << false;
    QTest::newRow("type at the start") << "bc" << 0 << int('a') << QChar('A') << "Abc" << 1 << true;
    QTest::newRow("type in the middle") << "Ac" << 1 << int('b') << QChar('b') << "Abc" << 2 << true;
    QTest::newRow("type at the end") << "Ab" << 2 << int('c') << QChar('c') << "Abc" << 3 << true;
    QTest::newRow("type into an empty text") << "" << 0 << int('x') << QChar('x') << "x" << 1 << true;
    QTest::newRow("space in the middle") << "AnnBo" << 3 << int(keys::Space) << QChar(' ') << "Ann Bo" << 4 << true;
    QTest::newRow("Enter is the window's") << "Abc" << 1 << keys::Enter << none << "Abc" << 1 << false;
    // A caret of 9 in "Ab" is treated as the end, so c is appended and the caret ends at 3.
    QTest::newRow("a caret past the end counts as at the end")
        << "Ab" << 9 << int('c') << QChar('c') << "Abc" << 3 << true;
}

void TestOnScreenKeyboard::editing()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, code);
    QFETCH(QChar, typed);
    QFETCH(QString, after);
    QFETCH(int, caretAfter);
    QFETCH(bool, changed);

    keys::TextCaret plain{text, caret};
    QCOMPARE(keys::edit(plain, code, typed), changed);
    QCOMPARE(plain.text, after);
    QCOMPARE(plain.caret, caretAfter);

    QLineEdit box(text);
    box.setCursorPosition(caret);
    QCOMPARE(OnScreenKeyboard::edit(&box, code, typed), changed);
    QCOMPARE(box.text(), after);
    QCOMPARE(box.cursorPosition(), caretAfter);
}

// These rules apply to the line edit only. An inserted letter replaces the selection: "Hello" with
// "ell" selected becomes "Hao", caret 2. The box's maxLength refuses a fourth character, and edit
// reports no change. The single actions report false at the edges: from caret 0 in "Ab", left and
// delete do nothing, right succeeds twice and then fails, and delete then removes "b".
void TestOnScreenKeyboard::editingABoxKeepsItsRules()
{
    // A letter replaces the selection.
    QLineEdit box(QStringLiteral("Hello"));
    box.setSelection(1, 3);
    OnScreenKeyboard::insertAtCaret(&box, QChar('a'));
    QCOMPARE(box.text(), QStringLiteral("Hao"));
    QCOMPARE(box.cursorPosition(), 2);

    // The box's length limit holds.
    QLineEdit full(QStringLiteral("Abc"));
    full.setMaxLength(3);
    full.setCursorPosition(1);
    QVERIFY(!OnScreenKeyboard::edit(&full, 'x', QChar('x')));
    QCOMPARE(full.text(), QStringLiteral("Abc"));

    // The single actions, at the edges.
    QLineEdit two(QStringLiteral("Ab"));
    two.setCursorPosition(0);
    QVERIFY(!OnScreenKeyboard::caretLeft(&two));
    QVERIFY(!OnScreenKeyboard::deleteBeforeCaret(&two));
    QVERIFY(OnScreenKeyboard::caretRight(&two));
    QVERIFY(OnScreenKeyboard::caretRight(&two));
    QVERIFY(!OnScreenKeyboard::caretRight(&two));
    QVERIFY(OnScreenKeyboard::deleteBeforeCaret(&two));
    QCOMPARE(two.text(), QStringLiteral("A"));
    QCOMPARE(two.cursorPosition(), 1);
    QVERIFY(OnScreenKeyboard::caretLeft(&two));
    QCOMPARE(two.cursorPosition(), 0);
}

// Real widgets are created, so this test needs the full application object.
QTEST_MAIN(TestOnScreenKeyboard)
#include "tst_on_screen_keyboard.moc"
