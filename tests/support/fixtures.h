#pragma once
// Small word lists, own word files and pictures written into a FakeAppFolder.
#include <QByteArray>
#include <QString>
#include <QStringList>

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

} // namespace fixture
