/*
 * Runs the word-list maker: a modal dialog where a list of words, each with a picture and a
 * recording, is built, opened from and saved to a text file. Every edit goes through rows_, with
 * keys_ as a parallel list of row keys that never repeat; markChanged() then sets changed_ and
 * calls refresh(), which redraws the table, the status line and, through showRow(), the right
 * panel for the current row. Pictures are decoded on a worker thread, recordings come in from the
 * capture engine, and both are written into the temporary folder work_ before a row points at
 * them. make() shows the window and returns the path of a list chosen for play, or an empty
 * string.
 */
#include "setup/word_list_maker.h"

#include "core/shared.h"
#include "core/translation.h"
#include "core/ui/windows.h"
#include "platform/colours.h"
#include "platform/controls.h"
#include "platform/dialog_keys.h"
#include "platform/file_dialog.h"
#include "platform/fonts.h"
#include "platform/message_box.h"
#include "platform/modal_host.h"
#include "platform/picture.h"
#include "platform/sound_file.h"
#include "platform/sound_player.h"
#include "platform/timer.h"
#include "platform/twips.h"
#include "platform/window.h"
#include "recorder/zarvo_sound.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {
constexpr std::uint32_t Grey = 0x00E0E0E0, Teal = 0x00C0C000;
constexpr double ButtonPoints = 10, TextPoints = 10;

// Layout (twips): one row of list buttons at the top, the rows' table on the
// left with its row buttons below, the chosen row's picture, sound and
// microphone on the right, and the leaving buttons at the bottom right.
constexpr int Margin = 120, ButtonWidth = 1455, ButtonHeight = 465, ButtonStep = 1575;
constexpr int TopRow = 120;
constexpr int NameLeft = 6420, NameTop = 180, NameWidth = 6060, NameHeight = 345;
constexpr int TableLeft = 120, TableTop = 720, TableWidth = 8040, TableHeight = 6120;
constexpr int RowButtonsTop = 6960;
constexpr int StatusTop = 7560, StatusWidth = 8040, StatusHeight = 690;
constexpr int PanelLeft = 8400, PanelWidth = 3750, PanelButtonWidth = 1815, PanelSecondLeft = 10335;
constexpr int PreviewTop = 720; // 250 x 180 pixels, as the games show a picture
constexpr int PictureTop = 3540, RecordTop = 4140, SoundFileTop = 4740;
constexpr int LevelTop = 5340, LevelHeight = 240, MicrophoneTop = 5700, MicrophoneHeight = 315;
constexpr int NoteTop = 6120, NoteHeight = 1320;
constexpr int LeaveTop = 7680;

// Columns is the column count and the table's size; the order of the other names must match the
// header labels set in the constructor.
enum Column { NumberColumn, WordColumn, PictureColumn, SoundColumn, NoteColumn, Columns };
// Pixel widths by Column. The last column stretches to fill the table anyway.
constexpr int ColumnWidthPx[Columns] = {34, 170, 72, 70, 170};
constexpr int RowHeightPx = 56, ThumbWidthPx = 70, ThumbHeightPx = 50;

const QString PictureFilter = QStringLiteral("Pictures (*.jpg *.jpeg *.png *.gif *.bmp *.webp)");
const QString ListFilter = QStringLiteral("Text Files (*.txt)");

// Read only in the constructor, so a system given through useSystem() counts only when it is set
// before the window is first made.
wave::System*& installedSystem()
{
    static wave::System* system = nullptr;
    return system;
}

// One tooltip row: the control is found by its object name, and the text by interface language
// through inLanguage().
struct Tip {
    const char* name;
    Translation text;
};
// The tooltips of the interface languages, by control name.
const Tip Tips[] = {
    {"cmdNew", {" Nouvelle liste ", " Neue Liste ", " Nowa lista "}},
    {"cmdOpen", {" Ouvrir une liste ", " Liste öffnen ", " Otwórz listę "}},
    {"cmdSave", {" Enregistrer la liste ", " Liste speichern ", " Zapisz listę "}},
    {"cmdSaveAs", {" Enregistrer sous un autre nom ", " Unter anderem Namen speichern ", " Zapisz pod inną nazwą "}},
    {"cmdAdd", {" Ajouter un mot ", " Wort hinzufügen ", " Dodaj słowo "}},
    {"cmdRemove", {" Supprimer ce mot ", " Dieses Wort entfernen ", " Usuń to słowo "}},
    {"cmdUp", {" Monter ce mot d'une ligne ", " Dieses Wort nach oben schieben ", " Przesuń to słowo w górę "}},
    {"cmdDown", {" Descendre ce mot d'une ligne ", " Dieses Wort nach unten schieben ", " Przesuń to słowo w dół "}},
    {"cmdPicture", {" Choisir l'image de ce mot ", " Bild für dieses Wort auswählen ", " Wybierz obrazek do tego słowa "}},
    {"cmdRecord", {" Enregistrer votre voix ", " Ihre Stimme aufnehmen ", " Nagraj swój głos "}},
    {"cmdPlay", {" Écouter l'enregistrement ", " Aufnahme anhören ", " Odsłuchaj nagranie "}},
    {"cmdSoundFile", {" Choisir un fichier WAV ", " WAV-Datei auswählen ", " Wybierz plik WAV "}},
    {"cmdNoSound", {" Supprimer l'enregistrement ", " Aufnahme entfernen ", " Usuń nagranie "}},
    {"cboMicrophone", {" Microphone ", " Mikrofon ", " Mikrofon "}},
    {"Level", {" Volume du micro ", " Mikrofonpegel ", " Poziom głośności mikrofonu "}},
    {"Table", {" Les mots de la liste ", " Die Wörter der Liste ", " Słowa z listy "}},
    {"cmdPlayList", {" Jouer avec cette liste ", " Mit dieser Liste spielen ", " Zagraj słowami z tej listy "}},
    {"cmdClose", {" Fermer ", " Schließen ", " Zamknij "}},
};

