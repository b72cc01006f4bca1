#pragma once

#include <Qsci/qscilexer.h>

// Scintilla has lexers for VBScript and PowerShell that QScintilla does not wrap; these two give
// them names, keywords and colours.
class LexerVBScript : public QsciLexer {
    Q_OBJECT
public:
    explicit LexerVBScript(QObject* parent = nullptr) : QsciLexer(parent) {}
    const char* language() const override { return "VBScript"; }
    const char* lexer() const override { return "vbscript"; }
    const char* keywords(int set) const override;
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
    QFont defaultFont(int style) const override;
};

class LexerPowerShell : public QsciLexer {
    Q_OBJECT
public:
    explicit LexerPowerShell(QObject* parent = nullptr) : QsciLexer(parent) {}
    const char* language() const override { return "PowerShell"; }
    const char* lexer() const override { return "powershell"; }
    const char* keywords(int set) const override;
    QString description(int style) const override;
    QColor defaultColor(int style) const override;
};
