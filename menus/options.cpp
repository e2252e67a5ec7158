#include "menus/options.h"

#include "core/shared.h"
#include "core/translation.h"
#include "core/ui/windows.h"
#include "menus/options_rules.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/dialog_keys.h"
#include "platform/fonts.h"
#include "platform/hover_labels.h"
#include "platform/modal_host.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/window.h"
#include "resources/polish_labels.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace {
constexpr std::uint32_t Grey = 0x00E0E0E0, Teal = 0x00C0C000, LabelBack = 0x00C00000;
constexpr double CaptionPoints = 12;
constexpr int OpeningMs = 20, LabelDelayMs = 700;
// The level frame's caption band: a pointer this high or higher (twips from
// the frame's top) rests on the caption.
constexpr int CaptionBand = 420;

struct Place {
    int left, top, width, height;
};
void place(QWidget* w, const Place& p) { tw::place(w, p.left, p.top, p.width, p.height); }

// The layout, in twips; places inside a frame or the panel are relative to it.
constexpr Place Frame1Place{120, 120, 2535, 1695};
constexpr Place Option1Place{120, 420, 1455, 375};
constexpr Place Option2Place{120, 780, 1935, 375};
constexpr Place Option3Place{120, 1140, 1215, 375};
// The speed frame as first laid out (3975 wide) ran 15 twips past the
// window's right edge and lost its border there: it keeps the level frame's
// 120 margin instead, and the scroll bar and "Fast" keep their 120 inside it.
constexpr Place Frame2Place{2880, 120, 3840, 1455};
constexpr Place Label1Place{120, 390, 1095, 375};
constexpr Place Label2Place{2745, 390, 975, 375};
constexpr Place HScroll1Place{120, 840, 3600, 375};
constexpr Place Check3Place{3240, 1200, 2175, 375};
constexpr Place Picture2Place{3000, 1680, 3255, 855};
constexpr Place Option4Place{240, 0, 2295, 345};
constexpr Place Option5Place{240, 360, 2280, 345};
constexpr Place Frame3Place{120, 1920, 2535, 1095};
constexpr Place Option6Place{120, 240, 2055, 345};
constexpr Place Option7Place{120, 600, 2055, 345};
constexpr Place Command1Place{3000, 2520, 1455, 615};
constexpr Place Command2Place{5160, 2520, 1455, 615};

// The Polish picture labels: where each stands and what it says.
enum class In { Window, Frame1, Frame3 };
struct PolishLabelEntry {
    int index;
    const char16_t* text;
    In container;
    Place place;
};
constexpr PolishLabelEntry PolishLabels[] = {
    {0, u"Poziom trudności", In::Frame1, {480, 480, 1335, 240}},
    {1, u"Zostaw użyte słowa", In::Window, {3600, 2520, 1545, 240}},
    {2, u"Początkujący", In::Frame1, {600, 900, 1065, 240}},
    {3, u"Pośredni", In::Frame1, {720, 1320, 765, 255}},
    {4, u"Duże litery", In::Frame3, {720, 720, 885, 255}},
    {5, u"Małe litery", In::Window, {840, 3000, 855, 255}},
    {8, u"Pokaż wyrazy", In::Window, {3720, 2160, 1140, 240}},
    {9, u"Ukryj użyte słowa", In::Window, {3600, 2160, 1395, 240}},
    {10, u"Pokaż klawiaturę", In::Window, {5160, 1680, 1350, 255}},
};

// The hide/keep panel's wordings and the tooltips the dialog gives them
// (French, German, Polish; English has none).
struct PanelText {
    const char* option4;
    const char* option5;
    Translation option4Tips;
    Translation option5Tips;
};
const PanelText UsedWordsText = {
    " Hide used words", " Keep used words",
    {" Cacher les mots utilisés ", " Benutzte Wörter ausblenden ", ""},
    {" Garder les mots utilisés ", " Benutzte Wörter behalten ", ""},
};
const PanelText ShowWordsText = {
    " Show words", " Hide words",
    {" Montrer les mots ", " Wörter einblenden ", ""},
    {" Cacher les mots ", " Wörter ausblenden ", " Ukryj wyrazy "},
};

