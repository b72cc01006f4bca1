/*
 * Builds the analyse benchmark's script in memory by appending one fixed list of statements,
 * newline after newline, units times and then dropping the final newline. The text holds no
 * trailing empty line, so its line count is exactly units times the size of the unit.
 */
#pragma once

#include <QString>
#include <QStringList>

// The analyse benchmark's script: a 27-line unit of object creation, conditions, loops and a
// function, repeated to 50,004 lines. bench/compare_analyse.sh writes the same text.
inline QString scriptBenchText(int units = 1852) {
    // The 27 entries here and the default of 1852 units give 27 × 1852 = 50,004 lines. Adding or
    // removing a line changes that total.
    const QStringList unit = {
        QStringLiteral("' Unit"),
        QStringLiteral("Set fso = CreateObject(\"Scripting.FileSystemObject\")"),
        QStringLiteral("Set sh = WScript.CreateObject(\"WScript.Shell\")"),
        QStringLiteral("Set fo = fso.GetFolder(\"C:\\Temp\")"),
        QStringLiteral("n = 0"),
        QStringLiteral("navn = \"Fil\" & n"),
        QStringLiteral("If n = 0 Then"),
        QStringLiteral("  WScript.Echo \"Ingen filer\""),
        QStringLiteral("Else"),
        QStringLiteral("  WScript.Echo navn"),
        QStringLiteral("End If"),
        QStringLiteral("For Each f In fo.Files"),
        QStringLiteral("  n = n + f.Size"),
        QStringLiteral("Next"),
        QStringLiteral("Do Until n > 10"),
        QStringLiteral("  n = n + 1"),
        QStringLiteral("Loop"),
        QStringLiteral("For i = 1 To 10 Step 2"),
        QStringLiteral("  s = Left(navn, i)"),
        QStringLiteral("Next"),
        QStringLiteral("Function Dobbelt(a)"),
        QStringLiteral("Dobbelt = a * 2"),
        QStringLiteral("End Function"),
        QStringLiteral("r = Dobbelt(n)"),
        QStringLiteral("Set ts = fso.OpenTextFile(\"C:\\Temp\\a.txt\", 1)"),
        QStringLiteral("linje = ts.ReadLine"),
        QStringLiteral("ts.Close"),
    };
    QString out;
    // Each line is appended with its own newline. The chop below removes only the last one.
    for (int i = 0; i < units; ++i)
        for (const QString& l : unit)
            out += l + u'\n';
    // With units = 0 the text stays empty and chop leaves it empty.
    out.chop(1);
    return out;
}
