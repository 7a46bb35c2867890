// The main window.
#pragma once

#include <QMainWindow>

class KorvaG : public QMainWindow {
    Q_OBJECT
public:
    explicit KorvaG(QWidget* parent = nullptr);

    // "KORVA-G: " and the current file.
    void update_caption();
};
