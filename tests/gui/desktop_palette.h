// The desktop palettes the window tests run under: a dark one close to the
// desktop's Adwaita dark theme, and the application's palette while a test
// runs, set before its windows are built.
#pragma once

#include <QApplication>
#include <QPalette>

#include <utility>

inline QPalette dark_palette()
{
    QPalette p;
    const std::pair<QPalette::ColorRole, const char*> roles[] = {
        {QPalette::Window, "#353535"},      {QPalette::WindowText, "#eeeeee"},
        {QPalette::Base, "#2d2d2d"},        {QPalette::AlternateBase, "#353535"},
        {QPalette::Text, "#ffffff"},        {QPalette::Button, "#353535"},
        {QPalette::ButtonText, "#eeeeee"},  {QPalette::BrightText, "#ffffff"},
        {QPalette::Highlight, "#3584e4"},   {QPalette::HighlightedText, "#ffffff"},
        {QPalette::Light, "#4b4b4b"},       {QPalette::Midlight, "#404040"},
        {QPalette::Mid, "#262626"},         {QPalette::Dark, "#1e1e1e"},
        {QPalette::Shadow, "#141414"},      {QPalette::ToolTipBase, "#353535"},
        {QPalette::ToolTipText, "#eeeeee"}, {QPalette::PlaceholderText, "#8b8b8b"},
    };
    for (const auto& [role, colour] : roles)
        p.setColor(role, QColor(colour));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor("#8b8b8b"));
    return p;
}

class DesktopPalette {
protected:
    explicit DesktopPalette(const QPalette& p) : before_(QApplication::palette()) { QApplication::setPalette(p); }
    ~DesktopPalette() { QApplication::setPalette(before_); }

private:
    QPalette before_;
};