// The panel reads " Show words" / " Hide words" (Guess what!), not the
// used-words pair: the game in play says which.
bool panelShowsWords()
{
    const Shared& s = shared();
    return optionrules::groupsFor(s.CurrentGame, s.TwoPlayers).panel == optionrules::PanelWording::ShowWords;
}

// Clears every button of a group (an exclusive group refuses to clear its
// selected button by itself).
void clearAll(std::initializer_list<QRadioButton*> buttons)
{
    for (QRadioButton* b : buttons) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}
} // namespace

Options::Options(QWidget* parent)
    // A tool window with no control box and no task-bar entry.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Pindlewick"));
    setUpDialogWindow(this, bgr(Grey), Width, Height);
    useOwnBorder(this);
    setFont(fonts::comic(CaptionPoints));

    auto radio = [](const char* name, const char* caption, QWidget* parent, const Place& p) {
        auto* b = new QRadioButton(QString::fromLatin1(caption), parent);
        b->setObjectName(QString::fromLatin1(name));
        place(b, p);
        return b;
    };
    auto frame = [this](const char* name, const char* caption, const Place& p) {
        auto* f = new QGroupBox(QString::fromLatin1(caption), this);
        f->setObjectName(QString::fromLatin1(name));
        place(f, p);
        return f;
    };

    Frame1 = frame("Frame1", "Level of difficulty", Frame1Place);
    Option1 = radio("Option1", " Beginner", Frame1, Option1Place);
    Option2 = radio("Option2", " Intermediate", Frame1, Option2Place);
    Option3 = radio("Option3", " Expert", Frame1, Option3Place);

    Frame2 = frame("Frame2", "Speed", Frame2Place);
    Label1 = new QLabel(QStringLiteral("Slow"), Frame2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop); // on one line with "Fast"
    place(Label1, Label1Place);
    Label2 = new QLabel(QStringLiteral("Fast"), Frame2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    place(Label2, Label2Place);
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame2);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    HScroll1->setRange(optionrules::ScrollMinimum, optionrules::ScrollMaximum);
    HScroll1->setSingleStep(optionrules::ScrollSmallStep);
    HScroll1->setPageStep(optionrules::ScrollLargeStep);
    HScroll1->setFocusPolicy(Qt::StrongFocus);
    place(HScroll1, HScroll1Place);

    Check3 = new QCheckBox(QStringLiteral(" Show keyboard"), this);
    Check3->setObjectName(QStringLiteral("Check3"));
    place(Check3, Check3Place);
    Check3->hide();

    Picture2 = new PictureBox(this, bgr(Grey));
    Picture2->setObjectName(QStringLiteral("Picture2"));
    place(Picture2, Picture2Place);
    Option4 = radio("Option4", UsedWordsText.option4, Picture2, Option4Place);
    Option5 = radio("Option5", UsedWordsText.option5, Picture2, Option5Place);
    Picture2->hide();

    Frame3 = frame("Frame3", "", Frame3Place);
    Option6 = radio("Option6", " Capital letters", Frame3, Option6Place);
    Option7 = radio("Option7", " Small letters", Frame3, Option7Place);
    Option6->setChecked(true);

    Command1 = makeButton(this, QStringLiteral("OK"), Teal, CaptionPoints);
    Command1->setObjectName(QStringLiteral("Command1"));
    place(Command1, Command1Place);
    Command2 = makeButton(this, QStringLiteral("Cancel"), Teal, CaptionPoints);
    Command2->setObjectName(QStringLiteral("Command2"));
    place(Command2, Command2Place);
    for (QPushButton* b : {Command1, Command2})
        b->setFocusPolicy(Qt::StrongFocus);
    connect(Command1, &QPushButton::clicked, this, &Options::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Options::Command2_Click);
    DialogKeys::install(this, Command2, Command1);

    for (const PolishLabelEntry& entry : PolishLabels) {
        QWidget* container = entry.container == In::Frame1 ? static_cast<QWidget*>(Frame1)
                           : entry.container == In::Frame3 ? static_cast<QWidget*>(Frame3)
                                                          : this;
        auto* label = new PictureBox(container, bgr(LabelBack));
        label->setObjectName(QStringLiteral("PolishLabel%1").arg(entry.index));
        place(label, entry.place);
        label->setPicture(art::polishLabel(QString::fromUtf16(entry.text), label->size()));
        label->setAccessibleName(QString::fromUtf16(entry.text)); // a caption drawn as a picture
        // Most labels stand over the option below their own: the pointer
        // there is on that option, whose label it must bring.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
        PolishLabel[entry.index] = label;
    }
    Hover = new HoverLabels(this, LabelDelayMs);
    TimerLabel = Hover->TimerLabel;
    for (int i = 0; i < Labels; ++i)
        Hover->add(i, PolishLabel[i]);

    // Every part of the window reports the pointer's moves to the hover rules.
    std::vector<QWidget*> watched = {this,    Frame1,  Frame2,  Frame3,  Picture2, Option1,  Option2,
                                     Option3, Option4, Option5, Option6, Option7,  Check3,   Label1,
                                     Label2,  HScroll1, Command1, Command2};
    for (PictureBox* label : PolishLabel)
        if (label)
            watched.push_back(label);
    for (QWidget* w : watched) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // Choosing any setting but the level " Expert" puts the labels away, in
    // every language; so does the preparation when it changes a choice.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{Option1, Option2, Option4, Option5, Option6,
                                                                      Option7, Check3}) {
        connect(b, &QAbstractButton::clicked, this, &Options::hidePolishLabels);
        connect(b, &QAbstractButton::toggled, this, &Options::hidePolishLabels);
    }

    Timer1 = new Timer(this, OpeningMs);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &Timer::tick, this, &Options::Timer1_Timer);
}

