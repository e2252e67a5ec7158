/*
 * Builds and runs the notes window: a menu bar over a fixed client area whose page picture,
 * Picture1, carries each page's own controls as children. open starts Timer1 and enters the modal
 * loop, and the timer's single tick asks for a language if none is set, picks the page of the
 * current game and calls showPage. Every page change, from the Topics menu or from Back and Next,
 * goes through goTo and showPage. showPage clamps the page, shows only the controls that page
 * owns, decides which buttons work, and prints the text or shows a Polish page picture.
 * chooseLanguage and applyLanguageTable change the language in shared() and the captions.
 */
#include "menus/help.h"

#include "core/shared.h"
#include "core/ui/windows.h"
#include "menus/help_pages.h"
#include "menus/language_flags.h"
#include "menus/language_tables.h"
#include "menus/lingo_selector.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/dialog_keys.h"
#include "platform/fonts.h"
#include "platform/link_opener.h"
#include "platform/modal_host.h"
#include "platform/picture.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/window.h"
#include "resources/art.h"
#include "resources/polish_pages.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {
// Point size for the check box, the link and the buttons; the page text itself uses pageFont.
constexpr double TextPoints = 12;
// Visited: an olive darker than the usual one, which is hard to read on white.
constexpr std::uint32_t LinkBlue = 0x00FF0000, LinkVisited = 0x00007070;
// Both timers stop themselves on their first tick, so each acts once per start: Timer1 lets the
// opening step run after the modal loop has begun, and Timer2 lets the wait cursor appear before
// the link is opened.
constexpr int OpeningMs = 20, LinkMs = 20;

// A rectangle in twips, as the layout constants below give it.
struct Place {
    int left, top, width, height;
};
// Converts the twips of a Place to pixels through tw::place.
void place(QWidget* w, const Place& p) { tw::place(w, p.left, p.top, p.width, p.height); }

// The layout, in twips; places inside the page are relative to it.
constexpr Place Picture1Place{120, 120, 7485, 5175};
// Covers the page from its top-left corner, at the size art gives a Polish page picture.
constexpr Place PolishPlace{0, 0, art::PolishPageWidth, art::PolishPageHeight};
// Relative to Picture1, like every place below except the three buttons and the page itself.
constexpr Place Check1Place{2640, 3060, 2175, 735};
// Beside the page's title, clear of its text.
constexpr Place MakerButtonPlace{5640, 180, 1815, 495};
// The flags sit in the upper part of the about page, above the link.
constexpr Place LanguageBoxPlace{1440, 1440, 4695, 1260};
// Starts at the page's left edge, so the address begins flush with the printed text.
constexpr Place HyperLabelPlace{0, 3360, 5775, 315};
// The three buttons lie in Form, not on the page, and share one size; their left edges step by
// 2160 twips: 840, 3000, 5160.
constexpr Place ComBackPlace{840, 4080, 1455, 615};
constexpr Place ComNextPlace{3000, 4080, 1455, 615};
constexpr Place ComClosePlace{5160, 4080, 1455, 615};

// The three buttons' captions by interface language; Polish "Next" is the
// picture "Polish12.gif" instead.
struct Captions {
    // Each caption is UTF-8, read through QString::fromUtf8 in applyLanguageTable.
    const char* back;
    // A null entry tells applyLanguageTable to use the picture instead of a word.
    const char* next;
    const char* close;
};
// Indexed by interface language minus one, after applyLanguageTable clamps the language to 1..4;
// the constructor uses row 0 until a language table is applied.
const Captions ButtonCaptions[4] = {
    {"Back", "Next", "Close"},
    {"Précédent", "Suivant", "Fermer"},
    {"Zurück", "Weiter", "Schließen"},
    {"Poprzedni", nullptr, "Zamknij"},
};
// What Polish "Next" says when its picture cannot be loaded.
const char* const PolishNextWord = "Następny";

// The value of LanguageChoiceResult that Timer1_Timer treats as a closed chooser with no choice.
constexpr std::int16_t Cancelled = 2;
} // namespace

// The same font every printed page uses, so anything measured with it matches what print draws.
QFont Help::pageFont() { return fonts::comic(art::NotesFontPoints); }

