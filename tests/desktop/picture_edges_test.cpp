// At a fractional scaling the girder dialogs' "Section classes" box paints
// every device pixel of its place: read from the X server, the pixels along
// its edges are its background or the frame's, none left unpainted (Xvfb
// shows a pixel that nothing painted as black). The registration runs it at
// 125 % (tests/desktop/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <string>

#include "dialogs/girder_dialogs.h"
#include "dialogs/profile_dialog.h"
#include "platform/windows/owned_window.h"
#include "tests/desktop/desktop_user.h"

namespace desktop {

namespace {

// The black pixels in the columns and rows where the box's device pixels end
// on each side, from one before its scaled edge to one after.
int black_along_edges(const QString& dialog)
{
    return on_program([&] {
        QWidget* d = owned::find(dialog);
        QWidget* box = d ? d->findChild<QWidget*>("Picture1") : nullptr;
        if (!box)
            return -1;
        const qreal dpr = d->devicePixelRatioF();
        const QImage shot = d->screen()->grabWindow(d->winId()).toImage();
        const QRectF r(QPointF(box->mapTo(d, QPoint())) * dpr, QSizeF(box->size()) * dpr);
        auto black = [&](int x, int y) { return shot.valid(x, y) && (shot.pixel(x, y) & 0xFFFFFF) == 0; };
        int count = 0;
        const int top = int(std::ceil(r.top())) + 2, bottom = int(std::floor(r.bottom())) - 2;
        const int left = int(std::ceil(r.left())) + 2, right = int(std::floor(r.right())) - 2;
        for (int x : {int(std::floor(r.left())) - 1, int(std::floor(r.left())), int(std::ceil(r.left())),
                      int(std::floor(r.right())) - 1, int(std::floor(r.right())), int(std::ceil(r.right()))})
            for (int y = top; y <= bottom; ++y)
                count += black(x, y);
        for (int y : {int(std::floor(r.top())) - 1, int(std::floor(r.top())), int(std::ceil(r.top())),
                      int(std::floor(r.bottom())) - 1, int(std::floor(r.bottom())), int(std::ceil(r.bottom()))})
            for (int x = left; x <= right; ++x)
                count += black(x, y);
        return count;
    });
}

TEST(PictureEdges, TheSectionClassesBoxPaintsEveryPixelOfItsPlace)
{
    run_program([](User& u) {
        ASSERT_TRUE(u.started());
        ASSERT_GT(on_program([] { return QGuiApplication::primaryScreen()->devicePixelRatio(); }), 1.0);
        // L-table, T-table and T-built-up, whose boxes end on different fractions of a pixel.
        for (int code : {0, 2, 3}) {
            const std::string name = dialogs::girder_dialog(code)->name;
            on_program([code] { dialogs::show_profile_dialog(*dialogs::girder_dialog(code)); });
            ASSERT_TRUE(u.shown(name)) << name;
            ASSERT_TRUE(u.settled());
            User::pause(std::chrono::milliseconds(300));
            EXPECT_EQ(black_along_edges(QString::fromStdString(name)), 0) << name;
            on_program([] { owned::close_all_quietly(); });
        }
        u.end_program();
    });
}

}  // namespace

}  // namespace desktop
