// The topic loader: a topic's record found in the word list of the English
// variant, its words in both forms, and its pictures test-loaded.
//
// Input: a byte of flags (the variant; whether the word list, nothing or a
// folder stands at its path), a byte choosing the topic (a built-in key, the
// list's first field, or a key the list lacks), twelve control bytes for the
// words' pictures (fuzz_media.h), then the word list's bytes.
//
// Properties: a fault gets exactly one message, the right one, and leaves no
// topic loaded; a load gets none; the record loaded is the first whose key
// matches, found with a second reader written here over the fields, and its
// word count comes from its key; the words are in both forms and the slots
// past them keep what was there; the picture folder follows the variant; and
// the load fails on its pictures exactly when one cannot load, at the first.
#include "fuzz_media.h"
#include "fuzz_support.h"

#include "core/catalogue.h"
#include "core/ui/dummy.h"
#include "platform/controls.h"
#include "core/fields.h"
#include "core/shared.h"
#include "core/ui/topic_loader.h"
#include "core/ui/windows.h"
#include "core/word_forms.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <optional>

namespace {
struct Record {
    QString folder;
    QStringList words;
};

// The first record with the key, stepping over the records before it by the
// word counts of their keys; nothing when the list ends first.
std::optional<Record> find(const QStringList& fields, const QString& key)
{
    qsizetype i = 0;
    while (i < fields.size()) {
        const QString k = fields[i];
        const QString folder = fields.value(i + 1);
        i = std::min(i + 2, fields.size());
        const int count = catalogue::wordCount(k);
        if (fields.size() - i < count)
            return std::nullopt;
        if (k == key)
            return Record{folder, fields.mid(i, count)};
        i += count;
    }
    return std::nullopt;
}

// A folder name the pictures can be written under, inside the scratch folder.
bool plainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) && name.toUtf8().size() <= 100;
}

fuzz::Beside beside;
const QString Stale = QStringLiteral("\x01stale");
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::Settle settle;
    fuzz::Input in(data, size);
    const std::uint8_t flags = in.byte();
    const int choice = in.byte() % 80;
    const QByteArray controls = in.take(12);
    const QByteArray list = in.rest();

    QStringList fields;
    fields::Reader reader(fields::decodeWordFile(list));
    while (!reader.atEnd())
        fields << reader.next();

    Shared& s = shared();
    s = Shared{};
    s.AppFolder = fuzz::scratch(QStringLiteral("topic")) + QLatin1Char('/');
    s.UsEnglish = flags & 1;
    s.CurrentTopic = choice < catalogue::TopicCount ? catalogue::key(choice)
                     : choice == 78                 ? fields.value(0)
                                                    : QStringLiteral("No such topic");
    s.TopicWords.fill(Stale);
    s.TopicWordsUpper.fill(Stale);
    const QString listPath = s.AppFolder + (s.UsEnglish ? "Words_US.txt" : "Words_UK.txt");
    switch ((flags >> 1) % 4) {
    case 1: fuzz::removePath(listPath); break;
    case 2: fuzz::makeFolder(listPath); break;
    default: FUZZ_CHECK(fuzz::writeFile(listPath, list));
    }
    const bool american = s.UsEnglish && catalogue::usesAmericanPictures(s.CurrentTopic);
    const QString pictures = s.AppFolder + (american ? "Pictures_US/" : "Pictures/");

    const std::optional<Record> record = find(fields, s.CurrentTopic);
    const auto picture = [&](int k) { return fuzz::pictureOf(std::uint8_t(k < controls.size() ? controls[k] : 0)); };
    const bool placed = record && plainName(record->folder);
    if (placed) {
        for (int k = 0; k < record->words.size(); ++k) {
            beside.picture(pictures + record->folder + QLatin1Char('/') + record->folder + QString::number(k) + ".jpg",
                           picture(k));
        }
    }

    fuzz::Messages& messages = fuzz::countMessages();
    const bool loaded = topics::loadTopic();

    // Folders named in the list come and go with it.
    fuzz::removePath(s.AppFolder + "Pictures");
    fuzz::removePath(s.AppFolder + "Pictures_US");
    beside.forget();

    FUZZ_CHECK(s.WordFilePath == listPath);
    FUZZ_CHECK(s.PicturesFolder == pictures);
    FUZZ_CHECK(!s.OwnFileInUse);
    FUZZ_CHECK(Windows::get<Dummy>().Picture1->picture().isNull());
    const auto refused = [&](const QString& message) {
        FUZZ_CHECK(!loaded);
        FUZZ_CHECK(messages.texts == QStringList{message});
        FUZZ_CHECK(messages.beeps == 1);
        FUZZ_CHECK(s.TopicWords[0].isEmpty());
    };
    if (!QFileInfo(listPath).isFile()) {
        refused(topics::WordListNotFound);
        return 0;
    }
    if (!record) {
        refused(topics::TopicNotFound);
        return 0;
    }

    // The record's words, and nothing past them.
    const int count = int(record->words.size());
    FUZZ_CHECK(count == catalogue::wordCount(s.CurrentTopic));
    FUZZ_CHECK(s.WordCount == count && s.TopicFolder == record->folder && !s.SetupCancelled);
    for (int k = loaded ? 0 : 1; k < count; ++k) {
        FUZZ_CHECK(s.TopicWords[std::size_t(k)] == wordforms::shown(record->words[k]));
        FUZZ_CHECK(s.TopicWordsUpper[std::size_t(k)] == wordforms::capital(s.TopicWords[std::size_t(k)]));
    }
    for (int k = count; k < 12; ++k)
        FUZZ_CHECK(s.TopicWords[std::size_t(k)] == Stale && s.TopicWordsUpper[std::size_t(k)] == Stale);

    if (!placed) {
        // Pictures under a folder name that cannot be one here are never there.
        refused(topics::PicturesNotFound);
        return 0;
    }
    int firstBad = -1;
    for (int k = 0; k < count && firstBad < 0; ++k)
        if (!fuzz::loads(picture(k)))
            firstBad = k;
    FUZZ_CHECK(loaded == (firstBad < 0));
    if (!loaded) {
        refused(topics::PicturesNotFound);
        FUZZ_CHECK(s.ScratchPath
                   == pictures + record->folder + QLatin1Char('/') + record->folder + QString::number(firstBad) + ".jpg");
        return 0;
    }
    FUZZ_CHECK(messages.texts.isEmpty() && messages.beeps == 0);
    return 0;
}
