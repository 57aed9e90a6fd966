#include "app/document_opener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <memory>
#include <utility>

namespace phonikon {

void DokumentStarten(const QString& pfad, QObject* kontext, std::function<void(bool)> fertig) {
    const QString oeffner = QStandardPaths::findExecutable("xdg-open");
    if (oeffner.isEmpty()) {
        // A desktop without xdg-open: Qt's own way is all there is.
        fertig(QDesktopServices::openUrl(QUrl::fromLocalFile(pfad)));
        return;
    }
    auto* prozess = new QProcess(kontext);
    prozess->setProgram(oeffner);
    prozess->setArguments({pfad});
    // The opener and the viewer it may start talk to the program's terminal, never to a pipe
    // that nobody reads.
    prozess->setProcessChannelMode(QProcess::ForwardedChannels);
    prozess->setStandardInputFile(QProcess::nullDevice());
    auto melden = std::make_shared<std::function<void(bool)>>(std::move(fertig));
    auto einmal = [prozess, melden](bool ok) {
        if (!*melden) return;
        const auto f = std::exchange(*melden, nullptr);
        prozess->deleteLater();
        f(ok);
    };
    // Answers go to `kontext`: once it is gone (the program ends while the opener still runs),
    // nobody is told.
    QObject* empfaenger = kontext ? kontext : prozess;
    QObject::connect(prozess, &QProcess::finished, empfaenger,
                     [einmal](int code, QProcess::ExitStatus status) {
                         einmal(status == QProcess::NormalExit && code == 0);
                     });
    QObject::connect(prozess, &QProcess::errorOccurred, empfaenger,
                     [einmal](QProcess::ProcessError e) {
                         if (e == QProcess::FailedToStart) einmal(false);
                     });
    prozess->start();
}

}  // namespace phonikon
