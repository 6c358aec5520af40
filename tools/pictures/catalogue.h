#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

// One picture of the program: how it is named in code and on disk, its size and colour
// type, how it is drawn, and the canvas it is shown on.
struct PictureEntry {
  QString family;    // for the contact sheet
  QString constant;  // the string constant in resources/pictures/pictures.h
  QString fileStem;  // resources/pictures/<fileStem>.cpp
  QString caption;   // one line for the generated files
  int width = 0;
  int height = 0;
  bool alpha = false;
  QSize canvas;
  std::function<QImage()> draw;
  // A picture stored twice is drawn once: the index of the entry it repeats, or -1.
  int copyOf = -1;
};

std::vector<PictureEntry> Catalogue();

// The source file resources/pictures/<fileStem>.cpp that holds the picture's stored text.
QByteArray PictureSourceFile(const PictureEntry& entry, const QByteArray& text);
