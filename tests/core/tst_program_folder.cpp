// Where the program finds its data: beside a built executable, under
// share/pindlewick for an installed one.
#include "core/program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each row lays out empty files under a temporary root and asks program_folder::find which folder
// holds the data of an executable in the row's `exe` folder, with "../share/pindlewick" as the
// installed data folder relative to it.
class ProgramFolderTest : public QObject {
    Q_OBJECT
private slots:
    void theDataFolderOfAnExecutable_data();
    void theDataFolderOfAnExecutable();
};

void ProgramFolderTest::theDataFolderOfAnExecutable_data()
{
    // Files laid out under a temporary root; the executable lies in `exe`.
    QTest::addColumn<QStringList>("files");
    // A folder relative to the root, not an executable file; it may hold "..", as in the last row.
    QTest::addColumn<QString>("exe");
    QTest::addColumn<QString>("expected");
    QTest::newRow("build tree: words beside the program")
        << QStringList{"build/app/Words_UK.txt", "build/app/Words_US.txt"} << "build/app" << "build/app";
    QTest::newRow("installed: words under share")
        << QStringList{"usr/share/pindlewick/Words_UK.txt", "usr/share/pindlewick/Words_US.txt"} << "usr/bin"
        << "usr/share/pindlewick";
    QTest::newRow("installed with only the American list")
        << QStringList{"usr/share/pindlewick/Words_US.txt"} << "usr/bin" << "usr/share/pindlewick";
    QTest::newRow("both: the words beside the program win")
        << QStringList{"usr/bin/Words_UK.txt", "usr/share/pindlewick/Words_UK.txt"} << "usr/bin" << "usr/bin";
    QTest::newRow("neither: the program's own folder, as before")
        << QStringList{"usr/share/other/Words_UK.txt"} << "usr/bin" << "usr/bin";
    QTest::newRow("a folder named like a word list is no word list")
        << QStringList{"usr/share/pindlewick/Words_UK.txt/x"} << "usr/bin" << "usr/bin";
    // "opt/x/../bin/" comes to opt/bin, and its "../share/pindlewick" is opt/share/pindlewick,
    // where the list lies.
    QTest::newRow("trailing slash and dots in the executable's folder")
        << QStringList{"opt/share/pindlewick/Words_UK.txt"} << "opt/x/../bin/" << "opt/share/pindlewick";
}

void ProgramFolderTest::theDataFolderOfAnExecutable()
{
    QFETCH(QStringList, files);
    QFETCH(QString, exe);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir r(root.path());
    // Every executable folder the rows use is made first, so it exists even when a row puts no
    // file in it.
    QVERIFY(r.mkpath(QStringLiteral("usr/bin")) && r.mkpath(QStringLiteral("opt/x")) && r.mkpath(QStringLiteral("opt/bin")));
    for (const QString& f : files) {
        // For "usr/share/pindlewick/Words_UK.txt/x" this makes a folder named Words_UK.txt.
        QVERIFY(r.mkpath(QFileInfo(r.filePath(f)).path()));
        QFile file(r.filePath(f));
        // The files stay empty: the rows differ only in which paths exist.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Expected paths pass through cleanPath, so only normalized paths are compared.
    QCOMPARE(program_folder::find(r.filePath(exe), QStringLiteral("../share/pindlewick")),
             QDir::cleanPath(r.filePath(expected)));
}

QTEST_GUILESS_MAIN(ProgramFolderTest)
#include "tst_program_folder.moc"
