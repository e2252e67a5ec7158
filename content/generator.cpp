// pw_contentgen: writes the built-in vocabulary beside the program: the two
// word lists, the picture folders and the sound folders, from the source
// table in this folder.
#include "audio/audio.h"
#include "core/catalogue.h"
#include "gif.h"
#include "paint.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/twips.h"
#include "resources/art.h"
#include "resources/polish_pages.h"
#include "tiles.h"
#include "vocab.h"

#include <QAtomicInt>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QMutex>
#include <QPainter>
#include <QSaveFile>
#include <QThreadPool>
#include <cstdio>
#include <functional>

namespace {

// Pixel sizes handed to paint::render. Every word gets a kPicture file <folder><k>.jpg and a
// kGridPicture file <folder><k>a.jpg; the contact sheets read the second one back. kFront is the
// size passed to art::frontPicture.
constexpr QSize kPicture(250, 180);
constexpr QSize kGridPicture(186, 140); // a Three in a Row cell
constexpr QSize kFront(929, 687);

// Each name serves twice: as the effect asked of audio::writeEffect and as the file name it is
// written to, once in each sound folder.
const char* const kEffects[] = {"dingdong.wav", "error.wav", "success.wav", "laugh.wav",
                                "uhu.wav", "complete.wav", "click.wav", "beep.wav"};

// Jobs run on pool threads and may report at the same moment; the lock keeps each message on its
// own line of stderr.
QMutex printLock;
void say(const QString& s)
{
    QMutexLocker lock(&printLock);
    std::fprintf(stderr, "%s\n", qPrintable(s));
}

// Creates the parent folder first, because picture paths reach into topic subfolders that nothing
// else makes. QSaveFile writes to a temporary file and only commit() puts it in place, so a failed
// open, encode or commit leaves no half-written file at the path. Each failure is reported and
// returns false. A quality of -1 leaves the format's default.
bool saveImage(const QImage& img, const QString& path, const char* format, int quality = -1)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !img.save(&f, format, quality) || !f.commit()) {
        say(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

// Unlike saveImage it makes no folder: its callers write into out and the picture folders, which
// main creates before any job runs. A short write counts as a failure.
bool saveBytes(const QByteArray& bytes, const QString& path)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        say(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    return true;
}

// gif::encode signals failure with an empty result and an error text; the text is reported with
// the path and nothing is written.
bool saveGif(const QImage& img, const QString& path)
{
    QString error;
    const QByteArray bytes = gif::encode(img, &error);
    if (bytes.isEmpty()) {
        say(QStringLiteral("%1: %2").arg(path, error));
        return false;
    }
    return saveBytes(bytes, path);
}

// A null image from paint::render means the recipe could not be drawn, and its error is reported
// with the path. Good pictures are stored as JPEG at quality 92.
bool drawPicture(const QString& recipe, const QString& path, QSize size)
{
    QString error;
    const QImage img = paint::render(recipe, size, &error);
    if (img.isNull()) {
        say(QStringLiteral("%1: %2").arg(path, error));
        return false;
    }
    return saveImage(img, path, "JPEG", 92);
}

// One sheet per topic: the grid-size pictures (the smallest a learner sees)
// with their British and American words, for looking over by eye.
QImage contactSheet(const QString& app, const vocab::Topic& t)
{
    // Topics with American pictures get two bands per row of words, British above American; the
    // rest get one.
    const bool us = catalogue::usesAmericanPictures(t.key);
    // Each cell is 196 wide and 180 high: the 140-high grid picture plus 40 for the caption. Rows
    // round up, so 13 words in 6 columns need (13 + 5) / 6 = 3 rows.
    const int cols = 6, cellW = 196, cellH = 140 + 40;
    const int rows = (int(t.words.size()) + cols - 1) / cols;
    const int bands = us ? 2 : 1;
    // A 36-pixel title strip, then rows × bands cells. The extra 10 of width leaves a margin right
    // of the last column.
    QImage sheet(cols * cellW + 10, 36 + rows * bands * cellH, QImage::Format_RGB32);
    sheet.fill(QColor(225, 225, 225));
    QPainter p(&sheet);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(18);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QPoint(8, 24), QStringLiteral("%1   [%2]").arg(t.key, t.folder));
    f.setPixelSize(13);
    f.setBold(false);
    p.setFont(f);
    for (int band = 0; band < bands; ++band) {
        const QString dir = band ? QStringLiteral("Pictures_US") : QStringLiteral("Pictures");
        for (int k = 0; k < t.words.size(); ++k) {
            const int x = 5 + (k % cols) * cellW;
            // Word k sits in row k / cols, and that row's bands are stacked before the next row
            // starts. With two bands, word 7 in the American band lands at y = 36 + (1 × 2 + 1) ×
            // 180 = 576.
            const int y = 36 + ((k / cols) * bands + band) * cellH;
            // Reads back the grid-size picture the pictures jobs wrote,
            // <out>/<dir>/<folder>/<folder><k>a.jpg, so sheets must be made after the pool is
            // done.
            const QImage img(QStringLiteral("%1/%2/%3/%3%4a.jpg").arg(app, dir, t.folder).arg(k));
            p.drawImage(QPoint(x, y), img);
            const vocab::Word& w = t.words[k];
            // The British band names both words when they differ, as "British / American"; the
            // American band names only the American one.
            QString caption = band ? w.american : w.british;
            if (!band && w.american != w.british)
                caption += QStringLiteral(" / ") + w.american;
            // The caption box starts one pixel below the 140-high picture and is 36 high, inside
            // the 40 left for it.
            p.drawText(QRect(x, y + 141, 186, 36), Qt::AlignHCenter | Qt::TextWordWrap, caption);
        }
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    // A GUI application rather than a core one, as text is drawn into images with fonts.
    QGuiApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Writes the built-in vocabulary beside the program."));
    cli.addHelpOption();
    cli.addOption({"table", "The source table.", "file"});
    cli.addOption({"out", "The program's folder.", "dir"});
    cli.addOption({"only", "Only lists, fixed, pictures or sounds (repeatable).", "part"});
    cli.addOption({"topic", "Only this topic folder's pictures and recordings (repeatable).", "folder"});
    cli.addOption({"contact", "Also write contact sheets into this folder.", "dir"});
    cli.addOption({"stamp", "Touch this file when everything was written.", "file"});
    cli.addOption({"draft", "Report problems of an unfinished table as warnings."});
    cli.process(app);
    // Exit code 2 marks a usage error. Code 1 marks an unreadable table, table problems without
    // --draft, failed jobs without --draft, or a stamp that cannot be opened.
    if (!cli.isSet("table") || !cli.isSet("out")) {
        std::fprintf(stderr, "pw_contentgen: --table and --out are required\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();

    QString error;
    // The result is tested for truth and then dereferenced; when it is empty, error holds the
    // reason.
    const auto table = vocab::readTable(cli.value("table"), &error);
    if (!table) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Drawings are registered before any recipe is checked or rendered.
    paint::registerAllDrawings();
    QStringList problems = vocab::checkTable(*table);
    // Both recipes of every word are checked, and an empty one is skipped. Each message carries
    // the word's line in the table.
    for (const vocab::Topic& t : *table)
        for (const vocab::Word& w : t.words)
            for (const QString& r : {w.picture, w.americanPicture})
                if (!r.isEmpty())
                    if (const QString e = paint::checkRecipe(r); !e.isEmpty())
                        problems << QStringLiteral("line %1: %2").arg(w.line).arg(e);
    // Without --draft any problem stops the run before a single file is written; with it the
    // problems are printed as warnings and generation goes on.
    const bool draft = cli.isSet("draft");
    if (!problems.isEmpty()) {
        for (const QString& p : problems)
            std::fprintf(stderr, "%s: %s%s\n", qPrintable(cli.value("table")), draft ? "warning: " : "",
                         qPrintable(p));
        if (!draft)
            return 1;
    }

    // Every output path below is built from this absolute folder.
    const QString out = QDir(cli.value("out")).absolutePath();
    const QStringList only = cli.values("only");
    const QStringList onlyTopics = cli.values("topic");
    // An empty --only or --topic list means everything is wanted. Topics are matched by folder
    // name, not by key.
    auto wanted = [&](const char* part) { return only.isEmpty() || only.contains(QLatin1String(part)); };
    auto topicWanted = [&](const vocab::Topic& t) { return onlyTopics.isEmpty() || onlyTopics.contains(t.folder); };

    // Index 0 is the British folder and index 1 the American one; the v loops below use the same
    // numbering.
    const QString pics[2] = {out + "/Pictures", out + "/Pictures_US"};
    const QString sounds[2] = {out + "/Sounds", out + "/Sounds_US"};
    for (const QString& d : pics)
        QDir().mkpath(d);
    // Only the Alphabet subfolder is made here; topic sound folders are made as their jobs are
    // queued.
    for (const QString& d : sounds)
        QDir().mkpath(d + "/Alphabet");

    // Every file becomes one job, queued here and run later on the pool. Jobs that capture by
    // reference (the table, out, the folder arrays) rely on main waiting for the pool before any
    // of those go out of scope.
    std::vector<std::function<bool()>> jobs;

    if (wanted("lists")) {
        // false and true choose the British and the American list, matching the file names.
        jobs.push_back([&] { return saveBytes(vocab::wordListText(*table, false), out + "/Words_UK.txt"); });
        jobs.push_back([&] { return saveBytes(vocab::wordListText(*table, true), out + "/Words_US.txt"); });
    }

    if (wanted("fixed")) {
        // The games load these by name from whichever picture folder is in use,
        // so both folders carry them.
        for (const QString& d : pics) {
            // d is captured by value, so each job keeps its own folder after the loop moves on.
            jobs.push_back([d] { return saveImage(art::frontPicture(kFront, false), d + "/Front_UK.bmp", "BMP"); });
            jobs.push_back([d] { return saveImage(art::frontPicture(kFront, true), d + "/Front_US.bmp", "BMP"); });
            jobs.push_back([d] { return saveImage(tiles::stucco(), d + "/santa fe stucco.bmp", "BMP"); });
            jobs.push_back([d] { return saveImage(tiles::playerSquare(false), d + "/blue.jpg", "JPEG", 95); });
            jobs.push_back([d] { return saveImage(tiles::playerSquare(true), d + "/red.jpg", "JPEG", 95); });
            jobs.push_back([d] { return saveImage(tiles::questionMark(), d + "/question_mark.jpg", "JPEG", 92); });
            // The notes' Polish pages and Polish "Next", in the interface font.
            for (int page = 0; page < art::PolishPageCount; ++page)
                jobs.push_back([d, page] {
                    // Pages are written as Polish<page>.gif; the "Next" word below goes to
                    // Polish12.gif.
                    const QSize size = tw::size(art::PolishPageWidth, art::PolishPageHeight);
                    return saveGif(art::polishPage(page, fonts::comic(art::NotesFontPoints), size),
                                   QStringLiteral("%1/Polish%2.gif").arg(d).arg(page));
                });
            jobs.push_back([d] {
                const QSize size = tw::size(art::PolishNextWidth, art::PolishNextHeight);
                const QImage word = art::polishNext(fonts::comic(art::NotesFontPoints), size, bgr(art::NotesButtonColour));
                return saveGif(word, d + "/Polish12.gif");
            });
        }
        // Both sound folders get the same music, blank and effect files.
        for (int v = 0; v < 2; ++v) {
            const QString d = sounds[v];
            jobs.push_back([d] { return audio::writeMusic(d + "/Music.wav"); });
            jobs.push_back([d] { return audio::writeBlank(d + "/Blank.wav"); });
            for (const char* e : kEffects)
                jobs.push_back([d, e] { return audio::writeEffect(QLatin1String(e), d + "/" + e); });
        }
    }

    if (wanted("pictures")) {
        for (const vocab::Topic& t : *table) {
            if (!topicWanted(t))
                continue;
            // Only topics that catalogue::usesAmericanPictures accepts get a second, American set
            // in Pictures_US; the rest are drawn into Pictures alone.
            const int variants = catalogue::usesAmericanPictures(t.key) ? 2 : 1;
            for (int v = 0; v < variants; ++v) {
                // The prefix repeats the folder, so word 3 of a topic with folder F becomes
                // Pictures/F/F3.jpg and Pictures/F/F3a.jpg.
                const QString dir = pics[v] + "/" + t.folder + "/" + t.folder;
                for (int k = 0; k < t.words.size(); ++k) {
                    const vocab::Word& w = t.words[k];
                    // In the American set, a word without an American recipe falls back to its
                    // British one.
                    const QString recipe = v && !w.americanPicture.isEmpty() ? w.americanPicture : w.picture;
                    // [=] copies recipe, dir and k into each job, since the loop's locals are gone
                    // by the time the pool runs it.
                    jobs.push_back([=] { return drawPicture(recipe, dir + QString::number(k) + ".jpg", kPicture); });
                    jobs.push_back([=] { return drawPicture(recipe, dir + QString::number(k) + "a.jpg", kGridPicture); });
                }
            }
        }
    }

    if (wanted("sounds")) {
        for (int v = 0; v < 2; ++v) {
            const bool american = v == 1;
            const QString d = sounds[v];
            // The alphabet is spoken only on a full run; a --topic run leaves it alone.
            if (onlyTopics.isEmpty())
                for (int c = 'A'; c <= 'Z'; ++c)
                    jobs.push_back([=] {
                        // c is an int, so arg(c) writes its character code: "A" goes to
                        // Alphabet/Alphabet65.wav and "Z" to Alphabet90.wav.
                        return audio::speak(QString(QChar(c)), american,
                                            QStringLiteral("%1/Alphabet/Alphabet%2.wav").arg(d).arg(c));
                    });
            for (const vocab::Topic& t : *table) {
                if (!topicWanted(t))
                    continue;
                // The topic folder is made here, on the main thread, before any of its recordings
                // are queued.
                QDir().mkpath(d + "/" + t.folder);
                for (int k = 0; k < t.words.size(); ++k) {
                    const QString text = vocab::spokenText(t.words[k], american);
                    // Sounds follow the pictures' numbering: word k of folder F becomes F/Fk.wav.
                    const QString path = QStringLiteral("%1/%2/%2%3.wav").arg(d, t.folder).arg(k);
                    jobs.push_back([=] { return audio::speak(text, american, path); });
                }
            }
        }
    }

    // Glyphs are cached on first use; drawing them once here keeps the workers
    // from all rendering the same glyph at the same moment.
    for (const vocab::Topic& t : *table)
        for (const vocab::Word& w : t.words)
            for (const QString& e : paint::emojisOf(w.picture + " " + w.americanPicture))
                paint::emojiImage(e);

    // Jobs on different threads count failures, so the counter is atomic. Each runnable holds a
    // reference to its job. That reference stays valid because jobs is not changed after this
    // point and waitForDone blocks until all jobs have run.
    QAtomicInt failures = 0;
    QThreadPool pool;
    for (auto& job : jobs)
        pool.start([&job, &failures] {
            if (!job())
                failures.fetchAndAddRelaxed(1);
        });
    pool.waitForDone();

    // Sheets need the pictures on disk, so they come after the pool, and only when pictures were
    // part of this run.
    if (cli.isSet("contact") && wanted("pictures")) {
        const QString dir = cli.value("contact");
        QDir().mkpath(dir);
        for (const vocab::Topic& t : *table)
            if (topicWanted(t))
                contactSheet(out, t).save(dir + "/" + t.folder + ".png");
    }

    const double seconds = clock.elapsed() / 1000.0;
    std::printf("pw_contentgen: %zu files in %.1f s with %d threads, %d failed\n", jobs.size(), seconds,
                pool.maxThreadCount(), failures.loadRelaxed());
    // A failed job fails the run unless --draft is given. The stamp is reached only past that
    // check, and it holds the elapsed seconds.
    if (failures.loadRelaxed() && !draft)
        return 1;
    if (cli.isSet("stamp")) {
        QFile stamp(cli.value("stamp"));
        if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        stamp.write(QByteArray::number(seconds) + " s\n");
    }
    return 0;
}
