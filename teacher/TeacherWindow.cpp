/*
 * Shows the teacher the journal's runs in a table, with a class filter, a date range, a chart and
 * a count. m_runs holds every run summary, and the proxy m_filter stands between it and the table,
 * so the table and the chart follow the filter. applyFilter hands the three controls to the proxy
 * and refreshes the chart and the count. Opening a run maps the proxy row back to m_runs to get
 * its id, then fetches the full record from m_database for runDialog. Export writes only the runs
 * that are shown.
 */
#include "teacher/TeacherWindow.h"

#include "journal/csv.h"
#include "toolkit/errors.h"
#include "toolkit/textfile.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace teacher {

TeacherWindow::TeacherWindow(journal::Database database, int pending, QWidget *parent)
    : QWidget(parent)
    , m_database(std::move(database))
{
    ui.setupUi(this);
    m_runs.setRuns(m_database.runs());
    m_filter.setSourceModel(&m_runs);
    ui.runTable->setModel(&m_filter);
    // Sorting goes through the proxy, so a row of the view is not the row with the same number in
    // m_runs.
    ui.runTable->sortByColumn(RunsModel::Date, Qt::AscendingOrder);
    ui.runTable->verticalHeader()->hide();
    // Columns fit the rows in view, not all ten thousand.
    ui.runTable->horizontalHeader()->setResizeContentsPrecision(200);
    ui.runTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ui.runTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The surname column takes the width left over, and the other columns fit their contents.
    ui.runTable->horizontalHeader()->setSectionResizeMode(RunsModel::Surname, QHeaderView::Stretch);

    // This first item carries no data, so currentData() is invalid and applyFilter passes a null
    // class, which shows every class.
    ui.classFilter->addItem(QStringLiteral("Все классы"));
    for (const QString &name : m_runs.classes())
        ui.classFilter->addItem(name, name);
    // From the first run's day to the last one's, so that every run shows at first.
    QDate first;
    QDate last;
    for (int row = 0; row < m_runs.rowCount(); ++row) {
        const QDate day = m_runs.day(row);
        // An invalid QDate means no day has been seen yet, so the first row sets both ends.
        first = first.isValid() ? std::min(first, day) : day;
        last = last.isValid() ? std::max(last, day) : day;
    }
    // An empty journal leaves both dates invalid, so both become today.
    if (!first.isValid())
        first = last = QDate::currentDate();
    ui.dateFrom->setDate(first);
    ui.dateTo->setDate(last);
    // A negative count hides the note, while zero still shows "0".
    if (pending < 0)
        ui.pendingLabel->hide();
    else
        ui.pendingLabel->setText(QStringLiteral("Ждут отправки на сервер: %1").arg(pending));

    connect(ui.classFilter, &QComboBox::currentIndexChanged, this, &TeacherWindow::applyFilter);
    connect(ui.dateFrom, &QDateEdit::dateChanged, this, &TeacherWindow::applyFilter);
    connect(ui.dateTo, &QDateEdit::dateChanged, this, &TeacherWindow::applyFilter);
    connect(ui.openRunButton, &QPushButton::clicked, this, [this] { toolkit::runHandler([this] { openRunClick(); }); });
    // The clicked index is ignored, and the selection decides which run opens.
    connect(ui.runTable, &QTableView::doubleClicked, this, [this] { toolkit::runHandler([this] { openRunClick(); }); });
    connect(ui.exportButton, &QPushButton::clicked, this, [this] { toolkit::runHandler([this] { exportClick(); }); });
    // The dates above were set before the connections existed, so the filter must be applied once
    // by hand.
    applyFilter();
}

void TeacherWindow::applyFilter()
{
    const QVariant schoolClass = ui.classFilter->currentData();
    m_filter.setFilter(schoolClass.isValid() ? schoolClass.toString() : QString(), ui.dateFrom->date(),
                       ui.dateTo->date());
    ui.chart->setRuns(m_filter.shownRuns());
    // For example, "Показано 3 из 10" means 3 rows pass the filter out of 10 runs in all.
    ui.countLabel->setText(QStringLiteral("Показано %1 из %2").arg(m_filter.rowCount()).arg(m_runs.rowCount()));
}

void TeacherWindow::openRunClick()
{
    // With several rows selected, the first in the list opens; with none, nothing happens.
    const QModelIndexList selected = ui.runTable->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    // For example, after sorting, proxy row 0 may be row 7 of m_runs.
    const journal::RunSummary &summary = m_runs.run(m_filter.mapToSource(selected.first()).row());
    QDialog *dialog = runDialog(m_database.run(summary.id), this);
    // open() returns at once and shows the dialog window-modal, and the attribute deletes the
    // dialog when it closes.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void TeacherWindow::exportClick()
{
    const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить в CSV"),
                                                      QStringLiteral("журнал.csv"),
                                                      QStringLiteral("CSV (*.csv)"), nullptr,
                                                      QFileDialog::DontUseNativeDialog);
    // A cancelled dialog gives an empty name, and then nothing is written.
    if (file.isEmpty())
        return;
    // Only the runs that pass the current filter go into the file.
    toolkit::replaceFile(file, journal::csv(m_filter.shownRuns()));
}

// The dialog is returned unshown and belongs to parent. Its title reads surname, class and the end
// time in local time.
QDialog *runDialog(const journal::RunRecord &run, QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("runDialog"));
    dialog->setWindowTitle(QStringLiteral("%1, %2 — %3")
                               .arg(run.surname, run.schoolClass,
                                    run.ended.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
    auto *layout = new QVBoxLayout(dialog);
    // One row per task of the run, and five columns.
    auto *table = new QTableWidget(journal::TaskCount, 5, dialog);
    table->setObjectName(QStringLiteral("taskTable"));
    table->setHorizontalHeaderLabels({QStringLiteral("Задание"), QStringLiteral("Ответ"), QStringLiteral("Попыток"),
                                      QStringLiteral("Пропусков"), QStringLiteral("Секунд")});
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    static const char *levels[] = {"I", "II", "III"};
    for (int task = 0; task < journal::TaskCount; ++task) {
        const journal::TaskRecord &record = run.tasks[task];
        const QStringList cells {
            QStringLiteral("%1.%2").arg(QLatin1String(levels[task / journal::TasksPerLevel])).arg(task % journal::TasksPerLevel + 1),
            record.right ? QStringLiteral("верно") : QStringLiteral("неверно"), QString::number(record.tries),
            QString::number(record.skips), QString::number(record.seconds, 'f', 1)};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignCenter);
            // Only the answer column is coloured: green for right, red for wrong.
            if (column == 1)
                item->setForeground(record.right ? QColor(0x1e, 0x7a, 0x34) : QColor(0xb0, 0x20, 0x20));
            table->setItem(task, column, item);
        }
    }
    table->resizeColumnsToContents();
    // The height fits every task row plus the header, so the table opens without a vertical scroll
    // bar.
    table->setMinimumSize(440, table->verticalHeader()->defaultSectionSize() * journal::TaskCount
                                    + table->horizontalHeader()->sizeHint().height() + 4);
    layout->addWidget(table);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // Close emits rejected, which closes the dialog.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return dialog;
}

} // namespace teacher
