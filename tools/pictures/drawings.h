#pragma once

#include <QImage>

// Each function draws one picture of the catalogue at its own pixel size.

// lampCount 36 or 24; face 0 (all dark), 1 to lampCount (that lamp lit) or
// lampCount + 1 (top lamp and SYNC lamp lit).
QImage DrawRingFace(int lampCount, int face);

// The angle of lamp k, in degrees clockwise from the top.
double LampAngle(int lampCount, int lamp);
// Where lamp k and the SYNC lamp sit on a face.
QPointF LampCentre(int lampCount, int lamp);
QPointF SyncLampCentre();

QImage DrawDigit(int number);  // 0 to 22
QImage DrawBezel();
QImage DrawDiagram(int number);       // 0 to 2
QImage DrawScorePicture(int number);  // 1 to 5, 9
QImage DrawLogo();
QImage DrawChartedDialPreview();
