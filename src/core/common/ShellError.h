#pragma once

#include <QString>

// The texts of a failed shell open (result 0..32), shown in "Fejlinformation" by every command that
// opens a file or starts a program. Results above 32 are success and have no text.
QString shellErrorText(int code);
