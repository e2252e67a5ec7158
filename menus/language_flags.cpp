/*
 * Builds the shared panel of four language flags with their names. The Languages table drives a
 * single loop that makes each picture button and label, then stores them both in the named members
 * and in LanguageLabel, in table order. A click on a flag emits chosen with the row's index plus
 * one. So does a left-button release inside a name label, which this object filters. flag() maps
 * those same numbers back to buttons.
 */
#include "menus/language_flags.h"

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "platform/window.h"
#include "resources/art.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {
constexpr double NameFont = 12;
// A flag fills its button but for a margin of this much on every side (twips).
constexpr int FlagMargin = 60;

struct Language {
    const char* flagName;
    int flagLeft, flagWidth, flagHeight;
    const char* name; // UTF-8
    int nameLeft, nameWidth;
    // The function is given the image's size and art::pixelRatio(), so the picture matches the
    // screen's pixel ratio.
    QImage (*draw)(QSize, qreal); // drawn for the screen's pixel ratio
};
constexpr int FlagTop = 240, NameTop = 840, NameHeight = 375;
// Positions and sizes are in twips. English's image, for example, is drawn at 645 - 120 = 525 by
// 480 - 120 = 360.
const Language Languages[4] = {
    {"ComEnglish", 240, 645, 480, "English", 150, 855, art::britishFlag},
    {"ComFrench", 1320, 645, 480, "français", 1170, 975, art::frenchFlag},
    {"ComGerman", 2520, 645, 480, "Deutsch", 2460, 855, art::germanFlag},
    {"ComPolish", 3720, 585, 465, "Polski", 3630, 855, art::polishFlag},
};
} // namespace

LanguageFlags::LanguageFlags(QWidget* parent, const QColor& back) : QWidget(parent)
{
    setObjectName(QStringLiteral("LanguageBox"));
    setWindowColour(this, back);
    // These pointers let the loop fill the named members. Their order must match Languages and the
    // numbers used by flag() and chosen.
    std::array<QPushButton**, 4> flags = {&ComEnglish, &ComFrench, &ComGerman, &ComPolish};
    for (int i = 0; i < 4; ++i) {
        const Language& l = Languages[i];
        QPushButton* b =
            makePictureButton(this, l.draw(tw::size(l.flagWidth - 2 * FlagMargin, l.flagHeight - 2 * FlagMargin), art::pixelRatio()),
                              QString::fromUtf8(l.name));
        b->setObjectName(QString::fromLatin1(l.flagName));
        b->setFocusPolicy(Qt::StrongFocus);
        tw::place(b, l.flagLeft, FlagTop, l.flagWidth, l.flagHeight);
        // i is captured by value, so each button emits its own 1-based language, for example 4 for
        // Polish.
        connect(b, &QPushButton::clicked, this, [this, i] { emit chosen(i + 1); });
        *flags[i] = b;

        auto* name = new QLabel(QString::fromUtf8(l.name), this);
        name->setObjectName(QStringLiteral("LanguageLabel%1").arg(i));
        name->setFont(fonts::comic(NameFont));
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        tw::place(name, l.nameLeft, NameTop, l.nameWidth, NameHeight);
        // Labels do not click by themselves; this filter routes their mouse releases to
        // eventFilter below.
        name->installEventFilter(this);
        LanguageLabel[i] = name;
    }
}

QPushButton* LanguageFlags::flag(int language) const
{
    switch (language) {
    case 1:
        return ComEnglish;
    case 2:
        return ComFrench;
    case 3:
        return ComGerman;
    case 4:
        return ComPolish;
    // Any number outside 1 to 4, including 0, yields nullptr.
    default:
        return nullptr;
    }
}

bool LanguageFlags::eventFilter(QObject* watched, QEvent* event)
{
    // A name is clicked when the button goes up over it, as a flag is.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        for (int i = 0; i < 4; ++i)
            if (watched == LanguageLabel[i] && e->button() == Qt::LeftButton
                && LanguageLabel[i]->rect().contains(e->position().toPoint())) {
                emit chosen(i + 1);
                // Returning true consumes the release once it has chosen.
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}
