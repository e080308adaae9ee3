// Pages to files without a window: an A4 portrait PDF, or a PNG image of
// one sheet. The file is made in memory and then replaces the target the
// way documents do (platform/file_replace.h): complete and on disk, or not
// at all, with the previous file kept.
#pragma once

#include <functional>
#include <string>

#include "platform/dc.h"
#include "platform/expected.h"

namespace ktr {

// ktr-report and the tests run without a display: makes sure a
// QGuiApplication exists, on the offscreen platform unless one is chosen.
void EnsureGuiApplication();

using SheetDrawer = std::function<void(Dc& dc, int sheet)>;

// Why a page file was not written.
struct OutputError {
  std::string path;    // as given: bytes, not necessarily UTF-8
  std::string reason;  // Japanese (UTF-8)

  std::string Describe() const { return path + ": " + reason; }
};

// Sheets firstSheet … lastSheet, one PDF page each, drawn on a printing Dc.
// titleUtf8 becomes the PDF's title, which viewers and print queues show.
Expected<Done, OutputError> WritePdf(const std::string& path, int firstSheet, int lastSheet,
                                     const SheetDrawer& draw, const std::string& titleUtf8 = {});

// One sheet as an A4 image at dpi (1…1200) on a white ground.
Expected<Done, OutputError> WritePng(const std::string& path, int dpi, int sheet, bool printing,
                                     const SheetDrawer& draw);

}  // namespace ktr