// Every button made here takes the name used to find its tooltip in Tips, the shared colour and
// font, and keyboard focus.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width)
{
    QPushButton* b = makeButton(parent, caption, Teal, ButtonPoints);
    b->setObjectName(QString::fromLatin1(name));
    b->setFocusPolicy(Qt::StrongFocus);
    tw::place(b, left, top, width, ButtonHeight);
    return b;
}

// An empty string means the picture can be used; openList() and the worker thread both turn a
// reader fault into a message through this.
QString pictureFault(picture::Fault f)
{
    switch (f) {
    case picture::Fault::None: return {};
    case picture::Fault::Missing: return QStringLiteral("The picture is missing.");
    case picture::Fault::TooLarge: return QStringLiteral("The picture is too large to be read.");
    case picture::Fault::Damaged: return QStringLiteral("The picture cannot be read.");
    }
    return {};
}

// Why a recording cannot be used, or an empty string.
QString soundFault(const QString& path)
{
    // The whole file is read, so any reader fault, not only a missing file, gives the one message.
    // This is also the recording check handed to wordlist::open().
    const soundfile::Reading r = soundfile::readFile(path);
    if (r.fault == soundfile::Fault::None)
        return {};
    return QStringLiteral("The recording cannot be played: it is left out.");
}

// Where a file dialog starts: the desktop's folder of that kind when there is
// one; else the home folder, since a dialog given a missing folder offers its
// name as the file name.
QString startFolder(QStandardPaths::StandardLocation kind)
{
    // Example: with no Pictures folder on the desktop, the picture dialog opens in the home
    // folder.
    const QString folder = QStandardPaths::writableLocation(kind);
    return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

// Only the first dropped item counts; a URL that is not a local file gives an empty string, which
// callers treat as "nothing to drop".
QString localFile(const QMimeData* data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return {};
    return data->urls().first().toLocalFile();
}
} // namespace

void WordListMaker::useSystem(wave::System* system) { installedSystem() = system; }

