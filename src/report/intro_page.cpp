#include "report/intro_page.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/cp932.h"
#include "platform/dib.h"
#include "report/draw_toolkit.h"

namespace ktr {
namespace {

// The window size the page was composed for, in pixels.
constexpr int kDesignWidth = 590;
constexpr int kDesignHeight = 410;
constexpr int kDesignBottom = 480;
constexpr int kTitleBarHeight = 70;
// On paper the page starts 900 twips from the left edge: from 3000 the
// service lines (35 characters at 14 points) ran 1200 twips off an A4 sheet.
constexpr int kPrintLeft = 900;
constexpr int kPrintTop = -2500;
// On paper the page still scales with the window, but no further than keeps
// the title block on the sheet: from a maximised window it would run off
// the paper's right edge.
constexpr float kPrintScaleLimit = 1.5f;

constexpr int kPictureWidth = 471;
constexpr int kPictureHeight = 328;
constexpr int kTwipsPerPixel = 7;

constexpr Colour kBulletGround = Rgb(250, 250, 250);

struct Bullet {
  const char* lead;
  const char* highlight;
  const char* tail;
};

constexpr std::array<Bullet, 4> kBullets{{
    {"入力の仕方･点数の見方については、", "メール", "で御質問お受け致します。"},
    {"能力審査の評点の上げ方を", "アドバイス", "致します。"},
    {"４通りの組合せの評点を比較して、", "最も有利な方法", "を採用できます。"},
    {"能力審査用だけでなく、自社の", "自己診断用", "に作り替えも出来ます。"},
}};

// Developer, seller and supervising adviser, in full-width characters so
// that each spaced cell is one character.
constexpr std::array<const char*, 3> kCredits{
    "開発：測点開発チーム",
    "販売：測点開発チーム　販売窓口",
    "監修：測点開発チーム　審査実務班",
};

int Trunc(float v) { return static_cast<int>(v); }

int HalfWidths(const std::string& cp932, int cellWidth) {
  return static_cast<int>(cp932.size()) * cellWidth / 2;
}

}  // namespace

void DrawIntroPage(Dc& dc, PageState& state) {
  const bool printing = dc.IsPrinting();
  float sx = static_cast<float>(state.windowRight) / static_cast<float>(kDesignWidth);
  float sy =
      static_cast<float>(state.windowBottom - kTitleBarHeight) / static_cast<float>(kDesignHeight);
  int x0 = kPrintLeft;
  int y0 = kPrintTop;
  if (printing) {
    sx = std::min(sx, kPrintScaleLimit);
    sy = std::min(sy, kPrintScaleLimit);
  } else {
    x0 = (state.windowRight - kDesignWidth) * 10 / 2 + 200;
    y0 = (kDesignBottom - state.windowBottom) * 10 / 2 - 200;
  }
  const Colour oldText = dc.textColour();
  const Colour oldGround = dc.bkColour();
  const BkMode oldMode = dc.bkMode();

  const int pictureWidth = kPictureWidth * Trunc(kTwipsPerPixel * sx);
  const int pictureHeight = kPictureHeight * Trunc(-kTwipsPerPixel * sy);
  if (state.introPicture) state.introPicture->Draw(dc, x0, y0, pictureWidth, pictureHeight);

  // The title block, right of the picture.
  const int xt = x0 + pictureWidth + Trunc(350 * sx);
  int yt = y0 - Trunc(100 * sy);
  dc.SetTextColour(kRed);
  PutText(dc, "", 200, 0, 0, FaceHeavyGothic, TextMode::Measure);
  PutText(dc, Sjis("メッセージが出る"), 200, xt + 2 * dc.charCellWidth, yt, FaceHeavyGothic,
          TextMode::Draw);
  yt -= Trunc(static_cast<float>(dc.charCellHeight) * sy);
  PutText(dc, "vovedezuvev", 200, xt, yt, FaceHeavyGothic, TextMode::Draw);
  const int titleWidth = 11 * dc.charCellWidth;
  dc.SetTextColour(kBlue);
  yt -= Trunc(static_cast<float>(dc.charCellHeight) * sy);
  PutText(dc, Sjis("測点－So・Ku・Ten－"), 120, xt + dc.charCellWidth, yt, FaceHeavyGothic,
          TextMode::Draw);
  yt += -50 - Trunc(static_cast<float>(dc.charCellHeight) * sy);
  DrawBox(dc, xt - 100, y0 - 50, titleWidth - 60, yt - y0, 30, kRed);
  yt += Trunc(-70 * sy);
  PutText(dc, "", 120, 0, 0, FaceMincho, TextMode::Measure);
  const std::string edition(state.scores.rules->editionLabel);
  PutText(dc, Sjis(edition.c_str()), 120, xt + titleWidth - 11 * dc.charCellWidth, yt, FaceMincho,
          TextMode::Draw);

  // The services, under the picture.
  int y = y0 + pictureHeight - 200;
  dc.SetBkMode(BkMode::Opaque);
  dc.SetBkColour(kYellow);
  dc.SetTextColour(kBlack);
  PutText(dc, Sjis("このソフトで受けられるサービス"), 150, xt - 5 * dc.charCellWidth, y, FaceMincho,
          TextMode::Draw);
  dc.SetBkColour(kBulletGround);
  const int xb = x0 + 200;
  constexpr int kBulletSize = 140;
  for (std::size_t k = 0; k < kBullets.size(); ++k) {
    const int gap = k == 0 ? 100 : 50;
    y -= Trunc(static_cast<float>(dc.charCellHeight + gap) * sy);
    DrawYellowDot(dc, xb, y);
    const Bullet& b = kBullets[k];
    int x = xb + 250;
    for (const char* part : {b.lead, b.highlight, b.tail}) {
      const bool highlighted = part == b.highlight;
      dc.SetBkMode(highlighted ? BkMode::Opaque : BkMode::Transparent);
      dc.SetBkColour(highlighted ? kYellow : kBulletGround);
      const std::string& text = Sjis(part);
      PutText(dc, text, kBulletSize, x, y, FaceMincho, TextMode::Draw);
      x += HalfWidths(text, dc.charCellWidth);
    }
  }
  dc.SetBkMode(BkMode::Transparent);

  // Each credit line is indented by three cells of the size the text before
  // it left: the bullets' for the first, the credit lines' own for the others.
  y -= Trunc(static_cast<float>(dc.charCellHeight + 250) * sy);
  const int cw = state.layout.adviceCharWidth;
  for (const char* line : kCredits) {
    const std::string& text = Sjis(line);
    PutSpacedText(dc, text, xb + 3 * dc.charCellWidth, y, static_cast<int>(text.size() / 2) * cw,
                  cw, cw, cw, state.sizes.text);
    y -= Trunc(static_cast<float>(dc.charCellHeight) * sy);
  }

  dc.SetTextColour(oldText);
  dc.SetBkColour(oldGround);
  dc.SetBkMode(oldMode);
}

}  // namespace ktr
