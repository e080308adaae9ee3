// Printing, print preview and PDF export of the report pages. Every device
// is drawn by the same page routine; only the mapping differs: the printer
// and PDF take the whole A4 sheet in twips (y upward) from its corner.
#pragma once

#include <QString>
#include <optional>

class QPainter;
class QPrinter;

namespace ktr {

class PageHost;

// Whatever the printer set-up says, the pages are laid out for A4 portrait.
void PrepareA4Portrait(QPrinter& printer);

// Draws sheets first…last of the current page, one printer page each.
// False when the printer cannot be opened.
bool PrintSheets(PageHost& pages, QPrinter& printer, int first, int last);

// Writes the current page's sheets (or every page of the report) to a PDF.
// The file appears only once it is complete and on disk. On failure, a
// message naming the file and the reason; the previous file stays.
std::optional<QString> ExportPdf(PageHost& pages, const QString& path, bool wholeReport);

}  // namespace ktr
