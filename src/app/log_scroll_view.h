// CLogScrollView: a scroll view whose content is laid out in twips (y
// upward) and shown at the screen's logical resolution, the same on both
// axes. It scrolls in device pixels with a line step of a tenth and a page
// step of half the whole content, whatever the window's size.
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
  // Moves the page's top-left corner to where the scroll position puts it
  // on the viewport; the twips mapping is the page drawing's own.
  QTransform ScrollOrigin() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void UpdateBars();

 private:
  int TwipsToPixels(int twips) const;
  void OnBarAction(Qt::Orientation orientation, int action);

  QSize logTotalSize_;
  QSize devTotalSize_;
  QSize devPageStep_;
  QSize devLineStep_;
  bool inUpdateBars_ = false;
};

}  // namespace ktr
