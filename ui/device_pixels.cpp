/*
 * Rounds rectangles in device space and maps them back, so that painting through the same
 * transform lands on whole pixels; the transform is read once, so a painter whose transform
 * changes needs a new object.
 */
#include "ui/device_pixels.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zelvo::ui {

DevicePixels::DevicePixels(const QPainter& painter)
    : to_device_(painter.deviceTransform()), to_logical_(to_device_.inverted()) {}

QRectF DevicePixels::ToDevice(const QRect& rect) const {
  const QRectF device = to_device_.mapRect(QRectF(rect));
  return QRectF(QPointF(std::round(device.left()), std::round(device.top())),
                QPointF(std::round(device.right()), std::round(device.bottom())));
}

QRectF DevicePixels::Area(const QRect& rect) const { return to_logical_.mapRect(ToDevice(rect)); }

QRectF DevicePixels::Line(const QRect& rect) const {
  QRectF device = ToDevice(rect);
  // At a scale of 1.5, lines at 1 and 2 would round to 1 and 2 device pixels; both get round(1.5)
  // = 2.
  const qreal thickness = std::max(1.0, std::round(to_device_.m11()));
  if (rect.width() == 1) device.setWidth(thickness);
  if (rect.height() == 1) device.setHeight(thickness);
  return to_logical_.mapRect(device);
}

}  // namespace zelvo::ui
