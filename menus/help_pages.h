#pragma once
// The notes' pages as they are printed: every page a list of lines, broken
// by hand so that each fits the page as printed in the interface font, since
// the notes window prints them without wrapping. English has all twelve;
// French and German have pages 0 to 10 and share the about page; Polish
// shows its pages 0 to 7 as pictures and reads the English text elsewhere.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace helppages {

constexpr int Count = 12;
constexpr int SoundEffectsPage = 7; // also "Jigsaw"
constexpr int AboutPage = 11;       // also "Language"
constexpr int CreatingPage = 8;     // making own word files
constexpr int PolishPictures = 8;   // Polish pages 0 to 7 are pictures

// The lines of a page for an interface language (1 English, 2 French,
// 3 German; any other reads English). The first line is empty, and an empty
// line stands between paragraphs.
QStringList lines(int page, int language);

// The about page's facts and the maker's web pages: values of the program's
// configuration, kept here in one place.
struct About {
    QString version = QStringLiteral("Pindlewick Version 4.3");
    QString maker = QStringLiteral("Harrowmede");
    QStringList postalAddress = {QStringLiteral("7 Example Row, Exampleton"),
                                 QStringLiteral("EX1 2PW, United Kingdom")};
    // The home page (English) and the French, German and Polish sections.
    QUrl pages[4] = {QUrl(QStringLiteral("https://www.harrowmede.example/")),
                     QUrl(QStringLiteral("https://www.harrowmede.example/fr/")),
                     QUrl(QStringLiteral("https://www.harrowmede.example/de/")),
                     QUrl(QStringLiteral("https://www.harrowmede.example/pl/"))};
};
About& about();

// The maker's page for an interface language 1 to 4 (invalid for any other).
QUrl makerPage(int language);
// The address as the link shows it: without the scheme and the closing "/".
QString shownAddress(int language);

} // namespace helppages
