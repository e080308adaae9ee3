// CLogScrollView: a scroll view whose content is laid out in twips (y
// upward) and shown at the screen's logical resolution, the same on both
// axes, magnified by the zoom. It scrolls in device pixels with a line step of
// a tenth and a page step of half the whole content, whatever the window's
// size; a wheel notch scrolls three line steps, never more than half the
// window, and with Ctrl held it zooms.
#pragma once

#include <QAbstractScrollArea>
#include <QPoint>
#include <QSize>
#include <QTransform>

namespace ktr {

class CLogScrollView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // Scroll requests per axis, numbered as the classic scroll-bar codes.
  enum ScrollCode : unsigned {
    kLineUp = 0,
    kLineDown = 1,
    kPageUp = 2,
    kPageDown = 3,
    kThumbPosition = 4,
    kThumbTrack = 5,
    kTop = 6,
    kBottom = 7,
    kEndScroll = 8,
    kNoChange = 0xFF,
  };

  explicit CLogScrollView(QWidget* parent = nullptr);

  // Content size in twips (both positive).
  void SetLogScrollSizes(int cx, int cy);

  QSize logTotalSize() const { return logTotalSize_; }
  QSize devTotalSize() const { return devTotalSize_; }
  QSize devPageStep() const { return devPageStep_; }
  QSize devLineStep() const { return devLineStep_; }
  QPoint GetDeviceScrollPosition() const;

  // The horizontal code in the low byte, the vertical one in the high
  // byte; kNoChange leaves that axis alone. True when the view moved.
  bool OnScroll(unsigned code, int pos = 0, bool doScroll = true);
  bool OnScrollBy(QSize offset, bool doScroll = true);

  // Pixels per inch on the screen; both axes use the horizontal one.
  int LogPixels() const;
  // Pixels per inch the content is drawn at: LogPixels magnified by the zoom.
  double ZoomedPixelsPerInch() const;

  static constexpr int kZoomMinimum = 50;
  static constexpr int kZoomMaximum = 300;
  int ZoomPercent() const { return zoomPercent_; }
  // Clamped to kZoomMinimum..kZoomMaximum; the point of the content at the
  // window's top-left corner stays there.
  void SetZoomPercent(int percent);
  // The next step up or down of the zoom scale; false at its end.
  bool ZoomIn();
  bool ZoomOut();
  // Moves the page's top-left corner to where the scroll position puts it
  // on the viewport; the twips mapping is the page drawing's own.
  QTransform ScrollOrigin() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void wheelEvent(QWheelEvent* event) override;
  void UpdateBars();
  // After every change of the zoom.
  virtual void ZoomChanged() {}

 private:
  int TwipsToPixels(int twips) const;
  void OnBarAction(Qt::Orientation orientation, int action);

  QSize logTotalSize_;
  QSize devTotalSize_;
  QSize devPageStep_;
  QSize devLineStep_;
  bool inUpdateBars_ = false;
  int zoomPercent_ = 100;
  // Wheel turns of less than a notch (high-resolution wheels), kept until they add up.
  QPoint wheelRemainder_;
};

}  // namespace ktr
