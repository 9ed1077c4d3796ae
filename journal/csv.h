#pragma once

#include "journal/runrecord.h"

#include <QByteArray>

#include <vector>

namespace journal {

// Runs as a spreadsheet file that Russian spreadsheet programs open directly: UTF-8 with a
// byte-order mark, fields separated by semicolons, lines ended by CR LF, times in local time.
QByteArray csv(const std::vector<RunSummary> &runs);

// One text field: quoted when it holds a separator, a quote or a line break; a leading = + - @
// gets an apostrophe, so a spreadsheet never runs a surname as a formula.
QByteArray csvField(const QString &text);

} // namespace journal
