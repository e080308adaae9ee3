// CKTRDoc: one company's assessment record, the file it came from or went
// to, and whether it holds changes not yet saved. Each document window owns
// exactly one.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "data/document_file.h"
#include "data/input_data.h"

namespace ktr {

class CKTRDoc {
 public:
  // A fresh record under a default title such as 測点1 (UTF-8), scored by the
  // newest rule set; opening a file replaces it with the file's record and rules.
  explicit CKTRDoc(std::string title);

  // Replaces the record by the file's; on an error the document keeps what
  // it held and nothing of the file is taken.
  Expected<Done, FileError> OnOpenDocument(const std::string& path, FileLayout layout);
  // Writes the current layout to path; on success the path becomes the
  // document's and the changes count as saved.
  Expected<Done, FileError> OnSaveDocument(const std::string& path);

  CInputData& record() { return *record_; }
  const CInputData& record() const { return *record_; }

  const std::string& path() const { return path_; }
  bool HasPath() const { return !path_.empty(); }
  // The file name without its folder (bytes), or the default title (UTF-8).
  std::string Title() const;
  // Title() as the window shows it.
  QString DisplayTitle() const;

  bool IsModified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }

 private:
  std::unique_ptr<CInputData> record_;
  std::string defaultTitle_;
  std::string path_;
  bool modified_ = false;
};

// A file problem for a message box: the path, shown as the system's file
// name, on a line of its own above the one sentence of FileError::Problem().
QString FileErrorMessage(const FileError& error);
// What goes behind the box's details: the record's field, its byte offset
// and what the reader found there; empty when there is nothing more to say.
QString FileErrorDetails(const FileError& error);

}  // namespace ktr
