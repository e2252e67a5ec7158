#include "core/ui/sounds.h"

#include "core/shared.h"
#include "platform/message_box.h"
#include "platform/sound_player.h"

#include <QFile>
#include <QFileInfo>

namespace sounds {

QString topicWord(const QString& topicFolder, int n)
{
    return topicFolder + QLatin1Char('/') + topicFolder + QString::number(n) + QStringLiteral(".wav");
}

QString letter(int code) { return QStringLiteral("Alphabet/Alphabet") + QString::number(code) + QStringLiteral(".wav"); }

QString ownWord(const QString& ownFileFolder, const QString& topicFolder, int n)
{
    return ownFileFolder + topicFolder + QString::number(n) + QStringLiteral(".wav");
}

} // namespace sounds

void PlaySoundFile(const QString& path)
{
    // A file that cannot be opened is silent: no message, no default sound.
    // Only regular files: opening a pipe would wait for a writer forever.
    if (!QFileInfo(path).isFile())
        return;
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly))
        return;
    probe.close();
    SoundPlayer::current().play(path);
}

void PlayNamedSound(const QString& name) { PlaySoundFile(shared().SoundsFolder + name); }

void useBeepSound()
{
    ui::setBeepSound([] { return shared().SoundsFolder + sounds::Beep; });
}