// Builds every control once; no page is printed until the opening step runs.
Help::Help(QWidget* parent)
    // A bordered box with a menu bar, no title and no control box.
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint)
{
    // Each control is named, so it can be found by name like the other windows' controls.
    setObjectName(QStringLiteral("Help"));
    setWindowTitle(QStringLiteral("Pindlewick"));
    // White behind the whole window, matching the white page picture.
    setWindowColour(this, Qt::white);

    // Created before Form, because Form's top is placed at the bar's height below.
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    Topics = MenuBar->addMenu(QStringLiteral("Topics"));
    Topics->setObjectName(QStringLiteral("Topics"));
    // Each entry captures its page number and turns to it through goTo, so a menu choice follows
    // the same rules as Back and Next.
    auto entry = [this](const char* name, const char* caption, int page) {
        QAction* a = Topics->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, page] { goTo(page); });
        return a;
    };
    // General is page 0, the page with no Back.
    mnuGeneral = entry("mnuGeneral", "General", 0);
    Topics->addSeparator();
    mnuFastfinger = entry("mnuFastfinger", "Fastfinger", 1);
    mnuMatchmaker = entry("mnuMatchmaker", "Matchmaker", 2);
    mnuThreeInARow = entry("mnuThreeInARow", "Three in a row", 3);
    mnuGuessWhat = entry("mnuGuessWhat", "Guess what!", 4);
    Topics->addSeparator();
    mnuMillionaire = entry("mnuMillionaire", "Millionaire", 5);
    mnuHangman = entry("mnuHangman", "Hangman", 6);
    // Jigsaw's page is the one that also carries the sound-effects switch.
    mnuJigsaw = entry("mnuJigsaw", "Jigsaw", helppages::SoundEffectsPage);
    Topics->addSeparator();
    mnuCreating = entry("mnuCreating", "Creating files", 8);
    // The flags that choose the language are on the about page, so Language opens there.
    mnuLanguage = entry("mnuLanguage", "Language", helppages::AboutPage);
    // Shares its page with the Jigsaw entry above.
    mnuSoundEffects = entry("mnuSoundEffects", "Sound Effects", helppages::SoundEffectsPage);
    Topics->addSeparator();
    // Same page as Language: the about page.
    mnuAbout = entry("mnuAbout", "About Pindlewick", helppages::AboutPage);

    // The laid-out client area lies under the menu bar, as on the desktop
    // the program was designed on.
    const int barHeight = MenuBar->sizeHint().height();
    // Pixel size of the laid-out client area.
    const QSize client = tw::size(Width, Height);
    // The bar spans the client width at its own preferred height.
    MenuBar->setGeometry(0, 0, client.width(), barHeight);
    Form = new QWidget(this);
    Form->setObjectName(QStringLiteral("Form"));
    // Form sits right under the bar, at the size of the layout.
    Form->setGeometry(0, barHeight, client.width(), client.height());
    // The window is the client area plus the bar; a fixed size keeps the twips layout exact.
    setFixedSize(client.width(), client.height() + barHeight);
    // The bar's pixel height is turned back into twips, so the whole window, bar included, is
    // centred.
    tw::centreOnScreen(this, Width, Height + tw::fromPx(barHeight));

    // The page: every page-specific control below is its child, so their places are relative to
    // it.
    Picture1 = new PictureBox(Form, Qt::white);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    place(Picture1, Picture1Place);

    // Made in this order so that each lies above the ones before: the
    // sound-effects box stays above a Polish page picture.
    Polish = new PictureBox(Picture1, Qt::white);
    Polish->setObjectName(QStringLiteral("Polish"));
    place(Polish, PolishPlace);
    // Hidden at the start, like every page control; showPage shows the ones the page owns.
    Polish->hide();

    // Shows the stored setting; a click writes it back through Check1_Click.
    Check1 = new QCheckBox(QStringLiteral(" Sound Effects"), Picture1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setFont(fonts::comic(TextPoints));
    Check1->setBackgroundRole(QPalette::Window); // a button fills with its button colour otherwise
    setWindowColour(Check1, Qt::white);
    place(Check1, Check1Place);
    Check1->hide();
    // clicked fires only for a user's click, not for setChecked, so showing the stored value does
    // not write it again.
    connect(Check1, &QCheckBox::clicked, this, &Help::Check1_Click);

    LanguageBox = new LanguageFlags(Picture1, Qt::white);
    place(LanguageBox, LanguageBoxPlace);
    LanguageBox->hide();
    // A flag click changes the interface language while the about page is on screen.
    connect(LanguageBox, &LanguageFlags::chosen, this, &Help::chooseLanguage);

    HyperLabel = new QLabel(Picture1);
    HyperLabel->setObjectName(QStringLiteral("HyperLabel"));
    // Plain text, so the address is shown exactly as helppages gives it.
    HyperLabel->setTextFormat(Qt::PlainText);
    QFont link = fonts::comic(TextPoints);
    link.setUnderline(true);
    HyperLabel->setFont(link);
    QPalette pal = HyperLabel->palette();
    // The unvisited link colour; HyperLabel_Click swaps it for the visited one.
    pal.setColor(QPalette::WindowText, bgr(LinkBlue));
    HyperLabel->setPalette(pal);
    HyperLabel->setCursor(Qt::PointingHandCursor);
    place(HyperLabel, HyperLabelPlace);
    HyperLabel->hide();
    // The label has no click signal, so its presses are caught in eventFilter.
    HyperLabel->installEventFilter(this);

    // Every button is made the same way; strong focus lets the keyboard reach it as well as the
    // mouse.
    auto button = [this](const char* name, const char* caption, const Place& p) {
        QPushButton* b = makeButton(Form, QString::fromUtf8(caption), art::NotesButtonColour, TextPoints);
        b->setObjectName(QString::fromLatin1(name));
        b->setFocusPolicy(Qt::StrongFocus);
        place(b, p);
        return b;
    };
    // English captions from row 0 until applyLanguageTable replaces them.
    ComBack = button("ComBack", ButtonCaptions[0].back, ComBackPlace);
    ComNext = button("ComNext", ButtonCaptions[0].next, ComNextPlace);
    ComClose = button("ComClose", ButtonCaptions[0].close, ComClosePlace);
    connect(ComBack, &QPushButton::clicked, this, &Help::ComBack_Click);
    connect(ComNext, &QPushButton::clicked, this, &Help::ComNext_Click);
    // Hiding ends the modal run that open started.
    connect(ComClose, &QPushButton::clicked, this, &QWidget::hide);
    // The word-list maker, from the page about making own word files.
    MakerButton = makeButton(Picture1, QStringLiteral("Make a list"), art::NotesButtonColour, TextPoints);
    MakerButton->setObjectName(QStringLiteral("MakerButton"));
    MakerButton->setFocusPolicy(Qt::StrongFocus);
    place(MakerButton, MakerButtonPlace);
    MakerButton->hide();
    // The opener is read at click time, so one set after this window is built still works; an
    // empty one does nothing.
    connect(MakerButton, &QPushButton::clicked, this, [] {
        if (makerOpener())
            makerOpener()();
    });
    // Ties ComClose to the window's dialog keys.
    DialogKeys::install(this, ComClose);

    useOwnBorder(this);

    // Created stopped; open starts Timer1, HyperLabel_Click starts Timer2.
    Timer1 = new Timer(this, OpeningMs);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2 = new Timer(this, LinkMs);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    connect(Timer1, &Timer::tick, this, &Help::Timer1_Timer);
    connect(Timer2, &Timer::tick, this, &Help::Timer2_Timer);
}

