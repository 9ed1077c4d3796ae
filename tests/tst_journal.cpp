/*
 * Checks the journal that finished runs leave beside "results.txt". Whole runs are played through
 * the windows with the childtest helpers, and each expected dialog is queued on Dialogs before the
 * action that raises it. The local database is then opened at journal::localPath of the run folder
 * and its summaries and per-task records are compared. Other tests call the journal code directly:
 * two recorders at once, an upgrade from the first schema, the server address parser and CSV field
 * quoting.
 */
#include "childtest.h"
#include "journalcheck.h"
#include "level2play.h"
#include "level3play.h"
#include "levelplay.h"

#include "app/journalhookup.h"
#include "flow/Piedestal.h"
#include "flow/first.h"
#include "journal/csv.h"
#include "journal/database.h"
#include "journal/journal.h"
#include "journal/recorder.h"
#include "journal/serveraddress.h"
#include "levels/TestProgram.h"
#include "levels/TestProgram2.h"
#include "levels/TestProgram3.h"
#include "toolkit/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QUuid>

using namespace childtest;

using Verdicts = std::array<bool, 5>;

namespace {

// Opens the local journal that journal::localPath finds for the folder and returns its run
// summaries; the Database lives only for this call.
std::vector<journal::RunSummary> journalRuns(const QString &folder)
{
    journal::Database db = journal::Database::local(journal::localPath(folder));
    return db.runs();
}

} // namespace

// The journal of finished runs kept beside "results.txt": what a run leaves in it, and what may
// go wrong on the way.
class TestJournal : public QObject
{
    Q_OBJECT

private slots:
    void wholeRunRecorded();
    void taskDetail_data();
    void taskDetail();
    void exitConfirmationRecordsNothing();
    void unwritableJournal();
    void twoProgramsAtOnce();
    void migrationFromFirstVersion();
    void serverAddress_data();
    void serverAddress();
    void rejectedServerAddress_data();
    void rejectedServerAddress();
    void csvField_data();
    void csvField();
};

// A run played with real clicks and typing lands in the journal with the names exactly as typed,
// the counts of each level, the grade and each task's verdict; "results.txt" is written as ever.
void TestJournal::wholeRunRecorded()
{
    Run run;
    Dialogs dialogs;
    // Holds Ё, a hyphen, a Latin letter with a stroke, a space and an emoji, so the comparison
    // below shows the journal keeps the name unchanged.
    const QString surname = QStringLiteral("Ёлкина-Øster 🙂");
    Form_7->show();
    enterNames(surname, QStringLiteral("2б"));
    // rightFirst(n) answers a level's first n tasks right and the rest wrong, which gives the
    // counts 4/3/5 right and 1/2/0 wrong checked below.
    playLevel1(rightFirst(4), dialogs);
    click(control(Form_9, "Button1"));
    playLevel2(rightFirst(3), dialogs);
    click(control(Form_9, "Button1"));
    playLevel3(rightFirst(5), dialogs);
    CHILDTEST_DIALOGS_DONE(dialogs);
    QVERIFY(QFileInfo(run.file("results.txt")).isFile());

    const auto runs = journalRuns(run.folder());
    QCOMPARE(runs.size(), size_t(1));
    const journal::RunSummary &kept = runs.front();
    QCOMPARE(kept.surname, surname);
    QCOMPARE(kept.schoolClass, QStringLiteral("2б"));
    QCOMPARE(kept.right, (std::array<int, 3> {4, 3, 5}));
    QCOMPARE(kept.wrong, (std::array<int, 3> {1, 2, 0}));
    QCOMPARE(kept.grade, QStringLiteral("ala5.gif"));
    // One bit per task, with task 0 as the lowest bit. Bits 0–3 are level I's right tasks and bit
    // 4 its wrong one. Bits 5–7 are level II's right tasks and bits 8–9 its wrong ones. Bits 10–14
    // are all of level III.
    QCOMPARE(kept.rightTasks, quint32(0b11111'00111'01111));
    QVERIFY(kept.started <= kept.ended);
    QVERIFY(!QUuid::fromString(kept.id).isNull());

    journal::Database db = journal::Database::local(journal::localPath(run.folder()));
    const journal::RunRecord detail = db.run(kept.id);
    for (int task = 0; task < journal::TaskCount; ++task) {
        // A right task took one try and a wrong one ended after its third; this run skipped
        // nothing.
        QCOMPARE(detail.tasks[task].tries, detail.tasks[task].right ? 1 : 3);
        QCOMPARE(detail.tasks[task].skips, 0);
    }
    // This run is not left pending in the local journal.
    QCOMPARE(db.pendingCount(), 0);
}

