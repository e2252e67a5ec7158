/*
 * Lets the player pick a word-list topic from a five-column grid of captions, or open or make an
 * own word file. ask() shows the one chooser window modally and starts a short timer whose single
 * tick refreshes the captions and restores the stored topic's selection. Each caption has an
 * invisible focus holder; clicks, arrow keys and focus all go through select(), which colours one
 * caption and enables OK. OK, Enter or a double-click go through choose(), which writes the choice
 * into the shared state, loads the list and hides the window. With the Polish interface, hovering
 * a caption whose Polish name is drawn as a picture shows that picture after a delay.
 */
#include "setup/topic_chooser.h"

#include "core/catalogue.h"
#include "core/ui/own_file_loader.h"
#include "core/own_file_path.h"
#include "core/shared.h"
#include "core/ui/topic_loader.h"
#include "core/translation.h"
#include "core/ui/windows.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/dialog_keys.h"
#include "platform/file_dialog.h"
#include "platform/fonts.h"
#include "platform/hover_labels.h"
#include "platform/modal_host.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/window.h"
#include "resources/polish_labels.h"
#include "setup/word_list_maker.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>

namespace {
constexpr std::uint32_t Grey = 0x00E0E0E0, Teal = 0x00C0C000, Selected = 0x00C00000;
constexpr double EntryFont = 12, ButtonFont = 12;

// The grid: column lefts, row tops, and which entry stands in each cell
// (-1: empty). The entries run down the columns in the alphabetical order of
// their British captions.
constexpr int ColumnLeft[5] = {120, 2160, 4080, 6360, 8400};
// A row is RowStep twips below the one above; EntryHeight is a little taller, so neighbouring
// captions overlap slightly.
constexpr int RowTop0 = 120, RowStep = 360, EntryHeight = 375;
// Each index from 0 to 78 stands in exactly one cell, and row 14 of the last column is the only
// empty cell; rowOf and columnOf search this table, and the constructor places each caption from
// it.
constexpr int Grid[16][5] = {
    {0, 16, 30, 43, 64},  {1, 17, 31, 49, 65},  {2, 18, 32, 50, 66},  {3, 19, 44, 51, 67},
    {4, 20, 45, 52, 68},  {5, 21, 46, 53, 69},  {6, 22, 47, 54, 70},  {7, 23, 48, 55, 71},
    {8, 24, 33, 56, 72},  {9, 25, 34, 57, 73},  {10, 26, 37, 58, 74}, {11, 35, 38, 59, 75},
    {12, 36, 39, 60, 76}, {13, 27, 40, 61, 77}, {14, 29, 41, 62, -1}, {15, 28, 42, 63, 78},
};

// Every focus holder sits at this one spot, hidden under the captions; only its focus matters, not
// where it is.
constexpr int HolderLeft = 3480, HolderTop = 120, HolderSize = 255;
constexpr int OkLeft = 3000, CancelLeft = 5535, ButtonTop = 6000, ButtonWidth = 1455, ButtonHeight = 585;
// The word-list maker: right of Cancel, under "Other".
constexpr int MakerLeft = 8070, MakerWidth = 2010;
// The opening step runs once, 20 ms after ask(); a Polish picture label appears after the pointer
// has rested 700 ms on its caption.
constexpr int OpeningMs = 20, LabelDelayMs = 700;
// A shown label sits below and a little left of where the pointer rested.
constexpr int LabelBelow = 300, LabelLeftOf = 240, LabelMargin = 15;

// The entries' translations: French, German and Polish tooltips, or, for a
// Polish name that needs letters outside the Western code page, its picture
// label instead (and no Polish tooltip). English shows no tooltip.
struct EntryName {
    // French, German and Polish, in that order; the Polish part is null exactly when polishLabel
    // is set.
    Translation tooltip;
    // Null when the Polish name fits a tooltip; otherwise the constructor makes a hidden picture
    // label from this text.
    const char16_t* polishLabel;
};
// Indexed by entry, in the same order as the catalogue captions and the Grid indices.
const EntryName EntryNames[GetWords::Entries] = {
    {" Adjectifs ", " Adjektive ", " Przymiotniki ", nullptr},
    {" Adjectifs ", " Adjektive ", " Przymiotniki ", nullptr},
    {" Adjectifs ", " Adjektive ", " Przymiotniki ", nullptr},
    {" Jeunes animaux ", " Junge Tiere ", nullptr, u"Młode zwierzęta"},
    {" Salle de bain ", " Badezimmer ", nullptr, u"Łazienka"},
    {" Oiseaux ", " Vögel ", " Ptaki ", nullptr},
    {" Corps ", " Körper ", nullptr, u"Ciało"},
    {" Voiture ", " Auto ", " Samochód ", nullptr},
    {" Vêtements ", " Kleidung ", nullptr, u"Odzież"},
    {" Vêtements ", " Kleidung ", nullptr, u"Odzież"},
    {" Vêtements ", " Kleidung ", nullptr, u"Odzież"},
    {" Vêtements et accessoires ", " Kleidung und Accessoires ", nullptr, u"Odzież i dodatki"},
    {" Couleurs ", " Farben ", " Kolory ", nullptr},
    {" Ordinateur ", " Computer ", " Komputer ", nullptr},
    {" Récipients ", " Behälter ", " Pojemniki ", nullptr},
    {" Pays ", " Länder ", " Kraje ", nullptr},
    {" Directions ", " Richtungen ", " Kierunki ", nullptr},
    {" Boissons ", " Getränke ", " Napoje ", nullptr},
    {" Famille ", " Familie ", " Rodzina ", nullptr},
    {" Ferme ", " Bauernhof ", " Na wsi ", nullptr},
    {" Fleurs ", " Blumen ", " Kwiaty ", nullptr},
    {" Nourriture ", " Essen ", " Jedzenie ", nullptr},
    {" Fruits ", " Früchte ", " Owoce ", nullptr},
    {" Fruits ", " Früchte ", " Owoce ", nullptr},
    {" Meubles ", " Möbel ", " Meble ", nullptr},
    {" Jardin ", " Garten ", " Ogród ", nullptr},
    {" Tête ", " Kopf ", nullptr, u"Głowa"},
    {" Horreur ", " Gruseliges ", " Horror ", nullptr},
    {" Maison (intérieur) ", " Haus (drinnen) ", nullptr, u"Dom (wewnątrz)"},
    {" Maison (extérieur) ", " Haus (draußen) ", nullptr, u"Dom (na zewnątrz)"},
    {" Ustensiles ", " Haushaltsgegenstände ", " Przybory domowe ", nullptr},
    {" Ustensiles ", " Haushaltsgegenstände ", " Przybory domowe ", nullptr},
    {" Maladie ", " Krankheit ", " Choroby ", nullptr},
    {" Cuisine ", " Küche ", " Kuchnia ", nullptr},
    {" Paysages ", " Landschaften ", " Krajobrazy ", nullptr},
    {" Loisirs ", " Freizeit ", " Wolny czas ", nullptr},
    {" Loisirs ", " Freizeit ", " Wolny czas ", nullptr},
    {" Mois ", " Monate ", nullptr, u"Miesiące"},
    {" Musique ", " Musik (Band) ", nullptr, u"Muzyka (zespół)"},
    {" Musique ", " Musik (Orchester) ", " Muzyka (orkiestra) ", nullptr},
    {" Nombres ", " Zahlen ", " Liczby ", nullptr},
    {" Nombres ", " Zahlen ", " Liczby ", nullptr},
    {" Nombres ", " Zahlen ", " Liczby ", nullptr},
    {" Chambre d'enfants ", " Kinderzimmer ", " Pokój dziecka ", nullptr},
    {" Métiers ", " Berufe ", " Zawody ", nullptr},
    {" Métiers ", " Berufe ", " Zawody ", nullptr},
    {" Métiers ", " Berufe ", " Zawody ", nullptr},
    {" Métiers ", " Berufe ", " Zawody ", nullptr},
    {" Métiers ", " Berufe ", " Zawody ", nullptr},
    {" Bureau ", " Büro ", " Biuro ", nullptr},
    {" Animaux domestiques ", " Haustiere ", nullptr, u"Zwierzęta domowe"},
    {" Endroits ", " Orte ", " Miejsca ", nullptr},
    {" Prépositions ", " Präpositionen ", " Przyimki ", nullptr},
    {" Possessions ", " Gegenstände ", " Rzeczy osobiste ", nullptr},
    {" École ", " Schule ", " Przybory szkolne ", nullptr},
    {" Matières ", " Schulfächer ", " Przedmioty szkolne ", nullptr},
    {" Formes ", " Formen ", nullptr, u"Kształty"},
    {" Magasins ", " Geschäfte ", " Sklepy ", nullptr},
    {" Casse-croûte ", " Snacks ", nullptr, u"Przekąski"},
    {" Sports ", " Sport ", " Sport ", nullptr},
    {" Sports ", " Sport ", " Sport ", nullptr},
    {" Table ", " Tisch ", " Przy stole ", nullptr},
    {" L'heure ", " Uhrzeiten ", nullptr, u"Godziny"},
    {" L'année ", " Das Jahr ", " Rok ", nullptr},
    {" Outils ", " Werkzeuge ", nullptr, u"Narzędzia"},
    {" Transports ", " Verkehrsmittel ", " Transport ", nullptr},
    {" Voyages ", " Reisen ", nullptr, u"Podróż"},
    {" Légumes ", " Gemüse ", " Warzywa ", nullptr},
    {" Légumes ", " Gemüse ", " Warzywa ", nullptr},
    {" Véhicules ", " Fahrzeuge ", " Pojazdy ", nullptr},
    {" Verbes ", " Verben ", " Czasowniki ", nullptr},
    {" Verbes ", " Verben ", " Czasowniki ", nullptr},
    {" Verbes ", " Verben ", " Czasowniki ", nullptr},
    {" Verbes (maison) ", " Verben (zu Hause) ", " Czasowniki (w domu) ", nullptr},
    {" Verbes (jouer) ", " Verben (spielen) ", " Czasowniki (zabawa) ", nullptr},
    {" Le temps ", " Wetter ", " Pogoda ", nullptr},
    {" Zoo ", " Zoo ", " Zoo ", nullptr},
    {" Zoo ", " Zoo ", " Zoo ", nullptr},
    {" Autres ", " Andere ", " Inne ", nullptr},
};

// Width fitting the caption, the layout's height.
void fitCaption(QLabel* label)
{
    // The height is pinned to EntryHeight so the rows keep their spacing, while the width follows
    // the text; it must be called again whenever a caption's text changes.
    tw::resize(label, tw::fromPx(label->sizeHint().width()), EntryHeight);
}

// Colour 0 is the plain caption colour; Selected marks the chosen entry.
void setCaptionColour(QLabel* label, std::uint32_t colourBgr)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, bgr(colourBgr));
    label->setPalette(pal);
}
} // namespace

