// Window tests that start the program: a home of its own (the data folder
// and the settings store in temporary folders), the delivered files the
// start-up copies from, and the program started on them.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <string>
#include <vector>

#include "tests/common/controls_recording.h"
#include "engine/state.h"
#include "mainwin/korva_g.h"
#include "mainwin/startup.h"
#include "platform/controls/controls_qt.h"

// The program's own bridge to the widgets; its message boxes are recorded
// instead of waiting for a click.
class QuietQtBridge : public controls::QtBridge {
public:
    std::vector<std::string> messages;
    void message(std::string_view text, controls::Icon, std::string_view) override { messages.emplace_back(text); }
};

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

inline QByteArray read_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The program started on a dummy.korvi of the test's own, with the tables
// delivered (or a damaged one in place of one of them), and what the data
// folder holds already.
struct DataFolder {
    const char* table = nullptr;  // replaced by table_bytes
    QByteArray table_bytes;
    QByteArray old_result;        // a dummy.korvo of an earlier run
    bool result_is_folder = false;
};

struct Program {
    TempHome home;
    QuietQtBridge bridge;
    // The program's bridge, and the windows the start-up installs, for the
    // life of the program only.
    controls::ScopedBridge bridge_scope{&bridge};
    controls::ScopedWindows windows_scope{nullptr};
    std::unique_ptr<KorvaG> window;
    startup::BatchOutcome batch;

    explicit Program(const QByteArray& dummy, const DataFolder& setup = {})
    {
        QString delivered = make_delivered(home, nullptr);
        write_bytes(delivered + "/dummy.korvi", dummy);
        if (setup.table)
            write_bytes(delivered + "/" + setup.table, setup.table_bytes);
        QDir().mkpath(home.path("data/korva_g"));
        if (!setup.old_result.isEmpty())
            write_bytes(result_path(), setup.old_result);
        if (setup.result_is_folder)
            QDir().mkpath(result_path());
        window = std::make_unique<KorvaG>();
        batch = startup::run(*window, delivered);
        // The start-up batch's messages wait for the event loop.
        QCoreApplication::processEvents();
    }
    ~Program() { window.reset(); }
    QString result_path() const { return home.path("data/korva_g/dummy.korvo"); }
    // The rows of the result file below its header, as bytes.
    QList<QByteArray> rows() const
    {
        QList<QByteArray> lines = read_bytes(result_path()).split('\n');
        QList<QByteArray> out;
        for (qsizetype i = 1; i < lines.size(); ++i)
            if (!lines[i].isEmpty())
                out << lines[i].chopped(lines[i].endsWith('\r') ? 1 : 0);
        return out;
    }
};

inline QByteArray delivered_dummy() { return read_bytes(QString(KORVA_DELIVERED_DATA) + "dummy.korvi"); }

// The program started and its main window shown, as a user finds it.
struct ShownProgram : Program {
    bool exposed = false;  // the window reached the screen
    explicit ShownProgram(const QByteArray& dummy = delivered_dummy()) : Program(dummy)
    {
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get());
    }
};