void Options::open()
{
    Options& dialog = Windows::get<Options>();
    dialog.Timer1->start();
    ModalHost::exec(&dialog);
}

void Options::closeEvent(QCloseEvent* event)
{
    event->ignore(); // no control box: OK or Cancel closes the dialog
}

// ---- preparation, OK, Cancel ------------------------------------------------

void Options::Timer1_Timer()
{
    const Shared& s = shared();
    Timer1->stop();
    Check3->hide();
    Picture2->hide();

    HScroll1->setValue(optionrules::scrollValueFor(s.GameSpeed));

    const optionrules::Groups groups = optionrules::groupsFor(s.CurrentGame, s.TwoPlayers);
    Frame2->setVisible(groups.speedShown);
    if (groups.speedShown)
        HScroll1->setFocus();

    if (groups.panel != optionrules::PanelWording::None) {
        const PanelText& text = groups.panel == optionrules::PanelWording::UsedWords ? UsedWordsText : ShowWordsText;
        Option4->setText(QString::fromLatin1(text.option4));
        Option5->setText(QString::fromLatin1(text.option5));
        Option4->setToolTip(inLanguage(text.option4Tips, s.InterfaceLanguage));
        Option5->setToolTip(inLanguage(text.option5Tips, s.InterfaceLanguage));
        (s.HideUsedWords ? Option4 : Option5)->setChecked(true);
        Picture2->show();
    }
    if (groups.keyboardShown) {
        Check3->setChecked(s.ShowKeyboard);
        Check3->show();
    }

    if (groups.levelsCleared)
        clearAll({Option1, Option2, Option3});
    else
        (s.Difficulty == 1 ? Option1 : s.Difficulty == 2 ? Option2 : Option3)->setChecked(true);
    for (QRadioButton* b : {Option1, Option2, Option3})
        b->setEnabled(groups.levelsEnabled);

    (s.CapitalLetters ? Option6 : Option7)->setChecked(true);
    Option6->setEnabled(groups.lettersEnabled);
    Option7->setEnabled(groups.lettersEnabled);

    Command1->setFocus();
}

void Options::Command1_Click()
{
    Shared& s = shared();
    s.GameSpeed = std::int16_t(optionrules::gameSpeedFor(HScroll1->value()));
    if (Option1->isChecked())
        s.Difficulty = 1;
    else if (Option2->isChecked())
        s.Difficulty = 2;
    else if (Option3->isChecked())
        s.Difficulty = 3;
    // With two players no level is selected and the stored one stays.
    if (!Picture2->isHidden())
        s.HideUsedWords = Option4->isChecked();
    s.CapitalLetters = Option6->isChecked();
    if (!Check3->isHidden())
        s.ShowKeyboard = Check3->isChecked();
    // Fastfinger's deal and computer timers follow at once, whichever game
    // the level was changed in: its computer's timer is set nowhere else
    // once its window exists.
    emit settingsStored();
    hide();
}

