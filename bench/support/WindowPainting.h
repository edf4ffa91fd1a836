#pragma once

// Painting a drawing model at the size of the drawing and study windows (1052 × 592 pixels), antialiased as the
// windows paint it, and the baseline it is measured against in the same run: a plain fill of the same image.
// BM_PlainFill is registered by each benchmark program that includes this.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "DrawingModel.h"
#include "DrawingPainter.h"
#include "QtCanvas.h"

constexpr int kWindowWidth = 1052;
constexpr int kWindowHeight = 592;

inline void PaintInWindowImage(benchmark::State& state, const DrawingModel& model) {
    QImage image(kWindowWidth, kWindowHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QtCanvas canvas(painter, kWindowWidth, kWindowHeight);
        PaintDrawing(model, canvas);
    }
}

inline void BM_PlainFill(benchmark::State& state) {
    QImage image(kWindowWidth, kWindowHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
    }
}
