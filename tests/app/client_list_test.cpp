// 顧客一覧 over a folder of good, damaged and other files, and the window
// commands over several documents: 前期比較, 推移 and 顧客一覧.
#include <QCheckBox>
#include <QFile>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "app/client_list_model.h"
#include "app/client_list_window.h"
#include "app/command_table.h"
#include "app/sheet_window.h"
#include "scripted_prompts.h"

using namespace ktr;

namespace {

// KTR_SOURCE_DIR is glued to the literal at compile time, so paths point into the source tree's
// examples folder.
QString Example(const char* name) {
  return QStringLiteral(KTR_SOURCE_DIR "/examples/") + QString::fromUtf8(name);
}

// The target is removed first because QFile::copy fails when the destination exists. Owner read
// and write are then set whatever mode the example had.
void CopyTo(const QString& from, const QString& to) {
  QFile::remove(to);
  QVERIFY(QFile::copy(from, to));
  QFile(to).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A QVERIFY failure here records the failure and returns from this helper only.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Rows are read in the given model's own order, so a proxy yields its sorted and filtered view.
QStringList Column(const QAbstractItemModel& model, int column) {
  QStringList values;
  for (int row = 0; row < model.rowCount(); ++row) {
    values << model.data(model.index(row, column)).toString();
  }
  return values;
}

}  // namespace

class ClientListTest : public QObject {
  Q_OBJECT

 private:
  // The temporary directory lasts for the whole test object. folder_ is its clients sub-folder,
  // rebuilt by init before every test.
  QTemporaryDir dir_;
  QString folder_;

  QString In(const char* name) const { return folder_ + QLatin1Char('/') + name; }

 private slots:
  void initTestCase() { test::UseTestSettings(); }

