/*
 * Holds the notes' Polish pages as raw text and turns them into pictures. polishPageLines splits a
 * page at each newline; printLines lays the lines down from the top-left on baselines one line
 * spacing apart, and polishPage prints them black on white. polishNext draws the word on the
 * button colour and then clears every pixel that still holds exactly that colour, so only the
 * letters and their smoothed edges keep any opacity.
 */
#include "resources/polish_pages.h"

#include <QFontMetrics>
#include <QPainter>

namespace art {
namespace {
// Each raw literal starts with a newline right after its opening delimiter, which gives every page
// its empty first line; line breaks inside are the printed ones, since nothing below wraps text.
const char* const Pages[PolishPageCount] = {
    // 0
    R"page(
Witamy w Pindlewick! Fastfinger, Matchmaker, Three in a Row
i Guess what! korzystają z tych samych 78 zestawów słów i obrazków,
od Adjectives do Zoo, albo z własnych zestawów. Dwie osoby grają
przeciwko sobie albo jedna przeciwko komputerowi, na trzech
poziomach: Beginner, Intermediate lub Expert (w Options).

Millionaire, Hangman i Jigsaw są dla jednego gracza: komputer
losuje tematy i słowa ze wszystkich 78 zestawów.

Na projektorze lub dużym ekranie kliknij menu prawym przyciskiem
myszy (albo naciśnij klawisz Menu) i wybierz „Large windows”: od
następnego uruchomienia każde okno będzie tak duże, jak pozwala
ekran.)page",
    // 1
    R"page(
"Fastfinger"

Dwie karty, każda z obrazkiem i słowem, są rozdawane na zmianę po
lewej i po prawej stronie. Każdy gracz ma własny klawisz z literą,
wybrany razem z imieniem.

Obaj gracze zaczynają z 25 punktami, a każda nowa karta dokłada
jeden punkt do puli. Gdy obie karty są takie same, naciśnij swój
klawisz jako pierwszy: pula jest twoja! Jeśli naciśniesz, gdy karty są
różne, pula przypada drugiemu graczowi.

Wygrywa ten, kto zbierze wszystkie 50 punktów. Pause na chwilę
zatrzymuje karty, a w Options można zmienić ich tempo.)page",
    // 2
    R"page(
"Matchmaker"

Osiemnaście pól kryje dziewięć par obrazków. Gracze na zmianę
odkrywają po dwa pola; przy każdym odkrytym obrazku słychać
jego słowo.

Dwa pola z tym samym obrazkiem to para: gracz zdobywa punkt, pola
przyjmują jego kolor i gracz odkrywa kolejne dwa. Jeśli obrazki są
różne, zostają zakryte i kolej przechodzi na drugiego gracza.

Gdy wszystkie pary zostaną znalezione, wygrywa gracz, który ma ich
więcej. Poziom komputera decyduje, jak dobrze pamięta on odkryte
pola.)page",
    // 3
    R"page(
"Three in a row"

Dziewięć obrazków leży w trzech rzędach po trzy, a pod nimi jest lista
ich słów. Gracze na zmianę zajmują obrazek, klikając jego słowo:
słychać słowo, a obrazek zmienia się w kwadrat w kolorze gracza,
niebieskim lub czerwonym.

Wygrywa ten, kto pierwszy ułoży trzy kwadraty w linii (poziomo,
pionowo lub po skosie). Gdy wszystkie są zajęte bez linii, nikt nie
wygrywa.

Użyte słowo znika z listy. Aby zostało, wybierz „Keep used words”
w Options.)page",
    // 4
    R"page(
"Guess what!"

Dziewięć obrazków pojawia się po jednym w losowej kolejności,
ukrytych za znakiem zapytania. Gracz, którego jest kolej, wpisuje słowo
do ukrytego obrazka i naciska Enter. Jeśli słowo zaczyna się od „a” lub
„an”, ta część jest już wpisana.

Wtedy obrazek zostaje odkryty, a słowo wypowiedziane. Dobra
odpowiedź daje punkt; źle nazwany obrazek wróci później. Next
rozpoczyna następną kolejkę.

Wygrywa gracz z większą liczbą punktów. W Options można ukryć listę
słów (trudniej!) i pokazać klawiaturę na ekranie.)page",
    // 5
    R"page(
