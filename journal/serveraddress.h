#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;

namespace journal {

// Where the classroom's PostgreSQL server is, from a libpq URI
// (postgresql://user@host:port/database?param=value). Passwords never come this way: libpq takes
// them from ~/.pgpass or PGPASSWORD.
struct ServerAddress
{
    QString host;
    int port = -1;
    QString database;
    QString user;
    QStringList options;   // further libpq parameters, "key='value'"

    // Reads a URI; an empty error means it was understood.
    static ServerAddress parse(const QString &uri, QString *error);

    void applyTo(QSqlDatabase &db) const;
};

} // namespace journal
