#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

// Loads Liberation Sans from its font files, so that every text is drawn with the same
// outlines whatever the machine's font configuration says. Exits when a file is missing.
void LoadFonts();

// A blank picture: transparent when it has alpha, else black (every picture covers it).
QImage NewPicture(int width, int height, bool alpha);

// Starts antialiased painting on a picture.
void BeginPainting(QPainter& painter, QImage& picture);

// The outline of a text whose capital letters are `capHeight` pixels high, with its
// baseline at y 0 and its first letter at x 0.
QPainterPath TextPath(const QString& text, double capHeight, bool bold = true);

// Fills a text so that the box around its ink is centred on `centre`.
void FillTextCentred(QPainter& painter, const QString& text, double capHeight, QPointF centre,
                     const QColor& colour, bool bold = true);

// Fills a text so that its ink starts at `left` and its capitals stand on `baseline`.
void FillTextAt(QPainter& painter, const QString& text, double capHeight, double left,
                double baseline, const QColor& colour, bool bold = true);

// A disc of the given diameter centred on `centre`, without outline.
void FillDisc(QPainter& painter, QPointF centre, double diameter, const QColor& colour);

// A filled arrow head with its tip at `tip`, pointing along `directionDegrees` (0 points
// right, 90 points down).
void FillArrowHead(QPainter& painter, QPointF tip, double directionDegrees, double length,
                   double width, const QColor& colour);
