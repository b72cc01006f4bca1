#pragma once

#include <QString>

#include <functional>

// The main settings, mainoptions.txt: 37 positional lines.
struct MainOptions {
    QString designName = QStringLiteral("Sky");          // 1
    int pWidth = 1080;                                   // 2
    int pHeight = 862;                                   // 3
    int pTop = 60;                                       // 4
    int pLeft = 400;                                     // 5
    int bogstavSize = 10;                                // 6
    QString bogstavName = QStringLiteral("Courier New"); // 7
    int filtypeBoxItemIndex = 0;                         // 8
    QString brugernavn;                                  // 9
    bool autoSenesteFM = false;                          // 10
    bool anvendOrd = false;                              // 11
    QString jsObjektName;                                // 12
    bool htmlPanelShown = false;                         // 13
    bool visOrdbog = false;                              // 14
    bool visFtpFunktioner = false;                       // 15
    bool visBokslinjen = false;                          // 16
    bool visKodelinjen = false;                          // 17
    bool visRedskabslinjen = false;                      // 18
    QString gruppenavn;                                  // 19
    bool visWebpanel = false;                            // 20
    int filboksPlacering = 0;                            // 21
    int htmlboksPlacering = 1;                           // 22
    bool visHtmlbog = true;                              // 23
    bool openDokumenter = false;                         // 24
    bool visHovedlinje = true;                           // 25
    int htmlBogIndex = 0;                                // 26
    bool visProjektbogen = false;                        // 27
    QString ProjektNavn;                                 // 28
    int projectBookPage = 0;                             // 29
    bool projectBookWriteAtOnce = false;                 // 30
    bool DocScript = true;                               // 31
    bool autoPop = true;                                 // 32
    bool autoFocus = true;                               // 33
    bool AlwaysDS = false;                               // 34
    bool projectBookLargeFont = true;                    // 35
    bool visKunFejl = false;                             // 36
    bool ikkeAnalyseret = false;                         // 37

    // Puts the lines of the default set back (1-7, 10, 11, 13, 16-23, 25, 27, 31-33); the other
    // lines keep what they hold.
    void applyDefaultSet();

    enum class LoadResult { Missing, Complete, Partial };
    // Reads the file as far as it is sound. Missing: the default set applies; Partial: reading stopped
    // at a missing line or an integer that does not parse, and the default set was applied on top.
    // onTheme is called as soon as line 1 is read, so the look can change before the rest is read.
    // A file that could not be read whole is kept as "<name>.ulaeselig" (its path in keptAs).
    LoadResult load(const QString& path, const std::function<void(const QString&)>& onTheme = {},
                    QString* keptAs = nullptr);
    bool save(const QString& path, QString* error = nullptr) const;
};
