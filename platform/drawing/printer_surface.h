// The printer as a drawing surface: a QPainter on a paged device (a QPrinter,
// or a QPdfWriter), or on any paint device for a single page.
// The drawable area is the device's printable area; draw widths are printer
// pixels and fonts are sized in points at the printer's resolution.
//
// A dry surface starts no job and paints nothing, but measures and keeps the
// extent of what would be painted, so a page can be tried before it is printed.
// A fit factor k < 1 prints a page smaller: the painter is scaled by k and the
// device and the paper are seen 1/k times as large, so a page laid out from
// their sizes gains room without stretching anything.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QSizeF>

#include "platform/drawing/painter_surface.h"

class QPaintDevice;

namespace surface {

class PrinterSurface : public PainterSurface {
public:
    enum class Mode { print, dry };

    explicit PrinterSurface(QPaintDevice& device, Mode mode = Mode::print);
    ~PrinterSurface() override;

    // Starts the document (for a printer, the job); false when the device
    // refuses, a file that cannot be written among them. A dry surface
    // starts nothing and answers true.
    bool begin();
    bool is_active() const { return painter_.isActive(); }
    // Sends the page and starts the next one (paged devices only).
    bool new_page();
    // Ends the document, which sends the last page; false when that failed.
    bool end();
    // Drops the document under way: a printer's job is aborted, painting ends.
    void abort();

    // The whole sheet and its printable area in twips, as the page sees them
    // (divided by the fit factor).
    QSizeF paper_twips() const;
    QSizeF printable_twips() const;

    // 0 < k <= 1. Set before the page: the coordinate systems set after it
    // cover the enlarged area.
    void set_fit(double k);

    // The union of the device rectangles painted (or, dry, that would have
    // been) since the last reset, in device pixels; empty when none.
    QRectF extent() const { return extent_; }
    void reset_extent() { extent_ = QRectF(), has_extent_ = false; }

protected:
    QSizeF device_size() const override;
    const QPaintDevice* device() const override { return &device_; }
    void paint(const QRectF& covered, const std::function<void(QPainter&)>& step) override;
    // Paper cannot be wiped: a clear only moves the position home.
    void clear_area() override {}

private:
    QPaintDevice& device_;
    Mode mode_;
    QPainter painter_;
    double fit_ = 1;
    QRectF extent_;
    bool has_extent_ = false;
};

}  // namespace surface