// The store is sized at once for the longest recording, MaxSeconds times Rate frames; the product
// is taken in 64 bits so it cannot overflow an int.
WordListMaker::WordListMaker(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      store_(std::int64_t(MaxSeconds) * Rate)
{
    setObjectName(QStringLiteral("WordListMaker"));
    setWindowTitle(QStringLiteral("Word-list maker"));
    setUpDialogWindow(this, bgr(Grey), Width, Height);

    cmdNew = button(this, "cmdNew", QStringLiteral("New"), Margin, TopRow, ButtonWidth);
    cmdOpen = button(this, "cmdOpen", QStringLiteral("Open..."), Margin + ButtonStep, TopRow, ButtonWidth);
    cmdSave = button(this, "cmdSave", QStringLiteral("Save"), Margin + 2 * ButtonStep, TopRow, ButtonWidth);
    cmdSaveAs = button(this, "cmdSaveAs", QStringLiteral("Save as..."), Margin + 3 * ButtonStep, TopRow, ButtonWidth);
    ListName = new QLabel(this);
    ListName->setObjectName(QStringLiteral("ListName"));
    ListName->setTextFormat(Qt::PlainText);
    ListName->setFont(fonts::comic(TextPoints));
    tw::place(ListName, NameLeft, NameTop, NameWidth, NameHeight);

    Table = new QTableWidget(0, Columns, this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setAccessibleName(QStringLiteral("Words of the list"));
    Table->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("Word"), QStringLiteral("Picture"),
                                      QStringLiteral("Recording"), QStringLiteral("Note")});
    Table->verticalHeader()->hide();
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setIconSize(QSize(ThumbWidthPx, ThumbHeightPx));
    Table->verticalHeader()->setDefaultSectionSize(RowHeightPx);
    Table->setWordWrap(true);
    // Tab leaves the table for the next control; the arrows move in it.
    Table->setTabKeyNavigation(false);
    for (int c = 0; c < Columns; ++c)
        Table->setColumnWidth(c, ColumnWidthPx[c]);
    Table->horizontalHeader()->setStretchLastSection(true);
    // Drops land on the viewport, not the table, so the viewport accepts them and passes them to
    // eventFilter().
    Table->setAcceptDrops(true);
    Table->viewport()->setAcceptDrops(true);
    Table->viewport()->installEventFilter(this);
    tw::place(Table, TableLeft, TableTop, TableWidth, TableHeight);

    cmdAdd = button(this, "cmdAdd", QStringLiteral("Add word"), Margin, RowButtonsTop, ButtonWidth);
    cmdRemove = button(this, "cmdRemove", QStringLiteral("Remove"), Margin + ButtonStep, RowButtonsTop, ButtonWidth);
    cmdUp = button(this, "cmdUp", QStringLiteral("Up"), Margin + 2 * ButtonStep, RowButtonsTop, ButtonWidth);
    cmdDown = button(this, "cmdDown", QStringLiteral("Down"), Margin + 3 * ButtonStep, RowButtonsTop, ButtonWidth);
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setTextFormat(Qt::PlainText);
    Status->setWordWrap(true);
    Status->setFont(fonts::comic(TextPoints));
    tw::place(Status, Margin, StatusTop, StatusWidth, StatusHeight);

    Preview = new PictureBox(this, Qt::white);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->setFit(PictureBox::Fit::Stretched);
    Preview->setBorder(true);
    tw::place(Preview, PanelLeft, PreviewTop, PanelWidth, tw::fromPx(wordlist::PictureHeight));
    cmdPicture = button(this, "cmdPicture", QStringLiteral("Picture..."), PanelLeft, PictureTop, PanelButtonWidth);
    cmdRecord = button(this, "cmdRecord", QStringLiteral("Record"), PanelLeft, RecordTop, PanelButtonWidth);
    cmdPlay = button(this, "cmdPlay", QStringLiteral("Play"), PanelSecondLeft, RecordTop, PanelButtonWidth);
    cmdSoundFile = button(this, "cmdSoundFile", QStringLiteral("WAV file..."), PanelLeft, SoundFileTop, PanelButtonWidth);
    cmdNoSound = button(this, "cmdNoSound", QStringLiteral("No sound"), PanelSecondLeft, SoundFileTop, PanelButtonWidth);
    Level = new QProgressBar(this);
    Level->setObjectName(QStringLiteral("Level"));
    Level->setRange(0, 100);
    Level->setValue(0);
    Level->setTextVisible(false);
    tw::place(Level, PanelLeft, LevelTop, PanelWidth, LevelHeight);
    cboMicrophone = new QComboBox(this);
    cboMicrophone->setObjectName(QStringLiteral("cboMicrophone"));
    cboMicrophone->setAccessibleName(QStringLiteral("Microphone"));
    tw::place(cboMicrophone, PanelLeft, MicrophoneTop, PanelWidth, MicrophoneHeight);
    RowNote = new QLabel(this);
    RowNote->setObjectName(QStringLiteral("RowNote"));
    RowNote->setTextFormat(Qt::PlainText);
    RowNote->setWordWrap(true);
    RowNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RowNote->setFont(fonts::comic(TextPoints));
    tw::place(RowNote, PanelLeft, NoteTop, PanelWidth, NoteHeight);

    cmdPlayList = button(this, "cmdPlayList", QStringLiteral("Play list"), PanelLeft, LeaveTop, PanelButtonWidth);
    cmdClose = button(this, "cmdClose", QStringLiteral("Close"), PanelSecondLeft, LeaveTop, PanelButtonWidth);

    // Tab follows the screen: top row, table, row buttons, right panel, leaving.
    QWidget* order[] = {cmdNew,   cmdOpen,      cmdSave,    cmdSaveAs,     Table,       cmdAdd,
                        cmdRemove, cmdUp,       cmdDown,    cmdPicture,    cmdRecord,   cmdPlay,
                        cmdSoundFile, cmdNoSound, cboMicrophone, cmdPlayList, cmdClose};
    // Chains each control to the next, in the order of the array above.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Each tick shows the loudest sample since the last tick as a percentage and resets it.
    // Example: a peak of 16384 shows 50; a full-scale sample of 32768 shows 100.
    MeterTimer = new Timer(this, MeterMs);
    connect(MeterTimer, &Timer::tick, this, [this] {
        Level->setValue(peak_ * 100 / 32768);
        peak_ = 0;
    });

    // Built on the system given to useSystem() when there is one, else on the engine's own.
    tSound = installedSystem() ? new clsZarvoSound2(*installedSystem(), this) : new clsZarvoSound2(this);
    // A direct connection runs onNewData() in whichever thread emits, while the data pointer it
    // gets is still valid.
    connect(tSound, &clsZarvoSound2::NewData, this, &WordListMaker::onNewData, Qt::DirectConnection);
    connect(tSound, &clsZarvoSound2::DeviceError, this, &WordListMaker::onDeviceError);

    connect(cmdNew, &QPushButton::clicked, this, [this] {
        if (mayDiscard())
            newList();
    });
    // Asks about unsaved changes first; the dialog opens in the folder of the current list, or in
    // the documents folder for a new list.
    connect(cmdOpen, &QPushButton::clicked, this, [this] {
        if (!mayDiscard())
            return;
        const QString folder = path_.isEmpty() ? startFolder(QStandardPaths::DocumentsLocation)
                                               : QFileInfo(path_).absolutePath();
        const QString chosen = ui::openFileDialog(this, QStringLiteral("Open"), folder, ListFilter);
        if (!chosen.isEmpty())
            openList(chosen);
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] { saveList(); });
    connect(cmdSaveAs, &QPushButton::clicked, this, [this] { saveListAs(QString()); });
    // rows_.add() fails once the list holds MaxWords rows. Each new row gets a new key, so keys_
    // keeps one key per row in the same order.
    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        if (!rows_.add()) {
            ui::messageBox(QStringLiteral("A list holds %1 words at most.").arg(wordlist::MaxWords), this);
            return;
        }
        keys_ << nextKey_++;
        markChanged();
        Table->setCurrentCell(rows_.size() - 1, WordColumn);
        Table->setFocus();
    });
    // The row below moves up into the removed row's place; removing the last row selects the row
    // before it.
    connect(cmdRemove, &QPushButton::clicked, this, [this] {
        const int r = currentRow();
        if (r < 0)
            return;
        rows_.remove(r);
        keys_.removeAt(r);
        markChanged();
        if (rows_.size() > 0)
            Table->setCurrentCell(std::min(r, rows_.size() - 1), WordColumn);
    });
    // rows_.move() refuses a move off either end (including r of -1), and in that case keys_ is
    // left as it is, so the two lists stay in step.
    const auto moveBy = [this](int step) {
        const int r = currentRow();
        if (!rows_.move(r, r + step))
            return;
        keys_.move(r, r + step);
        markChanged();
        Table->setCurrentCell(r + step, WordColumn);
    };
    connect(cmdUp, &QPushButton::clicked, this, [moveBy] { moveBy(-1); });
    connect(cmdDown, &QPushButton::clicked, this, [moveBy] { moveBy(1); });
    connect(cmdPicture, &QPushButton::clicked, this, [this] {
        const int r = currentRow();
        if (r < 0)
            return;
        const QString chosen = ui::openFileDialog(this, QStringLiteral("Picture"),
            startFolder(QStandardPaths::PicturesLocation), PictureFilter);
        if (!chosen.isEmpty())
            choosePicture(r, chosen);
    });
    connect(cmdRecord, &QPushButton::clicked, this, &WordListMaker::toggleRecording);
    connect(cmdPlay, &QPushButton::clicked, this, [this] {
        const int r = currentRow();
        if (r >= 0 && !rows_.at(r).recording.isEmpty())
            SoundPlayer::current().play(rows_.at(r).recording);
    });
    // The chosen WAV file is checked before the row takes it and then played, so the teacher hears
    // what was picked.
    connect(cmdSoundFile, &QPushButton::clicked, this, [this] {
        const int r = currentRow();
        if (r < 0)
            return;
        const QString chosen = ui::openFileDialog(this, QStringLiteral("Recording"),
            startFolder(QStandardPaths::MusicLocation), QStringLiteral("WAV files (*.wav)"));
        if (chosen.isEmpty())
            return;
        const QString fault = soundFault(chosen);
        if (!fault.isEmpty()) {
            ui::messageBox(QStringLiteral("This file cannot be played as a recording."), this);
            return;
        }
        rows_.setRecording(r, chosen);
        markChanged();
        SoundPlayer::current().play(chosen);
    });
    connect(cmdNoSound, &QPushButton::clicked, this, [this] {
        const int r = currentRow();
        if (r < 0 || rows_.at(r).recording.isEmpty())
            return;
        rows_.setRecording(r, QString());
        markChanged();
    });
    // An unsaved or changed list is saved first, and a failed or cancelled save keeps the window
    // open. played_ is what make() returns once hide() ends the modal run.
    connect(cmdPlayList, &QPushButton::clicked, this, [this] {
        if ((changed_ || path_.isEmpty()) && !saveList())
            return;
        played_ = path_;
        hide();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        if (mayDiscard())
            hide();
    });
    // refreshing_ shuts out the item changes made by refresh() itself. setWord() may store the
    // text differently from how it was typed, so changed_ is set only when the stored word really
    // differs.
    connect(Table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (refreshing_ || item->column() != WordColumn)
            return;
        const QString before = rows_.at(item->row()).word;
        rows_.setWord(item->row(), item->text());
        if (rows_.at(item->row()).word != before)
            markChanged();
    });
    connect(Table, &QTableWidget::currentCellChanged, this, [this] { showRow(); });
    DialogKeys::install(this, cmdClose);

    // The microphone list is filled before newList() calls showRow(), which enables Record only
    // when a microphone is listed.
    refreshMicrophones();
    newList();
}

