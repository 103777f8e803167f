#pragma once

#include <QRect>
#include <QRectF>
#include <QTransform>

class QPainter;

namespace zelvo::ui {

// Rectangles of a painting, in its logical coordinates, moved onto whole device pixels.
// At fractional scales a one-pixel line would otherwise come out one device pixel wide
// here and two there; snapped, every line is as wide as the others and none is blurred.
class DevicePixels {
 public:
  explicit DevicePixels(const QPainter& painter);

  // The area between the device pixel edges nearest to the rectangle's edges, so that
  // areas side by side meet without a gap.
  QRectF Area(const QRect& rect) const;
  // A line one logical pixel thick (rect's width or height is 1): from the device pixel
  // edge nearest to its start, as many whole device pixels thick as the scale rounds to.
  QRectF Line(const QRect& rect) const;

 private:
  QRectF ToDevice(const QRect& rect) const;

  QTransform to_device_;
  QTransform to_logical_;
};

}  // namespace zelvo::ui