void TestJournal::taskDetail_data()
{
    // Level III played step by step: a digit sets the seconds that pass before the next step,
    // r / w a right or wrong try, s "Пропустить". Then each task's verdict, tries, skips and seconds.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");
    // Each token is one step: the digit is seconds added to the fake clock, then the action. "2r"
    // on task 10 thus gives "+1/0/2": right, one try, no skip, two seconds.
    QTest::newRow("all right at once") << "2r 3r 4r 5r 6r" << "+1/0/2 +1/0/3 +1/0/4 +1/0/5 +1/0/6";
    QTest::newRow("wrong tries then right") << "1w 1w 1r 2w 2w 2w 1r 1r 1r"
                                            << "+3/0/3 -3/0/6 +1/0/1 +1/0/1 +1/0/1";
    // Task 10 is skipped after 3 s, tasks 11–14 are answered right, and the run returns to task
    // 10. There it is tried wrong three times in 4 + 1 + 1 s, so it ends with three tries, one
    // skip and 3 + 4 + 1 + 1 = 9 seconds.
    QTest::newRow("skip and return") << "3s 2r 1r 1r 1r 4w 1w 1w" << "-3/1/9 +1/0/2 +1/0/1 +1/0/1 +1/0/1";
    QTest::newRow("skipped twice, right on return")
        << "1s 1s 1s 1s 1s 2s 5r 1r 1r 1r 1r" << "+1/2/4 +1/1/6 +1/1/2 +1/1/2 +1/1/2";
    // The wrong try counts toward the task's tries even though a skip comes between it and the
    // right answer: two tries, one skip, 2 + 1 + 3 = 6 s.
    QTest::newRow("one wrong try, skip, return") << "2w 1s 1r 1r 1r 1r 3r" << "+2/1/6 +1/0/1 +1/0/1 +1/0/1 +1/0/1";
}

// Each task keeps its verdict, the tries it took, how often it was skipped and the seconds its page
// was on screen over all its visits.
void TestJournal::taskDetail()
{
    QFETCH(QString, steps);
    QFETCH(QString, expected);
    Run run;
    // A fake clock in milliseconds drives the recorder, so the seconds per task are exact and do
    // not depend on how fast the test runs.
    qint64 now = 0;
    app::runRecorder().setClock([&now] { return now; });
    Dialogs dialogs;
    Form_7->show();
    enterNames("Петров", "2б");
    playByVerdicts(Form_1, rightFirst(5), dialogs);
    click(control(Form_9, "Button1"));
    playByVerdicts(Form_2, rightFirst(5), dialogs);
    click(control(Form_9, "Button1"));
    for (const QString &step : steps.split(' ')) {
        // The clock moves before the action, so the delay counts toward the page shown while the
        // child "thinks", not toward the next one.
        now += step.left(1).toInt() * 1000;
        const QChar action = step.back();
        if (action == 's') {
            click(control(Form_3, "Button1"));
        } else {
            action == 'r' ? dialogs.right() : dialogs.wrong();
            // The verdict goes straight to Form_3's ProverkaOtveta through toolkit::runHandler, so
            // no answer has to be entered on the page.
            toolkit::runHandler([action] { Form_3->ProverkaOtveta(action == 'r'); });
        }
    }
    CHILDTEST_DIALOGS_DONE(dialogs);
    // The recorder gets an empty clock function back so that later tests are not tied to this fake
    // one.
    app::runRecorder().setClock({});
    QVERIFY(Form_9->isVisible());

    journal::Database db = journal::Database::local(journal::localPath(run.folder()));
    const auto runs = db.runs();
    QCOMPARE(runs.size(), size_t(1));
    const journal::RunRecord kept = db.run(runs.front().id);
    QStringList level3;
    // Tasks 10 to 14 are level III, the five pages the steps above played.
    for (int task = 10; task < 15; ++task) {
        const journal::TaskRecord &t = kept.tasks[task];
        level3 << QStringLiteral("%1%2/%3/%4").arg(t.right ? '+' : '-').arg(t.tries).arg(t.skips).arg(t.seconds);
    }
    QCOMPARE(level3.join(' '), expected);
}

