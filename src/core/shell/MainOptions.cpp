#include "core/shell/MainOptions.h"

#include "core/shell/PositionalSettings.h"
#include "core/shell/TextFile.h"

void MainOptions::applyDefaultSet() {
    // A default-constructed MainOptions carries the member initialisers, so those are the default
    // values. Only the listed members are reset; filtypeBoxItemIndex, brugernavn, ProjektNavn and
    // the others keep what they hold.
    const MainOptions d;
    designName = d.designName;
    pWidth = d.pWidth;
    pHeight = d.pHeight;
    pTop = d.pTop;
    pLeft = d.pLeft;
    bogstavSize = d.bogstavSize;
    bogstavName = d.bogstavName;
    autoSenesteFM = d.autoSenesteFM;
    anvendOrd = d.anvendOrd;
    htmlPanelShown = d.htmlPanelShown;
    visBokslinjen = d.visBokslinjen;
    visKodelinjen = d.visKodelinjen;
    visRedskabslinjen = d.visRedskabslinjen;
    gruppenavn = d.gruppenavn;
    visWebpanel = d.visWebpanel;
    filboksPlacering = d.filboksPlacering;
    htmlboksPlacering = d.htmlboksPlacering;
    visHtmlbog = d.visHtmlbog;
    visHovedlinje = d.visHovedlinje;
    visProjektbogen = d.visProjektbogen;
    DocScript = d.DocScript;
    autoPop = d.autoPop;
    autoFocus = d.autoFocus;
}

MainOptions::LoadResult
MainOptions::load(const QString& path, const std::function<void(const QString&)>& onTheme, QString* keptAs) {
    SettingsReader r(path);
    if (!r.exists()) {
        applyDefaultSet();
        if (onTheme)
            onTheme(designName);
        return LoadResult::Missing;
    }
    // Each value is stored as soon as it is taken; the first failure ends the reading.
    const bool complete = [&] {
        if (!r.text(designName))
            return false;
        if (onTheme)
            onTheme(designName);
        return r.integer(pWidth) && r.integer(pHeight) && r.integer(pTop) && r.integer(pLeft) &&
               r.integer(bogstavSize) && r.text(bogstavName) && r.integer(filtypeBoxItemIndex) &&
               r.text(brugernavn) && r.flag(autoSenesteFM) && r.flag(anvendOrd) && r.text(jsObjektName) &&
               r.flag(htmlPanelShown) && r.flag(visOrdbog) && r.flag(visFtpFunktioner) &&
               r.flag(visBokslinjen) && r.flag(visKodelinjen) && r.flag(visRedskabslinjen) &&
               r.text(gruppenavn) && r.flag(visWebpanel) && r.integer(filboksPlacering) &&
               r.integer(htmlboksPlacering) && r.flag(visHtmlbog) && r.flag(openDokumenter) &&
               r.flag(visHovedlinje) && r.integer(htmlBogIndex) && r.flag(visProjektbogen) &&
               r.text(ProjektNavn) && r.integer(projectBookPage) && r.flag(projectBookWriteAtOnce) &&
               r.flag(DocScript) && r.flag(autoPop) && r.flag(autoFocus) && r.flag(AlwaysDS) &&
               r.flag(projectBookLargeFont) && r.flag(visKunFejl) && r.flag(ikkeAnalyseret);
    }();
    if (complete)
        return LoadResult::Complete;
    // The defaults will be written over it at exit; the user's values stay in the copy.
    const QString copy = TextFile::keepUnreadable(path);
    if (keptAs)
        *keptAs = copy;
    applyDefaultSet();
    if (onTheme)
        onTheme(designName);
    return LoadResult::Partial;
}

// Each chained call appends one line, and the order here must match load line for line. A field
// added in one place only shifts every later value by one line.
bool MainOptions::save(const QString& path, QString* error) const {
    SettingsWriter w;
    w.text(designName).integer(pWidth).integer(pHeight).integer(pTop).integer(pLeft).integer(bogstavSize);
    w.text(bogstavName).integer(filtypeBoxItemIndex).text(brugernavn).flag(autoSenesteFM).flag(anvendOrd);
    w.text(jsObjektName).flag(htmlPanelShown).flag(visOrdbog).flag(visFtpFunktioner).flag(visBokslinjen);
    w.flag(visKodelinjen)
        .flag(visRedskabslinjen)
        .text(gruppenavn)
        .flag(visWebpanel)
        .integer(filboksPlacering);
    w.integer(htmlboksPlacering)
        .flag(visHtmlbog)
        .flag(openDokumenter)
        .flag(visHovedlinje)
        .integer(htmlBogIndex);
    w.flag(visProjektbogen).text(ProjektNavn).integer(projectBookPage).flag(projectBookWriteAtOnce);
    w.flag(DocScript)
        .flag(autoPop)
        .flag(autoFocus)
        .flag(AlwaysDS)
        .flag(projectBookLargeFont)
        .flag(visKunFejl);
    w.flag(ikkeAnalyseret);
    // SettingsWriter::save hands the lines to TextFile::writeLines, which fills error on failure.
    return w.save(path, error);
}
