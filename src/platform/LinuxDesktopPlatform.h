#pragma once

#include "platform/LinuxPlatform.h"

// The platform of the windowed program: LinuxPlatform plus what needs the window system (a
// QGuiApplication), kept apart so that dererez-cli starts without the GUI libraries.
class LinuxDesktopPlatform : public LinuxPlatform {
public:
    using LinuxPlatform::LinuxPlatform;

    // The families of the font database, sorted without regard to letter case.
    QStringList installedFonts() const override;
};