// Always uses the one Help the window registry holds, so the page and settings shown are that
// window's.
void Help::open()
{
    Help& notes = Windows::get<Help>();
    // Started before exec, so the opening step runs once the window is already modal.
    notes.Timer1->start();
    // Returns only when the window is hidden, by Close or by the opening step.
    ModalHost::exec(&notes);
}

// The close event is ignored, so the window stays alive and only a hide ends the modal run.
void Help::closeEvent(QCloseEvent* event)
{
    event->ignore(); // no control box: "Close" closes the notes
}

// ---- opening and pages ------------------------------------------------------------

void Help::Timer1_Timer()
{
    // The language and the game on screen come from the shared state the rest of the program
    // writes.
    Shared& s = shared();
    // Stopped first, so the step runs once per open.
    Timer1->stop();
    // Cleared before asking, so a Cancelled left over from an earlier opening cannot hide the
    // notes now.
    s.LanguageChoiceResult = 0;
    // The chooser is shown only when no language has been chosen yet.
    if (s.InterfaceLanguage <= 0)
        LingoSelector::ask();
    // Without a language there is no page to show: the chooser was left
    // without a choice, however it was closed.
    if (s.LanguageChoiceResult == Cancelled || s.InterfaceLanguage <= 0) {
        // Hiding here ends the modal run at once, so open returns without a page ever being shown.
        hide();
        return;
    }
    // Opens at the page of the current game; a value out of range is clamped, so -1 opens page 0
    // and one past the last opens the last page.
    CurrentPage = std::int16_t(std::clamp<int>(s.CurrentGame, 0, helppages::Count - 1));
    // Showing the stored setting is not a click on the box.
    Check1->setChecked(s.SoundEffectsOn);
    // Draws the page and sets the buttons before focus is chosen below, since focus depends on
    // Next's state.
    showPage();
    // The focus goes to Next, unless this page has none to offer.
    (ComNext->isEnabled() ? ComNext : ComClose)->setFocus();
}

