#include "fuzz_support.h"

#include "platform/message_box.h"
#include "platform/modal_host.h"
#include "platform/picture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PW_LEAK_CHECKS 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define PW_LEAK_CHECKS 1
#endif
#ifdef PW_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

namespace fuzz {

void fail(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "\n*** Property broken: %s\n    at %s:%d\n", what, file, line);
    std::fflush(stderr);
    std::abort();
}

QByteArray Input::take(std::size_t n)
{
    n = std::min(n, size_ - pos_);
    const QByteArray out = QByteArray::fromRawData(reinterpret_cast<const char*>(data_ + pos_), qsizetype(n));
    pos_ += n;
    return out;
}

QString scratch(const QString& name)
{
    // In memory where the system has a place for it: rewriting a file on a
    // disk's file system can wait for the disk, every input.
    static QTemporaryDir root((QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                                   : QDir::tempPath())
                              + QStringLiteral("/pw-fuzz-XXXXXX"));
    const QString path = root.path() + QLatin1Char('/') + name;
    QDir().mkpath(path);
    return path;
}

void startQuietly()
{
    // Fatal messages (a failed Qt assertion among them) still stop the run.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    qputenv("XDG_CONFIG_HOME", scratch(QStringLiteral("config")).toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("Harrowmede"));
    QCoreApplication::setApplicationName(QStringLiteral("Pindlewick"));
}

void startApplication()
{
    startQuietly();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "pindlewick-fuzz";
    static char* argv[] = {name, nullptr};
#ifdef PW_LEAK_CHECKS
    // What Qt and the system libraries set up once and keep (the font
    // configuration behind the first message box, the picture decoders) is
    // theirs; the leak checks watch what each input does after it.
    __lsan_disable();
#endif
    // Never deleted: the windows made by the loaders live as long as the run.
    static QApplication* app = new QApplication(argc, argv);
    Q_UNUSED(app);
    countMessages();
    ui::messageBox(QStringLiteral("ready"));
    for (const char* format : {"JPG", "BMP", "GIF", "PNG"}) {
        const QString path = scratch(QStringLiteral("warm")) + QStringLiteral("/picture.") + QLatin1String(format);
        QImage(2, 2, QImage::Format_RGB32).save(path, format);
        picture::load(path);
    }
#ifdef PW_LEAK_CHECKS
    __lsan_enable();
#endif
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    const QFileInfo info(path);
    if (info.isDir())
        QDir(path).removeRecursively();
    QDir().mkpath(info.absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(contents) == contents.size();
}

void removePath(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

void makeFolder(const QString& path)
{
    if (!QFileInfo(path).isDir())
        removePath(path);
    QDir().mkpath(path);
}

Settle::~Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

Messages& countMessages()
{
    static Messages messages;
    messages = Messages{};
    ModalHost::setResponder([](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            messages.texts << box->text();
            box->button(QMessageBox::Ok)->click();
        } else {
            w->hide();
        }
    });
    ui::setBeepHook([] { ++messages.beeps; });
    return messages;
}

} // namespace fuzz
