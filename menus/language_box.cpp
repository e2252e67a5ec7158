/*
 * Asks once, with pictures only, whether English is British or American. The constructor lays out
 * the question mark, the two flag buttons, an invisible focus holder and a one-shot focus timer.
 * ask() starts that timer and then runs the modal loop, which returns when choose() stores the
 * answer in shared().UsEnglish and hides the box. Closing and Escape are swallowed, so choosing a
 * flag is the only way to end the modal loop.
 */
#include "menus/language_box.h"

#include "core/shared.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/modal_host.h"
#include "platform/fonts.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/window.h"
#include "resources/art.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr std::uint32_t Grey = 0x00E0E0E0;
constexpr int FocusDelayMs = 20;
} // namespace

LanguageBox::LanguageBox(QWidget* parent)
    // A tool window with a border but no title text, no close box, no task-bar entry.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("LanguageBox"));
    setUpDialogWindow(this, bgr(Grey), Width, Height);
    useOwnBorder(this);

    Label1 = new QLabel(QStringLiteral("?"), this);
    Label1->setFont(fonts::font(QStringLiteral("Times New Roman"), 48, true));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    tw::place(Label1, 1320, 0, 735, 975);

    // Each flag image is 120 twips smaller than its 900 by 600 button, so it is 780 by 480 and
    // leaves a 60-twip margin on every side.
    const QSize flag = tw::size(900 - 120, 600 - 120);
    Command1 = makePictureButton(this, art::britishFlag(flag), QStringLiteral("British English"));
    Command2 = makePictureButton(this, art::americanFlag(flag), QStringLiteral("American English"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    tw::place(Command1, 480, 1080, 900, 600);
    tw::place(Command2, 1680, 1080, 900, 600);
    connect(Command1, &QPushButton::clicked, this, [this] { choose(false); });
    connect(Command2, &QPushButton::clicked, this, [this] { choose(true); });

    Picture1 = new PictureBox(this, bgr(Grey));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("British or American English?")); // holds the focus, so no flag is chosen by a stray Enter
    Picture1->setFocusPolicy(Qt::StrongFocus);
    tw::place(Picture1, 2400, 360, 495, 375);

    // The delay lets the box be shown by the modal loop before the focus moves. The tick stops the
    // timer first, so the timer fires only once per ask().
    Timer1 = new Timer(this, FocusDelayMs);
    connect(Timer1, &Timer::tick, this, [this] {
        Timer1->stop();
        Picture1->setFocus();
    });
}

void LanguageBox::ask()
{
    // The timer must start before exec, because exec does not return until a flag is chosen.
    Timer1->start();
    ModalHost::exec(this);
}

void LanguageBox::choose(bool american)
{
    shared().UsEnglish = american;
    hide();
}

void LanguageBox::closeEvent(QCloseEvent* e)
{
    // Ignoring the event keeps the box open and leaves UsEnglish unset.
    e->ignore(); // only a flag answers the question
}

void LanguageBox::keyPressEvent(QKeyEvent* e)
{
    // Escape is accepted and dropped, so it cannot close the box.
    if (e->key() == Qt::Key_Escape)
        return e->accept();
    QWidget::keyPressEvent(e);
}
