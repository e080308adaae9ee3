/*
 * Maps content measured in twips onto device pixels and drives the QAbstractScrollArea's bars in
 * pixels. SetLogScrollSizes converts the content size and derives the page and line steps from it.
 * UpdateBars turns those values into bar ranges and steps, and OnScroll and OnScrollBy move the
 * bars within their ranges. Zooming changes the conversion factor and rescales the scroll
 * position. Wheel turns and trough clicks go through the same steps, and subclasses paint with
 * ScrollOrigin as their offset.
 */
#include "app/log_scroll_view.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace ktr {
namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kWheelNotch = 120;  // QWheelEvent::angleDelta of one notch
constexpr int kLinesPerNotch = 3;

// Must stay in ascending order: ZoomIn and ZoomOut binary-search it.
constexpr auto kZoomSteps =
    std::to_array<int>({50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300});
static_assert(kZoomSteps.front() == CLogScrollView::kZoomMinimum &&
              kZoomSteps.back() == CLogScrollView::kZoomMaximum);

// Three line steps, never more than half the window: with the line step a
// tenth of a page, three would jump past a small window.
int WheelStep(int lineStep, int window) {
  // E.g. a line step of 90 px in a 400 px window gives min(270, 200) = 200. A 1 px window gives 0,
  // which is raised to 1 so a notch always moves.
  return std::max(1, std::min(kLinesPerNotch * lineStep, window / 2));
}

}  // namespace

CLogScrollView::CLogScrollView(QWidget* parent) : QAbstractScrollArea(parent) {
  connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
          [this](int action) { OnBarAction(Qt::Horizontal, action); });
  connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
          [this](int action) { OnBarAction(Qt::Vertical, action); });
}

// Never below 1, so a missing resolution still gives non-zero sizes.
int CLogScrollView::LogPixels() const { return std::max(1, logicalDpiX()); }

double CLogScrollView::ZoomedPixelsPerInch() const { return LogPixels() * zoomPercent_ / 100.0; }

// Rounds to nearest: |twips| × dpi × zoom ÷ 144000, with half the divisor added first. E.g. 11906
// twips at 96 dpi and 100% gives 114,297,600 + 72,000 → 794 px. The 64-bit product cannot overflow
// int, and a negative input gives the positive size.
int CLogScrollView::TwipsToPixels(int twips) const {
  constexpr std::int64_t kTwipsPerZoomedInch = std::int64_t{kTwipsPerInch} * 100;
  const std::int64_t scaled = std::int64_t{std::abs(twips)} * LogPixels() * zoomPercent_;
  return static_cast<int>((scaled + kTwipsPerZoomedInch / 2) / kTwipsPerZoomedInch);
}

void CLogScrollView::SetZoomPercent(int percent) {
  percent = std::clamp(percent, kZoomMinimum, kZoomMaximum);
  // An unchanged zoom returns before touching the scroll position.
  if (percent == zoomPercent_) return;
  const QPoint before = GetDeviceScrollPosition();
  const int old = zoomPercent_;
  zoomPercent_ = percent;
  // The bar ranges are recomputed at the new zoom before the values are set; otherwise the old,
  // smaller range would clamp them.
  SetLogScrollSizes(logTotalSize_.width(), logTotalSize_.height());
  const auto scaled = [&](int position) {
    // Scales the position in proportion, e.g. 300 px at 100% becomes 450 px at 150%, which keeps
    // the same content point at the top-left corner.
    return static_cast<int>(std::int64_t{position} * percent / old);
  };
  horizontalScrollBar()->setValue(scaled(before.x()));
  verticalScrollBar()->setValue(scaled(before.y()));
  viewport()->update();
  ZoomChanged();
}

bool CLogScrollView::ZoomIn() {
  // First step strictly above the current zoom: 100 → 110, and 95 → 100. At 300 there is none, so
  // the result is false.
  const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), zoomPercent_);
  if (next == kZoomSteps.end()) return false;
  SetZoomPercent(*next);
  return true;
}

bool CLogScrollView::ZoomOut() {
  // Finds the first step at or above the current zoom, and the one before it is the next smaller
  // step: 100 → 90, and 95 → 90. At 50 it is the first step, so the result is false.
  const auto next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), zoomPercent_);
  if (next == kZoomSteps.begin()) return false;
  SetZoomPercent(*std::prev(next));
  return true;
}

void CLogScrollView::wheelEvent(QWheelEvent* event) {
  // Integer division truncates toward zero, so the remainder keeps its sign. E.g. 60 then 80 makes
  // 140, which is 1 notch with 20 kept; −150 is −1 notch with −30 kept.
  wheelRemainder_ += event->angleDelta();
  const QPoint notches = wheelRemainder_ / kWheelNotch;
  wheelRemainder_ -= notches * kWheelNotch;
  event->accept();
  if (event->modifiers() & Qt::ControlModifier) {
    // One zoom step per vertical notch, stopping at the scale's end; horizontal notches are
    // ignored while Ctrl is held.
    for (int i = 0; i < std::abs(notches.y()); ++i) {
      if (!(notches.y() > 0 ? ZoomIn() : ZoomOut())) break;
    }
    return;
  }
  // Turning the wheel away from the user (a positive delta) scrolls up.
  const QSize window = viewport()->size();
  const std::int64_t dx =
      -std::int64_t{notches.x()} * WheelStep(devLineStep_.width(), window.width());
  const std::int64_t dy =
      -std::int64_t{notches.y()} * WheelStep(devLineStep_.height(), window.height());
  const auto clampInt = [](std::int64_t d) {
    // Caps the offset at ±2^24 so a large notch count times the step stays within int.
    return static_cast<int>(std::clamp<std::int64_t>(d, -(1 << 24), 1 << 24));
  };
  if (OnScrollBy(QSize(clampInt(dx), clampInt(dy)))) viewport()->update();
}

