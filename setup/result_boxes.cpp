#include "setup/result_boxes.h"

#include "core/shared.h"
#include "core/translation.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/modal_host.h"
#include "platform/twips.h"
#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QStringList>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {
constexpr std::uint32_t ButtonColour = 0x00C0C000;
constexpr double TextPoints = 14.25;

// The layouts, all in twips.
constexpr ResultBox::Layout WinPointsLayout{
    "WinPoints", WinPoints::Width, WinPoints::Height,
    {0, 120, 3615, 375},
    {WinPoints::Label2Left, WinPoints::Label2Top, 0, 375}, // sized to its text
    "Continue", {1080, 1200, 1455, 615}};

constexpr ResultBox::Layout WinGameLayout{
    "WinGame", WinGame::Width, WinGame::Height,
    {0, 240, 3975, 375},
    {0, 840, 3975, 615},
    "OK", {1320, 1560, 1455, 615}};

constexpr ResultBox::Layout MemMatchLayout{
    "MemMatch", MemMatch::Width, MemMatch::Height,
    {0, 120, 3615, 375},
    {0, 600, 3615, 375},
    "Continue", {1080, 1200, 1455, 615}};

QString continueTooltip(int language) { return inLanguage({" Continuer ", " Weiter ", " Kontynuuj "}, language); }

void placeArray(QWidget* w, const int (&r)[4]) { tw::place(w, r[0], r[1], r[2], r[3]); }
} // namespace

ResultBox::ResultBox(const Layout& layout, QWidget* parent)
    // A tool-window border with no control box and no task-bar entry.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint), width_(layout.width), height_(layout.height)
{
    setObjectName(QString::fromLatin1(layout.name));
    setFont(fonts::comic(TextPoints));
    setFixedSize(tw::size(width_, height_));
    useOwnBorder(this);
    // Centred on the screen once, when created; afterwards callers move it.
    int left = 0, top = 0;
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        left = tw::fromPx(g.x()) + (tw::fromPx(g.width()) - width_) / 2;
        top = tw::fromPx(g.y()) + (tw::fromPx(g.height()) - height_) / 2;
    }
    tw::place(this, left, top, width_, height_);

    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* l : {Label1, Label2}) {
        l->setTextFormat(Qt::PlainText); // the lines carry players' names
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
    }
    placeArray(Label1, layout.label1);
    placeArray(Label2, layout.label2);

    Command1 = makeButton(this, QString::fromLatin1(layout.caption), ButtonColour, TextPoints);
    Command1->setObjectName(QStringLiteral("Command1"));
    placeArray(Command1, layout.button);
}

void ResultBox::setNameLine(QLabel* line, const QString& before, const QString& name, const QString& after)
{
    // The lines are one line high (a second would be cut off), and a line
    // may be wider than the box it lies in: what counts is the part of the
    // box the text can use, a margin short of its edges. A centred line
    // spreads both ways from the middle of the label; a left-aligned one
    // grows to the right.
    constexpr int Margin = 120;
    int room;
    if (line->alignment() & Qt::AlignHCenter) {
        const int middle = tw::left(line) + tw::width(line) / 2;
        room = 2 * (std::min(middle, width_ - middle) - Margin);
    } else {
        room = width_ - tw::left(line) - Margin;
    }
    const QFontMetrics fm(line->font());
    const int nameRoom = tw::px(room) - fm.horizontalAdvance(before) - fm.horizontalAdvance(after);
    line->setText(before + elidedName(name, line->font(), nameRoom) + after);
}

void ResultBox::setVerdict(const Verdict& verdict)
{
    const std::pair<QLabel*, const VerdictLine*> lines[] = {{Label1, &verdict.line1}, {Label2, &verdict.line2}};
    for (const auto& [label, line] : lines) {
        setNameLine(label, line->before, line->name, line->after);
        if (line->colour)
            setForeColour(label, *line->colour == Verdict::SystemText ? windowTextColour() : bgr(*line->colour));
    }
}

void ResultBox::showOver(const QWidget* window, const QWidget* panel, QPoint offset, Place place)
{
    const int top = tw::fromPx(window->y()) + tw::top(panel) + offset.y();
    if (place == Place::LeftAndTop)
        tw::move(this, tw::fromPx(window->x()) + tw::left(panel) + offset.x(), top);
    else if (place == Place::TopOnly)
        tw::setTop(this, top);
    // A screen reader reads the box's name as it comes up: both lines.
    QStringList lines;
    for (const QLabel* line : {Label1, Label2})
        if (!line->text().isEmpty())
            lines << line->text();
    setAccessibleName(lines.join(QLatin1Char(' ')));
    ModalHost::exec(this);
}

void ResultBox::closeEvent(QCloseEvent* event)
{
    event->ignore(); // no control box: the button closes the box
}

void setForeColour(QLabel* line, const QColor& colour)
{
    QPalette pal = line->palette();
    pal.setColor(QPalette::WindowText, colour);
    line->setPalette(pal);
}

QColor foreColour(const QLabel* line) { return line->palette().color(QPalette::WindowText); }

QColor windowTextColour() { return QApplication::palette().color(QPalette::WindowText); }

WinPoints::WinPoints(QWidget* parent) : ResultBox(WinPointsLayout, parent)
{
    Label2->setWordWrap(false);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitLabel2();
    connect(Command1, &QPushButton::clicked, this, &WinPoints::Command1_Click);
}

void WinPoints::fitLabel2()
{
    const QFontMetrics fm(Label2->font());
    tw::place(Label2, Label2Left, Label2Top, tw::fromPx(fm.horizontalAdvance(Label2->text())),
              tw::fromPx(fm.height()));
}

void WinPoints::showEvent(QShowEvent* event)
{
    // Callers set the caption just before showing the box.
    fitLabel2();
    ResultBox::showEvent(event);
}

void WinPoints::applyLanguageTable(int language) { Command1->setToolTip(continueTooltip(language)); }

void WinPoints::Command1_Click()
{
    // The next picture is dealt on the left.
    shared().FlashPhase = false;
    hide();
}

WinGame::WinGame(QWidget* parent) : ResultBox(WinGameLayout, parent)
{
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

MemMatch::MemMatch(QWidget* parent) : ResultBox(MemMatchLayout, parent)
{
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

void MemMatch::applyLanguageTable(int language) { Command1->setToolTip(continueTooltip(language)); }