// Linear search of Grid; for example entry 35 stands in row 11, column 1, so this returns 11. An
// index not in Grid gives -1.
int GetWords::rowOf(int index)
{
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 5; ++c)
            if (Grid[r][c] == index)
                return r;
    return -1;
}

// Same search as rowOf but returns the column: columnOf(35) is 1, so entry 35 is placed at
// ColumnLeft[1] = 2160.
int GetWords::columnOf(int index)
{
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 5; ++c)
            if (Grid[r][c] == index)
                return c;
    return -1;
}

// Gives the entry an arrow key moves to from entry s (-1 when nothing is selected), or -1 for no
// move; it works on index arithmetic, with the column edges handled as special cases.
int GetWords::arrowTarget(int key, int s)
{
    switch (key) {
    case Qt::Key_Down:
        // Down walks the indices in order and wraps from 78 back to 0; with nothing selected it
        // starts at 0.
        return (s == -1 || s == 78) ? 0 : s + 1;
    case Qt::Key_Up:
        if (s == -1)
            return -1;
        // Up with nothing selected does nothing; from 0 it wraps round to the last entry, 78.
        return s == 0 ? 78 : s - 1;
    case Qt::Key_Right:
        // Right mostly adds 16, a column's height: 5 gives 21. The last column wraps to the first,
        // so 64 to 77 map to 0 to 13, and 62, 63 and 78 are mapped one by one.
        if (s == 78)
            return 15;
        if (s >= 64 && s <= 77)
            return s - 64;
        if (s >= 0 && s <= 61)
            return s + 16;
        if (s == 62)
            return 14;
        if (s == 63)
            return 78;
        return -1;
    case Qt::Key_Left:
        // Left from the first column wraps to the last column by adding 64, so 3 gives 67; with
        // nothing selected (-1) this case also applies and gives 63.
        if (s <= 13)
            return s + 64;
        if (s == 78)
            return 63;
        if (s == 14)
            return 62;
        if (s == 15)
            return 78;
        // Every other entry moves one column left, for example 21 gives 5.
        return s - 16;
    default:
        return -1;
    }
}

