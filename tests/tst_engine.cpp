#include "engine/taskengine.h"

#include <QTest>

// The task engine alone: tries, counts, skipping and the end of a level, with its dialogs,
// pages and last step recorded instead of shown.
class TestEngine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void startsOnFirstTask();
    void rightAtFirstTry();
    void threeWrongTriesFinishWrong();
    void twoWrongThenRight();
    void skipGivesFreshTries();
    void skipRotation_data();
    void skipRotation();
    void skipOnOnlyOpenTaskStays();
    void fifthFinalAnswerEndsLevelOnce_data();
    void fifthFinalAnswerEndsLevelOnce();

private:
    struct Record
    {
        QStringList dialogs;
        QList<int> pages;
        int ends = 0;
    };
    Record m_record;
    std::unique_ptr<TaskEngine> m_engine;

    // Finishes the given tasks right, keeping the engine on task 0 afterwards where it can.
    void finish(std::initializer_list<int> tasks);
};

void TestEngine::init()
{
    m_record = {};
    m_engine = std::make_unique<TaskEngine>(TaskEngine::Hooks {
        [this](bool right) {
            // Nothing is counted while the dialog is up.
            QCOMPARE(m_engine->RightCount + m_engine->WrongCount,
                     int(std::count(m_engine->TaskDone.begin(), m_engine->TaskDone.end(), true)));
            m_record.dialogs << (right ? "Правильно" : "Ошибка");
        },
        [this](int task) { m_record.pages << task; },
        [this] { ++m_record.ends; },
    });
    m_engine->FormCreate();
    m_record.pages.clear();
}

void TestEngine::finish(std::initializer_list<int> tasks)
{
    for (int task : tasks) {
        m_engine->CurrentTask = task;
        m_engine->ProverkaOtveta(true);
    }
}

void TestEngine::startsOnFirstTask()
{
    QCOMPARE(m_engine->CurrentTask, 0);
    QCOMPARE(m_engine->Attempts, 0);
    QCOMPARE(m_engine->RightCount, 0);
    QCOMPARE(m_engine->WrongCount, 0);
    QCOMPARE(m_engine->TaskDone, (std::array<bool, 5> {}));
}

void TestEngine::rightAtFirstTry()
{
    m_engine->ProverkaOtveta(true);
    QCOMPARE(m_record.dialogs, QStringList {"Правильно"});
    QCOMPARE(m_engine->RightCount, 1);
    QVERIFY(m_engine->TaskDone[0]);
    QCOMPARE(m_engine->CurrentTask, 1);
    QCOMPARE(m_record.pages, QList<int> {1});
    QCOMPARE(m_engine->Attempts, 0);
}

// Only the third wrong try counts, finishes the task and moves on.
void TestEngine::threeWrongTriesFinishWrong()
{
    m_engine->ProverkaOtveta(false);
    m_engine->ProverkaOtveta(false);
    QCOMPARE(m_engine->Attempts, 2);
    QCOMPARE(m_engine->WrongCount, 0);
    QCOMPARE(m_record.pages, QList<int>());
    m_engine->ProverkaOtveta(false);
    QCOMPARE(m_record.dialogs, (QStringList {"Ошибка", "Ошибка", "Ошибка"}));
    QCOMPARE(m_engine->WrongCount, 1);
    QCOMPARE(m_engine->RightCount, 0);
    QVERIFY(m_engine->TaskDone[0]);
    QCOMPARE(m_record.pages, QList<int> {1});
    QCOMPARE(m_engine->Attempts, 0);
}

void TestEngine::twoWrongThenRight()
{
    m_engine->ProverkaOtveta(false);
    m_engine->ProverkaOtveta(false);
    m_engine->ProverkaOtveta(true);
    QCOMPARE(m_engine->RightCount, 1);
    QCOMPARE(m_engine->WrongCount, 0);
    QCOMPARE(m_record.dialogs.last(), QStringLiteral("Правильно"));
}

