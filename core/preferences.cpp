#include "core/preferences.h"

#include "core/shared.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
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
bool& large()
{
    static bool on = false;
    return on;
}
} // namespace

bool largeWindows() { return large(); }
void setLargeWindows(bool on) { large() = on; }

QString path()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/preferences");
}

ReadResult read()
{
    large() = false;
    // Only a regular file is read: opening a pipe put in its place would
    // wait for a writer forever, before any window is up.
    if (!QFileInfo(path()).isFile())
        return ReadResult::CannotOpen;
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return ReadResult::CannotOpen;
    const QByteArray bytes = file.read(MaxBytes + 1);
    if (bytes.size() > MaxBytes)
        qWarning("Pindlewick: the preferences file %s is larger than %d bytes; only its start was read",
                 qPrintable(path()), int(MaxBytes));
    Shared& s = shared();
    const QStringList lines = QString::fromUtf8(bytes.left(MaxBytes)).split(QLatin1Char('\n'));
    // A value that cannot be read keeps its current value; reading goes on.
    const QString first = lines.value(0).trimmed();
    const QString second = lines.value(1).trimmed();
    const bool usOk = parseBool(first, QStringLiteral("UsEnglish"), s.UsEnglish);
    const bool recorderOk = parseBool(second, QStringLiteral("RecorderOpen"), s.RecorderOpen);
    bool on = false;
    large() = parseBool(lines.value(2).trimmed(), QStringLiteral("LargeWindows"), on) && on;
    return usOk && recorderOk ? ReadResult::Read : ReadResult::ValueUnreadable;
}

bool write()
{
    const QString file = path();
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder)) {
        noticeFailure(QStringLiteral("the folder cannot be made"));
        return false;
    }
    const Shared& s = shared();
    QByteArray text = QByteArrayLiteral("UsEnglish=") + (s.UsEnglish ? "1" : "0") + "\n"
                    + QByteArrayLiteral("RecorderOpen=") + (s.RecorderOpen ? "1" : "0") + "\n";
    if (large())
        text += QByteArrayLiteral("LargeWindows=1\n");
    QSaveFile out(file);
    // Unbuffered: Qt 6.4's QSaveFile notices only failed writes, not a
    // buffer that fails to flush on commit, and would then put an empty
    // file in place of the old one (a full disk lost the stored variant).
    // The length written and the flush are checked as well.
    bool ok = out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && out.write(text) == text.size() && out.flush()
              && out.error() == QFileDevice::NoError;
    const QString why = out.errorString();
    if (ok)
        ok = out.commit();
    else
        out.cancelWriting();
    if (!ok)
        noticeFailure(why.isEmpty() ? out.errorString() : why);
    return ok;
}

bool writable(QString* why)
{
    const QString folder = QFileInfo(path()).absolutePath();
    QString reason;
    if (!QDir().mkpath(folder)) {
        reason = QStringLiteral("the folder cannot be made");
    } else {
        // Tried for real: permissions say nothing of a read-only mount.
        QTemporaryFile probe(folder + QStringLiteral("/.probe-XXXXXX"));
        if (!probe.open())
            reason = probe.errorString();
    }
    if (why)
        *why = reason;
    return reason.isEmpty();
}

namespace {
struct Notice {
    std::function<void(const QString&)> tell;
    bool told = false;
};
Notice& notice()
{
    static Notice n;
    return n;
}
} // namespace

void setFailureNotice(std::function<void(const QString& why)> tell) { notice() = Notice{std::move(tell), false}; }

void noticeFailure(const QString& why)
{
    Notice& n = notice();
    if (n.told || !n.tell)
        return;
    n.told = true;
    n.tell(why);
}

} // namespace preferences