// A run ended through the exit confirmation leaves nothing in the journal.
void TestJournal::exitConfirmationRecordsNothing()
{
    Run run;
    Dialogs dialogs;
    Form_7->show();
    enterNames("Петров", "2б");
    playByVerdicts(Form_1, rightFirst(5), dialogs);
    click(control(Form_9, "Button1"));
    playByVerdicts(Form_2, rightFirst(5), dialogs);
    click(control(Form_9, "Button1"));
    // Four right tries on level III, then two wrong tries on the last task, which do not finish
    // it.
    for (int i = 0; i < 4; ++i) {
        dialogs.right();
        toolkit::runHandler([] { Form_3->ProverkaOtveta(true); });
    }
    // Queues the two wrong verdicts and then a box answered "&Yes", which the Button2 click raises
    // below.
    dialogs.wrong().wrong().press("&Yes");
    for (int i = 0; i < 2; ++i)
        toolkit::runHandler([] { Form_3->ProverkaOtveta(false); });
    click(control(Form_3, "Button2"));
    CHILDTEST_DIALOGS_DONE(dialogs);
    QVERIFY(run.terminated());
    // The run is cut short before its end, so not even an empty journal file is made.
    QVERIFY(!QFileInfo::exists(run.file(journal::localFileName())));
}

// A journal that cannot be written is reported once, with the reason; "results.txt" is still
// written and the run goes on.
void TestJournal::unwritableJournal()
{
    Run run;
    // A folder under the journal's file name makes opening the database fail without touching file
    // permissions.
    QVERIFY(QDir(run.folder()).mkdir(journal::localFileName()));
    Dialogs dialogs;
    Form_7->show();
    enterNames("Петров", "2б");
    playByVerdicts(Form_1, rightFirst(5), dialogs);
    click(control(Form_9, "Button1"));
    playByVerdicts(Form_2, rightFirst(5), dialogs);
    click(control(Form_9, "Button1"));
    // The error box comes only after the fifth verdict. Its handler checks that level III has
    // already closed and the results window is up, so the failure shows only after the run has
    // ended.
    dialogs.right().right().right().right().right().then([](QWidget *modal) {
        QVERIFY(Form_9->isVisible() && !Form_3->isVisible());
        click(buttonWithText(modal, "OK"));
    });
    for (int i = 0; i < 5; ++i)
        toolkit::runHandler([] { Form_3->ProverkaOtveta(true); });
    CHILDTEST_DIALOGS_DONE(dialogs);
    // Exactly one dialog mentions the journal file, which shows the failure is reported a single
    // time.
    QCOMPARE(dialogs.seen().filter("stupeni-journal"),
             QStringList {"Cannot open stupeni-journal.sqlite: a folder has its name"});
    QVERIFY(QFile(run.file("results.txt")).size() > 0);
    click(control(Form_9, "Button2"));
    // After a failed journal, Button2 still leads on to TForm_6 alone.
    QCOMPARE(visibleWindows(), QStringList {"TForm_6"});
}

