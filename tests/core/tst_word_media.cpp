// Where the words' pictures and recordings come from, and the English
// variant's folders, each set in one place.
#include "core/shared.h"
#include "core/variant.h"
#include "core/ui/word_media.h"
#include "testkit.h"

#include <QTest>

// Checks where the words' pictures and recordings are looked up, for built-in topics and for own
// files, and which folders the English variant sets. Each test edits the state returned by
// shared().
class WordMediaTest : public QObject {
    Q_OBJECT
private slots:
    // Each test function gets a fresh TestWorld, so sounds recorded as played in one test never
    // show up in another test's comparison.
    void init() { world = std::make_unique<TestWorld>(); }
    void cleanup() { world.reset(); }

    // For a built-in topic the picture path is PicturesFolder, then TopicFolder as a subfolder,
    // then the topic name with the word's position and an extension. Position 7 in "Vehicles"
    // gives ".../Vehicles/Vehicles7.jpg", and ".jpg" is used when no extension is passed.
    void aBuiltInTopicsWordsByTheirPlace()
    {
        Shared& s = shared();
        s.PicturesFolder = "/app/Pictures_US/";
        s.SoundsFolder = "/app/Sounds_US/";
        s.TopicFolder = "Vehicles";
        QCOMPARE(media::picturePath(7), QStringLiteral("/app/Pictures_US/Vehicles/Vehicles7.jpg"));
        QCOMPARE(media::picturePath(0, ".bmp"), QStringLiteral("/app/Pictures_US/Vehicles/Vehicles0.bmp"));
        // The recording is written under the fake app folder first, and SoundsFolder is then
        // pointed there, so playWord can find a real file.
        app.write("Sounds/Vehicles/Vehicles7.wav", tinyWav());
        s.SoundsFolder = app.path() + "Sounds/";
        media::playWord(7);
        // For a built-in topic, ScratchPath holds the path relative to SoundsFolder. replayWord
        // plays that path again, so the sound fake ends up with two identical full paths.
        QCOMPARE(s.ScratchPath, QStringLiteral("Vehicles/Vehicles7.wav"));
        media::replayWord();
        QCOMPARE(world->sound.played,
                 QStringList(2, app.path() + "Sounds/Vehicles/Vehicles7.wav"));
    }

    // For an own file the number in the name comes from PictureNumbers and SoundNumbers at the
    // word's position, not from the position itself. Position 2 maps to entry 41, giving
    // "pets41.jpg" directly in OwnFileFolder, with no topic subfolder.
    void anOwnFilesWordsByTheirEntryNumbers()
    {
        Shared& s = shared();
        s.OwnFileInUse = true;
        s.OwnFileFolder = app.path();
        s.TopicFolder = "pets";
        s.PictureNumbers[2] = 41;
        s.SoundNumbers[2] = 41;
        QCOMPARE(media::picturePath(2), app.path() + "pets41.jpg");
        app.write("pets41.wav", tinyWav());
        media::playWord(2);
        // Unlike a built-in topic, ScratchPath here holds the full path.
        QCOMPARE(s.ScratchPath, app.path() + "pets41.wav");
        media::playWord(3); // no recording for that entry: silent
        // Only the first call reaches the sound fake, so playing a position whose file was never
        // written adds nothing to the played list.
        QCOMPARE(world->sound.played, QStringList{app.path() + "pets41.wav"});
    }

    // Sounds and the word list follow the variant alone. Pictures_US/ is used only for an American
    // variant whose topic has American pictures; an empty topic falls back to Pictures/.
    void variantFolders_data()
    {
        QTest::addColumn<bool>("american");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("sounds");
        QTest::addColumn<QString>("pictures");
        QTest::addColumn<QString>("wordList");
        QTest::newRow("British") << false << "Transport" << "Sounds/" << "Pictures/" << "Words_UK.txt";
        QTest::newRow("American, a topic drawn for America") << true << "Transport" << "Sounds_US/" << "Pictures_US/"
                                                             << "Words_US.txt";
        QTest::newRow("American, any other topic") << true << "Farm" << "Sounds_US/" << "Pictures/" << "Words_US.txt";
        QTest::newRow("American, no topic yet") << true << "" << "Sounds_US/" << "Pictures/" << "Words_US.txt";
    }
    void variantFolders()
    {
        QFETCH(bool, american);
        QFETCH(QString, topic);
        QFETCH(QString, sounds);
        QFETCH(QString, pictures);
        QFETCH(QString, wordList);
        Shared& s = shared();
        s.AppFolder = "/opt/pw/";
        s.UsEnglish = american;
        s.CurrentTopic = topic;
        // applyFolders works from AppFolder, UsEnglish and CurrentTopic, so all three are set
        // before the call.
        variant::applyFolders();
        QCOMPARE(s.SoundsFolder, "/opt/pw/" + sounds);
        QCOMPARE(s.PicturesFolder, "/opt/pw/" + pictures);
        QCOMPARE(variant::wordListPath(), "/opt/pw/" + wordList);
    }

private:
    std::unique_ptr<TestWorld> world;
    // path() ends with a separator, as the joins with "Sounds/" and "pets41.wav" above rely on.
    FakeAppFolder app;
};

QTEST_MAIN(WordMediaTest)
#include "tst_word_media.moc"
