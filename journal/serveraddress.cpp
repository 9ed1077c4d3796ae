#include "journal/serveraddress.h"

#include <QSqlDatabase>
#include <QUrl>
#include <QUrlQuery>

namespace journal {

namespace {

QString quotedOption(const QString &value)
{
    QString quoted = value;
    // Backslashes are doubled first, so the backslash added before each quote is not doubled
    // again: it's becomes 'it\'s'.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// Accepts only ASCII lowercase letters and underscores: sslmode passes, while SSLMode and ssl2 do
// not.
bool isOptionName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        if (!(c.isLower() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

} // namespace

ServerAddress ServerAddress::parse(const QString &uri, QString *error)
{
    ServerAddress address;
    // error must point to a string; an empty one afterwards means success.
    error->clear();
    const QString noPassword = QStringLiteral(
        "The journal address must not hold a password: put it in ~/.pgpass or PGPASSWORD.");
    if (!uri.startsWith(QLatin1String("postgresql://")) && !uri.startsWith(QLatin1String("postgres://"))) {
        *error = QStringLiteral("The journal address must start with postgresql://");
        return address;
    }
    // The authority is read by hand: QUrl would accept a password silently and drop a "/" host.
    const qsizetype authorityStart = uri.indexOf(QLatin1String("://")) + 3;
    qsizetype authorityEnd = authorityStart;
    while (authorityEnd < uri.size() && uri[authorityEnd] != QLatin1Char('/') && uri[authorityEnd] != QLatin1Char('?'))
        ++authorityEnd;
    QString authority = uri.mid(authorityStart, authorityEnd - authorityStart);
    const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
    if (at >= 0) {
        const QString userInfo = authority.left(at);
        // Any ':' in the user part is taken as a password.
        if (userInfo.contains(QLatin1Char(':'))) {
            *error = noPassword;
            return address;
        }
        address.user = QUrl::fromPercentEncoding(userInfo.toUtf8());
        authority = authority.mid(at + 1);
    }
    QString hostPart = authority;
    const qsizetype colon = authority.lastIndexOf(QLatin1Char(':'));
    // "db:5432" gives port 5432 and host db. "[::1]:5432" does not end in ']', so it gives port
    // 5432 with host "[::1]", whose brackets are then stripped. A bare "[::1]" keeps port -1.
    if (colon >= 0 && !authority.endsWith(QLatin1Char(']'))) {
        bool ok = false;
        address.port = authority.mid(colon + 1).toInt(&ok);
        if (!ok || address.port <= 0 || address.port > 65535) {
            *error = QStringLiteral("The journal address has no valid port: %1").arg(authority.mid(colon + 1));
            return address;
        }
        hostPart = authority.left(colon);
    }
    if (hostPart.startsWith(QLatin1Char('[')) && hostPart.endsWith(QLatin1Char(']')))
        hostPart = hostPart.mid(1, hostPart.size() - 2);
    address.host = QUrl::fromPercentEncoding(hostPart.toUtf8());

    const qsizetype queryStart = uri.indexOf(QLatin1Char('?'), authorityEnd);
    const QString path = uri.mid(authorityEnd, (queryStart < 0 ? uri.size() : queryStart) - authorityEnd);
    // A path of "/" alone names no database, while "/school" names school.
    if (path.size() > 1)
        address.database = QUrl::fromPercentEncoding(path.mid(1).toUtf8());
    if (queryStart < 0)
        return address;

    const QUrlQuery query(uri.mid(queryStart + 1));
    for (const auto &[rawKey, rawValue] : query.queryItems(QUrl::FullyDecoded)) {
        const QString key = rawKey;
        const QString value = rawValue;
        if (key == QLatin1String("password") || key == QLatin1String("passfile")) {
            *error = noPassword;
            return address;
        }
        // A ';' in a value would split the options joined in applyTo.
        if (!isOptionName(key) || value.contains(QLatin1Char(';'))) {
            *error = QStringLiteral("The journal address has a parameter that cannot be used: %1").arg(key);
            return address;
        }
        // Query values replace those taken from the authority.
        if (key == QLatin1String("host") || key == QLatin1String("hostaddr"))
            address.host = value;
        else if (key == QLatin1String("port"))
            address.port = value.toInt();
        else if (key == QLatin1String("dbname"))
            address.database = value;
        else if (key == QLatin1String("user"))
            address.user = value;
        else
            address.options << key + QLatin1Char('=') + quotedOption(value);
    }
    return address;
}

void ServerAddress::applyTo(QSqlDatabase &db) const
{
    db.setHostName(host);
    db.setPort(port);
    db.setDatabaseName(database);
    db.setUserName(user);
    QStringList all = options;
    // A server that is away must not keep a finished run waiting long.
    if (!std::any_of(all.cbegin(), all.cend(), [](const QString &o) { return o.startsWith(QLatin1String("connect_timeout=")); }))
        all << QStringLiteral("connect_timeout=5");
    db.setConnectOptions(all.join(QLatin1Char(';')));
}

} // namespace journal