void CLogScrollView::SetLogScrollSizes(int cx, int cy) {
  logTotalSize_ = QSize(cx, cy);
  devTotalSize_ = QSize(TwipsToPixels(cx), TwipsToPixels(cy));
  // The page step is half the content and the line step a tenth of it. E.g. 11906 twips at 96 dpi
  // gives 794 px in total, a 397 px page step and a 79 px line step. Zero results from rounding
  // fall back to a tenth of the total and of the page step.
  devPageStep_ = QSize(TwipsToPixels(cx / 2), TwipsToPixels(cy / 2));
  if (devPageStep_.width() == 0) devPageStep_.setWidth(devTotalSize_.width() / 10);
  if (devPageStep_.height() == 0) devPageStep_.setHeight(devTotalSize_.height() / 10);
  devLineStep_ = QSize(TwipsToPixels(cx / 10), TwipsToPixels(cy / 10));
  if (devLineStep_.width() == 0) devLineStep_.setWidth(devPageStep_.width() / 10);
  if (devLineStep_.height() == 0) devLineStep_.setHeight(devPageStep_.height() / 10);
  UpdateBars();
  viewport()->update();
}

void CLogScrollView::UpdateBars() {
  // Re-entry while the bars are being set returns at once.
  if (inUpdateBars_) return;
  inUpdateBars_ = true;
  const QSize client = viewport()->size();
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  // A bar appears only when the content is larger than the window on its axis;
  // shrinking the range clamps the position, so the content never scrolls past its end.
  h->setRange(0, std::max(0, devTotalSize_.width() - client.width()));
  // The bar's page step only sizes its thumb to the window; trough clicks use devPageStep_
  // instead, as set in OnBarAction.
  h->setPageStep(std::max(1, client.width()));
  h->setSingleStep(std::max(1, devLineStep_.width()));
  v->setRange(0, std::max(0, devTotalSize_.height() - client.height()));
  v->setPageStep(std::max(1, client.height()));
  v->setSingleStep(std::max(1, devLineStep_.height()));
  inUpdateBars_ = false;
}

QPoint CLogScrollView::GetDeviceScrollPosition() const {
  return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

QTransform CLogScrollView::ScrollOrigin() const {
  const QPoint pos = GetDeviceScrollPosition();
  // A negative shift, so the content at the scroll position is drawn at the viewport's origin.
  return QTransform::fromTranslate(-pos.x(), -pos.y());
}

bool CLogScrollView::OnScroll(unsigned code, int pos, bool doScroll) {
  // The offset on one axis. kTop cancels the current position. kBottom asks for INT_MAX, which
  // OnScrollBy clamps to the bar's maximum. kThumbTrack moves to pos.
  const auto step = [pos](unsigned axisCode, int current, int line, int page) -> std::int64_t {
    switch (axisCode) {
      case kLineUp:
        return -line;
      case kLineDown:
        return line;
      case kPageUp:
        return -page;
      case kPageDown:
        return page;
      case kThumbTrack:
        return std::int64_t{pos} - current;
      case kTop:
        return -std::int64_t{current};
      case kBottom:
        return std::numeric_limits<int>::max();
      default:
        return 0;  // thumb position, end of scroll, no change
    }
  };
  const QPoint current = GetDeviceScrollPosition();
  const std::int64_t dx =
      step(code & 0xFF, current.x(), devLineStep_.width(), devPageStep_.width());
  const std::int64_t dy =
      step((code >> 8) & 0xFF, current.y(), devLineStep_.height(), devPageStep_.height());
  const auto clampInt = [](std::int64_t d) {
    return static_cast<int>(std::clamp<std::int64_t>(d, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
  };
  // With doScroll false nothing moves; the result only tells whether the view would move.
  const bool moved = OnScrollBy(QSize(clampInt(dx), clampInt(dy)), doScroll);
  if (moved && doScroll) viewport()->update();
  return moved;
}

bool CLogScrollView::OnScrollBy(QSize offset, bool doScroll) {
  const auto target = [](const QScrollBar* bar, int delta) {
    // An axis without a bar does not scroll.
    if (bar->maximum() <= bar->minimum()) return bar->value();
    // The sum is taken in 64 bits so value + INT_MAX from kBottom cannot overflow before clamping.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{bar->value()} + delta,
                                                     bar->minimum(), bar->maximum()));
  };
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  const int x = target(h, offset.width());
  const int y = target(v, offset.height());
  // False when neither axis would change, so callers skip the redraw.
  if (x == h->value() && y == v->value()) return false;
  if (!doScroll) return true;
  h->setValue(x);
  v->setValue(y);
  return true;
}

void CLogScrollView::OnBarAction(Qt::Orientation orientation, int action) {
  // The trough scrolls by half the content, not by one window height.
  QScrollBar* bar = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
  const int page = orientation == Qt::Horizontal ? devPageStep_.width() : devPageStep_.height();
  if (action == QAbstractSlider::SliderPageStepAdd) {
    // actionTriggered comes before the action is applied, so setting the slider position here
    // replaces Qt's window-sized step with devPageStep_.
    bar->setSliderPosition(std::min(bar->maximum(), bar->value() + page));
  } else if (action == QAbstractSlider::SliderPageStepSub) {
    bar->setSliderPosition(std::max(bar->minimum(), bar->value() - page));
  }
}

void CLogScrollView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The window size feeds the bar ranges, so they are recomputed after every resize.
  UpdateBars();
}

void CLogScrollView::scrollContentsBy(int, int) {
  // Pages are drawn whole on every paint; nothing is kept to shift.
  viewport()->update();
}

}  // namespace ktr