// The engine is deleted here, in the destructor body, before members such as store_ are destroyed.
WordListMaker::~WordListMaker()
{
    // The engine closes its device before the store it fills goes.
    delete tSound;
}

// The window is made once through Windows::get and reused. played_ is cleared each time, so a
// Close or a window close returns an empty string; the Play list button is shown only when forPlay
// is set.
QString WordListMaker::make(bool forPlay)
{
    WordListMaker& m = Windows::get<WordListMaker>();
    m.forPlay_ = forPlay;
    m.played_.clear();
    m.cmdPlayList->setVisible(forPlay);
    // Made on first use, not at start: it applies its own rows each time.
    m.applyLanguageTable(shared().InterfaceLanguage);
    m.refreshMicrophones();
    m.Table->setFocus();
    ModalHost::exec(&m);
    return m.played_;
}

void WordListMaker::applyLanguageTable(int language)
{
    for (const Tip& t : Tips)
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(t.name)))
            w->setToolTip(inLanguage(t.text, language));
}

// The table's current row, or -1 when there is none or it lies past the end of rows_.
int WordListMaker::currentRow() const
{
    const int r = Table->currentRow();
    return r >= 0 && r < rows_.size() ? r : -1;
}

// -1 when the key's row was removed. Keys follow their rows through moves, so a job that finishes
// late still finds its row.
int WordListMaker::rowOfKey(int key) const { return int(keys_.indexOf(key)); }

