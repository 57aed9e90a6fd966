#include "printout/logo.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>

#include "base/disk_file.h"
#include "printout/report_content.h"

namespace phonikon {
namespace {

// Far beyond any logo, yet a bound on what a mistaken choice (a film, a disk image) costs.
constexpr std::size_t kHoechstensBytes = 256u << 20;
constexpr qint64 kHoechstensPixel = 64'000'000;  // 8000 × 8000
// The finest resolution worth keeping for the printed logo; a printer resolves no finer.
constexpr double kDruckDpi = 600;

constexpr const char* kQuellformat = "Quellformat";

// Lifts the reader's allocation limit for one full-size decode and puts it back afterwards.
class Speichergrenze {
  public:
    explicit Speichergrenze(int megabyte) : vorher_(QImageReader::allocationLimit()) {
        if (vorher_ > 0 && megabyte > vorher_) QImageReader::setAllocationLimit(megabyte);
    }
    ~Speichergrenze() { QImageReader::setAllocationLimit(vorher_); }
    Speichergrenze(const Speichergrenze&) = delete;
    Speichergrenze& operator=(const Speichergrenze&) = delete;

  private:
    int vorher_;
};

Firmenlogo Ohne(Firmenlogo::Stand stand, const QString& grund) {
    Firmenlogo l;
    l.stand = stand;
    l.grund = grund;
    return l;
}

bool Leer(const std::string& pfad) {
    return std::all_of(pfad.begin(), pfad.end(),
                       [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r'; });
}

}  // namespace

Firmenlogo LogoLaden(const std::string& pfad) {
    using Stand = Firmenlogo::Stand;
    if (Leer(pfad)) return {};

    if (!QFileInfo::exists(QFile::decodeName(pfad.c_str())))
        return Ohne(Stand::Fehlt, "Datei nicht gefunden");
    // Read through the plumbing that refuses anything but a regular file before reading from
    // it: a named pipe would block the picture reader for good.
    std::string bytes;
    if (auto fehler =
            DateiEinlesen(pfad, kHoechstensBytes, "Die Datei ist größer als 256 MB", bytes))
        return Ohne(Stand::Unbrauchbar, QString::fromStdString(*fehler));

    const QByteArray daten = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer puffer;
    puffer.setData(daten);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer);
    const QSize eigen = leser.size();
    const QByteArray format = leser.format();  // forgotten by the reader once it has read
    const QString keinBild = "Die Datei ist kein lesbares Bild (bmp, jpg, png)";
    if (!eigen.isValid() || eigen.isEmpty()) return Ohne(Stand::Unbrauchbar, keinBild);
    if (qint64(eigen.width()) * eigen.height() > kHoechstensPixel)
        return Ohne(Stand::Unbrauchbar, QString("Das Bild ist mit %1 × %2 Pixeln zu groß "
                                                "(höchstens 64 Megapixel)")
                                            .arg(eigen.width())
                                            .arg(eigen.height()));

    // The size in the header: one picture pixel per report pixel, shrunk to fit the box.
    const double verkleinerung =
        std::min({1.0, kLogoBreite / double(eigen.width()), kLogoHoehe / double(eigen.height())});
    const QSizeF imKopf = QSizeF(eigen) * verkleinerung;
    // The pixels worth reading: no more than the box holds at print resolution.
    const double fein = kDruckDpi / 96.0;
    QSize gelesen = eigen;
    if (imKopf.width() * fein < eigen.width()) {
        gelesen = QSize(std::max(1, int(std::ceil(imKopf.width() * fein))),
                        std::max(1, int(std::ceil(imKopf.height() * fein))));
        leser.setScaledSize(gelesen);
    }

    // Readers that scale while decoding (JPEG, PNG) stay within the usual limit; the others
    // decode the whole picture first, and may for a picture that passed the pixel bound above.
    const qint64 vollMegabyte = qint64(eigen.width()) * eigen.height() * 4 / (1 << 20) + 1;
    const bool ganz = gelesen == eigen || !leser.supportsOption(QImageIOHandler::ScaledSize);
    Speichergrenze grenze(ganz ? int(vollMegabyte) : 0);
    QImage bild = leser.read();
    if (bild.isNull()) return Ohne(Stand::Unbrauchbar, keinBild);
    if (bild.size() != gelesen)
        bild = bild.scaled(gelesen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    bild.setDevicePixelRatio(bild.width() / imKopf.width());
    bild.setText(kQuellformat, QString::fromLatin1(format));
    Firmenlogo l;
    l.stand = Stand::Geladen;
    l.bild = std::move(bild);
    return l;
}

bool LogoVerlustfrei(const QImage& logo) {
    return logo.text(kQuellformat) != "jpeg";
}

}  // namespace phonikon