// The page is stored as given; showPage clamps it, so even Back from page 0 stays on page 0.
void Help::goTo(int page)
{
    CurrentPage = std::int16_t(page);
    showPage();
}

// One opener for the whole program, empty until setMakerOpener stores one.
std::function<void()>& Help::makerOpener()
{
    static std::function<void()> opener;
    return opener;
}

// Moved into the shared slot; an empty function hides the button on the next showPage.
void Help::setMakerOpener(std::function<void()> opener) { makerOpener() = std::move(opener); }

// Back is disabled on pages where it must not work, and showPage clamps whatever is left.
void Help::ComBack_Click() { goTo(CurrentPage - 1); }
// Next is disabled on the last page a language may reach.
void Help::ComNext_Click() { goTo(CurrentPage + 1); }

// Runs on every page change and on the opening step.
void Help::showPage()
{
    // Clamped once here, so every path into the page sees an index in range.
    CurrentPage = std::int16_t(std::clamp<int>(CurrentPage, 0, helppages::Count - 1));
    const int page = CurrentPage;
    const int language = shared().InterfaceLanguage;
    // Language 4 is Polish throughout this window.
    const bool polish = language == 4;
    // Taken before any button is disabled, so a button that loses its focus below can be noticed.
    QWidget* focused = focusWidget();

    // Every page control is hidden first; each branch below shows only its own.
    LanguageBox->hide();
    HyperLabel->hide();
    Check1->hide();
    Polish->hide();
    // Visible on the file-making page only, not in Polish, and only when an opener is set, since
    // an empty std::function tests false.
    MakerButton->setVisible(page == helppages::CreatingPage && !polish && makerOpener());

    // Both buttons work unless the page says otherwise: page 0 has no Back, the sound-effects page
    // has no Next in Polish, and the about page has no Next and, in Polish, no Back.
    bool next = true, back = true;
    if (page == 0) {
        back = false;
    } else if (page == helppages::SoundEffectsPage) {
        // For Polish the pages end here, so Next stops at the sound-effects page.
        next = !polish;
        Check1->show();
    } else if (page == helppages::AboutPage) {
        next = false;
        // In Polish the about page is reached only through the menu, so it offers no Back.
        back = !polish;
        // The address follows the language, since each language has its own page.
        HyperLabel->setText(helppages::shownAddress(language));
        LanguageBox->show();
        HyperLabel->show();
    }
    // In English, page 7 keeps both buttons on; in Polish it keeps only Back.
    ComNext->setEnabled(next);
    ComBack->setEnabled(back);
    // A button switched off under the focus hands it on, Next first.
    if (focused && !focused->isEnabled())
        (ComNext->isEnabled() ? ComNext : ComClose)->setFocus();

    // A Polish page picture that cannot be loaded leaves the English text.
    if (polish && page < helppages::PolishPictures
        && Polish->loadPicture(shared().PicturesFolder + QStringLiteral("Polish%1.gif").arg(page))) {
        // The picture's text, joined into one line, is what a screen reader reads.
        Polish->setAccessibleName(art::polishPageLines(page).join(QLatin1Char(' ')).simplified());
        Polish->show();
        // An empty print clears the page under the picture and leaves printedLines empty.
        print({});
    } else {
        // For Polish pages without a picture, helppages falls back to the English text.
        print(helppages::lines(page, language));
    }
}

