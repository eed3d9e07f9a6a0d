#pragma once

#include <QColor>
#include <QString>

class QPainter;

// The drawings the sample pictures are made of, on a 120 x 120 canvas: a
// framed background, then one sample in its vessel or on its dish.
namespace SampleDrawing {

void Background(QPainter& p);
void DrawIngot(QPainter& p, const QColor& c);
void DrawLumps(QPainter& p, const QColor& c);
void DrawCrystals(QPainter& p, const QColor& c, const QColor& vapour);
void DrawPowder(QPainter& p, const QColor& c);
void DrawGranules(QPainter& p, const QColor& c);
void DrawUnderOil(QPainter& p, const QColor& c);
void DrawAmpoule(QPainter& p, const QColor& c);
void DrawGasFlask(QPainter& p, const QColor& c);
void DrawLiquidFlask(QPainter& p, const QColor& liquid, const QColor& vapour);
void DrawDroplets(QPainter& p, const QColor& c);
void DrawRibbon(QPainter& p, const QColor& c);
void DrawFoil(QPainter& p, const QColor& c);
void DrawWireCoil(QPainter& p, const QColor& c);
void DrawNails(QPainter& p, const QColor& c);
void DrawBulb(QPainter& p, const QColor& c);
void DrawHopper(QPainter& p, const QColor& c);
void DrawRadioactive(QPainter& p, const QColor& c);
void DrawColourlessGas(QPainter& p, const QColor& c, const QString& caption);

} // namespace SampleDrawing
