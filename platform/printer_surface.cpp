/*
 * Wraps a paint device in a QPainter that is active from construction until end_document or
 * destruction. paint runs each drawing step between save and restore, with antialiasing on.
 * new_page works only on paged devices.
 */
#include "platform/printer_surface.h"

#include <QPagedPaintDevice>

namespace surface {

PrinterSurface::PrinterSurface(QPaintDevice& device) : device_(device)
{
    painter_.begin(&device_);
    set_scale(0, 0, device_.width(), device_.height());
}

PrinterSurface::~PrinterSurface()
{
    if (painter_.isActive())
        painter_.end();
}

bool PrinterSurface::new_page()
{
    auto* paged = dynamic_cast<QPagedPaintDevice*>(&device_);
    // Returns false without asking the device when it is not paged or the document has already
    // ended.
    return paged && painter_.isActive() && paged->newPage();
}

void PrinterSurface::end_document()
{
    if (painter_.isActive())
        painter_.end();
}

QSizeF PrinterSurface::device_size() const { return QSizeF(device_.width(), device_.height()); }

void PrinterSurface::paint(const std::function<void(QPainter&)>& step)
{
    if (!painter_.isActive())
        return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    step(painter_);
    painter_.restore();
}

}  // namespace surface