// ---- the list -----------------------------------------------------------------------

void WordListMaker::newList()
{
    // A running recording is stopped before its row and store are thrown away.
    if (recording_)
        stopRecording();
    rows_.clear();
    keys_.clear();
    // A new list starts with MinWords empty rows, each with its own key.
    for (int i = 0; i < wordlist::MinWords; ++i) {
        rows_.add();
        keys_ << nextKey_++;
    }
    path_.clear();
    // Replacing the temporary folder drops the files in the old one, since QTemporaryDir removes
    // its folder when destroyed; nothing in the new rows points at them.
    work_ = std::make_unique<QTemporaryDir>();
    changed_ = false;
    refresh();
    Table->setCurrentCell(0, WordColumn);
}

bool WordListMaker::openList(const QString& path)
{
    const auto checkPicture = [](const QString& p) { return pictureFault(picture::read(p).fault); };
    // Each picture and recording is checked by the two functions given here. On failure nothing is
    // touched, so the list shown stays as it was.
    wordlist::Opened o = wordlist::open(path, checkPicture, soundFault);
    if (!o.ok) {
        ui::messageBox(o.message, this);
        return false;
    }
    if (recording_)
        stopRecording();
    rows_ = o.rows;
    keys_.clear();
    for (int i = 0; i < rows_.size(); ++i)
        keys_ << nextKey_++;
    path_ = QFileInfo(path).absoluteFilePath();
    work_ = std::make_unique<QTemporaryDir>();
    changed_ = false;
    refresh();
    if (rows_.size() > 0)
        Table->setCurrentCell(0, WordColumn);
    // An opened list can still carry a message, shown after the list is in place.
    if (!o.message.isEmpty())
        ui::messageBox(o.message, this);
    return true;
}

bool WordListMaker::saveList()
{
    // A list never saved has no path, so the save dialog is asked for.
    if (path_.isEmpty())
        return saveListAs(QString());
    return saveListAs(path_);
}

bool WordListMaker::saveListAs(const QString& given)
{
    if (recording_)
        stopRecording();
    // Checks run in this order: pictures still being decoded, too few words, the first row that
    // blocks saving (which is selected), then words without a recording, where the teacher may go
    // on.
    if (converting()) {
        ui::messageBox(QStringLiteral("Please wait: a picture is still being prepared."), this);
        return false;
    }
    if (rows_.wordsNeeded() > 0) {
        ui::messageBox(QStringLiteral("The list needs %1 more word(s) before it can be saved.").arg(rows_.wordsNeeded()),
                       this);
        return false;
    }
    if (const int blocked = rows_.firstBlocked(); blocked >= 0) {
        Table->setCurrentCell(blocked, WordColumn);
        ui::messageBox(QStringLiteral("Word %1: %2").arg(blocked + 1).arg(wordlist::blocker(rows_.at(blocked))), this);
        return false;
    }
    // The loader takes a word without a recording, but the checker reports it
    // and the games say nothing for it: the teacher decides knowingly.
    if (const int silent = rows_.silent(); silent > 0) {
        // Example: 3 silent words give "3 words have no recording: they will be silent in the
        // games. Save all the same?".
        const QString which = silent == 1 ? QStringLiteral("1 word has no recording: it will be silent")
                                          : QStringLiteral("%1 words have no recording: they will be silent").arg(silent);
        if (ui::question(which + QStringLiteral(" in the games. Save all the same?"), QMessageBox::Yes | QMessageBox::No,
                         this) != QMessageBox::Yes)
            return false;
    }
    QString path = given;
    if (path.isEmpty()) {
        const QString folder = path_.isEmpty() ? startFolder(QStandardPaths::DocumentsLocation)
                                               : QFileInfo(path_).absolutePath();
        path = ui::saveFileDialog(this, QStringLiteral("Save as"), folder, ListFilter);
        if (path.isEmpty())
            return false;
    }
    // Example: "animals" becomes "animals.txt". A name such as ".txt" has an empty base name and
    // is refused below.
    if (!path.endsWith(QStringLiteral(".txt")))
        path += QStringLiteral(".txt");
    const QFileInfo info(path);
    const QString folder = info.absolutePath(), name = info.completeBaseName();
    if (name.isEmpty()) {
        ui::messageBox(QStringLiteral("Please give the list a name."), this);
        return false;
    }
    // Files in the target folder that the save would overwrite and that do not already belong to
    // this list; replacing them needs a yes.
    const QStringList foreign = wordlist::foreignFiles(folder, name, rows_.words(), path_);
    if (!foreign.isEmpty()) {
        const QString what = QFileInfo(foreign.first()).fileName()
                             + (foreign.size() > 1 ? QStringLiteral(" and %1 more file(s)").arg(foreign.size() - 1)
                                                   : QString());
        if (ui::question(QStringLiteral("%1 already exists in this folder. Replace it?").arg(what),
                         QMessageBox::Yes | QMessageBox::No, this) != QMessageBox::Yes)
            return false;
    }
    const wordlist::SaveResult r = wordlist::save(rows_, folder, name);
    if (!r.ok) {
        ui::messageBox(r.message, this);
        return false;
    }
    // The rows now stand for the saved files; where they were is of no more use.
    const int at = currentRow();
    // Reopening replaces the rows with ones that point at the saved files, and the temporary
    // folder with a new one. The current row is put back when it still exists.
    openList(r.path);
    if (at >= 0 && at < rows_.size())
        Table->setCurrentCell(at, WordColumn);
    return true;
}

