#include "printout/pdf_info.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>

namespace phonikon {
namespace {

// A text string as hexadecimal UTF-16BE with byte-order mark: no character needs escaping.
QByteArray Textstring(const QString& text) {
    QByteArray utf16("\xFE\xFF", 2);
    for (const QChar c : text) {
        utf16.append(static_cast<char>(c.unicode() >> 8));
        utf16.append(static_cast<char>(c.unicode() & 0xFF));
    }
    return "<" + utf16.toHex().toUpper() + ">";
}

}  // namespace

bool PdfInfoNachtragen(QByteArray& pdf, const PdfInfo& info) {
    // The end of the file: "trailer << … /Size n … /Root r g R … >> startxref offset %%EOF".
    static const QRegularExpression schluss(
        R"(trailer\s*<<(.*?)>>\s*startxref\s+(\d+)\s*%%EOF\s*$)",
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression groesse(R"(/Size\s+(\d+))");
    static const QRegularExpression wurzel(R"(/Root\s+(\d+\s+\d+\s+R))");
    const qsizetype suchanfang = std::max<qsizetype>(0, pdf.size() - 1024);
    const QString ende = QString::fromLatin1(pdf.mid(suchanfang));
    const auto s = schluss.match(ende);
    if (!s.hasMatch()) return false;
    const auto g = groesse.match(s.captured(1));
    const auto w = wurzel.match(s.captured(1));
    if (!g.hasMatch() || !w.hasMatch()) return false;
    const QByteArray nummer = g.captured(1).toLatin1();

    QByteArray nachtrag;
    if (!pdf.endsWith('\n')) nachtrag += '\n';
    const qsizetype objekt = pdf.size() + nachtrag.size();
    nachtrag += nummer + " 0 obj\n<<\n/Title " + Textstring(info.titel) + "\n/Author " +
                Textstring(info.autor) + "\n/Creator " + Textstring(info.ersteller) +
                "\n/Producer " + Textstring(info.hersteller) + "\n/CreationDate (D:" +
                QDateTime::currentDateTimeUtc().toString("yyyyMMddHHmmss").toLatin1() +
                "Z)\n>>\nendobj\n";
    const qsizetype tabelle = pdf.size() + nachtrag.size();
    nachtrag += "xref\n" + nummer + " 1\n" + QByteArray::number(objekt).rightJustified(10, '0') +
                " 00000 n \n";
    nachtrag += "trailer\n<<\n/Size " + QByteArray::number(nummer.toLongLong() + 1) + "\n/Root " +
                w.captured(1).toLatin1() + "\n/Info " + nummer + " 0 R\n/Prev " +
                s.captured(2).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(tabelle) +
                "\n%%EOF\n";
    pdf += nachtrag;
    return true;
}

}  // namespace phonikon
