#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "tools/pictures/catalogue.h"

// Writes sheets that show every family at the size its canvas shows it, drawn the way the
// program draws it (the whole picture smoothly stretched over the whole canvas), into `dir`.
bool WriteContactSheets(const QString& dir, const std::vector<PictureEntry>& list,
                        const std::vector<QImage>& pictures);
