/*
 * Checks the teacher's journal window and the command-line CSV export against one journal of four
 * runs made by madeUpRun. initTestCase writes the runs once into a local journal database in a
 * temporary folder, passing true as the second argument of insertRun for the second run only. init
 * opens a fresh TeacherWindow on that database before each test, and cleanup destroys it, so
 * filters, sort order and selection never carry over from one test to the next. shownSurnames
 * reads the table's surname column in its shown order, and chooseClass picks a class by typing its
 * name.
 */
#include "childtest.h"
#include "journalcheck.h"

#include "journal/csv.h"
#include "journal/database.h"
#include "journal/journal.h"
#include "teacher/TeacherWindow.h"
#include "teacher/taskchart.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QTableView>
#include <QTableWidget>

#include <memory>

using namespace childtest;

namespace {

QDateTime utc(int day, int hour, int minute)
{
    // A UTC time on the given day of one fixed month; the date filters and the expected CSV texts
    // are written for the same month.
    return QDateTime(QDate(2026, 10, day), QTime(hour, minute), Qt::UTC);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // The "<missing>" marker makes a comparison against expected file bytes fail visibly instead
    // of yielding an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// The teacher's window on a journal of four runs, used the way a teacher does: filter, sort, open a
// run, save as CSV; and the same CSV from the command line.
class TestTeacher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void filterByClass_data();
    void filterByClass();
    void filterByDate();
    void sortByColumn_data();
    void sortByColumn();
    void openRun();
    void exportShownRuns();
    void commandLine_data();
    void commandLine();
    void snapshots();

private:
    QStringList shownSurnames() const;
    void chooseClass(const QString &name);

    // Lives for the whole test case: the journal written by initTestCase stays in it for every
    // test, and commandLine runs the program in it.
    QTemporaryDir m_folder;
    // Kept so the expected CSV can end each line with the run's own id.
    std::vector<journal::RunRecord> m_runs;
    // Made in init and destroyed in cleanup, so every test starts from an unfiltered, unsorted
    // window.
    std::unique_ptr<teacher::TeacherWindow> m_window;
};

void TestTeacher::initTestCase()
{
    // Times in the table and the file are local; the expected ones are written for UTC.
    qputenv("TZ", "UTC");
    // tzset makes the C runtime reread TZ at once; the environment copied for the program in
    // commandLine carries the same setting.
    tzset();
    // Four runs on four different days, two in each class; the filters, sort orders and chart
    // shares below all rest on this data.
    m_runs = {madeUpRun("Иванов", "2а", 15, utc(1, 10, 0)), madeUpRun("Петров", "2б", 5, utc(2, 11, 30)),
              madeUpRun("Сидорова", "2а", 10, utc(5, 9, 15)), madeUpRun("=Хакер;\"x\"", "2б", 0, utc(6, 12, 0))};
    journal::Database db = journal::Database::local(journal::localPath(m_folder.path()));
    for (const journal::RunRecord &run : m_runs)
        db.insertRun(run, run.surname == "Петров");
}

void TestTeacher::init()
{
    journal::Database db = journal::Database::local(journal::localPath(m_folder.path()));
    // The pending count is read before the database is moved into the window.
    const int pending = db.pendingCount();
    m_window = std::make_unique<teacher::TeacherWindow>(std::move(db), pending);
    m_window->show();
    // Waiting for exposure gives the header and cells real geometry, which the mouse clicks in
    // later tests use.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestTeacher::cleanup()
{
    m_window.reset();
}

QStringList TestTeacher::shownSurnames() const
{
    auto *table = control<QTableView>(m_window.get(), "runTable");
    QStringList names;
    // Column 1 holds the surname; reading through the model reflects the current filter and sort
    // order.
    for (int row = 0; row < table->model()->rowCount(); ++row)
        names << table->model()->index(row, 1).data().toString();
    return names;
}

void TestTeacher::chooseClass(const QString &name)
{
    // Typed on the list, the way a teacher picks an entry by its first letters.
    auto *classes = control<QComboBox>(m_window.get(), "classFilter");
    classes->setFocus();
    for (const QChar letter : name) {
        // Key_unknown with the letter as text: the combo box picks an entry by the typed text, not
        // by key codes.
        QTest::sendKeyEvent(QTest::Press, classes, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, classes, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
    // Fails here if typing did not land on the wanted class.
    QCOMPARE(classes->currentText(), name);
}

void TestTeacher::filterByClass_data()
{
    QTest::addColumn<QString>("schoolClass");
    QTest::addColumn<QStringList>("surnames");
    QTest::addColumn<QString>("shares");
    // Shares are per task, rounded to whole percent. The "all" row pools both classes: on the
    // first five tasks 2а has 2 right of 2 and 2б 1 of 2, so 3 of 4 runs, 75.
    QTest::newRow("all") << "Все классы" << QStringList {"Иванов", "Петров", "Сидорова", "=Хакер;\"x\""}
                         << "75 75 75 75 75 50 50 50 50 50 25 25 25 25 25";
    QTest::newRow("2а") << "2а" << QStringList {"Иванов", "Сидорова"} << "100 100 100 100 100 100 100 100 100 100 50 50 50 50 50";
    QTest::newRow("2б") << "2б" << QStringList {"Петров", "=Хакер;\"x\""} << "50 50 50 50 50 0 0 0 0 0 0 0 0 0 0";
}

// Choosing a class shows its runs only, and the chart shows the share of right answers per task
// over them.
void TestTeacher::filterByClass()
{
    QFETCH(QString, schoolClass);
    QFETCH(QStringList, surnames);
    QFETCH(QString, shares);
    if (schoolClass != "Все классы")
        chooseClass(schoolClass);
    QCOMPARE(shownSurnames(), surnames);
    QStringList percents;
    for (double share : control<teacher::TaskChart>(m_window.get(), "chart")->shares())
        percents << QString::number(qRound(share * 100));
    QCOMPARE(percents.join(' '), shares);
    // The label counts the runs shown out of all four in the journal.
    QCOMPARE(control<QLabel>(m_window.get(), "countLabel")->text(),
             QStringLiteral("Показано %1 из 4").arg(surnames.size()));
}

// The dates bound the runs shown, both days included; with a class they narrow it further.
void TestTeacher::filterByDate()
{
    auto *from = control<QDateEdit>(m_window.get(), "dateFrom");
    auto *to = control<QDateEdit>(m_window.get(), "dateTo");
    QCOMPARE(from->date(), QDate(2026, 10, 1));
    // The initial range runs from the first run's day to the last run's day.
    QCOMPARE(to->date(), QDate(2026, 10, 6));
    from->setFocus();
    // Home moves to the date's first section; Up and Down then step it by one, narrowing the range
    // by a day at each end.
    QTest::keyClick(from, Qt::Key_Home);
    QTest::keyClick(from, Qt::Key_Up);
    to->setFocus();
    QTest::keyClick(to, Qt::Key_Home);
    QTest::keyClick(to, Qt::Key_Down);
    QCOMPARE(from->date(), QDate(2026, 10, 2));
    QCOMPARE(to->date(), QDate(2026, 10, 5));
    // Both bounds are inclusive: the runs on the new first and last days are still shown.
    QCOMPARE(shownSurnames(), (QStringList {"Петров", "Сидорова"}));
    chooseClass("2б");
    QCOMPARE(shownSurnames(), QStringList {"Петров"});
    // The chart counts only the run left after both filters.
    QCOMPARE(control<teacher::TaskChart>(m_window.get(), "chart")->runCount(), 1);
}

void TestTeacher::sortByColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("surnames");
    QTest::newRow("date, newest first") << 0 << 1 << QStringList {"=Хакер;\"x\"", "Сидорова", "Петров", "Иванов"};
    QTest::newRow("surname") << 1 << 1 << QStringList {"=Хакер;\"x\"", "Иванов", "Петров", "Сидорова"};
    QTest::newRow("surname, backwards") << 1 << 2 << QStringList {"Сидорова", "Петров", "Иванов", "=Хакер;\"x\""};
    QTest::newRow("class") << 2 << 1 << QStringList {"Иванов", "Сидорова", "Петров", "=Хакер;\"x\""};
    QTest::newRow("right in level II") << 5 << 1 << QStringList {"Петров", "=Хакер;\"x\"", "Иванов", "Сидорова"};
    // Two clicks turn the order round, so the most wrong answers come first.
    QTest::newRow("wrong in level III, most first") << 8 << 2 << QStringList {"Петров", "Сидорова", "=Хакер;\"x\"", "Иванов"};
    QTest::newRow("grade") << 9 << 1 << QStringList {"Иванов", "Петров", "Сидорова", "=Хакер;\"x\""};
}

// A click on a column's title sorts by it; a second click turns the order round.
void TestTeacher::sortByColumn()
{
    QFETCH(int, column);
    QFETCH(int, clicks);
    QHeaderView *header = control<QTableView>(m_window.get(), "runTable")->horizontalHeader();
    // The middle of the section in the header's viewport coordinates; sectionViewportPosition
    // includes any scrolling.
    const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    // QTEST fetches the current row's "surnames" column itself.
    QTEST(shownSurnames(), "surnames");
}

// A run opens task by task: verdict, tries, skips and seconds of each of the fifteen.
void TestTeacher::openRun()
{
    auto *table = control<QTableView>(m_window.get(), "runTable");
    // Unsorted, the table keeps the order in which the runs were written, so row 1 is the second
    // run.
    const QModelIndex petrov = table->model()->index(1, 1);
    // A click on the cell selects the run; openRunButton then opens the selected one.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(petrov).center());
    click(control(m_window.get(), "openRunButton"));
    auto *dialog = m_window->findChild<QDialog *>("runDialog");
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Петров, 2б — 02.10.2026 11:30"));
    auto *tasks = control<QTableWidget>(dialog, "taskTable");
    QCOMPARE(tasks->rowCount(), 15);
    // Each row lists task, verdict, tries, skips and seconds; rows are found by their task name,
    // so the table's row order does not matter.
    const QStringList expected[] = {{"I.1", "верно", "1", "0", "10.0"}, {"I.4", "верно", "1", "1", "13.0"},
                                    {"II.1", "неверно", "3", "0", "15.0"}, {"III.5", "неверно", "3", "0", "24.0"}};
    for (const QStringList &row : expected) {
        const int index = tasks->findItems(row[0], Qt::MatchExactly).first()->row();
        for (int column = 1; column < 5; ++column)
            QCOMPARE(tasks->item(index, column)->text(), row[column]);
    }
    snapshot(dialog, "teacher_run");
    // The dialog's Close button hides it.
    click(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close));
    QVERIFY(!dialog->isVisible());
}

// The runs shown are saved as CSV that spreadsheets open directly, byte for byte as expected.
void TestTeacher::exportShownRuns()
{
    chooseClass("2б");
    // A Cyrillic file name, so the export must handle a non-ASCII path.
    const QString file = m_folder.filePath("журнал.csv");
    Dialogs dialogs;
    // The dialog opens in the working folder with a name ready; the teacher saves.
    const QString previous = QDir::currentPath();
    // The save dialog starts in the current folder, so that is switched to the journal folder and
    // restored once the export returns.
    QDir::setCurrent(m_folder.path());
    // Checks the proposed file name, then presses Save.
    dialogs.then([](QWidget *modal) {
        QVERIFY(qobject_cast<QFileDialog *>(modal));
        QCOMPARE(modal->findChild<QLineEdit *>("fileNameEdit")->text(), QStringLiteral("журнал.csv"));
        click(modal->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Save));
        QVERIFY(!modal->isVisible());
    });
    click(control(m_window.get(), "exportButton"));
    QDir::setCurrent(previous);
    CHILDTEST_DIALOGS_DONE(dialogs);
    // The header begins with the UTF-8 byte order mark; fields are separated by semicolons and
    // lines end in CRLF.
    const QByteArray header = "\xEF\xBB\xBF" "Дата;Фамилия;Класс;I верно;I неверно;II верно;II неверно;III верно;"
                              "III неверно;Оценка;Компьютер;I.1;I.2;I.3;I.4;I.5;II.1;II.2;II.3;II.4;II.5;III.1;"
                              "III.2;III.3;III.4;III.5;Номер\r\n";
    // Only the 2б runs appear, since that class was chosen. In the second line the surname
    // beginning with '=' gets a leading apostrophe and, as it holds ';' and '"', is quoted with
    // its inner quotes doubled.
    const QByteArray expected = header + "02.10.2026 11:30;Петров;2б;5;0;0;5;0;5;lion1.gif;класс-3;"
                                         "1;1;1;1;1;0;0;0;0;0;0;0;0;0;0;" + m_runs[1].id.toLatin1() + "\r\n"
                              + "06.10.2026 12:00;\"'=Хакер;\"\"x\"\"\";2б;0;5;0;5;0;5;lion1.gif;класс-3;"
                                "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;" + m_runs[3].id.toLatin1() + "\r\n";
    QCOMPARE(fileBytes(file), expected);
}

void TestTeacher::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");
    QTest::newRow("all runs of the working folder") << QStringList {"--export-csv", "out.csv"} << "" << 0 << "";
    QTest::newRow("password in the address") << QStringList {"--journal-url", "postgresql://kiosk:secret@h/db",
                                                             "--export-csv", "out.csv"}
                                             << "" << 2 << "must not hold a password";
    QTest::newRow("password in the environment") << QStringList {"--export-csv", "out.csv"}
                                                 << "postgresql://kiosk:secret@h/db" << 2 << "must not hold a password";
    QTest::newRow("no journal in the folder") << QStringList {"--export-csv", "out.csv"} << "" << 1 << "There is no journal";
}

