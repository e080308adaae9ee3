// Dc: the small part of a device context the pages draw with.
//
// Logical units are twips (1/1440 inch), x to the right, y upward; a page's
// top-left corner is (0, 0), so everything on a page has y <= 0. The device
// keeps a selected font, pen and brush, a text colour and a background
// colour and mode; the primitives use what is selected, and the drawing
// helpers of the pages select their own objects and put the old ones back.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ktr {

class CDib;

// 0x00BBGGRR, the byte order the pages' colour values are written in.
using Colour = std::uint32_t;

constexpr Colour Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}
constexpr std::uint8_t RedOf(Colour c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t GreenOf(Colour c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t BlueOf(Colour c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

inline constexpr Colour kBlack = Rgb(0, 0, 0);
inline constexpr Colour kWhite = Rgb(255, 255, 255);
inline constexpr Colour kRed = Rgb(255, 0, 0);
inline constexpr Colour kBlue = Rgb(0, 0, 255);
inline constexpr Colour kYellow = Rgb(255, 255, 0);

// Wider than any surface a page is drawn on: an A4 sheet is 11906 twips
// wide, the page view 17338.
inline constexpr int kWidestLineTwips = 20000;

// Type faces by index; the backends map them to installed fonts.
enum Face : int {
  FaceGothic = 0,
  FaceMincho = 1,
  FaceHeavyGothic = 2,
};
inline constexpr int kFaceCount = 3;
constexpr bool IsFace(int face) { return face >= 0 && face < kFaceCount; }

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Extent {
  int width = 0;
  int height = 0;
  bool operator==(const Extent&) const = default;
};

// A text size is in tenths of a point: the em height is 2 × size twips.
struct Font {
  int face = FaceGothic;
  int size = 100;
  bool operator==(const Font&) const = default;
};

// Width 0 is the thinnest line the device can draw.
struct Pen {
  int width = 0;
  Colour colour = kBlack;
  bool operator==(const Pen&) const = default;
};

struct Brush {
  Colour colour = kWhite;
  bool hollow = false;
  bool operator==(const Brush&) const = default;
};
inline constexpr Brush kStockWhiteBrush{kWhite, false};

enum class BkMode { Opaque, Transparent };

class Dc {
 public:
  virtual ~Dc() = default;

  virtual bool IsPrinting() const = 0;

  // Each Select returns what was selected before, so it can be put back.
  Font SelectFont(Font f) { return Swap(font_, f); }
  Pen SelectPen(Pen p) { return Swap(pen_, p); }
  Brush SelectBrush(Brush b) { return Swap(brush_, b); }
  Colour SetTextColour(Colour c) { return Swap(textColour_, c); }
  Colour SetBkColour(Colour c) { return Swap(bkColour_, c); }
  BkMode SetBkMode(BkMode m) { return Swap(bkMode_, m); }

  const Font& font() const { return font_; }
  const Pen& pen() const { return pen_; }
  const Brush& brush() const { return brush_; }
  Colour textColour() const { return textColour_; }
  Colour bkColour() const { return bkColour_; }
  BkMode bkMode() const { return bkMode_; }

  // Extent of a CP932 text in the selected font.
  Extent MeasureText(std::string_view cp932) { return MeasureShown(ShownPart(cp932)); }
  // Draws a CP932 text whose cell's top-left corner is (x, y); in opaque
  // mode the cell is first filled with the background colour.
  void TextOut(int x, int y, std::string_view cp932) { TextOutShown(x, y, ShownPart(cp932)); }
  // The start of a text that one line can show in the selected font: what
  // lies beyond the widest surface a page is drawn on is never measured or
  // drawn, so a text of any length costs no more than a line.
  std::string_view ShownPart(std::string_view cp932) const;
  // Lines through the points with the selected pen.
  virtual void Polyline(std::span<const Point> points) = 0;
  // Outlined with the selected pen, filled with the selected brush.
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void Ellipse(int left, int top, int right, int bottom) = 0;
  // The whole bitmap stretched so that its top-left corner lands on (x, y)
  // and its extent is (width, height); a negative height runs downward.
  virtual void StretchDib(const CDib& dib, int x, int y, int width, int height) = 0;

  void Line(int x1, int y1, int x2, int y2) {
    const Point points[2] = {{x1, y1}, {x2, y2}};
    Polyline(points);
  }

  // Extent of "建" in the font of the latest PutText; layout code reads it
  // to place the next item. It belongs to the device the text went to.
  int charCellWidth = 0;
  int charCellHeight = 0;

 protected:
  // MeasureText and TextOut of the backend, given only the shown part.
  virtual Extent MeasureShown(std::string_view cp932) = 0;
  virtual void TextOutShown(int x, int y, std::string_view cp932) = 0;

 private:
  template <class T>
  static T Swap(T& slot, T value) {
    T old = slot;
    slot = value;
    return old;
  }

  Font font_;
  Pen pen_;
  Brush brush_ = kStockWhiteBrush;
  Colour textColour_ = kBlack;
  Colour bkColour_ = kWhite;
  BkMode bkMode_ = BkMode::Opaque;
};

}  // namespace ktr
