#include "platform/picture.h"

#include <QImageReader>

namespace picture {

QImage load(const QString& path)
{
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    return reader.read();
}

} // namespace picture