// Two wrong tries, a skip, and back again: three fresh tries.
void TestEngine::skipGivesFreshTries()
{
    m_engine->ProverkaOtveta(false);
    m_engine->ProverkaOtveta(false);
    for (int i = 0; i < 5; ++i)
        m_engine->ButtonPropuskClick();
    QCOMPARE(m_engine->CurrentTask, 0);
    QCOMPARE(m_engine->Attempts, 0);
    m_engine->ProverkaOtveta(false);
    m_engine->ProverkaOtveta(false);
    QCOMPARE(m_engine->WrongCount, 0);
    QVERIFY(!m_engine->TaskDone[0]);
    m_engine->ProverkaOtveta(false);
    QCOMPARE(m_engine->WrongCount, 1);
}

void TestEngine::skipRotation_data()
{
    QTest::addColumn<QList<int>>("finished");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("none finished") << QList<int>() << 0 << 1;
    QTest::newRow("wraps from the last") << QList<int>() << 4 << 0;
    QTest::newRow("on task 4, 0 and 2 open") << QList<int> {1, 3} << 4 << 0;
    QTest::newRow("jumps finished ones") << QList<int> {2, 3} << 1 << 4;
    QTest::newRow("wraps past finished") << QList<int> {4, 0, 1} << 3 << 2;
}

// "Пропустить" shows the first unfinished task after the current one, cyclically.
void TestEngine::skipRotation()
{
    QFETCH(QList<int>, finished);
    QFETCH(int, from);
    QFETCH(int, to);
    for (int task : finished)
        m_engine->TaskDone[task] = true;
    m_engine->CurrentTask = from;
    m_engine->Attempts = 1;
    m_engine->ButtonPropuskClick();
    QCOMPARE(m_engine->CurrentTask, to);
    QCOMPARE(m_record.pages, QList<int> {to});
    QCOMPARE(m_engine->Attempts, 0);
    QCOMPARE(m_record.ends, 0);
}

// On the only unfinished task, "Пропустить" keeps it and only clears its tries.
void TestEngine::skipOnOnlyOpenTaskStays()
{
    finish({0, 1, 3, 4});
    m_engine->CurrentTask = 2;
    m_record.pages.clear();
    m_engine->ProverkaOtveta(false);
    m_engine->ButtonPropuskClick();
    QCOMPARE(m_engine->CurrentTask, 2);
    QCOMPARE(m_record.pages, QList<int> {2});
    QCOMPARE(m_engine->Attempts, 0);
    QCOMPARE(m_record.ends, 0);
}

void TestEngine::fifthFinalAnswerEndsLevelOnce_data()
{
    QTest::addColumn<bool>("lastRight");
    QTest::newRow("right") << true;
    QTest::newRow("third wrong try") << false;
}

// The final answer of the fifth task ends the level after its dialog, and only once.
void TestEngine::fifthFinalAnswerEndsLevelOnce()
{
    QFETCH(bool, lastRight);
    finish({0, 1, 2, 3});
    QCOMPARE(m_engine->CurrentTask, 4);
    const int dialogsBefore = int(m_record.dialogs.size());
    if (lastRight) {
        m_engine->ProverkaOtveta(true);
    } else {
        for (int i = 0; i < 3; ++i)
            m_engine->ProverkaOtveta(false);
    }
    QCOMPARE(m_record.ends, 1);
    QCOMPARE(m_engine->RightCount + m_engine->WrongCount, 5);
    QCOMPARE(m_engine->RightCount, lastRight ? 5 : 4);
    QCOMPARE(m_engine->Attempts, 0);
    QVERIFY(m_engine->levelEnded());
    // Nothing more happens on an ended level.
    m_engine->ButtonPropuskClick();
    m_engine->ProverkaOtveta(true);
    QCOMPARE(m_record.ends, 1);
    QCOMPARE(int(m_record.dialogs.size()), dialogsBefore + (lastRight ? 1 : 3));
}

QTEST_APPLESS_MAIN(TestEngine)
#include "tst_engine.moc"