GetWords::GetWords(QWidget* parent)
    // A dialog with a title bar but no control box.
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("GetWords"));
    setWindowTitle(QStringLiteral("Pindlewick"));
    setUpDialogWindow(this, bgr(Grey), Width, Height);
    useOwnBorder(this);
    setMouseTracking(true);

    // Focus holders first, so the captions lie above them.
    for (int i = 0; i < Entries; ++i) {
        // Holders get the window's grey, so the caption stacked above them is all that shows.
        Picture1[i] = new PictureBox(this, bgr(Grey));
        Picture1[i]->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        Picture1[i]->setFocusPolicy(Qt::StrongFocus);
        Picture1[i]->setMouseTracking(true);
        tw::place(Picture1[i], HolderLeft, HolderTop, HolderSize, HolderSize);
        Picture1[i]->installEventFilter(this);
    }

    for (int i = 0; i < Entries; ++i) {
        // Every caption starts with its British text; the opening step swaps the three that differ
        // for US English.
        auto* label = new QLabel(catalogue::caption(i, false), this);
        label->setObjectName(QStringLiteral("FileTitle_%1").arg(i));
        label->setFont(fonts::comic(EntryFont));
        label->setMouseTracking(true);
        setCaptionColour(label, 0);
        tw::move(label, ColumnLeft[columnOf(i)], RowTop0 + RowStep * rowOf(i));
        fitCaption(label);
        label->installEventFilter(this);
        FileTitle[i] = label;
        // The holder has the focus while its entry is chosen: a screen reader names the entry.
        Picture1[i]->setAccessibleName(label->text());
    }

    Command1 = makeButton(this, QStringLiteral("OK"), Teal, ButtonFont);
    Command1->setObjectName(QStringLiteral("Command1"));
    tw::place(Command1, OkLeft, ButtonTop, ButtonWidth, ButtonHeight);
    Command2 = makeButton(this, QStringLiteral("Cancel"), Teal, ButtonFont);
    Command2->setObjectName(QStringLiteral("Command2"));
    tw::place(Command2, CancelLeft, ButtonTop, ButtonWidth, ButtonHeight);
    // The maker stands at the right of the two, under "Other".
    Command3 = makeButton(this, QStringLiteral("Make a list"), Teal, ButtonFont);
    Command3->setObjectName(QStringLiteral("Command3"));
    tw::place(Command3, MakerLeft, ButtonTop, MakerWidth, ButtonHeight);
    connect(Command3, &QPushButton::clicked, this, &GetWords::Command3_Click);
    for (QPushButton* b : {Command1, Command2, Command3}) {
        b->setFocusPolicy(Qt::StrongFocus);
        b->installEventFilter(this);
    }
    // choose() returns at once for -1, so OK does nothing while no entry is selected.
    connect(Command1, &QPushButton::clicked, this, [this] { choose(SelectedIndex); });
    connect(Command2, &QPushButton::clicked, this, &GetWords::Command2_Click);
    DialogKeys::install(this, Command2);

    // Entries without a picture label keep a null slot, and HoverLabels is still given every
    // index.
    PolishLabel.fill(nullptr);
    for (int i = 0; i < Entries; ++i) {
        if (!EntryNames[i].polishLabel)
            continue;
        const QImage picture = art::polishLabel(QString::fromUtf16(EntryNames[i].polishLabel));
        auto* label = new PictureBox(this, Qt::white);
        label->setObjectName(QStringLiteral("PolishLabel_%1").arg(i));
        label->setPicture(picture);
        label->setAccessibleName(QString::fromUtf16(EntryNames[i].polishLabel)); // a caption drawn as a picture
        label->setMouseTracking(true);
        const QSize shown = art::logicalSize(picture);
        tw::place(label, 0, 0, tw::fromPx(shown.width()), tw::fromPx(shown.height()));
        label->hide();
        label->installEventFilter(this);
        PolishLabel[i] = label;
    }
    Hover = new HoverLabels(this, LabelDelayMs);
    TimerLabel = Hover->TimerLabel;
    for (int i = 0; i < Entries; ++i)
        Hover->add(i, PolishLabel[i]);
    // HoverLabels asks labelPlace where to put a label once its delay has run out.
    Hover->place = [this](int index) { return labelPlace(index); };

    Timer1 = new Timer(this, OpeningMs);
    connect(Timer1, &Timer::tick, this, &GetWords::Timer1_Timer);
}