  // Two periods of one company, another company, a document cut short, a
  // text file named like a document, a note and a sub-folder.
  void init() {
    // Cleared so that settings one test writes never reach the next.
    QSettings().clear();
    folder_ = dir_.filePath(QStringLiteral("clients"));
    // Removing and recreating the folder undoes what earlier tests added, deleted or replaced
    // there.
    QDir(folder_).removeRecursively();
    QVERIFY(QDir().mkpath(folder_ + QStringLiteral("/old")));
    CopyTo(Example("yamabuki-kensetsu.ktr"), In("yamabuki-r7.ktr"));
    CopyTo(Example("yamabuki-kensetsu-r6.ktr"), In("yamabuki-r6.ktr"));
    CopyTo(Example("wakakusa-kaitai.ktr"), In("wakakusa.ktr"));
    QFile whole(Example("aoba-kougyou.ktr"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    // Only the first 300 bytes are kept, giving a document that stops partway.
    WriteAll(In("cut.ktr"), whole.read(300));
    WriteAll(In("notes.KTR"), "not a document\n");
    WriteAll(In("readme.txt"), "hello\n");
    // The sub-folder's document never shows up in the listing, so only the folder itself is
    // scanned.
    CopyTo(Example("aoba-kougyou.ktr"), In("old/aoba.ktr"));
  }

  void listsDocumentsAndTheirProblems() {
    ClientListModel model;
    model.SetFolder(folder_);
    // Six files appear, including the text file and the note, but not old/aoba.ktr.
    QCOMPARE(Column(model, ClientListModel::File),
             (QStringList{"cut.ktr", "notes.KTR", "readme.txt", "wakakusa.ktr", "yamabuki-r6.ktr",
                          "yamabuki-r7.ktr"}));
    struct Row {
      const char* company;
      const char* baseDate;
      const char* rules;
      bool problem;
      bool document;
      const char* workTypes;
    };
    // Rows follow the file order above. cut.ktr counts as a document though unreadable, while
    // notes.KTR and readme.txt do not.
    const Row rows[] = {
        {"（読めません）", "", "", true, true, ""},
        {"（読めません）", "", "", true, false, ""},
        {"（読めません）", "", "", true, false, ""},
        {"若草解体工業株式会社", "令和７年６月３０日", "令和5年8月14日以降", false, true,
         "290 解体 P="},
        {"山吹建設株式会社", "令和６年３月３１日", "平成20年改正", false, true,
         "010 土木一式 P=982、011 ﾌﾟﾚｽﾄﾚｽﾄｺﾝｸﾘｰﾄ P=873、020 建築一式 P=964"},
        {"山吹建設株式会社", "令和７年３月３１日", "平成20年改正", false, true,
         "010 土木一式 P=1010、011 ﾌﾟﾚｽﾄﾚｽﾄｺﾝｸﾘｰﾄ P=903、020 建築一式 P=993"},
    };
    for (int i = 0; i < 6; ++i) {
      const Row& r = rows[i];
      const auto cell = [&](int column) { return model.data(model.index(i, column)).toString(); };
      QCOMPARE(cell(ClientListModel::Company), QString::fromUtf8(r.company));
      QCOMPARE(cell(ClientListModel::BaseDate), QString::fromUtf8(r.baseDate));
      const QString rules = QString::fromUtf8(r.rules);
      // Only the expected prefix of the rules text is compared.
      QCOMPARE(cell(ClientListModel::Rules).left(rules.size()), rules);
      QCOMPARE(!cell(ClientListModel::Problem).isEmpty(), r.problem);
      QCOMPARE(model.entry(i).document, r.document);
      // Checked by containment. wakakusa's entry carries no number after P=.
      QVERIFY2(cell(ClientListModel::WorkTypes).contains(QString::fromUtf8(r.workTypes)),
               qPrintable(cell(ClientListModel::WorkTypes)));
    }
    // Row 4 is yamabuki-r6.ktr, whose base date is held as the integer 20240331.
    QCOMPARE(model.entry(4).baseDate, 20240331);
    QVERIFY(model.entry(0).problem.contains(QStringLiteral("途中で切れています")));
    // A modification time is recorded even for an unreadable file.
    QVERIFY(model.entry(0).modified.isValid());
  }

  // The first Refresh after SetFolder reports no changes. The next one sees one file added
  // (matsukaze), one removed (notes.KTR) and one replaced (cut.ktr).
  void refreshNoticesAddedChangedAndRemovedFiles() {
    ClientListModel model;
    model.SetFolder(folder_);
    QCOMPARE(model.Refresh(), (ClientListModel::Changes{0, 0, 0}));

    CopyTo(Example("matsukaze-koumuten.ktr"), In("matsukaze.ktr"));
    QVERIFY(QFile::remove(In("notes.KTR")));
    CopyTo(Example("aoba-kougyou.ktr"), In("cut.ktr"));  // repaired
    QFile repaired(In("cut.ktr"));
    QVERIFY(repaired.open(QIODevice::ReadWrite));
    // The modification time is moved 60 s ahead so it differs from the recorded one even if the
    // copy lands within the same clock second.
    QVERIFY(repaired.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                 QFileDevice::FileModificationTime));
    repaired.close();

    QCOMPARE(model.Refresh(), (ClientListModel::Changes{1, 1, 1}));
    // Six rows: one note gone and one document added.
    QCOMPARE(model.rowCount(), 6);
    const QStringList companies = Column(model, ClientListModel::Company);
    // The repaired cut.ktr now reads as a company.
    QVERIFY(companies.contains(QStringLiteral("青葉工業株式会社")));
    QVERIFY(companies.contains(QStringLiteral("松風工務店　松風　誠")));
    QVERIFY(!Column(model, ClientListModel::File).contains(QStringLiteral("notes.KTR")));
    // A second refresh with nothing touched must report zero changes.
    QCOMPARE(model.Refresh(), (ClientListModel::Changes{0, 0, 0}));
  }

  void csvHasEveryRowWithItsProblem() {
    ClientListModel model;
    model.SetFolder(folder_);
    const QByteArray bytes = model.Csv();
    // The CSV begins with the UTF-8 byte order mark, which mid(3) strips before splitting lines.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 6);
    QCOMPARE(lines[0], QStringLiteral(
                           "商号,審査基準日,審査基準,工事種類と最高Ｐ,ファイル日時,ファイル,状態"));
    QVERIFY(
        lines[5].startsWith(QStringLiteral("山吹建設株式会社,令和６年３月３１日,平成20年改正,")));
    // The last column holds row 0's problem text.
    QVERIFY(lines[1].endsWith(QLatin1Char(',') + model.entry(0).problem));
  }

  // A note or a PDF beside the documents is no client: out of sight until
  // asked for, and counted so that nothing is hidden silently.
  void otherFilesShowOnRequest() {
    test::ScriptedPrompts prompts;
    ClientListWindow window(&prompts, [](const QString&) {});
    window.SetFolder(folder_);
    // 4 = 6 files minus the note and the text file. The damaged cut.ktr stays listed.
    QCOMPARE(window.shown().rowCount(), 4);
    QVERIFY(!Column(window.shown(), ClientListModel::File).contains(QStringLiteral("readme.txt")));
    QVERIFY(
        window.status().startsWith(QStringLiteral("4 件（全 6 件）、データファイル以外の 2 件")));
    window.showOtherFiles().setChecked(true);
    QCOMPARE(window.shown().rowCount(), 6);
    QCOMPARE(window.status(), QStringLiteral("6 件（全 6 件）"));
  }

  void windowFiltersSortsOpensAndExports() {
    test::ScriptedPrompts prompts;
    QStringList opened;
    ClientListWindow window(&prompts, [&opened](const QString& path) { opened << path; });
    window.SetFolder(folder_);
    QSortFilterProxyModel& shown = window.shown();

    // Descending base dates: 令和７年６月３０日, then 令和７年３月３１日, then 令和６年３月３１日. Rows without a date fall
    // after these three.
    window.table().sortByColumn(ClientListModel::BaseDate, Qt::DescendingOrder);
    QCOMPARE(Column(shown, ClientListModel::File).mid(0, 3),
             (QStringList{"wakakusa.ktr", "yamabuki-r7.ktr", "yamabuki-r6.ktr"}));

    // The filter leaves the two yamabuki rows, and the status still counts the two hidden files.
    window.SetFilter(QStringLiteral("山吹"));
    QCOMPARE(shown.rowCount(), 2);
    QVERIFY(window.status().startsWith(QStringLiteral("2 件（全 6 件）")));
    QVERIFY(window.status().contains(QStringLiteral("データファイル以外の 2 件は非表示")));
    // The descending sort still holds, so shown row 1 is r6 and r7 is row 0. The path handed to
    // the callback is that of the source file.
    window.OpenRow(1);
    QCOMPARE(opened, QStringList{In("yamabuki-r6.ktr")});

    const QString csv = dir_.filePath(QStringLiteral("list.csv"));
    // The exported file must match the model's CSV byte for byte. A missing folder fails with
    // exactly one message.
    QVERIFY(window.ExportCsv(csv));
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), window.model().Csv());
    QVERIFY(!window.ExportCsv(dir_.filePath(QStringLiteral("no/such/folder/list.csv"))));
    QCOMPARE(prompts.messages.size(), 1);
  }