bool WordListMaker::mayDiscard()
{
    // Returns true when the caller may drop the list. Yes saves and returns whether that worked;
    // No clears changed_ so the list can be left; Cancel keeps it.
    if (!changed_)
        return true;
    const auto answer = ui::question(QStringLiteral("The list has changes that are not saved. Save them?"),
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Yes)
        return saveList();
    changed_ = false;
    return true;
}

void WordListMaker::markChanged()
{
    changed_ = true;
    refresh();
}

void WordListMaker::refresh()
{
    // The guard stays set until all cells are written, so itemChanged ignores these writes.
    refreshing_ = true;
    // Kept before the row count changes, so the same row can be made current again below.
    const int current = Table->currentRow();
    Table->setRowCount(rows_.size());
    for (int r = 0; r < rows_.size(); ++r) {
        const wordlist::Row& row = rows_.at(r);
        // Items are reused where they exist. Every column except the word is made read-only.
        auto cell = [&](int column) {
            QTableWidgetItem* item = Table->item(r, column);
            if (!item) {
                item = new QTableWidgetItem;
                Table->setItem(r, column, item);
            }
            if (column != WordColumn)
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            return item;
        };
        cell(NumberColumn)->setText(QString::number(r + 1));
        cell(WordColumn)->setText(row.word);
        QTableWidgetItem* pic = cell(PictureColumn);
        // The path kept under UserRole acts as a cache: a thumbnail is loaded again only when the
        // row's picture path differs from the one last drawn.
        if (row.picture.isEmpty()) {
            pic->setIcon(QIcon());
        } else if (pic->data(Qt::UserRole).toString() != row.picture) {
            pic->setIcon(QIcon(QPixmap::fromImage(picture::load(row.picture).scaled(
                ThumbWidthPx, ThumbHeightPx, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))));
        }
        pic->setData(Qt::UserRole, row.picture);
        cell(SoundColumn)->setText(row.recording.isEmpty() ? QStringLiteral("none") : QStringLiteral("yes"));
        const QString block = wordlist::blocker(row), info = wordlist::note(row);
        QTableWidgetItem* noteItem = cell(NoteColumn);
        // A fault that blocks saving is shown in place of the row's note, in dark red.
        noteItem->setText(block.isEmpty() ? info : block);
        noteItem->setForeground(block.isEmpty() ? QColor(Qt::black) : QColor(Qt::darkRed));
    }
    if (current >= 0 && current < rows_.size())
        Table->setCurrentCell(current, Table->currentColumn() < 0 ? WordColumn : Table->currentColumn());
    refreshing_ = false;

    ListName->setText(path_.isEmpty() ? QStringLiteral("A new list (not saved yet)")
                                      : QDir::toNativeSeparators(path_) + (changed_ ? QStringLiteral(" *") : QString()));
    // The status line reports the first of these that holds: too few words, a row that blocks
    // saving, nothing unsaved, words without recordings, or ready to save.
    const int needed = rows_.wordsNeeded();
    const int blocked = rows_.firstBlocked();
    if (needed > 0)
        Status->setText(QStringLiteral("%1 word(s) so far: %2 more needed (9 to 101).").arg(rows_.words()).arg(needed));
    else if (blocked >= 0)
        Status->setText(QStringLiteral("%1 words. Word %2: %3").arg(rows_.words()).arg(blocked + 1)
                            .arg(wordlist::blocker(rows_.at(blocked))));
    else if (!changed_ && !path_.isEmpty())
        Status->setText(QStringLiteral("%1 words, all saved.").arg(rows_.words()));
    else if (const int silent = rows_.silent(); silent > 0)
        Status->setText(QStringLiteral("%1 words: ready to be saved. Without a recording, silent in the games: %2.")
                            .arg(rows_.words()).arg(silent));
    else
        Status->setText(QStringLiteral("%1 words: ready to be saved.").arg(rows_.words()));
    cmdAdd->setEnabled(rows_.size() < wordlist::MaxWords);
    showRow();
}