// Two programs finishing at the same moment in one folder both get their runs in, even into a
// journal neither has made yet.
void TestJournal::twoProgramsAtOnce()
{
    QTemporaryDir folder;
    // Both recorders target the same folder in every round; in round 0 neither finds a journal
    // there yet.
    for (int round = 0; round < 3; ++round)
        QVERIFY(recordAtOnce({folder.path(), folder.path()},
                             {QStringLiteral("Первый %1").arg(round), QStringLiteral("Второй %1").arg(round)}));
    QStringList surnames;
    for (const auto &run : journalRuns(folder.path()))
        surnames << run.surname;
    surnames.sort();
    // The surnames are sorted first because the order in which the two runs land is not fixed; all
    // six must be present.
    QCOMPARE(surnames, (QStringList {"Второй 0", "Второй 1", "Второй 2", "Первый 0", "Первый 1", "Первый 2"}));
}

// A journal of the first version is brought up to date on opening and keeps its runs.
void TestJournal::migrationFromFirstVersion()
{
    QTemporaryDir folder;
    const QString path = journal::localPath(folder.path());
    const journal::RunRecord old = madeUpRun("Старый", "1а", 7, QDateTime(QDate(2026, 9, 1), QTime(9, 0), Qt::UTC));
    {
        // The file is made with schema version 1. v1 goes out of scope before the current version
        // opens the same path.
        journal::Database v1 = journal::Database::local(path, 1);
        QCOMPARE(v1.schemaVersion(), 1);
        QSqlQuery insert(v1.sql());
        // Raw SQL in the first version's column order, so the rows look as that version left them.
        insert.prepare("INSERT INTO runs VALUES (?, ?, ?, ?, ?, ?, 7, 3, 0, 5, 0, 5, 'lion1.gif')");
        for (const QString &value : {old.id, old.started.toString(Qt::ISODateWithMs),
                                     old.ended.toString(Qt::ISODateWithMs), old.computer, old.surname, old.schoolClass})
            insert.addBindValue(value);
        QVERIFY(insert.exec());
        QVERIFY(insert.exec("INSERT INTO tasks VALUES ('" + old.id + "', 1, 2, 1, 1, 0, 4.5)"));
    }
    journal::Database db = journal::Database::local(path);
    // Opening the file brings it to the current schema. Runs carried over from version 1 are not
    // counted as pending.
    QCOMPARE(db.schemaVersion(), journal::LocalSchemaVersion);
    QCOMPARE(db.pendingCount(), 0);
    // The second argument marks this run pending, which raises the count from 0 to 1.
    db.insertRun(madeUpRun("Новый", "1а", 15, QDateTime::currentDateTimeUtc()), true);
    QCOMPARE(db.pendingCount(), 1);
    const auto runs = db.runs();
    QCOMPARE(runs.size(), size_t(2));
    QCOMPARE(runs[0].surname, QStringLiteral("Старый"));
    // Timestamps stored as ISO text with milliseconds must come back equal to the original
    // QDateTime.
    QCOMPARE(runs[0].ended, old.ended);
    QCOMPARE(runs[0].rightTasks, quint32(0b10));
    // Per-task seconds survive the upgrade as a fraction, not rounded.
    QCOMPARE(db.run(old.id).tasks[1].seconds, 4.5);
}

