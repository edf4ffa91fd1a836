#pragma once

// Adds the pieces of a technical drawing to a model: lines, texts, dimensions with oblique ticks, angle arcs,
// hatches and break marks. Sizes that belong to the paper (text heights, tick lengths, offsets) are given in
// millimetres on paper and turned into metres of the structure by the drawing's scale.

#include <string>

#include "DrawingModel.h"

class DrawingBuilder {
  public:
    DrawingBuilder(DrawingModel& model, int scaleDenominator);

    // Millimetres on paper as metres of the structure.
    double Paper(double millimetres) const { return millimetres * m_scale / 1000; }

    void Line(DrawingLayer layer, DrawingPoint from, DrawingPoint to);
    void Path(DrawingLayer layer, std::vector<DrawingPoint> points, bool closed = false);
    void Text(DrawingLayer layer, DrawingPoint at, double paperHeight, std::string text,
              TextAlign align = TextAlign::Centre, double angleDegrees = 0);

    // A dimension of the distance from `a` to `b`, its line `offset` mm of paper to the left of the direction
    // a -> b, with extension lines from the points, oblique ticks and the text above the line. A CAD program
    // shows the measured distance in its place while `text` is that distance in whole millimetres.
    void Dimension(DrawingPoint a, DrawingPoint b, double offset, std::string text);
    // An arc of `radius` mm of paper about `centre` from one direction to another (degrees, counterclockwise),
    // with its text, "label=value", beyond the arc's middle; a CAD program measures the angle as given.
    void AngleMark(DrawingPoint centre, double fromDegrees, double toDegrees, double radius,
                   const std::string& label, const std::string& value);
    // Parallel lines at 45° every `spacing` mm of paper, clipped to the rectangle.
    void Hatch(DrawingLayer layer, DrawingPoint lowerLeft, DrawingPoint upperRight, double spacing);
    // A break line across a cut-off end, from `a` to `b`, with the usual zigzag in its middle.
    void BreakMark(DrawingPoint a, DrawingPoint b);
    // An arrow from `tail` to `head` with a closed head of `size` mm of paper.
    void Arrow(DrawingLayer layer, DrawingPoint tail, DrawingPoint head, double size);

    // Sets the model's extents from everything added.
    void Finish();

  private:
    DrawingModel& m_model;
    double m_scale;
    int m_dimension = kNoDimension;  // the dimension that the lines and texts being added draw
};