// Redraws the whole page each time, so nothing of the last page remains.
void Help::print(const QStringList& lines)
{
    // A fresh white canvas at the page's current size.
    QImage page = art::canvas(Picture1->size(), Qt::white);
    QPainter p(&page);
    p.setPen(Qt::black);
    art::printLines(p, lines, pageFont());
    // The painter ends before the image is handed to the page.
    p.end();
    // Printed text is a picture, so it cannot be selected.
    Picture1->setPicture(page);
    // Text drawn as a picture: a screen reader reads the page's own lines.
    Picture1->setAccessibleName(lines.join(QLatin1Char(' ')).simplified());
    // Kept for printedLines, exactly as printed.
    printed_ = lines;
}

// ---- settings on the pages ------------------------------------------------------------

void Help::Check1_Click(bool ticked) { shared().SoundEffectsOn = ticked; }

// Called by the flags on the about page.
void Help::chooseLanguage(int language)
{
    // Written first, so applyTable and later pages read the new language.
    shared().InterfaceLanguage = std::int16_t(language);
    // The address changes with the language at once, without a page redraw; the about page's lines
    // do not depend on the language.
    HyperLabel->setText(helppages::shownAddress(language));
    {
        // The busy cursor lasts only while the tables are applied, ending with the block.
        BusyCursor hourglass;
        languages::applyTable(language);
    }
    // Keeps the about page's rule from showPage: no Back in Polish.
    ComBack->setEnabled(language != 4);
}

// Only a left press on the link is taken; returning true keeps the press from reaching the label.
bool Help::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == HyperLabel && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        HyperLabel_Click();
        return true;
    }
    // Every other event goes on as usual.
    return QWidget::eventFilter(watched, event);
}

// Marks the link as visited and shows the wait cursor at once; the page itself opens on Timer2's
// tick, once the cursor has been drawn.
void Help::HyperLabel_Click()
{
    QPalette pal = HyperLabel->palette();
    pal.setColor(QPalette::WindowText, bgr(LinkVisited));
    HyperLabel->setPalette(pal);
    setCursor(Qt::WaitCursor);
    // The label has its own cursor, so it is set too, or the hand would stay over the link.
    HyperLabel->setCursor(Qt::WaitCursor);
    Timer2->start();
}

// Runs once per click: it stops itself first.
void Help::Timer2_Timer()
{
    Timer2->stop();
    // A language outside 1 to 4 gives an invalid address, and nothing is opened.
    const QUrl page = helppages::makerPage(shared().InterfaceLanguage);
    if (page.isValid())
        ui::openLink(page);
    // The normal cursor comes back whether or not a page was opened.
    unsetCursor();
    // The label's hand cursor returns too.
    HyperLabel->setCursor(Qt::PointingHandCursor);
}

// ---- language ------------------------------------------------------------------------

void Help::applyLanguageTable(int language)
{
    // Languages outside 1 to 4 are clamped: 0 gives the English row, 7 the Polish one.
    const Captions& c = ButtonCaptions[std::clamp(language, 1, 4) - 1];
    ComBack->setText(QString::fromUtf8(c.back));
    ComClose->setText(QString::fromUtf8(c.close));
    // Cleared first, so the Polish name does not stay after a switch to another language.
    ComNext->setAccessibleName(QString());
    if (c.next) {
        // A picture left from Polish is removed before the word is set.
        ComNext->setIcon(QIcon());
        ComNext->setText(QString::fromUtf8(c.next));
    } else {
        const QImage word = picture::load(shared().PicturesFolder + QStringLiteral("Polish12.gif"));
        // A missing picture falls back to the Polish word as text.
        if (word.isNull()) {
            ComNext->setIcon(QIcon());
            ComNext->setText(QString::fromUtf8(PolishNextWord));
        } else {
            // With the picture the button shows no text; the accessible name still gives a screen
            // reader the word.
            ComNext->setText(QString());
            ComNext->setAccessibleName(QString::fromUtf8(PolishNextWord));
            ComNext->setIcon(QIcon(QPixmap::fromImage(word)));
            // The icon is shown at the picture's own size.
            ComNext->setIconSize(word.size());
        }
    }
    // Polish has no file-making pages, so their menu entry is disabled.
    mnuCreating->setEnabled(language != 4);
}
