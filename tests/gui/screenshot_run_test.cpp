// The built program as the run script starts it on a machine without a
// display: nobody can answer a message there, so whatever the start-up shows
// must not hold the run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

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
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", home.filePath("data"));
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    const QString runtime = home.filePath("runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("KORVA_SCREENSHOT", shot);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(KORVA_PROGRAM, {});
    ASSERT_TRUE(program.waitForStarted());
    const bool ended = program.waitForFinished(120000);
    if (!ended)
        program.kill();
    ASSERT_TRUE(ended) << "the program waits on a message";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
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

}  // namespace
