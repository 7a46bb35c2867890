// What the program shows of a window's fitting on the screen
// (platform/windows/on_screen.h), as a test finds it.
#pragma once

#include <QScrollArea>
#include <QWidget>

namespace fitting {

// The window's placing is done: its first frame came and, where that called
// for it, the window was placed again (or the while for that has passed).
inline bool placed(const QWidget* window)
{
    return !window->findChild<QObject*>("placing", Qt::FindDirectChildrenOnly);
}

// The scroll area that holds the window's contents once it was cut; else null.
inline QScrollArea* scroll_area(const QWidget* window)
{
    for (QScrollArea* a : window->findChildren<QScrollArea*>("fitting_area"))
        if (a->window() == window)
            return a;
    return nullptr;
}

}  // namespace fitting