void WordListMaker::showRow()
{
    // With no current row, the && checks stop before rows_.at(r) is read.
    const int r = currentRow();
    const bool any = r >= 0;
    for (QPushButton* b : {cmdRemove, cmdPicture, cmdSoundFile})
        b->setEnabled(any && !recording_);
    cmdUp->setEnabled(any && r > 0 && !recording_);
    cmdDown->setEnabled(any && r < rows_.size() - 1 && !recording_);
    // Record stays enabled while recording, because it then serves as Stop.
    cmdRecord->setEnabled(any && (recording_ || cboMicrophone->count() > 0));
    cmdPlay->setEnabled(any && !recording_ && !rows_.at(r).recording.isEmpty());
    cmdNoSound->setEnabled(any && !recording_ && !rows_.at(r).recording.isEmpty());
    if (!any) {
        Preview->setPicture(QImage());
        RowNote->clear();
        return;
    }
    const wordlist::Row& row = rows_.at(r);
    Preview->setPicture(row.picture.isEmpty() ? QImage() : picture::load(row.picture));
    Preview->setAccessibleName(QStringLiteral("Picture of ") + row.word);
    const QString block = wordlist::blocker(row), info = wordlist::note(row);
    RowNote->setText(block.isEmpty() ? info : block);
}

// ---- pictures -----------------------------------------------------------------------

void WordListMaker::choosePicture(int row, const QString& path)
{
    // A row out of range is ignored. The row's key, not its number, goes to the worker, because
    // the row may move or be removed before the picture is ready.
    if (row < 0 || row >= rows_.size())
        return;
    const int key = keys_[row];
    // converting_ counts the decodes still running; saving is refused while it is above zero.
    ++converting_;
    setCursor(Qt::BusyCursor);
    const QSize box(wordlist::PictureWidth, wordlist::PictureHeight);
    // The guarded pointer turns null if the window is destroyed first, and the result is then
    // dropped.
    QPointer<WordListMaker> self(this);
    // A large photo takes a while to decode: the window goes on meanwhile.
    QThread* worker = QThread::create([self, key, path, box] {
        const picture::Reading r = picture::readFitted(path, box);
        const QString fault = r.image.isNull() ? pictureFault(r.fault) : QString();
        // Queued on the application object, so finishPicture() runs in the main thread, not in the
        // worker.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, key, image = r.image, fault] {
                if (self)
                    self->finishPicture(key, image, fault);
            },
            Qt::QueuedConnection);
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void WordListMaker::finishPicture(int key, const QImage& image, const QString& fault)
{
    // The busy cursor goes only when the last of several running decodes ends.
    if (--converting_ == 0)
        unsetCursor();
    const int row = rowOfKey(key);
    if (row < 0)
        return; // the row went meanwhile
    if (!fault.isEmpty()) {
        ui::messageBox(fault, this);
        // pictureReady is sent whether or not the picture was stored, unless the row is gone.
        emit pictureReady(row);
        return;
    }
    // Each picture gets a new file name from the key and a fresh number, so the table's thumbnail
    // cache sees a new path and redraws.
    const QString file = work_->filePath(QStringLiteral("picture%1-%2.jpg").arg(key).arg(nextKey_++));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(picture::jpeg(image)) <= 0) {
        ui::messageBox(QStringLiteral("The picture could not be prepared: the temporary folder cannot be written to."),
                       this);
        emit pictureReady(row);
        return;
    }
    out.close();
    rows_.setPicture(row, file);
    markChanged();
    emit pictureReady(row);
}

