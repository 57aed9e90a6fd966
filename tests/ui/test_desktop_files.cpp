// The files that tie the program into the desktop: the project file type, recognised by the
// first line the program writes (not by the ".dat" that countless formats share), and the menu
// entry that opens such a file.
#include <QFile>
#include <QMap>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QtTest>

#include "calc/project_reset.h"
#include "projectfile/file_flows.h"

using namespace phonikon;

namespace {

const QString kDesktop = PHONIKON_EXAMPLES_DIR "/../app/desktop/";
const QString kTyp = "application/x-phonikon-projekt";

}  // namespace

class TestDesktopFiles : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void projektdateienAnDerErstenZeile();
    void menueeintragOeffnetDieDatei();

  private:
    QTemporaryDir ordner_;
};

// The type database of this test holds only the program's own type, as the desktop reads it
// after the package is installed (<data dir>/mime/packages/).
void TestDesktopFiles::initTestCase() {
    QVERIFY(QDir().mkpath(ordner_.filePath("mime/packages")));
    QVERIFY(QFile::copy(kDesktop + "phonikon-projekt.xml",
                        ordner_.filePath("mime/packages/phonikon.xml")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(ordner_.filePath("home")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(ordner_.path()));
}

void TestDesktopFiles::projektdateienAnDerErstenZeile() {
    // A file as the program saves it, and one of the earlier version 2.0, under any name.
    Projekt p(',');
    Projekt_Frisch(p);
    const QString neu = ordner_.filePath("Projekt ohne Endung");
    QVERIFY(!Projekt_SpeichernUnter(p, QFile::encodeName(neu).toStdString()));
    const QString alt = ordner_.filePath("alt.dat");
    QFile f(alt);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Projektdaten: Phonikon Version 2.0\r\nMehrfamilienhaus\r\n");
    f.close();
    // Another program's ".dat" is no project.
    const QString fremd = ordner_.filePath("messung.dat");
    QFile g(fremd);
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write("Messdaten 2026\r\n1;2;3\r\n");
    g.close();

    QMimeDatabase typen;
    QCOMPARE(typen.mimeTypeForFile(neu).name(), kTyp);
    QCOMPARE(typen.mimeTypeForFile(alt).name(), kTyp);
    QVERIFY(typen.mimeTypeForFile(fremd).name() != kTyp);
    QVERIFY(typen.mimeTypeForName(kTyp).inherits("text/plain"));
}

void TestDesktopFiles::menueeintragOeffnetDieDatei() {
    QFile datei(kDesktop + "phonikon.desktop");
    QVERIFY(datei.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QString> eintrag;
    for (const QString& zeile : QString::fromUtf8(datei.readAll()).split('\n'))
        if (const int gleich = zeile.indexOf('='); gleich > 0)
            eintrag[zeile.left(gleich)] = zeile.mid(gleich + 1);
    QCOMPARE(eintrag["Exec"], QString("phonikon %f"));
    QVERIFY(eintrag["MimeType"].split(';').contains(kTyp));
}

QTEST_MAIN(TestDesktopFiles)
#include "test_desktop_files.moc"
