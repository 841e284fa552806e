/*
 * Captures what a widget paints as text by rendering it onto a paint device whose engine drops
 * everything but text items. DrawnTexts polishes the widget and renders it into a RecordingDevice
 * whose metrics follow the widget. The TextRecorder engine maps each text item's start through the
 * painter's current transform and keeps it with its text and font. Baselines then reduces those
 * runs to their sorted distinct heights.
 */
#include "drawntext.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <algorithm>
#include <cmath>

namespace suite::testing {

namespace {

// Keeps the text drawn on it and nothing else.
class TextRecorder final : public QPaintEngine {
public:
    // Claims every feature so that QPainter hands text straight to drawTextItem instead of working
    // around a missing feature.
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        // Only the transform is kept, and only when the painter marks it changed; every other
        // state change is ignored.
        if (state.state() & DirtyTransform) transform_ = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        texts.push_back({transform_.map(at), item.text(), item.font()});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnText> texts;

private:
    QTransform transform_;
};

class RecordingDevice final : public QPaintDevice {
public:
    explicit RecordingDevice(QWidget* widget) : widget_(widget) {}
    // The engine is mutable because paintEngine() is const yet must hand out a writable engine.
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable TextRecorder engine;

protected:
    // Metrics come from the widget so that fonts and layout resolve as on screen. The pixel ratio
    // is fixed at 1, and any metric not listed reads 0.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return widget_->width();
        case PdmHeight: return widget_->height();
        case PdmWidthMM: return widget_->widthMM();
        case PdmHeightMM: return widget_->heightMM();
        case PdmNumColors: return widget_->colorCount();
        case PdmDepth: return widget_->depth();
        case PdmDpiX: return widget_->logicalDpiX();
        case PdmDpiY: return widget_->logicalDpiY();
        case PdmPhysicalDpiX: return widget_->physicalDpiX();
        case PdmPhysicalDpiY: return widget_->physicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QWidget* widget_;
};

}  // namespace

std::vector<DrawnText> DrawnTexts(QWidget* widget)
{
    // Polishing first applies style and font before anything is painted.
    widget->ensurePolished();
    RecordingDevice device(widget);
    widget->render(&device);
    return device.engine.texts;
}

std::vector<qreal> Baselines(const std::vector<DrawnText>& texts)
{
    std::vector<qreal> ys;
    for (const DrawnText& t : texts) ys.push_back(t.baseline.y());
    std::sort(ys.begin(), ys.end());
    // The values are sorted first, so unique merges each value lying within half a pixel of the
    // last kept one: 10.0, 10.4, 10.8 keep 10.0 and 10.8.
    ys.erase(std::unique(ys.begin(), ys.end(), [](qreal a, qreal b) { return std::abs(a - b) < 0.5; }), ys.end());
    return ys;
}

}  // namespace suite::testing
