#include "levels/TestProgram2.h"

#include "app/stage.h"
#include "engine/levelcompletion.h"
#include "levels/level2checks.h"
#include "toolkit/handlers.h"

TForm_2 *Form_2 = nullptr;

namespace {

// A line drawn on the canvas stops one pixel short of its end, so the grid's lines run one past the last.
constexpr int GridRight = level2::CellWidth * (level2::GridLines - 1) + 2;
constexpr int GridBottom = level2::CellHeight * (level2::GridLines - 1) + 2;
// The route marker's corner lies this far up and left of the grid point it stands on.
constexpr int MarkerOffset = 6;

const QColor RouteRed(255, 0, 0);
const QColor FigureGrey(128, 128, 128);
const QColor SolvedSilver(192, 192, 192);

} // namespace

TForm_2::TForm_2(QWidget *parent)
    : LevelForm([this] { levelcompletion::endLevel2(engine()); }, parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui.setupUi(this);
    finishLayout();
    // "Пропустить" and "Выход" come first in the Tab order, yet lie over the pages.
    ui.Button1->raise();
    ui.Button2->raise();

    toolkit::onEvent(ui.Button33, &QPushButton::clicked, this, &TForm_2::Button1Click);
    for (QPushButton *set : {ui.Button5, ui.Button7, ui.Button8})
        toolkit::onEvent(set, &QPushButton::clicked, this, &TForm_2::Button1Click);
    toolkit::onEvent(ui.Button1, &QPushButton::clicked, this, &TForm_2::ButtonPropuskClick);
    toolkit::onEvent(ui.Button2, &QPushButton::clicked, this, &TForm_2::Button2Click);
    toolkit::onEvent(ui.TabSheet1, &TabSheet::shown, this, &TForm_2::TabSheet1Enter);
    toolkit::onEvent(ui.TabSheet1, &TabSheet::hidden, this, &TForm_2::TabSheet1Exit);
    connect(ui.Image, &Picture::mouseDown, this,
            [this](Qt::MouseButton button, QPoint at, Qt::KeyboardModifiers shift) {
                toolkit::runHandler([&] { ImageMouseDown(ui.Image, button, shift, at.x(), at.y()); });
            });
    toolkit::onEvent(ui.TabSheet2, &TabSheet::shown, this, &TForm_2::TabSheet2Show);
    toolkit::onEvent(ui.TabSheet2, &TabSheet::hidden, this, &TForm_2::TabSheet2Hide);
    for (QPushButton *number : {ui.Button34, ui.Button28, ui.Button27, ui.Button6, ui.Button3, ui.Button4})
        toolkit::onEvent(number, &QPushButton::clicked, this, &TForm_2::Button34Click);
    toolkit::onEvent(ui.TabSheet4, &TabSheet::shown, this, &TForm_2::TabSheet4Show);
    toolkit::onEvent(ui.TabSheet4, &TabSheet::hidden, this, &TForm_2::TabSheet4Hide);

    FormCreate(this);
}

// "Готово" of pages 3 and 5, and the three answer buttons of page 4.
void TForm_2::Button1Click(QObject *Sender)
{
    bool verdict = false;
    switch (engine().CurrentTask) {
    case 2:
        verdict = level2::shapesAnswer(ui.Edit13->text(), ui.Edit16->text(), ui.Edit17->text());
        break;
    case 3:
        verdict = level2::setsAnswer(Sender->objectName());
        break;
    case 4:
        verdict = level2::riddlesAnswer(ui.Edit1->text(), ui.Edit2->text());
        break;
    default:
        // Pages 1 and 2 keep "Готово" hidden and take their answers by clicks.
        return;
    }
    ProverkaOtveta(verdict);
}

void TForm_2::Button2Click(QObject *)
{
    app::confirmExit();
}

void TForm_2::FormCreate(QObject *)
{
    createEngine(ui.PageControl1);
    ui.Button1->setFocus();
}

// A page that takes its answer by clicks hides "Готово" while it is on screen. The new page is
// shown before the old one is hidden, so a hide handler checks what is on screen now.
void TForm_2::showDoneOnTypedPages()
{
    const int shown = ui.PageControl1->activePageIndex();
    ui.Button33->setVisible(shown == 2 || shown == 4);
}

