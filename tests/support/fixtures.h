#pragma once
// Small word lists, own word files and pictures written into a FakeAppFolder.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class FakeAppFolder;
class TestWorld;

namespace fixture {

// A small valid JPEG.
QByteArray jpeg();

struct Topic {
    QString key;
    QString folder;
    QStringList words; // Latin-1 text, written as Windows-1252 bytes
};
// The text of a word list: one record a line, CR LF, fields as written.
QByteArray wordList(const QList<Topic>& topics);

// Writes the pictures of a topic: <picturesDir>/<folder>/<folder><k>.jpg, k from 0 to count - 1.
void pictures(FakeAppFolder& app, const QString& picturesDir, const QString& folder, int count);

// Simple words for a topic: "<stem>0" ... "<stem><count - 1>".
QStringList words(const QString& stem, int count);

// Answers each message box by pressing OK and notes its text; other windows are left alone.
void noteMessages(TestWorld& world, QStringList* texts);

// A folder name for a topic key, as the tests name them ("Occupations (2)" -> "Occupations2").
QString folderOf(const QString& key);

// Every built-in topic in both word lists, each word with a picture in
// Pictures/ (and in Pictures_US/ where the topic has American pictures) and
// the same recording in both sound folders; then the effects in both.
struct AllTopics {
    std::function<QString(int topic, int k)> ukField, usField; // each word's field as written
    std::function<QByteArray(const QString& key, int k, bool american)> picture;
    QByteArray sound;
    QStringList effects;
};
void writeAllTopics(FakeAppFolder& app, const AllTopics& topics);

// The players of a topic game: "Ann" and "Bob", or "Ann" against "Computer".
void twoPlayers();
void againstTheComputer();

// The words (and their capital forms) in play from folder, with nothing
// written beside the program.
void wordsInPlay(const QString& folder, const QStringList& words);

// A topic as the topic loader leaves it: the words (and their capital forms)
// in play from folder, each with picture(k) as <folder><k>.jpg in Pictures/
// and a recording.
void loadedTopic(FakeAppFolder& app, const QString& folder, const QStringList& words,
                 const std::function<QByteArray(int k)>& picture);

} // namespace fixture