int GetWords::entryOf(QObject* o) const
{
    for (int i = 0; i < Entries; ++i)
        if (FileTitle[i] == o)
            return i;
    return -1;
}

int GetWords::holderOf(QObject* o) const
{
    for (int i = 0; i < Entries; ++i)
        if (Picture1[i] == o)
            return i;
    return -1;
}

void GetWords::ask()
{
    // One chooser window is reused for every showing; the timer is started before the modal loop
    // so its tick runs while the window is up.
    GetWords& chooser = Windows::get<GetWords>();
    chooser.Timer1->start();
    ModalHost::exec(&chooser);
}

void GetWords::applyLanguageTable(int language)
{
    for (int i = 0; i < Entries; ++i)
        FileTitle[i]->setToolTip(inLanguage(EntryNames[i].tooltip, language));
    Command2->setToolTip(inLanguage({" Annuler ", " Abbrechen ", " Anuluj "}, language));
    Command3->setToolTip(inLanguage({" Créer ou modifier une liste de mots ", " Eine Wortliste erstellen oder ändern ",
                                     " Utwórz lub zmień listę słów "},
                                    language));
}

void GetWords::Timer1_Timer()
{
    // Stopped first, so the step runs once for each ask().
    Timer1->stop();
    const Shared& s = shared();
    // Entries 12, 25 and 57 have a US English caption that differs; each is refitted because its
    // width changes with the text.
    for (int i : {12, 25, 57}) {
        FileTitle[i]->setText(catalogue::caption(i, s.UsEnglish));
        fitCaption(FileTitle[i]);
    }
    // Clears the colour of a selection left over from the last showing before restoring the stored
    // one.
    for (QLabel* label : FileTitle)
        setCaptionColour(label, 0);
    // No topic stored (none chosen yet, or an own file): nothing is selected, OK is disabled and
    // Cancel takes the focus.
    if (s.TopicIndex < 0) {
        SelectedIndex = -1;
        Command1->setEnabled(false);
        Command2->setFocus();
    } else {
        // The focus reaching the holder selects the entry; selecting here as
        // well covers a window that is not yet active.
        select(s.TopicIndex);
        Picture1[s.TopicIndex]->setFocus();
    }
}