"Millionaire"

Komputer wybiera obrazek z jednego z 78 tematów i podaje cztery
słowa do wyboru. Kliknij słowo, które pasuje do obrazka, albo naciśnij
1 lub 2 dla górnego rzędu, a 3 lub 4 dla dolnego.

Każda dobra odpowiedź to krok w górę na drabinie wygranych, od
100 funtów. Odpowiedz dobrze na wszystkie piętnaście pytań,
a wygrasz milion funtów (na niby!).

Jedna zła odpowiedź kończy grę, a ty zatrzymujesz kwotę, do której
doszedłeś. Nie ma publiczności ani telefonu do przyjaciela: wszystko
zależy od ciebie!)page",
    // 6
    R"page(
"Hangman"

Tradycyjna gra w wisielca, ze słowami ze wszystkich 78 tematów.
Widzisz nazwę tematu i kreskę w miejscu każdej litery słowa.

Zgaduj litery, klikając je albo pisząc na klawiaturze; każda litera jest
wypowiadana. Dobra litera pojawia się wszędzie, gdzie występuje
w słowie. Zła dorysowuje część rysunku, a po ósmej złej literze wisielec
jest gotowy.

Odgadnij całe słowo, a wygrasz. Potem zobaczysz obrazek i usłyszysz
słowo. W Options wybierasz duże lub małe litery.)page",
    // 7
    R"page(
"Jigsaw"

Nazwij obrazek, gdy widać z niego jak najmniej! Losowy obrazek
z jednego z 78 tematów leży pod dwunastoma elementami układanki,
a dwa z nich są już zdjęte. Wpisz jego słowo i naciśnij Enter: każda zła
odpowiedź zdejmuje kolejny element. Pierwsza próba daje 10 punktów,
druga 9 i tak dalej. Gra ma dziesięć obrazków.

Piknięcia, oklaski itp. można wyłączyć (i znów włączyć), klikając
pole „Sound Effects” poniżej:)page",
};
} // namespace

// An out-of-range page gives an empty list, which printLines draws as nothing, so polishPage then
// returns a plain white picture. Page 1 splits into "", "\"Fastfinger\"", "", then its text lines.
QStringList polishPageLines(int page)
{
    if (page < 0 || page >= PolishPageCount)
        return {};
    // The literals hold Polish letters, read here as UTF-8.
    return QString::fromUtf8(Pages[page]).split(QLatin1Char('\n'));
}

// The first baseline sits at the ascent so the tallest letters touch y 0; empty lines still
// advance by a line spacing, and lines too long or too many run past the picture's edge.
void printLines(QPainter& painter, const QStringList& lines, const QFont& font)
{
    const QFontMetrics metrics(font);
    painter.setFont(font);
    int baseline = metrics.ascent();
    for (const QString& line : lines) {
        painter.drawText(QPoint(0, baseline), line);
        baseline += metrics.lineSpacing();
    }
}

QImage polishPage(int page, const QFont& font, QSize size)
{
    // expandedTo keeps the picture at least 1 × 1, since a null image cannot be painted on; the
    // white fill is needed because a new RGB32 image holds no defined pixels.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(Qt::black);
    printLines(p, polishPageLines(page), font);
    return image;
}

QImage polishNext(const QFont& font, QSize size, QColor ground)
{
    // Non-premultiplied ARGB32 lets a pixel keep its colour with alpha 0, which the clearing loop
    // below relies on; premultiplied colour may not exceed its alpha.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(ground);
    {
        QPainter p(&image);
        p.setPen(Qt::black);
        p.setFont(font);
        p.drawText(image.rect(), Qt::AlignCenter, QString::fromUtf8("Następny"));
    }
    // The bare ground becomes see-through; the letters' smoothed edges keep
    // the blend with the ground they were drawn on.
    const QRgb bare = ground.rgb();
    for (int y = 0; y < image.height(); ++y) {
        // Each pixel is one 32-bit QRgb in this format, so a row can be walked as an array of
        // width entries.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (row[x] == bare)
                row[x] = bare & 0x00FFFFFF;
    }
    return image;
}

} // namespace art
