// The list of recently used project files: kept in the per-user settings
// store (application "korva_g", section "Recent Files", values "RecentFile1"
// to "RecentFile4", newest first) and mirrored in the File menu items
// mnurecentfile0 (the separator) to mnurecentfile4.
#pragma once

#include <QString>
#include <QStringList>

namespace recent {

// The store's values of the section in its order, "RecentFile1" first.
QStringList stored_paths();

// Shows the stored list in the File menu; with an empty "RecentFile1" the
// menu stays as it is. At most four entries are shown.
void load_recent_file_menu();

// The objectName of menu item k (0 the separator, 1 to 4 the entries).
QString item_name(int k);

}  // namespace recent