void GetWords::select(int index)
{
    // Only one caption is coloured at a time: all are reset before the new one is marked. The
    // index must lie in 0 to Entries - 1; it is not checked here.
    for (QLabel* label : FileTitle)
        setCaptionColour(label, 0);
    setCaptionColour(FileTitle[index], Selected);
    SelectedIndex = std::int16_t(index);
    Command1->setEnabled(true);
    Hover->hideAll();
}

void GetWords::loadOwnFileAt(const QString& path)
{
    // Remembered so the next file dialog opens in this file's folder.
    LastOwnFile = path;
    // WordFilePath is set before loading, as loadOwnFile is given no path.
    shared().WordFilePath = ownfile::wordFilePath(path);
    ownfile::loadOwnFile();
}

void GetWords::Command3_Click()
{
    // An empty path means the maker was left without a list.
    const QString made = WordListMaker::make(true);
    if (made.isEmpty())
        return; // back in the chooser, as it was
    Shared& s = shared();
    s.SetupCancelled = false;
    // TopicIndex -1 marks the words as coming from an own file, so the next showing selects
    // nothing.
    s.TopicIndex = -1;
    loadOwnFileAt(made);
    hide();
}

void GetWords::choose(int index)
{
    // Guards against -1 from OK or Enter with no selection.
    if (index < 0 || index >= Entries)
        return;
    Shared& s = shared();
    s.SetupCancelled = false;
    // The "Other" entry opens a file instead of a built-in topic.
    if (index == catalogue::OtherEntry) {
        s.TopicIndex = -1;
        const QString chosen = ui::openFileDialog(this, QStringLiteral("Open"), ownFileFolder(),
                                                  QStringLiteral("Text Files (*.txt)"));
        // By this point SetupCancelled is already false and TopicIndex already -1, and both stay
        // so.
        if (chosen.isEmpty())
            return; // the chooser stays open
        loadOwnFileAt(chosen);
    } else {
        // The topic's key is derived from the entry and its caption as shown, which may be the US
        // English one.
        s.CurrentTopic = catalogue::keyFor(index, FileTitle[index]->text());
        s.TopicIndex = std::int16_t(index);
        topics::loadTopic();
    }
    hide();
}

