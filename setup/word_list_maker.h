#pragma once
// The word-list maker: a teacher makes or changes an own word file here, word
// by word, each with its picture (from a file or dropped on the row, shown as
// the games will show it) and a recording of their own voice (recorded
// through the recorder's capture engine, or from a WAV file). Saving writes
// the text with its numbered pictures and recordings beside it, so the games
// read it as "Other" would. Opened from the topic chooser, it can hand the
// saved list back to be played at once.
#include "recorder/recording.h"
#include "setup/word_list_rules.h"

#include <QTemporaryDir>
#include <QWidget>
#include <memory>

class clsZarvoSound2;
class PictureBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class Timer;

namespace wave {
class System;
}

class WordListMaker : public QWidget {
    Q_OBJECT
public:
    // Layout, in twips.
    static constexpr int Width = 12600, Height = 8400;
    // Recording: as the voice recorder records, at most half a minute a word.
    static constexpr int Channels = 2, Rate = 44100, Bits = 16, BufferFrames = 4410, Buffers = 4;
    static constexpr int MaxSeconds = 30;
    static constexpr int MeterMs = 50; // the level meter's pace while recording

    explicit WordListMaker(QWidget* parent = nullptr);
    ~WordListMaker() override;

    // Shows the maker modally and returns once it is hidden: the saved list
    // to play when the teacher chose "Play list" (offered when `forPlay`),
    // else an empty string.
    static QString make(bool forPlay);
    // The sound devices makers use from now on; nullptr, the system's own.
    static void useSystem(wave::System* system);

    void applyLanguageTable(int language);

    // Starts afresh (nine empty rows), or opens a list; false after a message.
    void newList();
    bool openList(const QString& path);
    // Saves to the list's own path, asking for one when it has none.
    bool saveList();
    bool saveListAs(const QString& path);
    // Sets a row's picture from any picture file: converted in the background.
    void choosePicture(int row, const QString& path);
    // True while pictures are being converted.
    bool converting() const { return converting_ > 0; }

    const wordlist::Rows& rows() const { return rows_; }
    QString listPath() const { return path_; }
    bool changed() const { return changed_; }
    int currentRow() const;
    bool recording() const { return recording_; }

    QTableWidget* Table;
    PictureBox* Preview;   // the row's picture as the games show it
    QLabel* ListName;
    QLabel* Status;        // how many more words, or what stops the save
    QLabel* RowNote;       // the current row's fault or note
    QPushButton* cmdNew;
    QPushButton* cmdOpen;
    QPushButton* cmdSave;
    QPushButton* cmdSaveAs;
    QPushButton* cmdAdd;
    QPushButton* cmdRemove;
    QPushButton* cmdUp;
    QPushButton* cmdDown;
    QPushButton* cmdPicture;
    QPushButton* cmdRecord;
    QPushButton* cmdPlay;
    QPushButton* cmdSoundFile;
    QPushButton* cmdNoSound;
    QComboBox* cboMicrophone;
    QProgressBar* Level;
    QPushButton* cmdPlayList;
    QPushButton* cmdClose;
    clsZarvoSound2* tSound;
    Timer* MeterTimer;

signals:
    // A picture conversion has ended (tests wait for it).
    void pictureReady(int row);
    // A recording has been stored for a row.
    void recordingStored(int row);

protected:
    void closeEvent(QCloseEvent*) override;
    void hideEvent(QHideEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void showRow();
    void markChanged();
    // Unsaved changes: asks; false when the teacher cancels.
    bool mayDiscard();
    void toggleRecording();
    void stopRecording();
    void onNewData(char* data, qint64 bytes);
    void onDeviceError(qint32 number);
    void refreshMicrophones();
    void finishPicture(int key, const QImage& image, const QString& fault);
    int rowOfKey(int key) const;

    wordlist::Rows rows_;
    QList<int> keys_; // a key per row, so a late picture finds its row after moves
    int nextKey_ = 1;
    QString path_;
    bool changed_ = false;
    bool forPlay_ = false;
    QString played_;
    int converting_ = 0;
    bool refreshing_ = false;
    std::unique_ptr<QTemporaryDir> work_; // converted pictures and recordings until saved
    Recording store_;
    bool recording_ = false;
    int recordingKey_ = 0;
    int peak_ = 0; // the loudest sample since the meter last showed one
    bool stopQueued_ = false;
};
