/*
 * Plays the program against a PostgreSQL test server and checks what the classroom's journal sends
 * to it and stores there. Each role ("kiosk" for the classroom computers, "teacher" for reading)
 * gets its own server address, built from the URL that testServerUrl gives for that role. A test
 * sets the kiosk address with journal::setServer before playing, waits for delivery, then compares
 * the local journal with what the teacher's role reads back. cleanup waits for deliveries still
 * under way and then clears the server, so no test hands its address to the next. initTestCase
 * skips the whole suite when no test server folder is named.
 */
#include "childtest.h"
#include "journalcheck.h"
#include "levelplay.h"

#include "flow/Piedestal.h"
#include "flow/first.h"
#include "journal/database.h"
#include "journal/journal.h"
#include "levels/TestProgram.h"
#include "levels/TestProgram2.h"
#include "levels/TestProgram3.h"
#include "toolkit/errors.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

using namespace childtest;

namespace {

// Five right verdicts, one per task of a level; a run played with these reads back 5 right answers
// for each of the three levels.
const std::array<bool, 5> allRight {true, true, true, true, true};

// The parse error text is collected but never checked, so a bad URL only shows up later, when the
// address is used.
journal::ServerAddress address(const QString &role)
{
    QString error;
    return journal::ServerAddress::parse(testServerUrl(role), &error);
}

// What the teacher's role reads from the server.
journal::Database teacherView()
{
    return journal::Database::server(address("teacher"));
}

// Binds the single placeholder to value and returns the first column of the first row. It returns
// -1 when the query fails or yields no row, so a broken query can never match an expected count of
// 0 or more.
int serverCount(const QString &sql, const QString &value)
{
    journal::Database db = teacherView();
    QSqlQuery query(db.sql());
    query.prepare(sql);
    query.addBindValue(value);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Levels I and II played to the start of Level III.
void reachLevel3(const QString &surname, Dialogs &dialogs)
{
    // After each level, Button1 on Form_9 moves on to the next level, so the run ends up on Level
    // III's first task.
    Form_7->show();
    enterNames(surname, "3в");
    playByVerdicts(Form_1, allRight, dialogs);
    click(control(Form_9, "Button1"));
    playByVerdicts(Form_2, allRight, dialogs);
    click(control(Form_9, "Button1"));
}

} // namespace

// The classroom's journal on a PostgreSQL server, started for the test run by ./test.
class TestJournalServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void runRecordedThroughServer();
    void serverAwayDuringRun();
    void classroomFinishingAtOnce();
    void hostileSurnameStoredExactly_data();
    void hostileSurnameStoredExactly();
    void rolesHoldTheirLimits_data();
    void rolesHoldTheirLimits();
};

void TestJournalServer::initTestCase()
{
    if (testServerFolder().isEmpty())
        QSKIP("STUPENI_TEST_PG names no test server; ./test starts one");
}

void TestJournalServer::cleanup()
{
    // Waiting first lets any delivery a test started finish before its server is cleared.
    journal::waitForDelivery();
    journal::setServer(std::nullopt);
}

// A finished run goes to the server and is marked sent in the local journal.
void TestJournalServer::runRecordedThroughServer()
{
    Run run;
    journal::setServer(address("kiosk"));
    Dialogs dialogs;
    reachLevel3("Сервернов", dialogs);
    playByVerdicts(Form_3, allRight, dialogs);
    CHILDTEST_DIALOGS_DONE(dialogs);
    // Delivery has to finish before the local journal is opened; otherwise pendingCount could
    // still read 1.
    journal::waitForDelivery();
    journal::Database local = journal::Database::local(journal::localPath(run.folder()));
    const auto runs = local.runs();
    QCOMPARE(runs.size(), size_t(1));
    QCOMPARE(local.pendingCount(), 0);
    // The local record's id finds the same run on the server. tasks[14] is the last of the run's
    // 15 tasks, and answering right at once gives it 1 try.
    const journal::RunRecord onServer = teacherView().run(runs.front().id);
    QCOMPARE(onServer.surname, QStringLiteral("Сервернов"));
    QCOMPARE(onServer.schoolClass, QStringLiteral("3в"));
    QCOMPARE(onServer.right, (std::array<int, 3> {5, 5, 5}));
    QCOMPARE(onServer.ended, runs.front().ended);
    QCOMPARE(onServer.tasks[14].tries, 1);
}

// With the server stopped at the end of a run, the run waits in the local journal and arrives
// once the server is back, exactly once however often it is sent.
void TestJournalServer::serverAwayDuringRun()
{
    Run run;
    journal::setServer(address("kiosk"));
    Dialogs dialogs;
    reachLevel3("Ожидающий", dialogs);
    QVERIFY(controlTestServer("stop"));
    playByVerdicts(Form_3, allRight, dialogs);
    CHILDTEST_DIALOGS_DONE(dialogs);
    // A failed delivery does not stop the program: Form_9 is still shown.
    QVERIFY(Form_9->isVisible());
    journal::waitForDelivery();
    QString id;
    {
        // The block ends this local handle before the server is started again and delivery runs
        // once more.
        journal::Database local = journal::Database::local(journal::localPath(run.folder()));
        QCOMPARE(local.pendingCount(), 1);
        id = local.runs().front().id;
    }
    QVERIFY(controlTestServer("start"));
    // The next start of the program sends it.
    journal::deliverLater(run.folder());
    journal::waitForDelivery();
    QCOMPARE(journal::Database::local(journal::localPath(run.folder())).pendingCount(), 0);
    QCOMPARE(serverCount("SELECT COUNT(*) FROM runs WHERE run_id = ?", id), 1);
    // Sent again, as after a delivery cut off before it was marked: nothing doubles.
    {
        journal::Database local = journal::Database::local(journal::localPath(run.folder()));
        // Marking every run pending again is what a delivery looks like when it reached the server
        // but was cut off before the local mark was set.
        QVERIFY(QSqlQuery(local.sql()).exec("UPDATE runs SET pending = 1"));
    }
    // The direct call is expected to report 1 for the single pending run, and the counts below
    // show that the server kept one copy.
    QCOMPARE(journal::deliver(run.folder(), address("kiosk")), 1);
    QCOMPARE(serverCount("SELECT COUNT(*) FROM runs WHERE run_id = ?", id), 1);
    // 15 task rows, not 30, show that the tasks were not doubled either.
    QCOMPARE(serverCount("SELECT COUNT(*) FROM tasks WHERE run_id = ?", id), 15);
}

