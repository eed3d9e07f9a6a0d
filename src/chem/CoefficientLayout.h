#pragma once

#include <QStringList>

#include <array>

// Where the coefficient dialog puts its controls for one equation, in form
// units (1/1440 inch). Pure arithmetic, so the widget only converts and moves.
struct CoefficientLayout {
    static constexpr int MaxFormulas = 8;
    static constexpr int MaxPlusSigns = 6;
    static constexpr int MaxAtomLines = 7;
    static constexpr int OutOfSight = 20000;

    // Design geometry of the dialog.
    static constexpr int BoxWidth = 510;   // TxtK
    static constexpr int PlusWidth = 135;  // LblPlus
    static constexpr int ArrowWidth = 255; // lblFeil
    static constexpr int StartX = 255;
    static constexpr int BoxToFormula = 100;
    static constexpr int SeparatorGap = 50;
    static constexpr int OkWidth = 1215; // CmdOk, CmdTuyau, CmdSolve
    static constexpr int ButtonHeight = 375;
    static constexpr int ButtonGap = 60;
    static constexpr int ShapeLeft = 120;
    static constexpr int ShapeTop = 120;
    static constexpr int ShapeHeight = 720;
    static constexpr int RowTop = 285; // top of boxes and formulas
    static constexpr int RowHeight = 375;
    static constexpr int FrameLeft = 120;
    static constexpr int FrameTop = 1005;
    static constexpr int AtomHeaderTop = 255; // inside Frame1
    static constexpr int AtomLineTop = 495;
    static constexpr int AtomLineHeight = 210;

    std::array<int, MaxFormulas> boxLeft{};
    std::array<int, MaxFormulas> formulaLeft{};
    std::array<int, MaxFormulas> formulaWidth{};
    std::array<int, MaxPlusSigns> plusLeft{};
    int arrowLeft = 0;
    int productStart = 0; // p: also the left of the product atom lines in Frame1
    int productEnd = 0;   // d: right end of the last formula
    int frameWidth = 0;
    int frameHeight = 0;
    int buttonLeft = 0;
    int okTop = 0;
    int hintTop = 0;
    int solveTop = 0;
    int dialogWidth = 0;
    int dialogHeight = 0;
    int shapeWidth = 0;
    int visiblePlusSigns = 0;

    // formulas: all formulas, reactants first; at most 4 per side.
    static CoefficientLayout Compute(const QStringList& formulas, int reactantCount,
                                     int productCount, int reactantElementLast);
};