bool WordListMaker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Table->viewport()) {
        // A drag is accepted only over a row and only with a local file; returning true keeps the
        // table from handling it too.
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* e = static_cast<QDropEvent*>(event);
            const bool fits = !localFile(e->mimeData()).isEmpty() && Table->rowAt(e->position().toPoint().y()) >= 0;
            if (fits)
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(event);
            // The drop goes to the row under the cursor, which is also made current before the
            // picture is decoded.
            const int row = Table->rowAt(e->position().toPoint().y());
            const QString file = localFile(e->mimeData());
            if (row >= 0 && !file.isEmpty()) {
                e->acceptProposedAction();
                Table->setCurrentCell(row, WordColumn);
                choosePicture(row, file);
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- recording ----------------------------------------------------------------------

void WordListMaker::refreshMicrophones()
{
    // When the device list cannot be refreshed, the combo box keeps what it had.
    if (!tSound->RefreshDevices())
        return;
    const QString chosen = cboMicrophone->currentText();
    cboMicrophone->clear();
    cboMicrophone->addItems(tSound->CaptureDevices());
    // The microphone chosen before stays chosen when it is still listed; findText() gives -1
    // otherwise, which picks the first one.
    cboMicrophone->setCurrentIndex(std::max(0, cboMicrophone->findText(chosen)));
}

void WordListMaker::toggleRecording()
{
    if (recording_) {
        stopRecording();
        return;
    }
    const int r = currentRow();
    if (r < 0)
        return;
    // Playback stops so the speaker is not recorded.
    SoundPlayer::current().stop();
    try {
        tSound->InitCapture(Channels, Rate, Bits, BufferFrames, cboMicrophone->currentIndex(), Buffers);
        tSound->StartProcess();
    } catch (const ZarvoSoundError& e) {
        // A failed start may leave the engine half set up; it is closed before the message.
        if (tSound->IsUnavailable())
            tSound->Uninitialize();
        ui::messageBox(QStringLiteral("Recording could not start: the microphone cannot be used (error %1).")
                           .arg(e.number()),
                       this);
        return;
    }
    // The store and the peak are cleared only after the engine has started, so a failed start
    // leaves the previous recording as it was.
    store_.clear();
    peak_ = 0;
    MeterTimer->start();
    recording_ = true;
    // The key is kept, not the row number: stopRecording() looks the row up again and keeps
    // nothing if it is gone.
    recordingKey_ = keys_[r];
    cmdRecord->setText(QStringLiteral("Stop"));
    // The table and list buttons are turned off so the current row cannot change while recording.
    Table->setEnabled(false);
    for (QPushButton* b : {cmdNew, cmdOpen, cmdSave, cmdSaveAs, cmdAdd, cmdPlayList})
        b->setEnabled(false);
    showRow();
}

void WordListMaker::stopRecording()
{
    // Closing hands over the end of the recording.
    if (tSound->IsUnavailable())
        tSound->Uninitialize();
    recording_ = false;
    MeterTimer->stop();
    Level->setValue(0);
    cmdRecord->setText(QStringLiteral("Record"));
    Table->setEnabled(true);
    for (QPushButton* b : {cmdNew, cmdOpen, cmdSave, cmdSaveAs, cmdPlayList})
        b->setEnabled(true);
    cmdAdd->setEnabled(rows_.size() < wordlist::MaxWords);
    const int row = rowOfKey(recordingKey_);
    // voicedSpan() picks, by its own rules, the frames kept of what was captured; an empty span
    // keeps nothing.
    const VoicedSpan span = voicedSpan(store_.samples(), store_.frames(), Channels, Rate);
    if (row < 0) {
        showRow();
        return;
    }
    if (span.frames() <= 0) {
        showRow();
        ui::messageBox(QStringLiteral("No voice was heard: nothing was kept. Check the microphone and try again."),
                       this);
        return;
    }
    soundfile::Pcm pcm;
    pcm.sampleRate = Rate;
    pcm.channels = Channels;
    pcm.sample = soundfile::Sample::Int16;
    // span.first is a frame number, so it is turned into a byte offset with FrameBytes, and the
    // length likewise.
    pcm.data = QByteArray(store_.data() + span.first * Recording::FrameBytes,
                          qsizetype(span.frames() * Recording::FrameBytes));
    const QString file = work_->filePath(QStringLiteral("voice%1-%2.wav").arg(recordingKey_).arg(nextKey_++));
    QFile out(file);
    const QByteArray wav = soundfile::encode(pcm);
    if (!out.open(QIODevice::WriteOnly) || out.write(wav) != wav.size()) {
        ui::messageBox(QStringLiteral("The recording could not be kept: the temporary folder cannot be written to."),
                       this);
        showRow();
        return;
    }
    out.close();
    rows_.setRecording(row, file);
    markChanged();
    emit recordingStored(row);
    // Heard at once, so a teacher knows whether to record it again.
    SoundPlayer::current().play(file);
}

void WordListMaker::onNewData(char* data, qint64 bytes)
{
    // Buffers that arrive after a stop are dropped.
    if (!recording_)
        return;
    // append() returns how many bytes fitted. Fewer than given means the store is full.
    const std::int64_t kept = store_.append(data, bytes);
    // The loudest sample of the buffer, for the meter's timer: nothing here
    // takes memory or repaints once per buffer.
    const auto* samples = reinterpret_cast<const std::int16_t*>(data);
    int peak = 0;
    for (qint64 i = 0; i < bytes / 2; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    peak_ = std::max(peak_, peak);
    // stopQueued_ lets a full store queue just one stop, however many buffers follow before it
    // runs.
    if (kept < bytes && !stopQueued_) {
        // Half a minute is as long as a word's recording gets.
        stopQueued_ = true;
        // Queued so the stop runs from the event loop, not inside the engine's data callback.
        QMetaObject::invokeMethod(this, [this] {
            stopQueued_ = false;
            if (recording_)
                stopRecording();
        }, Qt::QueuedConnection);
    }
}

void WordListMaker::onDeviceError(qint32 number)
{
    // An error while not recording is ignored.
    if (!recording_)
        return;
    stopRecording();
    ui::messageBox(QStringLiteral("The microphone stopped sending sound (error %1).").arg(number), this);
}

// ---- leaving ------------------------------------------------------------------------

void WordListMaker::closeEvent(QCloseEvent* e)
{
    // The window closes only when unsaved changes are saved or dropped.
    if (mayDiscard())
        e->accept();
    else
        e->ignore();
}

void WordListMaker::hideEvent(QHideEvent* e)
{
    // Any hide (Play list, Close or the window closing) ends a running recording, so the modal run
    // never returns while the microphone is still capturing.
    if (recording_)
        stopRecording();
    QWidget::hideEvent(e);
}