  void theWindowCommandsOverSeveralDocuments() {
    test::AppUnderTest app(dir_.filePath(QStringLiteral("fktrno")));
    CMainFrame* frame = app.frame();
    QVERIFY(frame->OpenDocumentFile(In("yamabuki-r7.ktr")));

    // The chosen document is the earlier period here.
    app.prompts.openNames << In("yamabuki-r6.ktr");
    frame->action(cmd::kCompareDocuments)->trigger();
    auto* comparison = frame->findChild<SheetWindow*>(QStringLiteral("comparisonWindow"));
    QVERIFY(comparison);
    QCOMPARE(comparison->sheetCount(), 1);
    const QString pdf = dir_.filePath(QStringLiteral("comparison.pdf"));
    // A false result goes with a written PDF, as the %PDF- check on the file confirms.
    QVERIFY(!comparison->WritePdfFile(pdf));
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.read(5), QByteArray("%PDF-"));
    comparison->close();

    // A damaged document is a message, not a window.
    app.prompts.openNames << In("cut.ktr");
    // A damaged second document brings one message naming it, and no comparison window opens.
    frame->action(cmd::kCompareDocuments)->trigger();
    QCOMPARE(app.prompts.messages.size(), 1);
    QVERIFY(app.prompts.messages[0].contains(QStringLiteral("cut.ktr")));

    SheetWindow* trend = frame->ShowTrend({In("yamabuki-r7.ktr"), In("yamabuki-r6.ktr")});
    QVERIFY(trend);
    // Like every dialog, on a 1024 x 768 screen with its frame.
    QVERIFY(trend->width() <= 1000 && trend->height() <= 700);
    QCOMPARE(trend->objectName(), QStringLiteral("trendWindow"));
    trend->close();

    // Triggered twice on purpose: the second trigger must not create a second list window.
    frame->action(cmd::kClientList)->trigger();
    auto* list = frame->findChild<ClientListWindow*>();
    QVERIFY(list);
    QVERIFY(list->isVisible());
    frame->action(cmd::kClientList)->trigger();
    QCOMPARE(frame->findChildren<ClientListWindow*>().size(), 1);
    list->SetFolder(folder_);
    list->SetFilter(QStringLiteral("若草"));
    list->OpenRow(0);
    QCOMPARE(frame->Children().size(), 3);  // 測点1, yamabuki-r7 and wakakusa
    list->close();
  }
};

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(ClientListTest)
#include "client_list_test.moc"
