#pragma once
// The main menu: the hub of the program. It opens with the title picture cut
// in four shrinking into the corners to reveal the front picture, plays the
// background music, and offers the games, the notes, the English-variant
// switch, music on/off and the end of the program.
#include "platform/main_window.h"

#include <QImage>
#include <QString>
#include <array>

class PictureBox;
class QPushButton;
class Timer;

class Menu : public MainWindow {
    Q_OBJECT
public:
    // Layout, in twips.
    static constexpr int QuarterWidth = 6960, QuarterHeight = 5145;

    explicit Menu(QWidget* parent = nullptr);

    std::array<QPushButton*, 7> SelectGame;
    QPushButton* Command1; // "End"
    QPushButton* Command2; // British flag: switch to American
    QPushButton* Command3; // American flag: switch to British
    QPushButton* Command4; // "Notes"
    QPushButton* Command9; // "Music on / off"
    std::array<PictureBox*, 4> Quarter;
    std::array<PictureBox*, 4> Picture1; // inner pictures of Quarter(1..3); [0] unused
    Timer* Timer1;     // the opening step
    Timer* Timer2;     // the opening animation
    Timer* MusicTimer; // the background music

    // The first showing at start: the title quarters at their full size, then
    // the opening step.
    void showAtStart();

    // The front picture of the variant in use, from PicturesFolder.
    void loadFrontPicture();
    void showFront(const QString& path);

    // A game's "Menu" button: the menu takes the game's window state, the
    // music restarts 20 ms later when it is on, and the game hides.
    void returnFrom(QWidget* game);

    // The menu's tooltips for an interface language (1 English ... 4 Polish).
    void applyLanguageTable(int language);

    // "Large windows", in the menu's context menu: every window as large as
    // the screen takes, from the next start; kept in the preferences.
    static inline const QString LargeWindowsCaption = QStringLiteral("Large windows");
    void setLargeWindows(bool on);

protected:
    void closing() override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void hideEvent(QHideEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Timer1_Timer();
    void Timer2_Timer();
    void MusicTimer_Timer();
    void SelectGame_Click(int index);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command9_Click();
    void showFlagOfVariant();
    void endOpening();
    bool coveredByTitle(const QWidget* control) const;

    QImage title_; // the title picture while the opening runs; the quarters show parts of it
};
