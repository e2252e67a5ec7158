#include "fixtures.h"

#include "testkit.h"

#include <QBuffer>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>

namespace fixture {

QByteArray jpeg()
{
    static const QByteArray bytes = pictureFile(8, 6, Qt::darkGreen);
    return bytes;
}

QByteArray wordList(const QList<Topic>& topics)
{
    QByteArray out;
    for (const Topic& t : topics) {
        QStringList fields{t.key, t.folder};
        fields += t.words;
        out += fields.join(QLatin1Char(',')).toLatin1() + "\r\n";
    }
    return out;
}

void pictures(FakeAppFolder& app, const QString& picturesDir, const QString& folder, int count)
{
    for (int k = 0; k < count; ++k)
        app.write(picturesDir + QLatin1Char('/') + folder + QLatin1Char('/') + folder + QString::number(k) + ".jpg", jpeg());
}

QStringList words(const QString& stem, int count)
{
    QStringList out;
    for (int k = 0; k < count; ++k)
        out << stem + QString::number(k);
    return out;
}

void noteMessages(TestWorld& world, QStringList* texts)
{
    world.respond([texts](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            *texts << box->text() + QLatin1Char('|') + box->windowTitle();
            box->button(QMessageBox::Ok)->click();
        }
    });
}

} // namespace fixture
