// Printing, print preview and PDF export of the report pages. Every device
// is drawn by the same page routine; only the mapping differs: the printer
// and PDF take the whole A4 sheet in twips (y upward) from its corner.
#pragma once

#include <QString>
#include <optional>
#include <vector>

class QPainter;
class QPrinter;

namespace ktr {

class PageHost;

// Whatever the printer set-up says, the pages are laid out for A4 portrait.
void PrepareA4Portrait(QPrinter& printer);

// Draws sheets first…last of the current page, one printer page each.
// False when the printer cannot be opened.
bool PrintSheets(PageHost& pages, QPrinter& printer, int first, int last);
// The same for any sheets, in the order given. Where the printer cannot
// make copies itself (a PDF file), each copy is drawn.
bool PrintSheets(PageHost& pages, QPrinter& printer, const std::vector<int>& sheets);

// The sheets 1…sheetCount the print dialog chose, taken off the printer:
// the job then holds exactly those sheets and no range, so that the print
// service does not pick pages a second time from a job that no longer has
// them. A range typed as "Pages" goes to the print service as an option;
// it is read from there. Empty when the range holds none of the sheets.
std::vector<int> TakeChosenSheets(QPrinter& printer, int sheetCount);

// The name PDF出力 suggests: the document's name and the page shown
// ("山吹建設_表１.pdf", "山吹建設_３－１.pdf"), or "_全ページ" for the whole
// report. documentName may carry an extension; it is dropped.
QString SuggestedPdfName(const QString& documentName, int pageId, bool wholeReport);

// Writes the current page's sheets (or every page of the report) to a PDF.
// The file appears only once it is complete and on disk. On failure, a
// message naming the file and the reason; the previous file stays. The
// PDF's title is the document's name.
std::optional<QString> ExportPdf(PageHost& pages, const QString& path, bool wholeReport,
                                 const QString& documentName = {});

}  // namespace ktr
