#include "core/ui/topic_loader.h"

#include "core/catalogue.h"
#include "core/ui/dummy.h"
#include "core/fields.h"
#include "core/shared.h"
#include "core/variant.h"
#include "core/ui/windows.h"
#include "core/word_forms.h"
#include "platform/message_box.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace topics {
namespace {
bool fail(const QString& message)
{
    ui::messageBox(message);
    shared().TopicWords[0].clear();
    return false;
}

struct Record {
    QString folder;
    QStringList words;
};

// Reads records from the start until the key matches; the word count of each
// record comes from its key, so "Months" and "Numbers 10-19" are stepped over
// correctly. False when the key is not there (or its record is cut short).
bool findRecord(const QString& text, const QString& wanted, Record* out)
{
    fields::Reader reader(text);
    while (!reader.atEnd()) {
        const QString key = reader.next();
        Record r;
        r.folder = reader.next();
        const int count = catalogue::wordCount(key);
        for (int k = 0; k < count; ++k) {
            if (reader.atEnd())
                return false;
            r.words << reader.next();
        }
        if (key == wanted) {
            *out = r;
            return true;
        }
    }
    return false;
}
} // namespace

bool loadTopic()
{
    Shared& s = shared();
    s.OwnFileInUse = false;
    s.WordFilePath = variant::wordListPath();
    variant::applyFolders();

    QFile file(s.WordFilePath);
    if (!QFileInfo(s.WordFilePath).isFile() || !file.open(QIODevice::ReadOnly))
        return fail(WordListNotFound);
    const QString text = fields::decodeWordFile(file.readAll());
    file.close();

    Record record;
    if (!findRecord(text, s.CurrentTopic, &record))
        return fail(TopicNotFound);

    // Slots beyond the word count keep what an earlier topic left there.
    s.TopicFolder = record.folder;
    s.WordCount = std::int16_t(record.words.size());
    for (int k = 0; k < s.WordCount; ++k) {
        s.TopicWords[k] = wordforms::shown(record.words[k]);
        s.TopicWordsUpper[k] = wordforms::capital(s.TopicWords[k]);
    }
    s.SetupCancelled = false;

    Dummy& dummy = Windows::get<Dummy>();
    for (int k = 0; k < s.WordCount; ++k) {
        s.ScratchPath = s.PicturesFolder + s.TopicFolder + QLatin1Char('/') + s.TopicFolder + QString::number(k)
                        + QStringLiteral(".jpg");
        if (!dummy.loadPicture(s.ScratchPath)) {
            dummy.clearPicture();
            return fail(PicturesNotFound);
        }
    }
    dummy.clearPicture();
    return true;
}

} // namespace topics
