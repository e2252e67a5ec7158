#pragma once
// Fonts by the names the layouts use. Each name maps to an installed stand-in,
// and point sizes become pixel sizes at 96 dpi so text fits the twips layout
// on any screen.
#include <QFont>
#include <QString>

namespace fonts {

// The family that stands in for a layout font name ("Comic Sans MS" -> "Comic Neue").
QString family(const QString& layoutName);

// A font by layout name and point size (pixel size = points x 4/3).
QFont font(const QString& layoutName, double points, bool bold = false);

// The interface font: "Comic Sans MS".
QFont comic(double points, bool bold = false);

} // namespace fonts
