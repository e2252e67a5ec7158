#pragma once
// What the fuzz targets share: a broken property stops the run with its
// reason (the fuzzer keeps the input that broke it), a scratch folder of the
// process, the application the loaders' picture holder and message boxes
// need, and the message boxes counted instead of shown.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#define FUZZ_CHECK(cond) ((cond) ? void(0) : ::fuzz::fail(#cond, __FILE__, __LINE__))

namespace fuzz {

[[noreturn]] void fail(const char* what, const char* file, int line);

// The fuzzer's input, not copied: a read past its end is a read past the
// fuzzer's own buffer, which the address sanitizer reports.
inline QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Reads the input from the front, a byte or a few at a time; past the end
// every value is 0 and every slice empty.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    // The next n bytes or as many as are left, not copied.
    QByteArray take(std::size_t n);
    // The rest of the input, not copied.
    QByteArray rest() { return take(size_ - pos_); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// A folder of this process, made on first use and removed at exit.
QString scratch(const QString& name);

// Quiet Qt (a damaged picture is expected here, its warning is not news) and
// keep the configuration inside the scratch folder. Every target calls this.
void startQuietly();
// Also a GUI application on the offscreen platform, for the loaders.
void startApplication();

// Writes a file whole, in place of whatever stood at path, making its folder
// if need be; false when it cannot be written.
bool writeFile(const QString& path, const QByteArray& contents);
// Removes a file or a folder with all it holds.
void removePath(const QString& path);
// A folder in place of whatever stood at path.
void makeFolder(const QString& path);

// Handles what the input left for the event loop (a shown box's updates, a
// deferred delete) when it goes out of scope, so nothing piles up from one
// input to the next.
struct Settle {
    Settle() = default;
    Settle(const Settle&) = delete;
    Settle& operator=(const Settle&) = delete;
    ~Settle();
};

// The message boxes the program showed, answered with OK, and its beeps.
struct Messages {
    QStringList texts;
    int beeps = 0;
};
// Starts counting afresh.
Messages& countMessages();

} // namespace fuzz
