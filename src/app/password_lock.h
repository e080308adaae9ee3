// The start-up lock: a password of up to seven single-byte characters kept
// as plain text in the file "fktrno" beside the executable. It is a lock,
// not encryption. The conversations (three tries, then the application
// closes) run here against a PasswordPrompts, so they work the same with
// the dialogs and with the answers of a test.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ktr {

inline constexpr std::size_t kPasswordLength = 7;
inline constexpr const char* kPasswordFileName = "fktrno";

// Blanks removed, then at most the first seven bytes.
std::string NormalizePassword(std::string_view entry);

// The stored password: the file's first seven bytes up to the first zero
// byte; empty when the file is missing or unreadable.
std::string ReadPasswordFile(const std::filesystem::path& path);

// Seven bytes: the password, a zero byte when it is shorter, zero filler.
// An error text (UTF-8) when the file cannot be written; the file is then
// left as it was.
std::optional<std::string> WritePasswordFile(const std::filesystem::path& path,
                                             std::string_view password);

class PasswordPrompts {
 public:
  enum class Form {
    Enter,    // パスワードを入力して下さい: one box
    Current,  // パスワードの解除: one box
    First,    // パスワード登録: two boxes
    New,      // 新しいパスワード登録: two boxes
  };
  virtual ~PasswordPrompts() = default;
  // The box texts (CP932; the second empty for one-box forms), or nothing
  // when the user cancelled.
  virtual std::optional<std::array<std::string, 2>> Ask(Form form) = 0;
  // texts are UTF-8
  virtual void Inform(const std::string& text) = 0;
  virtual void Warn(const std::string& text) = 0;
};

class PasswordLock {
 public:
  explicit PasswordLock(std::filesystem::path file);

  // Reads the stored password from the file.
  void Load();
  const std::string& stored() const { return stored_; }
  const std::filesystem::path& file() const { return file_; }
  bool IsLocked() const { return !stored_.empty(); }

  // The start-up gate; false when the application must close.
  bool RunGate(PasswordPrompts& prompts);

  enum class Outcome { Unchanged, Registered, Close };
  // パスワード登録: first registration, change or release.
  Outcome RunRegistration(PasswordPrompts& prompts);

 private:
  std::optional<std::string> AskTwiceMatching(PasswordPrompts& prompts, PasswordPrompts::Form form,
                                              const char* giveUpText);
  Outcome Store(PasswordPrompts& prompts, const std::string& password, const char* registeredText,
                const char* emptyText);

  std::filesystem::path file_;
  std::string stored_;
};

}  // namespace ktr
