// The about box.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QWidget>

namespace about {

// Shows the about box modeless, owned by owner, centred on the screen; an
// open one is brought forward.
QWidget* show_about(QWidget& owner);

// The small picture of a stiffened plate panel with its girder (Picture5),
// and the program's emblem (Picture1), drawn at a size.
QPixmap draw_panel_picture(QSize size);
QPixmap draw_emblem(QSize size);

class AboutBox : public QWidget {
public:
    explicit AboutBox(QWidget* owner);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace about
