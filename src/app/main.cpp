// ktr: the desktop application.
#include <QApplication>
#include <QTimer>
#include <csignal>

#include "app/file_dialog_fit.h"
#include "app/japanese_translations.h"
#include "app/ktr_app.h"
#include "app/ktr_view.h"
#include "app/main_frame.h"

namespace {

// For start-up measurements: KTR_QUIT_AFTER_FIRST_PAINT=1 ends the program as
// soon as a page view has been painted once.
class QuitAfterFirstPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->parent() &&
        qobject_cast<ktr::CKTRView*>(watched->parent())) {
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
      qApp->removeEventFilter(this);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  // Beyond a file size limit a save then fails and is reported, instead of
  // the signal ending the program with the document unsaved.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
  QCoreApplication::setApplicationName(QStringLiteral("KTR"));
  // No display name: the window system would append it to every caption,
  // doubling the main window's and cutting the small dialogs'.
  ktr::InstallJapaneseTranslations(app);
  ktr::FitFileDialogsWhenShown(app);
  if (qEnvironmentVariableIntValue("KTR_QUIT_AFTER_FIRST_PAINT") == 1) {
    app.installEventFilter(new QuitAfterFirstPaint(&app));
  }

  ktr::CKTRApp ktrApp;
  ktrApp.InitInstance(QCoreApplication::arguments());
  return app.exec();
}
