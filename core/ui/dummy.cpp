#include "core/ui/dummy.h"

#include "platform/picture.h"

#include <QLabel>
#include <QPixmap>

Dummy::Dummy(QWidget* parent) : QWidget(parent), Picture1(new QLabel(this))
{
    setObjectName(QStringLiteral("Dummy"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
}

bool Dummy::loadPicture(const QString& path)
{
    const QImage image = picture::load(path);
    if (image.isNull())
        return false;
    Picture1->setPixmap(QPixmap::fromImage(image));
    return true;
}

void Dummy::clearPicture() { Picture1->setPixmap(QPixmap()); }
