// A home of its own for window tests that start the program: the data
// folder and the settings store in temporary folders, and the delivered
// files the start-up copies from.
#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include "engine/state.h"
#include "mainwin/startup.h"

// A home of its own: data folder and settings store in temporary folders.
class TempHome {
public:
    TempHome()
    {
        old_data_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.filePath("data")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.filePath("config"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.filePath("config"));
        app_settings.data_folder.clear();
    }
    ~TempHome() { qputenv("XDG_DATA_HOME", old_data_); }
    QString path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QByteArray old_data_;
};

// A folder of delivered files: the program's tables and, when given, a
// dummy.korvi of the test's own.
inline QString make_delivered(const TempHome& home, const char* dummy_fixture)
{
    QString folder = home.path("delivered");
    QDir().mkpath(folder);
    QDir repo(KORVA_DELIVERED_DATA);
    for (const char* table : startup::table_files)
        if (repo.exists(table))
            QFile::copy(repo.filePath(table), folder + "/" + table);
    if (dummy_fixture)
        QFile::copy(QString(KORVA_TEST_DATA) + dummy_fixture, folder + "/dummy.korvi");
    return folder;
}

inline QStringList lines_of(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString all = QString::fromLatin1(f.readAll());
    all.replace("\r\n", "\n");
    QStringList lines = all.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
