/*
 * Turns journal run summaries into semicolon-separated text: a header row, then one row per run.
 * Each row holds the date, surname, class, per-level counts, grade, computer, one 0/1 column per
 * task and the run id. Text fields go through csvField, which marks formula-like starts and quotes
 * fields that hold separators or line breaks.
 */
#include "journal/csv.h"

#include <QStringList>

namespace journal {

QByteArray csvField(const QString &text)
{
    QString field = text;
    // A leading tab or carriage return also gets the apostrophe; e.g. "-5" becomes "'-5".
    if (!field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.front()))
        field.prepend(QLatin1Char('\''));
    if (field.contains(QLatin1Char(';')) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\n'))
        || field.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the field is wrapped, so a"b becomes "a""b".
        field.replace(QLatin1Char('"'), QLatin1String("\"\""));
        field = QLatin1Char('"') + field + QLatin1Char('"');
    }
    return field.toUtf8();
}

QByteArray csv(const std::vector<RunSummary> &runs)
{
    // The UTF-8 byte-order mark, written once before the header.
    QByteArray out("\xEF\xBB\xBF");
    QStringList header {QStringLiteral("Дата"), QStringLiteral("Фамилия"), QStringLiteral("Класс"),
                        QStringLiteral("I верно"), QStringLiteral("I неверно"), QStringLiteral("II верно"),
                        QStringLiteral("II неверно"), QStringLiteral("III верно"), QStringLiteral("III неверно"),
                        QStringLiteral("Оценка"), QStringLiteral("Компьютер")};
    const char *levels[] = {"I", "II", "III"};
    for (int task = 0; task < TaskCount; ++task)
        header << QStringLiteral("%1.%2").arg(QLatin1String(levels[task / TasksPerLevel])).arg(task % TasksPerLevel + 1);
    header << QStringLiteral("Номер");
    out += header.join(QLatin1Char(';')).toUtf8() + "\r\n";
    for (const RunSummary &run : runs) {
        // The date skips csvField because its fixed format holds no separator, quote or line
        // break.
        QList<QByteArray> fields {run.ended.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")).toUtf8(),
                                  csvField(run.surname), csvField(run.schoolClass)};
        for (int level = 0; level < LevelCount; ++level)
            fields << QByteArray::number(run.right[level]) << QByteArray::number(run.wrong[level]);
        fields << csvField(run.grade) << csvField(run.computer);
        for (int task = 0; task < TaskCount; ++task)
            fields << QByteArray((run.rightTasks >> task) & 1 ? "1" : "0");
        fields << csvField(run.id);
        out += fields.join(';') + "\r\n";
    }
    return out;
}

} // namespace journal
