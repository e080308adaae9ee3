/*
 * Runs the start-up password check and the registration conversation against an abstract
 * PasswordPrompts, keeping the stored password both in memory and in a fixed seven-byte file. Load
 * has to run before RunGate or RunRegistration, since both compare against stored_, which starts
 * empty and so counts as unlocked. Every conversation allows three tries. A wrong password at the
 * gate or in the current-password check ends with the application closing, while a cancel during
 * registration leaves everything as it was. Store writes the file first and only then updates
 * stored_, so a failed write leaves both the file and the lock unchanged.
 */
#include "app/password_lock.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace ktr {
namespace {

// Tries per conversation. The last failed try shows the closing or giving-up text instead of the
// retry text.
constexpr int kTries = 3;

constexpr const char* kWrongRetry = "入力したﾊﾟｽﾜｰﾄﾞが違います！ \nもう一度入力して下さい！";
constexpr const char* kWrongClose = "入力したﾊﾟｽﾜｰﾄﾞが違います。\nアプリケーションを閉じます";
constexpr const char* kMismatchRetry =
    "２回入力したﾊﾟｽﾜｰﾄﾞが一致していません！ \nもう一度入力して下さい！";

}  // namespace

// Blanks go before the cut, so "ab cdefgh i" becomes "abcdefghi" and is then cut to "abcdefg".
// Only the ASCII space is removed, and the cut counts bytes.
std::string NormalizePassword(std::string_view entry) {
  std::string out;
  for (char c : entry) {
    if (c != ' ') out += c;
  }
  if (out.size() > kPasswordLength) out.resize(kPasswordLength);
  return out;
}

std::string ReadPasswordFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  // The buffer is one byte longer than what is read, so it stays zero-terminated even when all
  // seven bytes are non-zero. A short file leaves the rest of the buffer zero.
  char buffer[kPasswordLength + 1] = {};
  in.read(buffer, kPasswordLength);
  return std::string(buffer);  // up to the first zero byte; the ninth byte is always zero
}

std::optional<std::string> WritePasswordFile(const std::filesystem::path& path,
                                             std::string_view password) {
  // The buffer is zero-filled, so a password shorter than seven bytes is followed by zeros in the
  // file. Anything beyond seven bytes is dropped.
  char buffer[kPasswordLength + 1] = {};
  std::memcpy(buffer, password.data(), std::min(password.size(), kPasswordLength));
  // The configuration folder the file may live in need not exist yet.
  std::error_code ignored;
  // Errors are ignored here. If the folder cannot be made, opening the file fails below and
  // reports the reason.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  // Opened in place, never replaced: a file the user has made read-only stays untouched.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // errno from the failed open supplies the reason text, such as a permission error.
  if (!out) return std::string(std::strerror(errno));
  out.write(buffer, kPasswordLength);
  out.close();
  // close flushes the stream, so a write error shows only after it.
  if (!out) return std::string("書き込みに失敗しました");
  return std::nullopt;
}

PasswordLock::PasswordLock(std::filesystem::path file) : file_(std::move(file)) {}

void PasswordLock::Load() { stored_ = ReadPasswordFile(file_); }

bool PasswordLock::RunGate(PasswordPrompts& prompts) {
  // No stored password means no lock, and the gate opens without asking.
  if (stored_.empty()) return true;
  // A cancelled prompt checks the text of the last confirmed one (empty at first).
  std::string lastEntry;
  for (int attempt = 1; attempt <= kTries; ++attempt) {
    if (auto answer = prompts.Ask(PasswordPrompts::Form::Enter)) lastEntry = (*answer)[0];
    // Before anything has been confirmed, a cancel compares an empty entry. That never equals a
    // non-empty stored password, so it counts as a wrong try.
    if (NormalizePassword(lastEntry) == stored_) return true;
    prompts.Warn(attempt < kTries ? kWrongRetry : kWrongClose);
  }
  return false;
}

std::optional<std::string> PasswordLock::AskTwiceMatching(PasswordPrompts& prompts,
                                                          PasswordPrompts::Form form,
                                                          const char* giveUpText) {
  for (int attempt = 1; attempt <= kTries; ++attempt) {
    auto answer = prompts.Ask(form);
    // A cancel ends the conversation at once, with no warning.
    if (!answer) return std::nullopt;
    // The two boxes are compared as typed, blanks included.
    if ((*answer)[0] == (*answer)[1]) return NormalizePassword((*answer)[0]);
    // A mismatch such as "abc" against "ab c" costs a try even though both normalize alike. The
    // third mismatch shows giveUpText and returns nothing.
    prompts.Warn(attempt < kTries ? kMismatchRetry : giveUpText);
  }
  return std::nullopt;
}

PasswordLock::Outcome PasswordLock::Store(PasswordPrompts& prompts, const std::string& password,
                                          const char* registeredText, const char* emptyText) {
  if (auto error = WritePasswordFile(file_, password)) {
    prompts.Warn("パスワードを保存できませんでした。\n" + file_.string() + ": " + *error +
                 "\nパスワードは変更されていません。");
    return Outcome::Unchanged;
  }
  // stored_ is updated only after the write succeeded, so the in-memory lock matches the file.
  stored_ = password;
  // An empty password, from both boxes left blank, means no lock, so emptyText is shown instead.
  prompts.Inform(password.empty() ? emptyText : registeredText);
  return Outcome::Registered;
}

PasswordLock::Outcome PasswordLock::RunRegistration(PasswordPrompts& prompts) {
  using Form = PasswordPrompts::Form;
  // Unlocked, so a first password is registered with no current one to confirm.
  if (stored_.empty()) {
    auto password = AskTwiceMatching(
        prompts, Form::First,
        "２回入力したﾊﾟｽﾜｰﾄﾞが一致していません。\nﾊﾟｽﾜｰﾄﾞの登録ができませんでした。");
    if (!password) return Outcome::Unchanged;
    return Store(prompts, *password, "ﾊﾟｽﾜｰﾄﾞを登録しました。", "ﾊﾟｽﾜｰﾄﾞを登録しませんでした。");
  }

  bool confirmed = false;
  // The loop stops as soon as the current password is confirmed.
  for (int attempt = 1; attempt <= kTries && !confirmed; ++attempt) {
    auto answer = prompts.Ask(Form::Current);
    if (!answer) return Outcome::Unchanged;
    confirmed = NormalizePassword((*answer)[0]) == stored_;
    if (!confirmed) prompts.Warn(attempt < kTries ? kWrongRetry : kWrongClose);
  }
  // Three wrong current passwords end in Close, just as at the start-up gate.
  if (!confirmed) return Outcome::Close;

  auto password = AskTwiceMatching(
      prompts, Form::New,
      "２回入力したﾊﾟｽﾜｰﾄﾞが一致していません。\n新しいﾊﾟｽﾜｰﾄﾞの登録ができませんでした。");
  // A cancel or three mismatches of the new password keep the current password.
  if (!password) return Outcome::Unchanged;
  return Store(prompts, *password, "新しいﾊﾟｽﾜｰﾄﾞを登録しました。",
               "現在のﾊﾟｽﾜｰﾄﾞを解除しました。");
}

}  // namespace ktr
