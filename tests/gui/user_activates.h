// The user makes a window of the program the active one, as a click on its
// frame does. The press counts: right after the program has given a window
// the keyboard, a focus that moves without one is taken as the window
// manager's and sent back.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>

inline void user_brings_forward(QWidget* w)
{
    QMouseEvent press(QEvent::NonClientAreaMouseButtonPress, QPointF(0, 0), w->mapToGlobal(QPointF(0, 0)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    w->activateWindow();
}

// True once the window is the program's active one (not only the owner of
// the active one: a window's own "active" holds then too).
inline bool user_activates(QWidget* w, int timeout_ms = 2000)
{
    QPointer<QWidget> p = w;
    user_brings_forward(w);
    QElapsedTimer clock;
    clock.start();
    while (p && QApplication::activeWindow() != p && clock.elapsed() < timeout_ms)
        QTest::qWait(10);
    return p && QApplication::activeWindow() == p;
}
