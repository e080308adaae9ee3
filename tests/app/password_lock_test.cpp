// The password lock apart from its dialogs: normalising, the file, the
// start-up gate and registration.
#include "app/password_lock.h"

#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "app/ktr_app.h"
#include "scripted_prompts.h"

using ktr::PasswordLock;
using ktr::test::ScriptedPasswordPrompts;
using Form = ktr::PasswordPrompts::Form;

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

class PasswordLockTest : public QObject {
  Q_OBJECT

 private slots:
  // The rows show that blanks are removed anywhere before the cut to seven: ' 1 2 3 4 5 6 7 8'
  // loses its blanks to become '12345678', then loses its last digit to become '1234567'.
  void normalize_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "abc123"
                           << "abc123";
    QTest::newRow("blanks between") << "a b c 1"
                                    << "abc1";
    QTest::newRow("trailing blank") << "secret "
                                    << "secret";
    QTest::newRow("only blanks") << "   "
                                 << "";
    QTest::newRow("cut at seven") << "12345678"
                                  << "1234567";
    QTest::newRow("blanks do not count") << " 1 2 3 4 5 6 7 8"
                                         << "1234567";
    QTest::newRow("case kept") << "AbC"
                               << "AbC";
  }
  void normalize() {
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(ktr::NormalizePassword(entry.toStdString())), expected);
  }

  // The file always holds seven bytes: seven characters fill it, and a shorter password is
  // followed by a zero byte, so 'abc' puts the zero at index 3 and an empty password puts it at
  // index 0.
  void fileRoundTrip_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("zeroAt");  // -1: no zero byte in the file
    QTest::newRow("seven characters fill the file") << "abcdefg" << -1;
    QTest::newRow("shorter ends with a zero") << "abc" << 3;
    QTest::newRow("empty is a leading zero") << "" << 0;
  }
  void fileRoundTrip() {
    QFETCH(QString, password);
    QFETCH(int, zeroAt);
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("fktrno").toStdString();
    // The write's result tests false when the write succeeds.
    QVERIFY(!ktr::WritePasswordFile(file, password.toStdString()));
    const std::string bytes = FileBytes(file);
    QCOMPARE(bytes.size(), std::size_t{7});
    // Only the position of the first zero is checked, not the bytes after it.
    QCOMPARE(static_cast<int>(bytes.find('\0') == std::string::npos ? -1 : bytes.find('\0')),
             zeroAt);
    // Reading gives back the written text in each row, whether or not a zero ends it.
    QCOMPARE(QString::fromStdString(ktr::ReadPasswordFile(file)), password);
  }

  // Without a file the lock is open, and the gate passes without showing any prompt.
  void missingFileMeansNoPassword() {
    QTemporaryDir dir;
    PasswordLock lock(dir.filePath("fktrno").toStdString());
    lock.Load();
    QVERIFY(!lock.IsLocked());
    ScriptedPasswordPrompts prompts;
    QVERIFY(lock.RunGate(prompts));
    QVERIFY(prompts.asked.empty());
  }

  // Each row scripts up to three answers against a file holding 'kaisha1'; entries are normalised
  // before comparing, so blanks are ignored but case is not.
  void gate_data() {
    QTest::addColumn<QStringList>("entries");  // "<cancel>" stands for ｷｬﾝｾﾙ
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<int>("prompts");
    QTest::newRow("right at once") << QStringList{"kaisha1"} << true << 1;
    QTest::newRow("trailing blank") << QStringList{"kaisha1 "} << true << 1;
    QTest::newRow("blanks inside") << QStringList{"kai sha 1"} << true << 1;
    QTest::newRow("third try") << QStringList{"x", "y", "kaisha1"} << true << 3;
    QTest::newRow("three wrong") << QStringList{"x", "y", "z"} << false << 3;
    QTest::newRow("case matters") << QStringList{"KAISHA1", "Kaisha1", "kaishA1"} << false << 3;
    QTest::newRow("three cancels") << QStringList{"<cancel>", "<cancel>", "<cancel>"} << false << 3;
    // A cancelled prompt checks the last confirmed text again.
    QTest::newRow("cancel after wrong") << QStringList{"x", "<cancel>", "kaisha1"} << true << 3;
  }
  void gate() {
    QFETCH(QStringList, entries);
    QFETCH(bool, unlocked);
    QFETCH(int, prompts);
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("fktrno").toStdString();
    QVERIFY(!ktr::WritePasswordFile(file, "kaisha1"));
    PasswordLock lock(file);
    lock.Load();
    ScriptedPasswordPrompts answers;
    for (const QString& e : entries) {
      // Anything but the marker is queued as a confirmed entry.
      if (e == "<cancel>") {
        answers.Cancel();
      } else {
        answers.Enter(e.toStdString());
      }
    }
    QCOMPARE(lock.RunGate(answers), unlocked);
    QCOMPARE(static_cast<int>(answers.asked.size()), prompts);
    // Every failed or cancelled try warns once and a success does not: 'third try' asks three
    // times and warns twice, while 'three wrong' warns three times.
    QCOMPARE(static_cast<int>(answers.warns.size()), prompts - (unlocked ? 1 : 0));
    if (!unlocked) {
      // After the third failure, the last warning tells the user the application will close.
      QCOMPARE(answers.warns.back(),
               std::string("入力したﾊﾟｽﾜｰﾄﾞが違います。\nアプリケーションを閉じます"));
    }
  }

  // With no file, registration asks for the new password twice; the two texts are compared as
  // typed, so 'ab c' and 'abc' differ and cause one warning, while the stored password is the
  // normalised 'abc'.
  void firstRegistration() {
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("fktrno").toStdString();
    PasswordLock lock(file);
    lock.Load();
    ScriptedPasswordPrompts prompts;
    prompts.Enter("ab c", "abc");   // differ as typed
    prompts.Enter("ab c", "ab c");  // agree; stored without the blank
    QCOMPARE(lock.RunRegistration(prompts), PasswordLock::Outcome::Registered);
    QCOMPARE(prompts.warns.size(), std::size_t{1});
    QCOMPARE(prompts.informs, std::vector<std::string>{"ﾊﾟｽﾜｰﾄﾞを登録しました。"});
    QCOMPARE(lock.stored(), std::string("abc"));
    QCOMPARE(ktr::ReadPasswordFile(file), std::string("abc"));
  }

  void emptyRegistrationLeavesUnlocked() {
    QTemporaryDir dir;
    PasswordLock lock(dir.filePath("fktrno").toStdString());
    ScriptedPasswordPrompts prompts;
    // Load() is not called here; registering an empty password reports that none was registered,
    // yet the outcome is still Registered.
    prompts.Enter("", "");
    QCOMPARE(lock.RunRegistration(prompts), PasswordLock::Outcome::Registered);
    QCOMPARE(prompts.informs, std::vector<std::string>{"ﾊﾟｽﾜｰﾄﾞを登録しませんでした。"});
    QVERIFY(!lock.IsLocked());
  }

  void threeMismatchesRegisterNothing() {
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("fktrno").toStdString();
    PasswordLock lock(file);
    ScriptedPasswordPrompts prompts;
    // Three mismatched pairs use up the tries, and the file is never created.
    for (int i = 0; i < 3; ++i) prompts.Enter("a", "b");
    QCOMPARE(lock.RunRegistration(prompts), PasswordLock::Outcome::Unchanged);
    QCOMPARE(
        prompts.warns.back(),
        std::string("２回入力したﾊﾟｽﾜｰﾄﾞが一致していません。\nﾊﾟｽﾜｰﾄﾞの登録ができませんでした。"));
    QVERIFY(!std::filesystem::exists(file));
  }

  void changeAndRelease() {
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("fktrno").toStdString();
    QVERIFY(!ktr::WritePasswordFile(file, "old"));
    PasswordLock lock(file);
    lock.Load();
    ScriptedPasswordPrompts prompts;
    // With a password stored, the current one is asked for first and normalised, so 'old '
    // matches.
    prompts.Enter("old ");
    prompts.Enter("new1", "new1");
    QCOMPARE(lock.RunRegistration(prompts), PasswordLock::Outcome::Registered);
    QCOMPARE(prompts.asked, (std::vector<Form>{Form::Current, Form::New}));
    QCOMPARE(prompts.informs.back(), std::string("新しいﾊﾟｽﾜｰﾄﾞを登録しました。"));
    QCOMPARE(ktr::ReadPasswordFile(file), std::string("new1"));

    // Registering an empty new password releases the lock, and the file left behind no longer
    // locks a fresh PasswordLock.
    prompts.Enter("new1");
    prompts.Enter("", "");
    QCOMPARE(lock.RunRegistration(prompts), PasswordLock::Outcome::Registered);
    QCOMPARE(prompts.informs.back(), std::string("現在のﾊﾟｽﾜｰﾄﾞを解除しました。"));
    QVERIFY(!lock.IsLocked());
    PasswordLock reread(file);
    reread.Load();
    QVERIFY(!reread.IsLocked());  // the next start asks for nothing
  }

  void wrongCurrentPasswordThriceCloses() {
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("fktrno").toStdString();
    QVERIFY(!ktr::WritePasswordFile(file, "old"));
    PasswordLock lock(file);
    lock.Load();
    ScriptedPasswordPrompts prompts;
    for (int i = 0; i < 3; ++i) prompts.Enter("nope");
    // Three wrong current passwords end in Close, and the stored password stays.
    QCOMPARE(lock.RunRegistration(prompts), PasswordLock::Outcome::Close);
    QCOMPARE(lock.stored(), std::string("old"));
  }

  void cancelChangesNothing() {
    QTemporaryDir dir;
    const std::filesystem::path file = dir.filePath("fktrno").toStdString();
    QVERIFY(!ktr::WritePasswordFile(file, "old"));
    PasswordLock lock(file);
    lock.Load();
    ScriptedPasswordPrompts prompts;
    prompts.Enter("old");
    // Cancelling the new-password prompt after the right current one leaves file and lock as they
    // were and informs of nothing.
    prompts.Cancel();
    QCOMPARE(lock.RunRegistration(prompts), PasswordLock::Outcome::Unchanged);
    QCOMPARE(ktr::ReadPasswordFile(file), std::string("old"));
    QVERIFY(prompts.informs.empty());
  }

  // The password file cannot be written: the user is told, and neither the
  // file nor the lock changes (the success message is not shown).
  void unwritableFileIsReported() {
    QTemporaryDir dir;
    // A folder where the file should be cannot be opened as a file, even by root.
    const std::filesystem::path file = dir.filePath("fktrno").toStdString();
    // A folder in the file's place makes the write fail.
    std::filesystem::create_directory(file);
    PasswordLock lock(file);
    lock.Load();
    ScriptedPasswordPrompts prompts;
    prompts.Enter("abc", "abc");
    QCOMPARE(lock.RunRegistration(prompts), PasswordLock::Outcome::Unchanged);
    QVERIFY(!lock.IsLocked());
    QVERIFY(prompts.informs.empty());
    QCOMPARE(prompts.warns.size(), std::size_t{1});
    QVERIFY(prompts.warns[0].starts_with("パスワードを保存できませんでした。"));
    // The folder is left as it was.
    QVERIFY(std::filesystem::is_directory(file));
  }

  // Installed under /usr the program's folder is not the user's to write:
  // the lock then lives in the user's configuration folder, which is made
  // when the first password is registered.
  void passwordFileBesideAWritableExecutableOnly() {
    QTemporaryDir dir;
    const QString writable = dir.filePath("bin");
    // Not writable for anyone, root included: a folder that is not there.
    const QString readOnly = dir.filePath("usr-bin");
    const QString config = dir.filePath("config/KTR");
    QVERIFY(QDir().mkpath(writable));
    // A writable program folder keeps the file beside the program.
    QCOMPARE(ktr::PasswordFileFor(writable, config),
             std::filesystem::path(writable.toStdString()) / "fktrno");
    // A program folder that does not exist sends the file to the configuration folder.
    const std::filesystem::path inConfig = ktr::PasswordFileFor(readOnly, config);
    QCOMPARE(inConfig, std::filesystem::path(config.toStdString()) / "fktrno");

    PasswordLock lock(inConfig);
    lock.Load();
    ScriptedPasswordPrompts prompts;
    prompts.Enter("abc", "abc");
    // The configuration folder does not exist yet; registration still succeeds and the file reads
    // back, so the path's folders are made on writing.
    QCOMPARE(lock.RunRegistration(prompts), PasswordLock::Outcome::Registered);
    QCOMPARE(ktr::ReadPasswordFile(inConfig), std::string("abc"));
  }
};

// No widget is needed because the prompts are scripted, so the test runs without a GUI.
QTEST_GUILESS_MAIN(PasswordLockTest)
#include "password_lock_test.moc"
