#pragma once
// The start routine: settles the folders, reads the preferences (asking the
// first-run question when there are none), gives the shared values their
// starting values and shows the main menu.
#include <QString>

// A folder path with exactly one trailing "/".
QString withTrailingSlash(const QString& folder);

// Runs once at start; programFolder is the folder the program was started from.
void StartRoutine(const QString& programFolder);
