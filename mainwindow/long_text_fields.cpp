#include "mainwindow/long_text_fields.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextLayout>

namespace phonikon {
namespace {

// The lining dialog writes every slot text as description + " / f = " + frequency + "Hz".
const QString kFrequenzteil = QStringLiteral(" / f = ");

}  // namespace

QString VorsatztextGekuerzt(const QString& text, const QFontMetrics& fm, int breite) {
    if (fm.horizontalAdvance(text) <= breite) return text;
    const qsizetype trenner = text.lastIndexOf(kFrequenzteil);
    if (trenner < 0) return fm.elidedText(text, Qt::ElideRight, breite);
    const QString frequenz = text.mid(trenner);
    const int rest = breite - fm.horizontalAdvance(frequenz);
    if (rest < fm.horizontalAdvance(QChar(0x2026)))
        return fm.elidedText(text, Qt::ElideLeft, breite);
    return fm.elidedText(text.left(trenner), Qt::ElideRight, rest) + frequenz;
}

QString TextMitHinweis(const QString& text, const QString& hinweis) {
    return text.isEmpty() ? hinweis : text + QLatin1Char('\n') + hinweis;
}

Vorsatzfeld::Vorsatzfeld(const QString& hinweis, QWidget* eltern)
    : QLineEdit(eltern), hinweis_(hinweis) {
    setReadOnly(true);
    setToolTip(hinweis_);
}

void Vorsatzfeld::setVorsatztext(const QString& text) {
    if (text == this->text()) return;
    setText(text);
    setCursorPosition(0);
    setToolTip(TextMitHinweis(text, hinweis_));
}

QRect Vorsatzfeld::Textrechteck() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // QLineEdit keeps two pixels free on either side of its text.
    return r.marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);
}

QString Vorsatzfeld::sichtbarerText() const {
    return VorsatztextGekuerzt(text(), fontMetrics(), Textrechteck().width());
}

void Vorsatzfeld::paintEvent(QPaintEvent* event) {
    const QString sichtbar = sichtbarerText();
    if (sichtbar == text()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter maler(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &maler, this);
    maler.setPen(palette().color(QPalette::Text));
    maler.drawText(Textrechteck(), Qt::AlignLeft | Qt::AlignVCenter, sichtbar);
}

Beschreibungsmemo::Beschreibungsmemo(const QString& hinweis, QWidget* eltern)
    : QPlainTextEdit(eltern), hinweis_(hinweis) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // A long line is shortened, never scrolled: a scroll bar would cover the third layer.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setToolTip(hinweis_);
}

void Beschreibungsmemo::setZeilen(const QStringList& zeilen) {
    const QString text = zeilen.join(QLatin1Char('\n'));
    if (toPlainText() == text) return;
    setPlainText(text);
    setToolTip(TextMitHinweis(text, hinweis_));
}

int Beschreibungsmemo::Zeilenbreite() const {
    return viewport()->width() - 2 * int(document()->documentMargin()) - cursorWidth();
}

QStringList Beschreibungsmemo::sichtbareZeilen() const {
    QStringList zeilen;
    const int breite = Zeilenbreite();
    for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next())
        zeilen << fontMetrics().elidedText(b.text(), Qt::ElideMiddle, breite);
    return zeilen;
}

void Beschreibungsmemo::paintEvent(QPaintEvent* event) {
    const QStringList sichtbar = sichtbareZeilen();
    if (sichtbar.join(QLatin1Char('\n')) == toPlainText()) {
        QPlainTextEdit::paintEvent(event);
        return;
    }
    // The lines where the memo itself would put them, each as far as it fits.
    QPainter maler(viewport());
    maler.setPen(palette().color(QPalette::Text));
    const QPointF versatz(0, contentOffset().y());
    int n = 0;
    for (QTextBlock b = document()->firstBlock(); b.isValid(); b = b.next(), ++n) {
        const QTextLine zeile = b.layout()->lineAt(0);
        if (!zeile.isValid()) continue;
        const QPointF oben = blockBoundingGeometry(b).translated(versatz).topLeft();
        maler.drawText(oben + zeile.position() + QPointF(0, zeile.ascent()), sichtbar[n]);
    }
}

}  // namespace phonikon
