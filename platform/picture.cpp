#include "platform/picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace picture {

QImage load(const QString& path)
{
    // Only regular files: opening a pipe would wait for a writer forever.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    return reader.read();
}

} // namespace picture