// The grid goes over whatever earlier visits drew, and the route starts again at its start point.
void TForm_2::TabSheet1Enter(QObject *)
{
    ui.Button33->hide();
    Canvas &canvas = ui.Image->canvas();
    canvas.pen.width = 1;
    canvas.pen.style = Canvas::PenStyle::Solid;
    canvas.pen.mode = Canvas::PenMode::Black;
    for (int i = 0; i < level2::GridLines; ++i) {
        canvas.moveTo(level2::CellWidth * i + 1, 1);
        canvas.lineTo(level2::CellWidth * i + 1, GridBottom);
    }
    for (int i = 0; i < level2::GridLines; ++i) {
        canvas.moveTo(1, level2::CellHeight * i + 1);
        canvas.lineTo(GridRight, level2::CellHeight * i + 1);
    }
    ui.Shape1->move(ui.Image->x() + level2::CellWidth * level2::StartPoint.column - MarkerOffset,
                    ui.Image->y() + level2::CellHeight * level2::StartPoint.row - MarkerOffset);
    Step = 1;
}

// Every mouse button counts alike. Only a wrong point and the closing of the figure give a verdict.
void TForm_2::ImageMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    const level2::GridPoint snapped = level2::snapToGrid(X, Y);
    if (!level2::routePressRight(Step, snapped)) {
        ProverkaOtveta(false);
        return;
    }
    // The marker's place is the only record of the point the route has reached.
    const int a = level2::CellWidth * ((ui.Shape1->x() + MarkerOffset - ui.Image->x()) / level2::CellWidth);
    const int b = level2::CellHeight * ((ui.Shape1->y() + MarkerOffset - ui.Image->y()) / level2::CellHeight);
    const int xs = level2::CellWidth * snapped.column;
    const int ys = level2::CellHeight * snapped.row;
    Canvas &canvas = ui.Image->canvas();
    if (xs == a || ys == b) {
        canvas.pen.width = 3;
        canvas.pen.mode = Canvas::PenMode::Copy;
        canvas.pen.color = RouteRed;
        canvas.moveTo(a + 1, b + 1);
        canvas.lineTo(xs + 1, ys + 1);
        ui.Shape1->move(xs - MarkerOffset + ui.Image->x(), ys - MarkerOffset + ui.Image->y());
    }
    ++Step;
    if (Step == level2::RouteLength + 1) {
        canvas.pen.width = 0;
        canvas.brush.color = FigureGrey;
        canvas.pen.color = FigureGrey;
        for (const level2::CanvasRect &r : level2::FigureRects)
            canvas.rectangle(r.x1, r.y1, r.x2, r.y2);
        ProverkaOtveta(true);
    }
}

void TForm_2::TabSheet1Exit(QObject *)
{
    showDoneOnTypedPages();
}

// The chain starts again at "3 + 3"; examples greyed on an earlier visit stay grey.
void TForm_2::TabSheet2Show(QObject *)
{
    ui.Button33->hide();
    Step = 1;
    ui.Panel3->show();
}

void TForm_2::TabSheet2Hide(QObject *)
{
    ui.RxGIFAnimator1->setAnimate(false);
    showDoneOnTypedPages();
    for (QLabel *example : {ui.Panel1, ui.Panel2, ui.Panel3, ui.Panel4, ui.Panel5, ui.Panel6})
        example->hide();
}

QLabel *TForm_2::examplePanel(QLatin1String name) const
{
    return ui.Panel0->findChild<QLabel *>(name, Qt::FindDirectChildrenOnly);
}

// A right number opens the example that begins with it and greys the solved one, without a
// verdict; only the sixth closes the chain.
void TForm_2::Button34Click(QObject *Sender)
{
    const QString caption = static_cast<QPushButton *>(Sender)->text();
    if (!level2::chainPressRight(Step, caption)) {
        ProverkaOtveta(false);
        return;
    }
    const level2::ChainLink &link = level2::Chain[Step - 1];
    QLabel *solved = examplePanel(link.greyed);
    QPalette silver = solved->palette();
    silver.setColor(QPalette::Window, SolvedSilver);
    solved->setPalette(silver);
    if (Step < int(level2::Chain.size())) {
        ++Step;
        examplePanel(link.opened)->show();
    } else {
        ui.RxGIFAnimator1->setAnimate(true);
        ProverkaOtveta(true);
    }
}

void TForm_2::TabSheet4Show(QObject *)
{
    ui.Button33->hide();
}

void TForm_2::TabSheet4Hide(QObject *)
{
    showDoneOnTypedPages();
}