void TestJournal::serverAddress_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("host, port, database, user") << "postgresql://kiosk@school.lan:5433/stupeni" << "school.lan" << 5433
                                                << "stupeni" << "kiosk" << QStringList();
    // A missing port comes back as -1 and a missing user as an empty string.
    QTest::newRow("short scheme, no user") << "postgres://10.0.0.5/journal" << "10.0.0.5" << -1 << "journal" << ""
                                           << QStringList();
    QTest::newRow("socket folder as parameter") << "postgresql://kiosk@/stupeni?host=/run/pg&port=7000" << "/run/pg"
                                                << 7000 << "stupeni" << "kiosk" << QStringList();
    // %2F decodes to "/", so a socket folder can stand where the host goes.
    QTest::newRow("percent-encoded socket folder") << "postgresql://%2Fvar%2Frun/db" << "/var/run" << -1 << "db" << ""
                                                   << QStringList();
    QTest::newRow("IPv6") << "postgresql://[::1]:5432/db" << "::1" << 5432 << "db" << "" << QStringList();
    // Every other parameter is kept as key='value', with a quote inside the value escaped by a
    // backslash.
    QTest::newRow("other parameters quoted") << "postgresql://h/db?sslmode=require&application_name=o'k"
                                             << "h" << -1 << "db" << ""
                                             << QStringList {"sslmode='require'", "application_name='o\\'k'"};
}

// Libpq's URI form is understood piece by piece.
void TestJournal::serverAddress()
{
    QFETCH(QString, uri);
    QString error;
    const journal::ServerAddress address = journal::ServerAddress::parse(uri, &error);
    QCOMPARE(error, QString());
    QTEST(address.host, "host");
    QTEST(address.port, "port");
    QTEST(address.database, "database");
    QTEST(address.user, "user");
    QTEST(address.options, "options");
}

void TestJournal::rejectedServerAddress_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("error");
    const QString noPassword = "The journal address must not hold a password: put it in ~/.pgpass or PGPASSWORD.";
    // A password is refused whether it follows the user, is empty, or comes as a parameter.
    QTest::newRow("password after the user") << "postgresql://kiosk:secret@h/db" << noPassword;
    QTest::newRow("empty password") << "postgresql://kiosk:@h/db" << noPassword;
    QTest::newRow("password parameter") << "postgresql://h/db?password=secret" << noPassword;
    QTest::newRow("other scheme") << "mysql://h/db" << "The journal address must start with postgresql://";
    QTest::newRow("bad port") << "postgresql://h:http/db" << "The journal address has no valid port: http";
    // A semicolon in a value could slip in a second option, so the whole parameter is refused; the
    // message names only its key.
    QTest::newRow("option smuggling") << "postgresql://h/db?sslmode=a;password=b"
                                      << "The journal address has a parameter that cannot be used: sslmode";
}

// An address holding a password, or one that cannot be used safely, is refused with a clear reason
// that never repeats the password.
void TestJournal::rejectedServerAddress()
{
    QFETCH(QString, uri);
    QString error;
    journal::ServerAddress::parse(uri, &error);
    QTEST(error, "error");
    // Whatever the reason given, the error text never contains the password value.
    QVERIFY(!error.contains("secret"));
}

void TestJournal::csvField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("plain") << "Петров" << QByteArray("Петров");
    QTest::newRow("semicolon") << "a;b" << QByteArray("\"a;b\"");
    QTest::newRow("quotes doubled") << "O\"Neil" << QByteArray("\"O\"\"Neil\"");
    QTest::newRow("line break") << "a\nb" << QByteArray("\"a\nb\"");
    // A leading "=" or "@" gets an apostrophe so that a spreadsheet shows text instead of running
    // a formula.
    QTest::newRow("formula") << "=1+2" << QByteArray("'=1+2");
    // When quoting is also needed, the apostrophe goes inside the double quotes.
    QTest::newRow("formula with separator") << "@x;y" << QByteArray("\"'@x;y\"");
    QTest::newRow("backslash kept") << "a\\b" << QByteArray("a\\b");
}

// A CSV field comes back in a spreadsheet as the text it was, never as a formula.
void TestJournal::csvField()
{
    QFETCH(QString, text);
    QTEST(journal::csvField(text), "field");
}

QTEST_MAIN(TestJournal)
#include "tst_journal.moc"
