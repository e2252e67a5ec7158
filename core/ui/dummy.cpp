/*
 * Creates the hidden test window and puts a picture into its single picture box.
 */
#include "core/ui/dummy.h"

#include "platform/controls.h"
#include "platform/picture.h"

// Picture1 is a Qt child of this window, so it is deleted with it.
Dummy::Dummy(QWidget* parent) : QWidget(parent), Picture1(new PictureBox(this))
{
    setObjectName(QStringLiteral("Dummy"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
}

bool Dummy::loadPicture(const QString& path)
{
    const QImage image = picture::readToTest(path).image;
    // On failure Picture1 keeps whatever it held before.
    if (image.isNull())
        return false;
    Picture1->setPicture(image);
    return true;
}

void Dummy::clearPicture() { Picture1->setPicture(QImage()); }