QString GetWords::ownFileFolder() const
{
    // The user's own files are never in the program's folder, which holds
    // the built-in lists and may be a system folder.
    const QDir last = QFileInfo(LastOwnFile).absoluteDir();
    // An empty or vanished folder falls back to Documents, and then to the home folder.
    if (!LastOwnFile.isEmpty() && last.exists())
        return last.absolutePath();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

void GetWords::Command2_Click()
{
    // Only TopicChoiceCancelled is set; SetupCancelled and the stored topic are left as they were.
    shared().TopicChoiceCancelled = true;
    hide();
}

void GetWords::moveSelection(int key)
{
    // With nothing selected, Down gives 0 and Left gives 63; Up and Right give -1 and are ignored.
    const int target = arrowTarget(key, SelectedIndex);
    if (target < 0)
        return;
    select(target);
    Picture1[target]->setFocus();
}

void GetWords::hideLabels() { Hover->hideAll(true); }

void GetWords::hover(int index, QPoint pixelPos)
{
    // Picture labels exist only for the Polish interface, language 4.
    if (shared().InterfaceLanguage != 4)
        return;
    // A label already showing is not re-armed, so small moves inside the caption leave it in
    // place.
    if (Hover->isShowing(index))
        return;
    if (Hover->label(index)) {
        // The pointer position is converted from pixels to twips inside the caption; it becomes
        // HoverX and HoverY, which labelPlace reads.
        Hover->arm(index, QPoint(tw::fromPx(pixelPos.x()), tw::fromPx(pixelPos.y())));
        hideLabels();
    } else {
        // Hovering a caption with no picture label hides whatever label is shown.
        Hover->hideAll();
    }
}

QPoint GetWords::labelPlace(int index) const
{
    const QLabel* entry = FileTitle[index];
    // HoverY and HoverX are in twips inside the caption, so adding them to its left and top gives
    // the pointer's place in the window.
    const int top = tw::top(entry) + Hover->HoverY + LabelBelow;
    int left = tw::left(entry) + Hover->HoverX - LabelLeftOf;
    const int width = tw::width(Hover->label(index));
    if (left < LabelMargin)
        left = LabelMargin;
    // Past the right edge the label is pulled back so it ends LabelMargin short of Width; a
    // 1000-twip label then starts at Width - 1015.
    if (left > Width - width)
        left = Width - width - LabelMargin;
    return {left, top};
}

void GetWords::mouseMoveEvent(QMouseEvent* e)
{
    // Moving over the bare window background hides every label.
    Hover->hideAll();
    QWidget::mouseMoveEvent(e);
}

bool GetWords::eventFilter(QObject* watched, QEvent* event)
{
    // Installed on the holders, captions, buttons and picture labels, so the window sees their
    // events first.
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Key preview: the window sees the keys before the focused control.
        auto* k = static_cast<QKeyEvent*>(event);
        switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            moveSelection(k->key());
            // Arrow keys are consumed so they only move the selection and never move focus between
            // controls.
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter is consumed even while OK is disabled, so it never reaches the focused button.
            if (Command1->isEnabled())
                choose(SelectedIndex);
            return true;
        default:
            break;
        }
        break;
    }
    case QEvent::FocusIn:
        // A holder gaining focus, whether by Tab or setFocus, selects its entry.
        if (const int i = holderOf(watched); i >= 0)
            select(i);
        break;
    case QEvent::MouseButtonPress:
        // A left click on a caption selects it and moves focus to its holder; only the left button
        // counts.
        if (const int i = entryOf(watched); i >= 0 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            select(i);
            Picture1[i]->setFocus();
            return true;
        }
        break;
    case QEvent::MouseButtonDblClick:
        // A left double-click chooses at once, as OK would.
        if (const int i = entryOf(watched); i >= 0 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            choose(i);
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (const int i = entryOf(watched); i >= 0) {
            // Consumed, so the window's own mouseMoveEvent does not hide the label the hover is
            // arming.
            hover(i, static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        }
        // The invisible holders count as background, and so does a shown label.
        if (holderOf(watched) >= 0 || qobject_cast<PictureBox*>(watched)) {
            Hover->hideAll();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void GetWords::showEvent(QShowEvent* e)
{
    // The window hands its focus back to the control that had it last when it
    // is activated, which may come after the opening step: let that be
    // "Cancel", which selects nothing, rather than an entry's focus holder.
    if (!isActiveWindow())
        Command2->setFocus();
    // The focus step must come before the base handler, which shows the window.
    QWidget::showEvent(e);
}

void GetWords::closeEvent(QCloseEvent* e)
{
    e->ignore(); // no control box: the chooser is left by its buttons
}
