#pragma once

#include <QString>

// What a node of the folder list stands for.
struct StrukturRec {
    QString mappe;   // a folder path (for a file: its folder)
    QString filnavn; // a file path, empty for folders
    int ID = 0;      // 0 folder, 1 file, 2 special folder, 4 drive, 5 search node

    bool isFolder() const { return ID % 2 == 0; }
};
