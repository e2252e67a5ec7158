// The yardstick for start-up time: the least a Qt Widgets program does to put
// a window of the menu's size on screen.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(934, 704);
    window.show();
    return QApplication::exec();
}
