/*
 * Builds the first level's window and wires its buttons, pictures and edit fields to handlers.
 * Each checking handler turns one task's input into a verdict through the level1 checks and passes
 * it to ProverkaOtveta. All the skip buttons share one handler, and so do all the exit buttons.
 * The sign cells and caption buttons work as a pair: clicking a cell selects it through
 * SignEditIndex, and a caption button then writes into the selected cell. The closure given to
 * LevelForm calls endLevel1 with the engine when the level ends.
 */
#include "levels/TestProgram.h"

#include "app/stage.h"
#include "engine/levelcompletion.h"
#include "levels/level1checks.h"
#include "toolkit/conversions.h"
#include "toolkit/handlers.h"

TForm_1 *Form_1 = nullptr;

TForm_1::TForm_1(QWidget *parent)
    : LevelForm([this] { levelcompletion::endLevel1(engine()); }, parent)
{
    // Asks for a title bar without the usual system buttons, so leaving goes through the exit
    // buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui.setupUi(this);
    finishLayout();

    for (QPushButton *skip : {ui.Button27, ui.Propusk, ui.Button29, ui.Button30, ui.Button26})
        toolkit::onEvent(skip, &QPushButton::clicked, this, &TForm_1::ButtonPropuskClick);
    for (QPushButton *exit : {ui.Button4, ui.Button6, ui.Button22, ui.Button24, ui.Button2})
        toolkit::onEvent(exit, &QPushButton::clicked, this, &TForm_1::ButtonExit);

    toolkit::onEvent(ui.Button3, &QPushButton::clicked, this, &TForm_1::Button3Click);
    // Only Image12 counts as right; the other four pictures each report a wrong answer.
    toolkit::onEvent(ui.Image12, &Picture::clicked, this, &TForm_1::Truepicture);
    for (Picture *choice : {ui.Image10, ui.Image11, ui.Image13, ui.Image14})
        toolkit::onEvent(choice, &Picture::clicked, this, &TForm_1::Falsepicture);
    // These are the same eleven cells as SignEdits, in the same order.
    for (Edit *cell : {ui.Edit16, ui.Edit17, ui.Edit18, ui.Edit19, ui.Edit20, ui.Edit21, ui.Edit22, ui.Edit23,
                       ui.Edit24, ui.Edit25, ui.Edit26})
        toolkit::onEvent(cell, &Edit::clicked, this, &TForm_1::perevodEdit);
    for (QPushButton *caption : {ui.Button25, ui.Button5, ui.Button7, ui.Button8, ui.Button9, ui.Button10,
                                 ui.Button11, ui.Button12, ui.Button13, ui.Button14, ui.Button15, ui.Button16,
                                 ui.Button17, ui.Button18, ui.Button19, ui.Button20})
        toolkit::onEvent(caption, &QPushButton::clicked, this, &TForm_1::ButtonClick_N3);
    toolkit::onEvent(ui.Button21, &QPushButton::clicked, this, &TForm_1::Button21Click);
    toolkit::onEvent(ui.Button23, &QPushButton::clicked, this, &TForm_1::Button23Click);
    toolkit::onEvent(ui.Button1, &QPushButton::clicked, this, &TForm_1::Button1Click);

    // Runs after setupUi, because FormCreate reads the generated widgets.
    FormCreate(this);
}

void TForm_1::FormCreate(QObject *)
{
    // The order here is the order in which Button1Click passes the texts to dictationAnswer.
    DigitEdits = {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4, ui.Edit5, ui.Edit6,
                  ui.Edit7, ui.Edit8, ui.Edit9, ui.Edit10, ui.Edit11, ui.Edit12};
    SignEdits = {ui.Edit16, ui.Edit17, ui.Edit18, ui.Edit19, ui.Edit20, ui.Edit21,
                 ui.Edit22, ui.Edit23, ui.Edit24, ui.Edit25, ui.Edit26};
    createEngine(ui.PageControl1);
    // Counted from 1, so Edit16 is the cell written to until another one is clicked.
    SignEditIndex = 1;
    ui.RxGIFAnimator1->setAnimate(true);
    ui.Button3->setFocus();
}

void TForm_1::ButtonExit(QObject *)
{
    app::confirmExit();
}

void TForm_1::Button3Click(QObject *)
{
    ProverkaOtveta(level1::squaresAnswer(ui.Edit13->text()));
}

void TForm_1::Truepicture(QObject *)
{
    ProverkaOtveta(true);
}

void TForm_1::Falsepicture(QObject *)
{
    ProverkaOtveta(false);
}

// The edit's place among the windows comes from the digits of its name: Edit16 is the first.
void TForm_1::perevodEdit(QObject *Sender)
{
    // "Edit16" yields "16" and so 1, and "Edit26" yields 11, matching the eleven entries of
    // SignEdits.
    SignEditIndex = toolkit::strictToInt(Sender->objectName().mid(4, 2)) - 15;
}

// The caption goes in whole, even "10" into a window that takes one typed character.
void TForm_1::ButtonClick_N3(QObject *Sender)
{
    // Subtracting one turns the index counted from 1 into the vector's index counted from 0.
    SignEdits[SignEditIndex - 1]->setText(static_cast<QPushButton *>(Sender)->text());
}

void TForm_1::Button21Click(QObject *)
{
    QStringList texts;
    for (const QLineEdit *cell : SignEdits)
        texts << cell->text();
    // The texts go in SignEdits order, starting with Edit16.
    ProverkaOtveta(level1::housesAnswer(texts));
}

void TForm_1::Button23Click(QObject *)
{
    ProverkaOtveta(level1::wordProblemsAnswer(ui.Edit14->text(), ui.Edit15->text()));
}

void TForm_1::Button1Click(QObject *)
{
    QStringList texts;
    for (const QLineEdit *box : DigitEdits)
        texts << box->text();
    // Twelve texts in DigitEdits order, from Edit1 to Edit12.
    ProverkaOtveta(level1::dictationAnswer(texts));
}
