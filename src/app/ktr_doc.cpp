/*
 * Holds one assessment record together with its file path and modified flag. Opening and saving go
 * through LoadDocument and SaveDocument. Only when these succeed does the document replace its
 * record, take the path and clear the modified flag. Two helpers turn a FileError into a message
 * box's text and details.
 */
#include "app/ktr_doc.h"

#include <filesystem>

#include "platform/qt/qt_text.h"
#include "scoring/rules.h"

namespace ktr {

CKTRDoc::CKTRDoc(std::string title)
    : record_(std::make_unique<CInputData>()), defaultTitle_(std::move(title)) {
  // The last entry of AllRules() is the rule set a new record is scored by.
  record_->extension.ruleSet = AllRules().back()->id;
}

Expected<Done, FileError> CKTRDoc::OnOpenDocument(const std::string& path, FileLayout layout) {
  Expected<CInputData, FileError> loaded = LoadDocument(path, layout);
  if (!loaded) return MakeUnexpected(loaded.error());
  // The new record is allocated only after the load succeeded, so a failed open leaves the old
  // record and path untouched.
  record_ = std::make_unique<CInputData>(std::move(*loaded));
  path_ = path;
  modified_ = false;
  return Done{};
}

Expected<Done, FileError> CKTRDoc::OnSaveDocument(const std::string& path) {
  Expected<Done, FileError> saved = SaveDocument(path, *record_);
  if (!saved) return saved;
  path_ = path;
  modified_ = false;
  return Done{};
}

std::string CKTRDoc::Title() const {
  if (path_.empty()) return defaultTitle_;
  return std::filesystem::path(path_).filename().string();
}

QString CKTRDoc::DisplayTitle() const {
  // With a path, the file name is converted as a system path; without one, the default title is
  // converted as UTF-8.
  return path_.empty() ? Utf8ToQString(defaultTitle_) : PathToQString(Title());
}

QString FileErrorMessage(const FileError& error) {
  const QString problem = Utf8ToQString(error.Problem());
  if (error.path.empty()) return problem;
  return PathToQString(error.path) + QStringLiteral("\n") + problem;
}

QString FileErrorDetails(const FileError& error) { return Utf8ToQString(error.Technical()); }

}  // namespace ktr
