/*
 * Keeps a four-entry recent-file list in the per-user settings store and shows it through File
 * menu actions that are found by object name under the owner window. Each read and write opens its
 * own QSettings, so every step of a shift is stored at once. The menu changes only when
 * load_recent_file_menu runs again. add_recent_file compares the new path with what the menu
 * currently shows, not with the stored values, and then picks promote_recent_file or
 * push_recent_file.
 */
#include "files/recent_files.h"

#include <QAction>
#include <QSettings>
#include <QWidget>

#include "platform/windows/owner.h"
#include "platform/base/text.h"

namespace recent {

namespace {

constexpr int entries = 4;

// Null when there is no owner window or no action of that name, so callers must check.
QAction* item(int k)
{
    QWidget* window = owned::owner();
    return window ? window->findChild<QAction*>(item_name(k)) : nullptr;
}

QString key(int k) { return QStringLiteral("Recent Files/RecentFile%1").arg(k); }

std::string stored(int k)
{
    QSettings s(QStringLiteral("korva_g"), QStringLiteral("korva_g"));
    return text::utf8(s.value(key(k)).toString());
}

void store(int k, const std::string& path)
{
    QSettings s(QStringLiteral("korva_g"), QStringLiteral("korva_g"));
    s.setValue(key(k), text::qt(path));
}

}  // namespace

QString item_name(int k) { return QStringLiteral("mnurecentfile%1").arg(k); }

std::string entry_path(int k)
{
    QAction* a = item(k);
    // A k outside 1 to 4 reads empty even if an action of that name exists. A hidden entry also
    // reads empty, so an entry never loaded never matches in add_recent_file.
    if (k < 1 || k > entries || !a || !a->isVisible())
        return {};
    return text::utf8(a->data().toString());
}

void load_recent_file_menu()
{
    // An empty first value counts as an empty list, and later values are not shown even if they
    // are stored.
    if (stored(1).empty())
        return;
    // Only the four values by name: any other key of the section is not an entry.
    for (int k = 1; k <= entries; ++k) {
        std::string path = stored(k);
        QAction* entry = item(k);
        if (path.empty() || !entry)
            continue;
        // item(0) is the separator. It is shown as soon as any entry is, and nothing here hides it
        // again.
        if (QAction* separator = item(0))
            separator->setVisible(true);
        QString p = text::qt(path);
        // The path is kept with the item; "&" in it is no access key.
        entry->setData(p);
        entry->setText(QString::number(k) + ". " + QString(p).replace('&', QStringLiteral("&&")));
        entry->setVisible(true);
    }
}

void push_recent_file(const std::string& path)
{
    // Shifts bottom up, so value 3 reaches 4 before 2 overwrites 3. An empty value is not moved
    // and leaves the value below it in place. Example: [A,B,empty,D] becomes [path,A,B,D].
    for (int n = entries - 1; n >= 1; --n) {
        std::string moved = stored(n);
        if (!moved.empty())
            store(n + 1, moved);
    }
    store(1, path);
}

void promote_recent_file(const std::string& path, int k)
{
    if (k < 2 || k > entries)
        k = 1;
    // Example k=3: slot 3 takes 2, slot 2 takes 1, and slot 1 takes the path. The old entry 3 is
    // dropped, and slot 4 is untouched.
    for (int n = k; n >= 2; --n)
        store(n, stored(n - 1));
    store(1, path);
}

void add_recent_file(const std::string& path)
{
    for (int k = 1; k <= entries; ++k) {
        // An empty path never matches, so it is always pushed.
        if (entry_path(k) == path && !path.empty()) {
            promote_recent_file(path, k);
            return;
        }
    }
    push_recent_file(path);
}

}  // namespace recent
