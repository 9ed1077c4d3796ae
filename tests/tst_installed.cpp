#include "childtest.h"
#include "level2play.h"
#include "level3play.h"
#include "levelplay.h"

#include "app/folders.h"
#include "app/stage.h"
#include "app/startup.h"
#include "flow/Ozenka.h"
#include "flow/Piedestal.h"
#include "flow/first.h"
#include "toolkit/picture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

using namespace childtest;

namespace {

QString installed(const QString &path)
{
    return QDir(qEnvironmentVariable("STUPENI_INSTALLED")).filePath(path);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The command line of the installed menu entry, the program made absolute the way the menu finds it.
QStringList menuCommand()
{
    QFile entry(installed("share/applications/io.github.stupeni.Stupeni.desktop"));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Exec="))) {
            QStringList command = line.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (!command.isEmpty())
                command[0] = installed(QStringLiteral("bin/") + command[0]);
            return command;
        }
    }
    return {};
}

} // namespace

// The installed program, started as its menu entry starts it from a home folder nobody prepared,
// or from a terminal in a folder of its own.
class TestInstalled : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void menuStartMakesUserFolder();
    void wholeRunFromInstall_data();
    void wholeRunFromInstall();
};

void TestInstalled::initTestCase()
{
    QVERIFY2(QFileInfo(installed("bin/stupeni")).isExecutable(), "the program is not installed");
    for (const char *name : {"lion1.gif", "pegasus01.gif", "ala5.gif"})
        QVERIFY(QFileInfo(installed(QStringLiteral("share/stupeni/grades/") + QLatin1String(name))).isFile());
    QCOMPARE(menuCommand().mid(1), QStringList {app::userFolderSwitch});
}

// The installed program itself, started with the menu's command, makes "Ступени" in a fresh home.
void TestInstalled::menuStartMakesUserFolder()
{
    QTemporaryDir home;
    const QStringList command = menuCommand();
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(QStringLiteral("/"));
    program.start(command.first(), command.mid(1));
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY(QFileInfo(QDir(home.path()).filePath("Ступени")).isDir());
    program.kill();
    program.waitForFinished();
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList {"Ступени"});
}

void TestInstalled::wholeRunFromInstall_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("teachersPicture");
    QTest::newRow("menu, installed picture") << true << false;
    QTest::newRow("menu, teacher's picture wins") << true << true;
    QTest::newRow("terminal, installed picture") << false << false;
}

// A whole run lands "results.txt" in the working folder: the user's own one when started from the
// menu, the folder it was started in from a terminal; the grade picture is the teacher's one in
// that folder, else the installed one.
void TestInstalled::wholeRunFromInstall()
{
    QFETCH(bool, fromMenu);
    QFETCH(bool, teachersPicture);
    QTemporaryDir home;
    QTemporaryDir terminalFolder;
    qputenv("HOME", QFile::encodeName(home.path()));
    const QString userFolder = QDir(home.path()).filePath("Ступени");
    const QString workingFolder = fromMenu ? userFolder : terminalFolder.path();
    const QString grade = installed("share/stupeni/grades/ala5.gif");
    QString expectedPicture = grade;
    if (teachersPicture) {
        QVERIFY(QDir().mkpath(workingFolder));
        expectedPicture = QDir(workingFolder).filePath("ala5.gif");
        QVERIFY(QFile::copy(installed("share/stupeni/grades/lion1.gif"), expectedPicture));
    }

    const QString previous = QDir::currentPath();
    QDir::setCurrent(fromMenu ? QStringLiteral("/") : terminalFolder.path());
    QStringList command = menuCommand();
    if (!fromMenu)
        command = command.mid(0, 1);
    app::prepareApplication();
    QVERIFY(app::enterWorkingFolder(command, QFileInfo(command.first()).absolutePath()));
    bool terminated = false;
    app::setTerminator([&] { terminated = true; });
    app::createWindows();

    Dialogs dialogs;
    Form_7->show();
    enterNames("Петров", "2б");
    playLevel1(rightFirst(4), dialogs);
    click(control(Form_9, "Button1"));
    playLevel2(rightFirst(3), dialogs);
    click(control(Form_9, "Button1"));
    playLevel3(rightFirst(5), dialogs);
    click(control(Form_9, "Button2"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    const QImage shown = control<Picture>(Form_6, "Image2")->image();
    app::destroyWindows();
    QDir::setCurrent(previous);
    qunsetenv("HOME");

    const QByteArray counts = "\xCA\xEE\xEB\xE8\xF7\xE5\xF1\xF2\xE2\xEE \xEF\xF0\xE0\xE2\xE8\xEB\xFC\xED\xFB\xF5 "
                              "\xEE\xF2\xE2\xE5\xF2\xEE\xE2  4   3   5\r\n"
                              "\xCA\xEE\xEB\xE8\xF7\xE5\xF1\xF2\xE2\xEE \xED\xE5\xEF\xF0\xE0\xE2\xE8\xEB\xFC\xED\xFB\xF5 "
                              "\xEE\xF2\xE2\xE5\xF2\xEE\xE2  1   2   0\r\n";
    QCOMPARE(fileBytes(QDir(workingFolder).filePath("results.txt")),
             QByteArray("\xF4\xE0\xEC\xE8\xEB\xE8\xFF :\xCF\xE5\xF2\xF0\xEE\xE2\r\nk\xEB\xE0\xF1\xF1 :2\xE1\r\n") + counts);
    QCOMPARE(shown, QImageReader(expectedPicture).read());
    QVERIFY(!shown.isNull());
    // Nothing but the user's folder is made in the home folder, and only when started from the menu.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             fromMenu ? QStringList {"Ступени"} : QStringList());
    QVERIFY(!terminated);
}

QTEST_MAIN(TestInstalled)
#include "tst_installed.moc"