// A classroom of 25 computers finishing at the same moment: all 25 runs arrive.
void TestJournalServer::classroomFinishingAtOnce()
{
    QTemporaryDir root;
    QStringList folders;
    QStringList surnames;
    // Eight characters of a fresh UUID keep this test's surnames apart from rows left by earlier
    // runs on the same server, because the LIKE pattern "Ученик <tag> %" matches only this batch.
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(8);
    for (int i = 0; i < 25; ++i) {
        folders << root.filePath(QString::number(i));
        QDir().mkpath(folders.last());
        surnames << QStringLiteral("Ученик %1 %2").arg(tag).arg(i);
    }
    QVERIFY(recordAtOnce(folders, surnames, testServerUrl("kiosk")));
    QCOMPARE(serverCount("SELECT COUNT(*) FROM runs WHERE surname LIKE ?", "Ученик " + tag + " %"), 25);
    // 25 runs of 15 tasks each: 375 task rows must be joined to this batch's surnames.
    QCOMPARE(serverCount("SELECT COUNT(*) FROM tasks t JOIN runs r USING (run_id) WHERE r.surname LIKE ?",
                         "Ученик " + tag + " %"), 25 * 15);
    for (const QString &folder : folders)
        QCOMPARE(journal::Database::local(journal::localPath(folder)).pendingCount(), 0);
}

void TestJournalServer::hostileSurnameStoredExactly_data()
{
    QTest::addColumn<QString>("surname");
    // Each row mixes quotes, statement ends, backslashes, dollar quoting or characters outside the
    // Basic Multilingual Plane, any of which would change or break a statement built by pasting
    // text together.
    QTest::newRow("quotes") << "O'Brien \"Bobby\" ''";
    QTest::newRow("statement") << "x'); DROP TABLE runs; --";
    QTest::newRow("semicolons and backslashes") << "a;b;\\;\\\\'\\";
    QTest::newRow("dollar quoting") << "$$;$tag$ E'\\x41'";
    QTest::newRow("unicode") << "Щёкина‐Ñúñez 𝔘 🙂";
}

// Every value travels as a bound parameter: a surname arrives exactly as typed.
void TestJournalServer::hostileSurnameStoredExactly()
{
    QFETCH(QString, surname);
    QTemporaryDir folder;
    journal::setServer(address("kiosk"));
    // The class text "1;\"" carries a semicolon and a double quote as well, so it is checked
    // alongside the surname.
    const journal::RunRecord run = madeUpRun(surname, "1;\"", 6, QDateTime::currentDateTimeUtc());
    journal::record(run, folder.path());
    journal::waitForDelivery();
    const journal::RunRecord stored = teacherView().run(run.id);
    QCOMPARE(stored.surname, surname);
    QCOMPARE(stored.schoolClass, QStringLiteral("1;\""));
    QVERIFY(teacherView().runs().size() > 0);
}

void TestJournalServer::rolesHoldTheirLimits_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("allowed");
    // Rows list what each role tries and whether the server must allow it; only the teacher
    // reading runs is allowed.
    QTest::newRow("kiosk reads runs") << "kiosk" << "SELECT surname FROM runs" << false;
    QTest::newRow("kiosk reads tasks") << "kiosk" << "SELECT * FROM tasks" << false;
    QTest::newRow("kiosk deletes tasks") << "kiosk" << "DELETE FROM tasks" << false;
    QTest::newRow("kiosk deletes runs") << "kiosk" << "DELETE FROM runs" << false;
    QTest::newRow("kiosk changes runs") << "kiosk" << "UPDATE runs SET surname = 'x'" << false;
    QTest::newRow("kiosk empties runs") << "kiosk" << "TRUNCATE runs CASCADE" << false;
    QTest::newRow("teacher reads runs") << "teacher" << "SELECT surname FROM runs" << true;
    QTest::newRow("teacher deletes runs") << "teacher" << "DELETE FROM runs" << false;
    QTest::newRow("teacher adds runs")
        << "teacher"
        << "INSERT INTO runs VALUES (gen_random_uuid(), now(), now(), '', '', '', 0, 0, 0, 0, 0, 0, '')" << false;
}

// The classroom computers' role can only add runs; the teacher's can only read them.
void TestJournalServer::rolesHoldTheirLimits()
{
    QFETCH(QString, role);
    QFETCH(QString, sql);
    journal::Database db = journal::Database::server(address(role));
    QSqlQuery query(db.sql());
    const bool done = query.exec(sql);
    // QTEST compares done with the row's "allowed" column.
    QTEST(done, "allowed");
    if (!done)
        QVERIFY2(query.lastError().text().contains("permission denied"), qPrintable(query.lastError().text()));
}

QTEST_MAIN(TestJournalServer)
#include "tst_journalserver.moc"