void Options::Command2_Click() { hide(); }

// ---- language ------------------------------------------------------------------

void Options::applyLanguageTable(int language)
{
    struct Row {
        QWidget* control;
        Translation text;
    };
    const Row rows[] = {
        {Command2, {" Annuler ", " Abbrechen ", " Anuluj "}},
        {Frame1, {" Niveau de difficulté ", " Schwierigkeitsniveau ", ""}},
        {Frame2, {" Vitesse ", " Geschwindigkeit ", " Szybkość "}},
        {Option1, {" Novice ", " Anfänger ", ""}},
        {Option2, {" Moyen ", " Fortgeschrittener ", ""}},
        {Option3, {" Expert ", " Experte ", " Ekspert "}},
        {Option6, {" Majuscules ", " Großbuchstaben ", ""}},
        {Option7, {" Minuscules ", " Kleinbuchstaben ", ""}},
        {Check3, {" Montrer le clavier ", " Tastatur einblenden ", ""}},
        {Label1, {" Lentement ", " Langsam ", " Powoli "}},
        {Label2, {" Rapidement ", " Schnell ", " Szybko "}},
    };
    for (const Row& r : rows)
        r.control->setToolTip(inLanguage(r.text, language));
}

// ---- Polish picture labels -------------------------------------------------------

void Options::hidePolishLabels() { Hover->hideAll(); }

void Options::armLabel(int index)
{
    Hover->HoverLabelIndex = std::int16_t(index);
    if (Hover->isShowing(index))
        return;
    hidePolishLabels();
    Hover->arm(index);
}

void Options::pointerOver(QObject* control, QPoint pixelPos)
{
    if (control == this) {
        hidePolishLabels(); // the bare window, in every language
        return;
    }
    if (shared().InterfaceLanguage != 4)
        return;

    if (control == Option1)
        armLabel(2);
    else if (control == Option2)
        armLabel(3);
    else if (control == Option6)
        armLabel(4);
    else if (control == Option7)
        armLabel(5);
    else if (control == Check3)
        armLabel(10);
    else if (control == Option4)
        armLabel(panelShowsWords() ? 8 : 9);
    else if (control == Option5) {
        // " Hide words" has its Polish tooltip instead of a label.
        Hover->HoverLabelIndex = 1;
        if (Hover->isShowing(1))
            return;
        hidePolishLabels();
        if (!panelShowsWords())
            Hover->arm(1);
    } else if (control == Frame1) {
        // Only the caption band of the frame carries its label.
        const int y = tw::fromPx(pixelPos.y());
        Hover->HoverLabelIndex = 0;
        Hover->HoverY = std::int16_t(y);
        if (y < CaptionBand && Hover->isShowing(0))
            return;
        hidePolishLabels();
        if (y <= CaptionBand)
            Hover->arm(0, QPoint(0, y));
    } else if (control == Command1 || control == Command2 || control == Option3 || control == Frame2
               || control == Label1 || control == Picture2 || control == Frame3) {
        hidePolishLabels();
    } else if (auto* label = qobject_cast<QWidget*>(control); label && isPolishLabel(label)) {
        // Whatever lies beneath the label counts (labels take no pointer,
        // so childAt never finds one).
        const QPoint inWindow = label->mapTo(this, pixelPos);
        QWidget* beneath = childAt(inWindow);
        if (beneath)
            pointerOver(beneath, beneath->mapFrom(this, inWindow));
        else
            pointerOver(this, inWindow);
    }
}

bool Options::isPolishLabel(const QWidget* w) const
{
    return std::find(PolishLabel.begin(), PolishLabel.end(), w) != PolishLabel.end();
}

QObject* Options::bareTarget(QObject* watched, QPoint pixelPos) const
{
    // A move over a control reaches its containers too; only the innermost
    // one the pointer is really on counts.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->childAt(pixelPos))
        return nullptr;
    return watched;
}

bool Options::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (QObject* target = bareTarget(watched, at))
            pointerOver(target, at);
    } else if (event->type() == QEvent::MouseButtonPress && watched == Frame1) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (bareTarget(watched, at))
            hidePolishLabels();
    }
    return QWidget::eventFilter(watched, event);
}
