/*
 * Builds test data in a FakeAppFolder and puts the program's shared state into known starting
 * points. Word lists are records of comma-joined fields, each ended by CR LF and turned into bytes
 * with toLatin1. Pictures and recordings go under <folder>/<folder><k> stems in Pictures/, Sounds/
 * and their _US twins. twoPlayers, againstTheComputer, wordsInPlay and loadedTopic write straight
 * into shared(), so they must run after the TestWorld is made: its constructor resets shared() to
 * a fresh Shared.
 */
#include "fixtures.h"

#include "testkit.h"

#include "core/catalogue.h"
#include "core/shared.h"
#include "core/word_forms.h"
#include "core/ui/windows.h"
#include "menus/menu.h"
#include "platform/timer.h"

#include <QBuffer>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>

namespace fixture {

QByteArray jpeg()
{
    // The function-local static is built on the first call only, as an 8 x 6 dark green picture in
    // pictureFile's default JPG format; every later call returns the same bytes.
    static const QByteArray bytes = pictureFile(8, 6, Qt::darkGreen);
    return bytes;
}

QByteArray wordList(const QList<Topic>& topics)
{
    QByteArray out;
    for (const Topic& t : topics) {
        QStringList fields{t.key, t.folder};
        fields += t.words;
        // Fields are joined without quoting, so a comma inside a word would split it into two
        // fields. For example, key "Zoo", folder "Zoo" and words {"cat", "dog"} give
        // "Zoo,Zoo,cat,dog\r\n".
        out += fields.join(QLatin1Char(',')).toLatin1() + "\r\n";
    }
    return out;
}

void pictures(FakeAppFolder& app, const QString& picturesDir, const QString& folder, int count)
{
    // With picturesDir "Pictures", folder "Zoo" and count 2, this writes Pictures/Zoo/Zoo0.jpg and
    // Pictures/Zoo/Zoo1.jpg, both holding jpeg()'s bytes.
    for (int k = 0; k < count; ++k)
        app.write(picturesDir + QLatin1Char('/') + folder + QLatin1Char('/') + folder + QString::number(k) + ".jpg", jpeg());
}

QStringList words(const QString& stem, int count)
{
    QStringList out;
    for (int k = 0; k < count; ++k)
        out << stem + QString::number(k);
    return out;
}

void noteMessages(TestWorld& world, QStringList* texts)
{
    // Each note is the box's text and its title joined by '|'. Pressing OK closes the box, so the
    // code that showed it carries on.
    world.respond([texts](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            *texts << box->text() + QLatin1Char('|') + box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        }
    });
}

// Every character that is not a letter or digit is dropped, spaces and punctuation alike: "Food &
// Drink" becomes "FoodDrink".
QString folderOf(const QString& key)
{
    QString f;
    for (QChar c : key)
        if (c.isLetterOrNumber())
            f += c;
    return f;
}

// Topics go in catalogue order, one record per topic in each list. Both lists are written only
// after the loop, and each effect name is a path relative to both sound folders.
void writeAllTopics(FakeAppFolder& app, const AllTopics& topics)
{
    QByteArray uk, us;
    for (int t = 0; t < catalogue::TopicCount; ++t) {
        const QString key = catalogue::key(t);
        const QString folder = folderOf(key);
        QStringList ukFields{key, folder}, usFields{key, folder};
        for (int k = 0; k < catalogue::wordCount(key); ++k) {
            ukFields << topics.ukField(t, k);
            usFields << topics.usField(t, k);
            const QString stem = folder + QLatin1Char('/') + folder + QString::number(k);
            app.write("Pictures/" + stem + ".jpg", topics.picture(key, k, false));
            if (catalogue::usesAmericanPictures(key))
                app.write("Pictures_US/" + stem + ".jpg", topics.picture(key, k, true));
            app.write("Sounds/" + stem + ".wav", topics.sound);
            app.write("Sounds_US/" + stem + ".wav", topics.sound);
        }
        uk += ukFields.join(QLatin1Char(',')).toLatin1() + "\r\n";
        us += usFields.join(QLatin1Char(',')).toLatin1() + "\r\n";
    }
    app.write("Words_UK.txt", uk);
    app.write("Words_US.txt", us);
    for (const QString& e : topics.effects) {
        app.write("Sounds/" + e, topics.sound);
        app.write("Sounds_US/" + e, topics.sound);
    }
}

void twoPlayers()
{
    Shared& s = shared();
    s.TwoPlayers = true;
    s.PlayerOneName = "Ann";
    s.PlayerTwoName = "Bob";
}

void againstTheComputer()
{
    Shared& s = shared();
    s.TwoPlayers = false;
    s.PlayerOneName = "Ann";
    s.PlayerTwoName = "Computer";
}

void wordsInPlay(const QString& folder, const QStringList& words)
{
    Shared& s = shared();
    s.TopicFolder = folder;
    // Only entries 0 to size - 1 are overwritten; entries left by an earlier, longer call stay,
    // and only WordCount marks where the words end.
    s.WordCount = std::int16_t(words.size());
    for (int k = 0; k < words.size(); ++k) {
        s.TopicWords[k] = words[k];
        s.TopicWordsUpper[k] = wordforms::capital(words[k]);
    }
}

void loadedTopic(FakeAppFolder& app, const QString& folder, const QStringList& words,
                 const std::function<QByteArray(int k)>& picture)
{
    // Only the British Pictures/ and Sounds/ folders are filled; each recording is tinyWav's
    // default 50 ms tone.
    wordsInPlay(folder, words);
    for (int k = 0; k < words.size(); ++k) {
        const QString stem = folder + QLatin1Char('/') + folder + QString::number(k);
        app.write("Pictures/" + stem + ".jpg", picture(k));
        app.write("Sounds/" + stem + ".wav", tinyWav());
    }
}

void menuOpened()
{
    Menu& menu = Windows::get<Menu>();
    // Each step moves the virtual clock by the timers' 20 ms tick, so each due tick fires in turn;
    // the loop ends once both timers have disabled themselves.
    menu.showAtStart();
    // The opening step, then the title picture's shrinking (116 ticks of 20 ms).
    while (menu.Timer1->isEnabled() || menu.Timer2->isEnabled())
        VirtualClock::advance(20);
}

} // namespace fixture
