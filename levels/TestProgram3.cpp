#include "levels/TestProgram3.h"

#include "app/stage.h"
#include "engine/levelcompletion.h"
#include "levels/level3checks.h"
#include "toolkit/conversions.h"
#include "toolkit/handlers.h"

#include <algorithm>
#include <array>
#include <span>

TForm_3 *Form_3 = nullptr;

TForm_3::TForm_3(QWidget *parent)
    : LevelForm([this] { levelcompletion::endLevel3(engine()); }, parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui.setupUi(this);
    finishLayout();
    // The bundled Garamond is narrower than the layout's: these runs of blanks would slip under edits and off cells.
    for (QLabel *label : {ui.Label16, ui.Label3, ui.Label12, ui.Label24}) {
        QFont font = label->font();
        font.setLetterSpacing(QFont::AbsoluteSpacing, font.pixelSize() / 25.0);
        label->setFont(font);
    }

    toolkit::onEvent(ui.Button9, &QPushButton::clicked, this, &TForm_3::Button1Click);
    toolkit::onEvent(ui.Button1, &QPushButton::clicked, this, &TForm_3::ButtonPropuskClick);
    toolkit::onEvent(ui.Button2, &QPushButton::clicked, this, &TForm_3::Button2Click);
    toolkit::onEvent(ui.TabSheet1, &TabSheet::shown, this, &TForm_3::TabSheet1Show);
    toolkit::onEvent(ui.TabSheet1, &TabSheet::hidden, this, &TForm_3::TabSheet1Hide);
    toolkit::onEvent(ui.TabSheet2, &TabSheet::shown, this, &TForm_3::TabSheet2Show);
    toolkit::onEvent(ui.TabSheet5, &TabSheet::shown, this, &TForm_3::TabSheet5Show);
    for (QPushButton *odd : {ui.BitBtn4, ui.BitBtn6, ui.BitBtn15, ui.BitBtn18})
        toolkit::onEvent(odd, &QPushButton::clicked, this, &TForm_3::BitBtn4Click);
    for (QPushButton *other : {ui.BitBtn1, ui.BitBtn2, ui.BitBtn3, ui.BitBtn5, ui.BitBtn7, ui.BitBtn8, ui.BitBtn9,
                               ui.BitBtn10, ui.BitBtn11, ui.BitBtn12, ui.BitBtn13, ui.BitBtn14, ui.BitBtn16,
                               ui.BitBtn17, ui.BitBtn19, ui.BitBtn20})
        toolkit::onEvent(other, &QPushButton::clicked, this, &TForm_3::BitBtn1Click);
    for (QPushButton *letter : {ui.BitBtn21, ui.BitBtn22, ui.BitBtn23, ui.BitBtn24, ui.BitBtn25, ui.BitBtn26,
                                ui.BitBtn27, ui.BitBtn28, ui.BitBtn29, ui.BitBtn30})
        toolkit::onEvent(letter, &QPushButton::clicked, this, &TForm_3::BitBtn21Click);

    FormCreate(this);
}

void TForm_3::FormCreate(QObject *)
{
    AnswerCells = {ui.Label25, ui.Label26, ui.Label27, ui.Label28, ui.Label29, ui.Label30,
                   ui.Label31, ui.Label32, ui.Label33, ui.Label34, ui.Label35, ui.Label36};
    createEngine(ui.PageControl1);
    ui.Button1->setFocus();
}

void TForm_3::Button2Click(QObject *)
{
    app::confirmExit();
}

// "Готово" judges whichever page is shown; a page-1 text that is no number ends it before any try counts.
void TForm_3::Button1Click(QObject *)
{
    bool verdict = false;
    switch (engine().CurrentTask) {
    case 0:
        verdict = level3::questionsAnswer({ui.Edit3->text(), ui.Edit4->text(), ui.Edit5->text(), ui.Edit6->text(),
                                           ui.Edit7->text(), ui.Edit8->text(), ui.Edit9->text(), ui.Edit10->text(),
                                           ui.Edit11->text()});
        break;
    case 1:
        verdict = level3::oddNumbersAnswer(OddFound);
        break;
    case 2:
        verdict = level3::polygonsAnswer({ui.CheckBox1->isChecked(), ui.CheckBox2->isChecked(),
                                          ui.CheckBox3->isChecked(), ui.CheckBox4->isChecked(),
                                          ui.CheckBox5->isChecked(), ui.CheckBox6->isChecked(),
                                          ui.CheckBox7->isChecked()});
        break;
    case 3:
        verdict = level3::solutionsAnswer(ui.Edit12->text(), ui.Edit13->text(), ui.Edit14->text());
        break;
    case 4: {
        QStringList captions;
        for (const QLabel *cell : AnswerCells)
            captions << cell->text();
        verdict = level3::cipherAnswer(captions);
        break;
    }
    }
    ProverkaOtveta(verdict);
}

void TForm_3::TabSheet1Show(QObject *)
{
    ui.RxGIFAnimator1->setAnimate(true);
}

void TForm_3::TabSheet1Hide(QObject *)
{
    ui.RxGIFAnimator1->setAnimate(false);
}

// The count starts from the odd ones out already blank, so a return after a skip stays solvable.
void TForm_3::TabSheet2Show(QObject *)
{
    OddFound = int(std::ranges::count_if(std::array {ui.BitBtn4, ui.BitBtn6, ui.BitBtn15, ui.BitBtn18},
                                         [](const QPushButton *odd) { return odd->text().isEmpty(); }));
}

// A wrong number is a wrong try at once.
void TForm_3::BitBtn1Click(QObject *)
{
    ProverkaOtveta(false);
}

// An odd one out vanishes from its button and counts once; its blank button counts no more.
void TForm_3::BitBtn4Click(QObject *Sender)
{
    auto *button = static_cast<QPushButton *>(Sender);
    if (button->text().isEmpty())
        return;
    button->setText(QString());
    ++OddFound;
}

void TForm_3::TabSheet5Show(QObject *)
{
    CurrentLetterLabel = ui.Label25;
    ui.Label25->setText(QStringLiteral(" ?"));
    for (QLabel *cell : std::span(AnswerCells).subspan(1))
        cell->setText(QString());
}

// The cell's place in the row comes from the digits of its name: Label25 is the first, Label36 the last.
void TForm_3::BitBtn21Click(QObject *Sender)
{
    CurrentLetterLabel->setText(QLatin1Char(' ') + static_cast<QPushButton *>(Sender)->text());
    const int number = toolkit::strictToInt(CurrentLetterLabel->objectName().mid(5, 2));
    if (number >= 25 && number <= 35)
        CurrentLetterLabel = AnswerCells[std::size_t(number + 1 - 25)];
    if (number != 36)
        CurrentLetterLabel->setText(QStringLiteral(" ?"));
}
