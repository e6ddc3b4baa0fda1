#pragma once

#include <QPixmap>
#include <QString>

namespace controls {

/// The program's button images by resource name: "DBDATEED_CALEN" and
/// "DATEED_CALEN" (calendar), "DBNUMED_CALC" (calculator), "DOTS" (three
/// dots). Drawn here, so no image files travel with the program.
QPixmap glyph(const QString &name);

/// Images in a glyph strip: width / height when the width is an exact
/// multiple of the height and that is at most 4, else 1.
int glyphImageCount(int width, int height);

} // namespace controls
