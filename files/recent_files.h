// The list of recently used project files: kept in the per-user settings
// store (application "korva_g", section "Recent Files", values "RecentFile1"
// to "RecentFile4", newest first) and mirrored in the File menu items
// mnurecentfile0 (the separator) to mnurecentfile4. Paths are UTF-8.
//
// The store never fails a command: a value that cannot be read reads as
// empty, one that cannot be written is lost.
#pragma once

#include <QString>
#include <string>

namespace recent {

// Shows the stored list in the File menu: entry k reads "k. " and the path of
// "RecentFile" followed by k. With an empty "RecentFile1" the menu stays as
// it is; an entry once shown is never hidden again.
void load_recent_file_menu();

// An opened file: the first entry showing that exact path moves to the top,
// a path that no entry shows is pushed.
void add_recent_file(const std::string& path);
// A saved file goes on top without a duplicate check; the fourth is lost.
void push_recent_file(const std::string& path);
// Entry k (1 to 4) was picked: it moves to the top (any other k rewrites
// only the first value).
void promote_recent_file(const std::string& path, int k);

// The path that entry k shows; empty when the entry is not shown.
std::string entry_path(int k);

// The objectName of menu item k (0 the separator, 1 to 4 the entries).
QString item_name(int k);

}  // namespace recent
