#pragma once
// The four flags of the interface languages with their names underneath, on
// one panel named LanguageBox: the language chooser and the notes window's
// about page show the same one. A flag or the name under it chooses.
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

class LanguageFlags : public QWidget {
    Q_OBJECT
public:
    // The panel's back colour; its size is the owner's to set.
    LanguageFlags(QWidget* parent, const QColor& back);

    QPushButton* ComEnglish;
    QPushButton* ComFrench;
    QPushButton* ComGerman;
    QPushButton* ComPolish;
    std::array<QLabel*, 4> LanguageLabel; // "English", "français", "Deutsch", "Polski"

    // The flag of an interface language (1 English ... 4 Polish).
    QPushButton* flag(int language) const;

signals:
    // A flag or a name was clicked: 1 English, 2 French, 3 German, 4 Polish.
    void chosen(int language);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
