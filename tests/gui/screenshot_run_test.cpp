// The built program as the run script starts it on a machine without a
// display: nobody can answer a message there, so whatever the start-up shows
// must not hold the run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Starts the built program with its data folder, settings and runtime folder
// in home, as the run script does without a display, to save its screenshot
// to shot, and waits until it has ended by itself.
void run_for_screenshot(QProcess& program, const QTemporaryDir& home, const QString& shot)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    const QString runtime = home.filePath("runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("KORVA_SCREENSHOT", shot);
    program.setProcessEnvironment(env);
    program.start(KORVA_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted());
    const bool ended = program.waitForFinished(120000);
    if (!ended)
        program.kill();
    ASSERT_TRUE(ended) << "the program waits on a message";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
}

TEST(ScreenshotRun, EndsAndNamesTheMessageOfAnUnreadableTable)
{
    QTemporaryDir home;
    const QString data = home.filePath("data/korva_g");
    ASSERT_TRUE(QDir().mkpath(data));
    // A table edited in the data folder so that it no longer reads.
    QFile delivered(QString(KORVA_DELIVERED_DATA) + "fprof.dat");
    ASSERT_TRUE(delivered.open(QIODevice::ReadOnly));
    QFile edited(data + "/fprof.dat");
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    edited.write(delivered.readAll() + "# edited\r\n");
    edited.close();

    const QString shot = home.filePath("shot.png");
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(run_for_screenshot(program, home, shot));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    EXPECT_FALSE(QImage(shot).isNull());
    const QString note = QString::fromUtf8(program.readAllStandardOutput());
    EXPECT_TRUE(note.contains("Screenshot of the main window: " + shot)) << note.toStdString();
    EXPECT_TRUE(
        note.contains("The start-up showed the message: Error in Database File - " + data + "/fprof.dat\n"))
        << note.toStdString();
    // The other tables are read, so the start-up batch still writes its results.
    EXPECT_TRUE(note.contains("Results of the start-up batch: " + data + "/dummy.korvo")) << note.toStdString();
}

// A screenshot into a folder that is not there: the run ends with 1 and says
// why, and claims no screenshot.
TEST(ScreenshotRun, EndsWithOneWhenTheScreenshotCannotBeSaved)
{
    QTemporaryDir home;
    const QString shot = home.filePath("missing/shot.png");
    QProcess program;
    ASSERT_NO_FATAL_FAILURE(run_for_screenshot(program, home, shot));
    EXPECT_EQ(program.exitCode(), 1);

    const QString why = QString::fromUtf8(program.readAllStandardError());
    EXPECT_TRUE(why.contains("The screenshot could not be saved to " + shot + "\n")) << why.toStdString();
    const QString note = QString::fromUtf8(program.readAllStandardOutput());
    EXPECT_FALSE(note.contains("Screenshot of the main window")) << note.toStdString();
    EXPECT_FALSE(QFileInfo::exists(shot));
}

}  // namespace
