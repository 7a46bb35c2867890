// The printer as a drawing surface: a QPainter on a paged device (a QPrinter,
// or a QPdfWriter in the tests), or on any paint device for a single page.
// The drawable area is the device's printable area; draw widths are printer
// pixels and fonts are sized in points at the printer's resolution.
#pragma once

#include <QPainter>

#include "platform/painter_surface.h"

class QPaintDevice;

namespace surface {

class PrinterSurface : public PainterSurface {
public:
    // Begins painting on the device (for a printer: starts the document).
    explicit PrinterSurface(QPaintDevice& device);
    ~PrinterSurface() override;

    bool is_active() const { return painter_.isActive(); }
    // Sends the page and starts the next one (paged devices only).
    bool new_page();
    // Ends the document, which sends the last page.
    void end_document();

protected:
    QSizeF device_size() const override;
    const QPaintDevice* device() const override { return &device_; }
    void paint(const std::function<void(QPainter&)>& step) override;
    // Paper cannot be wiped: a clear only moves the position home.
    void clear_area() override {}

private:
    QPaintDevice& device_;
    QPainter painter_;
};

}  // namespace surface
