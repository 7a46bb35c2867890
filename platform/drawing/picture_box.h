// A picture box: a widget that keeps what is drawn on it in an image of its
// own and repaints from that image (auto-redraw), and is a drawing surface.
// Its picture (a stored picture set as background) survives a clear, and with
// auto-size the box takes the picture's size.
#pragma once

#include <QFrame>
#include <QImage>
#include <QPixmap>

#include "platform/drawing/painter_surface.h"

class PictureBox : public QFrame, public surface::PainterSurface {
    Q_OBJECT
public:
    // name: the objectName by which the windows find the box (e.g. "pic21").
    explicit PictureBox(const QString& name, QWidget* parent = nullptr);

    // The colour a clear paints (a system colour by default: button face).
    void set_background(surface::Colour c);
    surface::Colour background() const { return background_; }
    // The box's picture; setting it clears what was drawn.
    void set_picture(const QPixmap& picture);
    // The picture stored under that name (platform/drawing/pictures.h).
    void set_picture(const std::string& stored_name);
    QPixmap picture() const { return picture_; }
    // With auto-size the box takes the size of its picture (and border).
    void set_auto_size(bool on);
    bool auto_size() const { return auto_size_; }
    // A single fixed border (sunken, two pixels) or none.
    void set_border(bool on);
    bool has_border() const { return frameStyle() != QFrame::NoFrame; }

    // What the box shows: its kept image.
    QImage image() const
    {
        fit_image();
        return image_;
    }

    void set_scale(double x1, double y1, double x2, double y2) override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    QSizeF device_size() const override;
    const QPaintDevice* device() const override { return &image_; }
    void paint(const QRectF& covered, const std::function<void(QPainter&)>& step) override;
    void clear_area() override;

private:
    // Gives the image the size of the box's inner area, keeping what it holds.
    // A box resized while hidden gets its resize event only when shown.
    void fit_image() const;
    void fit_to_picture();

    mutable QImage image_;
    QPixmap picture_;
    surface::Colour background_ = surface::sys_button_face;
    bool auto_size_ = false;
    mutable bool pixel_scale_ = true;  // until a caller sets a coordinate system
    bool pressed_ = false;
};
