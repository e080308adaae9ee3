// Pages to files without a window: A4 portrait PDF through QPrinter, or a
// PNG image of one sheet. Output goes to a temporary file beside the target
// and is renamed over it only when complete, so a failure leaves no file.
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

// Sheets firstSheet … lastSheet, one PDF page each, drawn on a printing Dc.
// Errors are one line of Japanese (UTF-8).
Expected<Done, std::string> WritePdf(const std::string& path, int firstSheet, int lastSheet,
                                     const SheetDrawer& draw);

// One sheet as an A4 image at dpi (1…1200) on a white ground.
Expected<Done, std::string> WritePng(const std::string& path, int dpi, int sheet, bool printing,
                                     const SheetDrawer& draw);

}  // namespace ktr
