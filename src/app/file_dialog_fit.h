// Qt's file dialogs open small, cutting the size, type and date columns and
// the side bar's places. This sizes every file dialog the program opens to
// show them whole, within the screen.
#pragma once

class QApplication;
class QFileDialog;

namespace ktr {

// Sizes the dialog and its columns; called by the filter below when a file
// dialog is shown.
void FitFileDialog(QFileDialog& dialog);

// Fits every file dialog of the application as it is shown.
void FitFileDialogsWhenShown(QApplication& app);

}  // namespace ktr
