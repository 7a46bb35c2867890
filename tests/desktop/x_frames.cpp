/*
 * Reads where the window manager placed a window and how much of the screen its panels leave free,
 * as X reports them, by running xprop and xwininfo and parsing their text. Any failed or
 * unexpected output yields an empty rectangle or zero fields rather than an error.
 */
#include "tests/desktop/x_frames.h"

#include <QRegularExpression>
#include <QStringList>

#include "tests/desktop/desktop_user.h"

namespace desktop {

namespace {

// A tool that fails gives an empty string, so the parsers below find no numbers.
QString output_of(const QString& program, const QStringList& arguments)
{
    return tool_output(program, arguments).value_or(QString());
}

// The numbers after "=" of a root or window property, as xprop prints them.
QList<int> property(const QStringList& where, const char* name)
{
    const QString line = output_of("xprop", where + QStringList{name});
    QList<int> numbers;
    // Everything after "=" is split on commas: "= 1, 1, 24, 1" gives 1, 1, 24, 1; an unset
    // property has no "=" and gives an empty list.
    const int eq = line.indexOf('=');
    if (eq >= 0)
        for (const QString& n : line.mid(eq + 1).split(',', Qt::SkipEmptyParts))
            numbers << n.trimmed().toInt();
    return numbers;
}

int field(const QString& info, const char* label)
{
    // A label that is not found reads as 0.
    const QRegularExpressionMatch m = QRegularExpression(QString(label) + R"(:\s*(-?\d+))").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

}  // namespace

QRect x_frame(WId id)
{
    const QString wid = QString::number(id);
    const QString info = output_of("xwininfo", {"-id", wid});
    const QList<int> e = property({"-id", wid}, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    // A window not yet framed has no extents, hence the empty rectangle.
    if (e.size() != 4)
        return {};
    const QRect client(field(info, "Absolute upper-left X"), field(info, "Absolute upper-left Y"),
                       field(info, "Width"), field(info, "Height"));
    // With client 100,50 800x600 and extents 1, 1, 24, 1 the frame runs from 99,26 and is 802x625.
    return client.adjusted(-e[0], -e[2], e[1], e[3]);
}

QRect x_work_area()
{
    const QList<int> a = property({"-root"}, "_NET_WORKAREA");
    // Only the first four numbers, the first desktop's x, y, width and height, are used.
    return a.size() >= 4 ? QRect(a[0], a[1], a[2], a[3]) : QRect();
}

std::string text(const QRect& r)
{
    // QRect::right() is left + width - 1, so the +1 prints the outside edge: 0,0 100x50 prints
    // "0,0 to 100,50".
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + " to " + std::to_string(r.right() + 1) +
           "," + std::to_string(r.bottom() + 1);
}

}  // namespace desktop
