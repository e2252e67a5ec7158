#pragma once
// A window that is never shown: the loaders load each picture of a topic into
// its Picture1 once, so a picture that cannot be read stops the load before a
// game starts.
#include <QWidget>

class PictureBox;

class Dummy : public QWidget {
    Q_OBJECT
public:
    explicit Dummy(QWidget* parent = nullptr);
    // Loads the picture into Picture1; false when it is missing or cannot be decoded.
    bool loadPicture(const QString& path);
    // Loads an empty picture.
    void clearPicture();
    // Holds the picture as the test decoded it (a JPEG at an eighth of its
    // size: it is never shown), nothing converted for a screen.
    PictureBox* Picture1;
};
