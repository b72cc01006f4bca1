/*
 * Supplies keyword lists, style names, colours and a bold keyword font for Scintilla's VBScript
 * and PowerShell lexers as QsciLexer subclasses. QScintilla asks for these through virtual calls
 * by keyword set and by style number; a nullptr, an empty name or the base class default leaves
 * the matter to QScintilla.
 */
#include "ui/editor/Lexers.h"

#include <QColor>
#include <QFont>

// Style numbers of Scintilla's VB lexer: 0 default, 1 comment, 2 number, 3 keyword, 4 string,
// 5 preprocessor, 6 operator, 7 identifier, 8 date, 9 unterminated string.
const char* LexerVBScript::keywords(int set) const {
    // Only keyword set 1 is supplied; every other set gets nullptr, meaning no list.
    if (set == 1)
        return "and as byref byval call case class const dim do each else elseif empty end erase error "
               "eval execute exit explicit false for function get goto if imp in is let loop me mod new "
               "next not nothing null on option or preserve private property public randomize redim rem "
               "resume select set step stop sub then to true until wend while with xor";
    return nullptr;
}

QString LexerVBScript::description(int style) const {
    switch (style) {
    case 0:
        return tr("Standard");
    case 1:
        return tr("Kommentar");
    case 2:
        return tr("Tal");
    case 3:
        return tr("Nøgleord");
    case 4:
        return tr("Tekst");
    case 6:
        return tr("Operator");
    case 7:
        return tr("Navn");
    case 9:
        return tr("Uafsluttet tekst");
    default:
        // The unnamed styles up to 9 (5 and 8) are shown as "Andet"; an empty name above 9 tells
        // QScintilla the style number is not in use.
        return style <= 9 ? tr("Andet") : QString();
    }
}

QColor LexerVBScript::defaultColor(int style) const {
    switch (style) {
    case 1:
        // Strings and unterminated strings share a colour, and comments, numbers, keywords and
        // strings use the same colours as in the PowerShell lexer below, so both languages look
        // alike.
        return QColor(0x00, 0x7f, 0x00);
    case 2:
        return QColor(0x80, 0x40, 0x00);
    case 3:
        return QColor(0x00, 0x00, 0xb0);
    case 4:
    case 9:
        return QColor(0xa0, 0x20, 0x20);
    case 6:
        return QColor(0x40, 0x40, 0x40);
    default:
        return QsciLexer::defaultColor(style);
    }
}

QFont LexerVBScript::defaultFont(int style) const {
    QFont f = QsciLexer::defaultFont(style);
    // Only keywords are bold; every other style keeps the base default font.
    if (style == 3)
        f.setBold(true);
    return f;
}

// Style numbers of Scintilla's PowerShell lexer: 1 comment, 2 string, 3 character, 4 number,
// 5 variable, 6 operator, 8 keyword, 9 cmdlet, 10 alias, 13 comment block.
const char* LexerPowerShell::keywords(int set) const {
    if (set == 1)
        return "begin break catch class continue data do dynamicparam else elseif end enum exit filter "
               "finally for foreach from function if in param process return switch throw trap try until "
               "using var while";
    // Set 1 holds the language keywords and set 2 a list of common cmdlets; any other set has
    // none.
    if (set == 2)
        return "write-host write-output get-childitem get-content set-content get-item set-location "
               "get-location new-item remove-item copy-item move-item rename-item test-path get-process "
               "start-process stop-process where-object foreach-object select-object sort-object "
               "measure-object out-file import-csv export-csv invoke-webrequest read-host";
    return nullptr;
}

QString LexerPowerShell::description(int style) const {
    switch (style) {
    case 0:
        return tr("Standard");
    case 1:
    case 13:
        return tr("Kommentar");
    case 2:
    case 3:
        return tr("Tekst");
    case 4:
        return tr("Tal");
    case 5:
        return tr("Variabel");
    case 6:
        return tr("Operator");
    case 8:
        return tr("Nøgleord");
    case 9:
        return tr("Cmdlet");
    default:
        // The unnamed styles up to 16, including 10 for aliases, are shown as "Andet"; above 16
        // the style is not in use.
        return style <= 16 ? tr("Andet") : QString();
    }
}

QColor LexerPowerShell::defaultColor(int style) const {
    switch (style) {
    case 1:
    case 13:
        return QColor(0x00, 0x7f, 0x00);
    case 2:
    case 3:
        return QColor(0xa0, 0x20, 0x20);
    case 4:
        return QColor(0x80, 0x40, 0x00);
    case 5:
        return QColor(0x80, 0x00, 0x80);
    case 8:
        return QColor(0x00, 0x00, 0xb0);
    case 9:
        return QColor(0x00, 0x60, 0x90);
    default:
        // There is no defaultFont override for this lexer, so its keywords keep the base font and
        // are not bold.
        return QsciLexer::defaultColor(style);
    }
}
