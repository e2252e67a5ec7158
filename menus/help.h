#pragma once
// The notes window: twelve pages of instructions (each game, own word files,
// the about page) in the interface language, turned with Back and Next or
// chosen from the "Topics" menu. Page 7 carries the sound-effects switch and
// page 11 the flags of the interface languages and the link to the maker's
// web page. The menu and every game open it with their "Notes" button; it
// opens at the page of the game on screen, and asks for a language first
// when none has been chosen yet.
#include <QWidget>
#include <cstdint>
#include <functional>

class LanguageFlags;
class PictureBox;
class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class Timer;

class Help : public QWidget {
    Q_OBJECT
public:
    // The client area under the menu bar, in twips.
    static constexpr int Width = 7650, Height = 5280;

    explicit Help(QWidget* parent = nullptr);

    // What every "Notes" button does: starts the opening step and shows the
    // window modally; returns once it is hidden.
    static void open();
    // What the page about own word files opens to make a list (the
    // word-list maker, set by the composition root); none, no button.
    static void setMakerOpener(std::function<void()> opener);

    QMenuBar* MenuBar;
    QMenu* Topics;
    QAction* mnuGeneral;
    QAction* mnuFastfinger;
    QAction* mnuMatchmaker;
    QAction* mnuThreeInARow;
    QAction* mnuGuessWhat;
    QAction* mnuMillionaire;
    QAction* mnuHangman;
    QAction* mnuJigsaw;
    QAction* mnuCreating;
    QAction* mnuLanguage;
    QAction* mnuSoundEffects;
    QAction* mnuAbout;

    QWidget* Form;             // the client area, under the menu bar
    PictureBox* Picture1;      // the page: text printed from its top-left corner
    PictureBox* Polish;        // a Polish page picture
    QCheckBox* Check1;         // " Sound Effects" (page 7)
    LanguageFlags* LanguageBox; // the language flags (page 11)
    QLabel* HyperLabel;        // the maker's web address (page 11)
    QPushButton* MakerButton;  // "Make a list" (page 8)
    QPushButton* ComBack;
    QPushButton* ComNext;
    QPushButton* ComClose;
    Timer* Timer1; // the opening step
    Timer* Timer2; // opens the maker's page once the hourglass shows

    std::int16_t CurrentPage = 0;

    // The notes window's rows of the language tables: the captions of its
    // three buttons (a picture for Polish "Next") and "Creating files".
    void applyLanguageTable(int language);

    // The lines printed on the page shown (none while it is a picture).
    QStringList printedLines() const { return printed_; }
    // The font the pages are printed in.
    static QFont pageFont();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Timer1_Timer();
    void Timer2_Timer();
    void ComBack_Click();
    void ComNext_Click();
    void Check1_Click(bool ticked);
    void HyperLabel_Click();
    void chooseLanguage(int language);
    void goTo(int page);
    void showPage();
    static std::function<void()>& makerOpener();
    void print(const QStringList& lines);

    QStringList printed_;
};