// `stupeni --export-csv FILE` writes every run of the journal as the window would; a journal
// address holding a password is refused without echoing it.
void TestTeacher::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    QTemporaryDir empty;
    QProcess program;
    // Only the "no journal" row runs the program in an empty folder; every other row uses the
    // folder with the journal.
    program.setWorkingDirectory(QString(QTest::currentDataTag()).startsWith("no journal") ? empty.path() : m_folder.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // STUPENI_JOURNAL is always set, to an empty value for rows that give none.
    env.insert("STUPENI_JOURNAL", environment);
    program.setProcessEnvironment(env);
    program.start(STUPENI_BINARY, arguments);
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), exitCode);
    const QString stderrText = QString::fromLocal8Bit(program.readAllStandardError());
    // An empty expected error is contained in any output, so those rows check the exit code only.
    QVERIFY2(stderrText.contains(error), qPrintable(stderrText));
    // The password text of the address is never echoed, whatever the exit code.
    QVERIFY(!stderrText.contains("secret"));
    const QString out = QDir(program.workingDirectory()).filePath("out.csv");
    if (exitCode == 0) {
        // The expected bytes come from journal::csv over every run of the same database, the
        // window's filters playing no part.
        QCOMPARE(fileBytes(out), journal::csv(journal::Database::local(journal::localPath(m_folder.path())).runs()));
        QVERIFY(fileBytes(out).contains("Сидорова;2а"));
        QFile::remove(out);
    } else {
        // On failure no output file may be left behind.
        QVERIFY(!QFile::exists(out));
    }
}

// Pictures of the teacher's window for a look by eye, in build/snapshots; the runs waiting for the
// server are counted on it.
void TestTeacher::snapshots()
{
    // One run waits for the server: the one initTestCase inserted with true.
    QCOMPARE(control<QLabel>(m_window.get(), "pendingLabel")->text(), QStringLiteral("Ждут отправки на сервер: 1"));
    // A fixed size keeps the snapshot comparable from run to run.
    m_window->resize(900, 680);
    const QImage picture(snapshot(m_window.get(), "teacher_window"));
    // The saved picture has the window's size.
    QCOMPARE(picture.size(), m_window->size());
}

QTEST_MAIN(TestTeacher)
#include "tst_teacher.moc"
