/*
 * Implements the printer surface. begin, new_page and end drive one QPainter on the given device.
 * paint adds each step's covered rectangle, in true device pixels, to the extent, then runs the
 * step in a saved painter state scaled by the fit factor. In dry mode the painter is never
 * started, so only the extent grows. Device and paper sizes are divided by the fit, so a smaller
 * fit reports a larger page.
 */
#include "platform/drawing/printer_surface.h"

#include <QPagedPaintDevice>
#include <QPrinter>
#include <algorithm>

#include "engine/numeric.h"
#include "platform/base/units.h"

namespace surface {

namespace {
constexpr double twips_per_point = 20;
}

PrinterSurface::PrinterSurface(QPaintDevice& device, Mode mode) : device_(device), mode_(mode)
{
    // The initial coordinates are the device's pixels at a fit of 1.
    set_scale(0, 0, device_.width(), device_.height());
}

PrinterSurface::~PrinterSurface()
{
    if (painter_.isActive())
        painter_.end();
}

bool PrinterSurface::begin()
{
    if (mode_ == Mode::dry)
        return true;
    // Calling begin again while painting returns true without starting a second document.
    return painter_.isActive() || painter_.begin(&device_);
}

bool PrinterSurface::new_page()
{
    auto* paged = dynamic_cast<QPagedPaintDevice*>(&device_);
    // False for a device without pages and for a painter that is not active, including every dry
    // surface.
    return paged && painter_.isActive() && paged->newPage();
}

bool PrinterSurface::end()
{
    // With no active painter, end succeeds only for a dry surface.
    if (!painter_.isActive())
        return mode_ == Mode::dry;
    return painter_.end();
}

void PrinterSurface::abort()
{
    if (auto* printer = dynamic_cast<QPrinter*>(&device_); printer && painter_.isActive())
        printer->abort();
    if (painter_.isActive())
        painter_.end();
}

QSizeF PrinterSurface::paper_twips() const
{
    if (auto* paged = dynamic_cast<const QPagedPaintDevice*>(&device_))
        return paged->pageLayout().fullRect(QPageLayout::Point).size() * twips_per_point / fit_;
    return printable_twips();  // a single page: the device is the sheet
}

QSizeF PrinterSurface::printable_twips() const
{
    return QSizeF(device_.width() * units::twips_per_pixel(device_.logicalDpiX()),
                  device_.height() * units::twips_per_pixel(device_.logicalDpiY())) /
           fit_;
}

void PrinterSurface::set_fit(double k)
{
    // The negated test also rejects NaN.
    if (!(k > 0 && k <= 1))
        num::raise(num::err_invalid_call, "a fit factor outside (0, 1]");
    fit_ = k;
}

QSizeF PrinterSurface::device_size() const { return QSizeF(device_.width(), device_.height()) / fit_; }

void PrinterSurface::paint(const QRectF& covered, const std::function<void(QPainter&)>& step)
{
    // Kept by its corners: a rectangle without area (a straight line) counts too.
    QRectF on_device(covered.topLeft() * fit_, covered.size() * fit_);
    if (!has_extent_)
        extent_ = on_device;
    else
        extent_ = QRectF(
            QPointF(std::min(extent_.left(), on_device.left()), std::min(extent_.top(), on_device.top())),
            QPointF(std::max(extent_.right(), on_device.right()), std::max(extent_.bottom(), on_device.bottom())));
    has_extent_ = true;
    // The extent is recorded before this test, so dry and inactive surfaces still measure.
    if (mode_ == Mode::dry || !painter_.isActive())
        return;
    // save and restore keep the fit scale and render hints from piling up over successive steps.
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    if (fit_ != 1)
        painter_.scale(fit_, fit_);
    step(painter_);
    painter_.restore();
}

}  // namespace surface
