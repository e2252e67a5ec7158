#pragma once
// The program's main windows, the menu and every game: a caption and a
// colour, the laid-out client size centred on the screen, a borderless
// `Background` panel that carries every control and stays centred when the
// window is maximised, and a close box that ends the whole program.
#include <QWidget>

class PictureBox;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // The laid-out client size of every main window, in twips.
    static constexpr int Width = 14010, Height = 10560;
    // The panel's centring: its top is half the client height minus this, its left half the width minus that.
    static constexpr int PanelHalfWidth = 7050, PanelHalfHeight = 5280;

    struct Look {
        const char* name;    // the window's name ("Menu", "Snap", ...)
        const char* caption; // its title
        QColor colour;       // window and panel
        int panelWidth, panelHeight;
    };
    explicit MainWindow(const Look& look, QWidget* parent = nullptr);

    PictureBox* Background;

protected:
    // The close box: ends the program unless a window does more first.
    virtual void closing();
    void resizeEvent(QResizeEvent*) override;
    void closeEvent(QCloseEvent*) override;
    // Tab and Shift+Tab follow the layout, whatever order the controls were
    // made in and wherever a control has moved.
    bool focusNextPrevChild(bool next) override;
};
