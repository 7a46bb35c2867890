// The main window and the T built-up girder dialog under a real window
// manager, on a screen that is small for the main window at the desktop's
// scaling (CMake gives the screen's size and Qt's scale factor to
// tests/desktop/under_window_manager.sh): the frames the manager draws lie
// within the screen's work area, as X itself reports both.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <string>
#include <thread>

#include "mainwin/korva_g.h"
#include "platform/controls_qt.h"
#include "platform/owned_window.h"
#include "tests/desktop/desktop_user.h"

namespace desktop {

namespace {

QString output_of(const QString& program, const QStringList& arguments)
{
    return tool_output(program, arguments).value_or(QString());
}

// The numbers after "=" of a root or window property, as xprop prints them.
QList<int> property(const QStringList& where, const char* name)
{
    const QString line = output_of("xprop", where + QStringList{name});
    QList<int> numbers;
    const int eq = line.indexOf('=');
    if (eq >= 0)
        for (const QString& n : line.mid(eq + 1).split(',', Qt::SkipEmptyParts))
            numbers << n.trimmed().toInt();
    return numbers;
}

int field(const QString& info, const char* label)
{
    const QRegularExpressionMatch m = QRegularExpression(QString(label) + R"(:\s*(-?\d+))").match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// A window's frame in the pixels of the X screen: its client's place and
// size, and the manager's extents around it.
QRect x_frame(WId id)
{
    const QString wid = QString::number(id);
    const QString info = output_of("xwininfo", {"-id", wid});
    const QList<int> e = property({"-id", wid}, "_NET_FRAME_EXTENTS");  // left, right, top, bottom
    if (e.size() != 4)
        return {};
    const QRect client(field(info, "Absolute upper-left X"), field(info, "Absolute upper-left Y"),
                       field(info, "Width"), field(info, "Height"));
    return client.adjusted(-e[0], -e[2], e[1], e[3]);
}

// The screen less its panels.
QRect x_work_area()
{
    const QList<int> a = property({"-root"}, "_NET_WORKAREA");
    return a.size() >= 4 ? QRect(a[0], a[1], a[2], a[3]) : QRect();
}

std::string text(const QRect& r)
{
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + " to " + std::to_string(r.right() + 1) +
           "," + std::to_string(r.bottom() + 1);
}

// Once the manager has framed the window and the program has placed it
// anew, if it does: the frame lies in the work area and stays there.
void expect_within_work_area(WId id, const char* what)
{
    const QRect area = x_work_area();
    ASSERT_FALSE(area.isEmpty());
    QRect frame;
    User::until([&] { return area.contains(frame = x_frame(id)); }, 10s);
    std::this_thread::sleep_for(500ms);
    frame = x_frame(id);
    EXPECT_TRUE(area.contains(frame)) << what << ": " << text(frame) << " in " << text(area);
}

TEST(OnTheScreen, TheFramesOfTheMainWindowAndTheGirderDialogLieWithinTheWorkArea)
{
    run_program([](User& u) {
        ASSERT_TRUE(u.started());
        expect_within_work_area(on_program([] { return KorvaG::instance()->winId(); }), "the main window");

        // The default girder is a built-up T.
        on_program([] { qobject_cast<QAbstractButton*>(controls::find_widget("cmdpic_gird"))->click(); });
        ASSERT_TRUE(User::until([&] { return u.shown("girdertb"); }));
        expect_within_work_area(on_program([] { return owned::find("girdertb")->winId(); }), "the girder dialog");
        u.end_program();
    });
}

}  // namespace

}  // namespace desktop
