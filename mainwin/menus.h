// The menu tree of the main window, the actions of its picture and
// information buttons, and the right-click Profile menu.
#pragma once

#include <cstdint>
#include <functional>

class KorvaG;
class QAction;
class QWidget;

namespace menus {

// Builds the menu bar with every item under its name (the QMenu of a submenu
// and its menu action both carry the name), connects the buttons that exist
// by then (connect_buttons) and installs the right-click menu
// (install_profile_menu). Calling it again rebuilds nothing.
void build_menus(KorvaG& window);

// Connects the click handlers of the buttons cmdpic_gird, cmdpic_stiff,
// chart1 (the window chart), CmdResult (the window detailedresult),
// bracket_pic, cmd_uf and glasses2 to glasses6, found by name; a button that
// is not there is left out, one already connected is not connected twice. Gives the information buttons and bracket_pic their
// faces where they have none, then sets the enabled state of the commands.
void connect_buttons(KorvaG& window);

// The right-click menu: one application-wide filter that opens "&Profile" as
// a pop-up when the right mouse button is released over a control of the
// main window that carries the menu (carries_profile_menu). It decides by
// name when the click comes, so controls made later are covered too.
void install_profile_menu(KorvaG& window);

// Whether a right click released over w (a widget of the main window, or the
// window itself) opens the Profile menu: the window, the listed frames, boxes,
// options, check boxes, buttons, pictures and labels, and every other static
// label, but not the controls listed as not carrying it; a widget without a
// name of its own (a container, an inner part of a control) counts as what it
// lies in.
bool carries_profile_menu(const QWidget* w);

// The recent-file item of index 0 (the separator) to 4, or null.
QAction* recent_file_item(KorvaG& window, int index);

// ---- Commands provided by other parts of the program ----
// An item or button whose command is not set is disabled; enable_commands
// (run by build_menus and connect_buttons) enables it once it is set.
inline std::function<void()> show_girder_dialog;     // the dialog of girder_type
inline std::function<void()> show_stiffener_dialog;  // the dialog of stiff_type
inline std::function<void()> show_bracket;           // the bracket guideline window
inline std::function<void()> file_new;
inline std::function<void()> file_open;
inline std::function<void()> file_save;
inline std::function<void()> file_save_as;
inline std::function<void(int index)> open_recent_file;  // index 1 to 4
inline std::function<void()> show_database;          // sets batch_selected to 0 first
inline std::function<void()> print_report_copies;    // reads print_mode

void enable_commands(KorvaG& window);
// Sets the commands of the windows the program has (the girder and the
// stiffener dialogs, the bracket guideline, the database window) and enables
// their items and buttons.
void install_window_commands(KorvaG& window);

// ---- The handlers, callable without a click ----
// A girder item: girder_type := code, its dialog, glasses4 shown or hidden.
void choose_girder_profile(KorvaG& window, int16_t code);
// A stiffener item: stiff_type := code and its dialog.
void choose_stiffener_profile(int16_t code);
// A print item: print_mode := mode (0 Buckling, 1 Yield, 2 Buckling/Yield),
// then the printer dialog and the report.
void print_report(int16_t mode);

}  // namespace menus
