/*
 * Keeps what is drawn on a box in an offscreen image the size of the frame's inner area. Drawing
 * calls paint into that image and schedule an update, and paintEvent copies the image to the
 * widget. fit_image runs before the image is measured, painted on or cleared: it rebuilds the
 * image at the current size, keeping the picture and the old contents. Until set_scale is called,
 * user coordinates are the image's pixels. A left press followed by a release inside the box emits
 * clicked.
 */
#include "platform/drawing/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "platform/drawing/pictures.h"

namespace {
// 96 dpi, the resolution the program's sizes are laid out in.
constexpr int dots_per_metre = 3780;

// A box of zero size still gets a 1 by 1 image. The image reports the resolution set here, which
// sizes the surface's fonts and its millimetre scale.
QImage blank_image(QSize size, const QColor& colour)
{
    QImage im(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    im.setDotsPerMeterX(dots_per_metre);
    im.setDotsPerMeterY(dots_per_metre);
    im.fill(colour);
    return im;
}
}  // namespace

PictureBox::PictureBox(const QString& name, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameStyle(QFrame::NoFrame);
    // paintEvent fills every pixel itself, so Qt does not need to erase the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_ = blank_image(contentsRect().size(), surface::to_qcolor(background_));
    x2_ = image_.width(), y2_ = image_.height();
}

// A new background shows only at the next clear or size change; what is already drawn is not
// repainted.
void PictureBox::set_background(surface::Colour c) { background_ = c; }

void PictureBox::set_picture(const QPixmap& picture)
{
    picture_ = picture;
    // The box is resized before the clear, so the cleared image already has the picture's size.
    if (auto_size_)
        fit_to_picture();
    clear();
}

void PictureBox::set_picture(const std::string& stored_name) { set_picture(pictures::get(stored_name)); }

void PictureBox::set_auto_size(bool on)
{
    auto_size_ = on;
    if (on)
        fit_to_picture();
}

void PictureBox::set_border(bool on)
{
    if (on == has_border())
        return;
    // The inner size is read before the frame changes, so with auto-size the box grows or shrinks
    // by the frame and its contents keep their size; otherwise the outer size stays and the inner
    // area changes.
    QSize inner = contentsRect().size();
    setFrameStyle(on ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
    if (auto_size_)
        resize(inner + QSize(2 * frameWidth(), 2 * frameWidth()));
    fit_image();
}

void PictureBox::fit_to_picture()
{
    if (picture_.isNull())
        return;
    resize(picture_.size() + QSize(2 * frameWidth(), 2 * frameWidth()));
    fit_image();
}

void PictureBox::set_scale(double x1, double y1, double x2, double y2)
{
    PainterSurface::set_scale(x1, y1, x2, y2);
    // pixel_scale_ is never set back to true, so later resizes leave the caller's coordinates
    // alone.
    pixel_scale_ = false;
}

QSizeF PictureBox::device_size() const
{
    // Fitting first lets a measurement see the current size even before a pending resize event
    // arrives.
    fit_image();
    return QSizeF(image_.size());
}

void PictureBox::fit_image() const
{
    QSize size = contentsRect().size().expandedTo(QSize(1, 1));
    if (size == image_.size())
        return;
    QImage old = image_;
    image_ = blank_image(size, surface::to_qcolor(background_));
    QPainter g(&image_);
    if (!picture_.isNull())
        g.drawPixmap(0, 0, picture_);
    g.drawImage(0, 0, old);
    g.end();
    if (pixel_scale_) {
        // fit_image is const because const accessors call it, so the scale and the update need a
        // const_cast.
        auto* self = const_cast<PictureBox*>(this);
        self->x1_ = 0, self->y1_ = 0, self->x2_ = size.width(), self->y2_ = size.height();
    }
    const_cast<PictureBox*>(this)->update();
}

void PictureBox::paint(const QRectF&, const std::function<void(QPainter&)>& step)
{
    fit_image();
    QPainter g(&image_);
    // Shapes are not antialiased, so they land on whole pixels; text is smoothed.
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setRenderHint(QPainter::TextAntialiasing, true);
    step(g);
    g.end();
    update();
}

void PictureBox::clear_area()
{
    fit_image();
    image_.fill(surface::to_qcolor(background_));
    if (!picture_.isNull()) {
        QPainter g(&image_);
        g.drawPixmap(0, 0, picture_);
    }
    update();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter g(this);
    // Nothing is painted below the box. At a fractional scaling the device
    // pixels it owns reach up to one past its rectangle scaled, where its
    // image, drawn at whole device pixels, ends short: its background fills them.
    g.fillRect(QRectF(rect()).adjusted(-1, -1, 1, 1), surface::to_qcolor(background_));
    // The painter is ended before QFrame paints its frame with a painter of its own, then reopened
    // to draw the image inside the frame.
    g.end();
    QFrame::paintEvent(event);
    g.begin(this);
    g.drawImage(contentsRect().topLeft(), image_);
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    fit_image();
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QFrame::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a left press and a left release inside the box; any release clears the pressed
    // state.
    bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QFrame::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
