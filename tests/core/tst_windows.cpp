// The window registry: one window of a type, made on first touch; a window
// that unloads itself is forgotten, so the next touch makes a fresh one.
#include "core/ui/windows.h"

#include <QPointer>
#include <QTest>

namespace {
class Plain : public QWidget {};
class Other : public QWidget {};
} // namespace

class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Windows::destroyAll(); }

    void oneWindowPerTypeMadeOnFirstTouch()
    {
        QCOMPARE(Windows::existing<Plain>(), nullptr);
        Plain& first = Windows::get<Plain>();
        QCOMPARE(&Windows::get<Plain>(), &first);
        QCOMPARE(Windows::existing<Plain>(), &first);
        QCOMPARE(Windows::existing<Other>(), nullptr);
    }

    void aForgottenWindowIsMadeAfreshAndNotDeletedByTheRegistry()
    {
        Plain& first = Windows::get<Plain>();
        Other& other = Windows::get<Other>();
        QPointer<Plain> unloaded(&first);
        Windows::forget(&first);
        QCOMPARE(Windows::existing<Plain>(), nullptr);
        QCOMPARE(Windows::existing<Other>(), &other); // the others are kept
        Plain& second = Windows::get<Plain>();
        QVERIFY(&second != unloaded.data());

        Windows::forget(unloaded.data()); // no longer kept: nothing happens
        QCOMPARE(Windows::existing<Plain>(), &second);
        Windows::destroyAll();
        QVERIFY(unloaded); // the window that let go deletes itself, not the registry
        delete unloaded.data();
        QCOMPARE(Windows::existing<Other>(), nullptr);
    }
};

QTEST_MAIN(WindowsTest)
#include "tst_windows.moc"
