#pragma once

#include <QStringList>

class QTextStream;

// dererez-cli tag [--workspace DIR] --caret N FILE
int runTagCommand(const QStringList& args, QTextStream& out, QTextStream& err);
// dererez-cli check [--workspace DIR] [--selection START:LENGTH] [--run CHECK]... [--fail-on-findings] FILE
int runCheckCommand(const QStringList& args, QTextStream& out, QTextStream& err);
