#include "files/recent_files.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QWidget>

namespace recent {

namespace {


QAction* item(int k)
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != "korva_g")
            continue;
        if (auto* a = top->findChild<QAction*>(item_name(k)))
            return a;
    }
    return nullptr;
}

}  // namespace

QString item_name(int k) { return QStringLiteral("mnurecentfile%1").arg(k); }

QStringList stored_paths()
{
    QSettings s(QStringLiteral("korva_g"), QStringLiteral("korva_g"));
    s.beginGroup(QStringLiteral("Recent Files"));
    QStringList paths;
    for (const QString& key : s.childKeys())
        paths << s.value(key).toString();
    return paths;
}

void load_recent_file_menu()
{
    QSettings s(QStringLiteral("korva_g"), QStringLiteral("korva_g"));
    s.beginGroup(QStringLiteral("Recent Files"));
    if (s.value(QStringLiteral("RecentFile1")).toString().isEmpty())
        return;
    QStringList keys = s.childKeys();  // RecentFile1 to RecentFile4 in order
    int k = 0;
    for (const QString& key : keys) {
        if (++k > 4)
            break;  // the menu has four entries
        if (QAction* sep = item(0))
            sep->setVisible(true);
        if (QAction* entry = item(k)) {
            entry->setText(QString::number(k) + ". " + s.value(key).toString());
            entry->setVisible(true);
        }
    }
}

}  // namespace recent
