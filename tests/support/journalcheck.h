#pragma once

#include "journal/runrecord.h"

#include <QString>
#include <QStringList>

#include <array>

// Helpers for the journal's tests: made-up runs, and other programs recording at the same moment.
namespace childtest {

// A finished run with the given names and `right` tasks right out of fifteen (the first ones),
// ended on the given local day and time.
journal::RunRecord madeUpRun(const QString &surname, const QString &schoolClass, int right,
                             const QDateTime &ended);

// Starts one journal_writer process per surname, each recording one run into its folder (and to
// the server when `url` is set) at the same moment; returns once all have ended, false if any failed.
bool recordAtOnce(const QStringList &folders, const QStringList &surnames, const QString &url = {});

// The PostgreSQL server of the test run: its folder, or empty when the tests run without one.
QString testServerFolder();
// The URI of the test server for a role.
QString testServerUrl(const QString &role);
// Stops or starts the test server.
bool controlTestServer(const QString &action);

} // namespace childtest
