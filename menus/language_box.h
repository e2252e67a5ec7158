#pragma once
// The first-run question: British or American English? A large question mark
// over two flags, no words, no way out but choosing a flag.
#include <QWidget>

class PictureBox;
class QLabel;
class QPushButton;
class Timer;

class LanguageBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 3135, Height = 2055; // twips

    explicit LanguageBox(QWidget* parent = nullptr);

    // Asks the question modally; returns once a flag has been chosen.
    void ask();

    QLabel* Label1;
    QPushButton* Command1; // British flag
    QPushButton* Command2; // American flag
    PictureBox* Picture1;  // invisible focus holder
    Timer* Timer1;         // moves the focus to Picture1 once shown

protected:
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    void choose(bool american);
};
