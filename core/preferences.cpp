#include "core/preferences.h"

#include "core/shared.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace preferences {
namespace {
// One "name=value" line per value, in the order UsEnglish, RecorderOpen.
bool parseBool(const QString& line, const QString& name, bool& out)
{
    const QString prefix = name + QLatin1Char('=');
    if (!line.startsWith(prefix))
        return false;
    const QString v = line.mid(prefix.size()).trimmed();
    if (v == QLatin1String("1") || v == QLatin1String("true")) {
        out = true;
        return true;
    }
    if (v == QLatin1String("0") || v == QLatin1String("false")) {
        out = false;
        return true;
    }
    return false;
}
} // namespace

QString path()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/preferences");
}

ReadResult read()
{
    // Only a regular file is read: opening a pipe put in its place would
    // wait for a writer forever, before any window is up.
    if (!QFileInfo(path()).isFile())
        return ReadResult::CannotOpen;
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ReadResult::CannotOpen;
    Shared& s = shared();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // A value that cannot be read keeps its current value; reading goes on.
    const QString first = lines.value(0).trimmed();
    const QString second = lines.value(1).trimmed();
    const bool usOk = parseBool(first, QStringLiteral("UsEnglish"), s.UsEnglish);
    const bool recorderOk = parseBool(second, QStringLiteral("RecorderOpen"), s.RecorderOpen);
    return usOk && recorderOk ? ReadResult::Read : ReadResult::ValueUnreadable;
}

bool write()
{
    const QString file = path();
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const Shared& s = shared();
    const QByteArray text = QByteArrayLiteral("UsEnglish=") + (s.UsEnglish ? "1" : "0") + "\n"
                          + QByteArrayLiteral("RecorderOpen=") + (s.RecorderOpen ? "1" : "0") + "\n";
    out.write(text);
    return out.commit();
}

} // namespace preferences
