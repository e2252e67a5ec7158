#pragma once
// The language chooser: four flags and their names on a grey panel, and
// Cancel. Choosing sets the interface language and applies its tables at
// once; the notes window asks it the first time it opens while no language
// has been chosen. The result is left in LanguageChoiceResult: 1 a language
// was chosen, 2 cancelled (nothing changed).
#include <QWidget>

class LanguageFlags;
class QPushButton;

class LingoSelector : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 4650, Height = 2220; // twips

    explicit LingoSelector(QWidget* parent = nullptr);

    // Shows the chooser modally; returns once it is hidden.
    static void ask();

    LanguageFlags* LanguageBox; // the panel, with the flags and their names
    QPushButton* ComCancel;

protected:
    // Closing the window by the window manager counts as Cancel (Escape
    // presses Cancel itself).
    void closeEvent(QCloseEvent* event) override;

private:
    void choose(int language);
    void ComCancel_Click();
};
