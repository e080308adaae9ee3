// Takes pictures of the main window for checking its look:
//   ktr-screenshot OUT.png WIDTH HEIGHT [DOCUMENT...] [--command ID] [--maximize] [--menu INDEX]
// The window is sized as given, the documents are opened, and with --menu
// the menu bar's INDEX-th menu is shown open in the picture.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "app/file_dialog_fit.h"
#include "app/japanese_translations.h"
#include "app/ktr_app.h"
#include "app/main_frame.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("ktr-screenshot"));
  QCoreApplication::setApplicationName(QStringLiteral("KTR"));
  // Qt's own texts as the program shows them.
  ktr::InstallJapaneseTranslations(app);
  ktr::FitFileDialogsWhenShown(app);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 4) return 2;
  ktr::CKTRApp::Options options;
  options.passwordFile = "/nonexistent/fktrno";
  ktr::CKTRApp ktrApp(options);
  ktrApp.InitInstance({});
  ktr::CMainFrame* frame = ktrApp.mainFrame();
  frame->showNormal();
  frame->setGeometry(0, 0, args[2].toInt(), args[3].toInt());
  int menuIndex = -1;
  for (int i = 4; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--menu") && i + 1 < args.size()) {
      menuIndex = args[++i].toInt();
    } else if (args[i] == QLatin1String("--command") && i + 1 < args.size()) {
      frame->OnCommand(args[++i].toInt());
    } else if (args[i] == QLatin1String("--maximize")) {
      if (auto* w = frame->mdiArea()->currentSubWindow()) w->showMaximized();
    } else {
      frame->OpenDocumentFile(args[i]);
    }
  }
  QTimer::singleShot(500, [&] {
    QPixmap shot = frame->grab();
    if (menuIndex >= 0) {
      QAction* a = frame->menuBar()->actions().value(menuIndex);
      if (a && a->menu()) {
        QMenu* menu = a->menu();
        const QRect r = frame->menuBar()->actionGeometry(a);
        menu->popup(frame->menuBar()->mapToGlobal(r.bottomLeft()));
        QCoreApplication::processEvents();
        const QPixmap m = menu->grab();
        QPainter p(&shot);
        p.drawPixmap(frame->mapFromGlobal(menu->pos()), m);
      }
    }
    shot.save(args[1]);
    app.quit();
  });
  return app.exec();
}
