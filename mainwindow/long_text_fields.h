// The read-only fields of the element pages whose texts can be longer than the field: the
// construction description and the lining slot. They keep their whole text (what copying,
// saving and the tests read), show what fits without scroll bars, and give the whole text in
// their tooltip above their hint.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

class QFontMetrics;

namespace phonikon {

// A lining slot text cut to `breite` pixels: the description is shortened at its end, the
// frequency (" / f = 60Hz") stays whole; only when not even that fits is the text cut at its
// start, so that the frequency is the last thing to go.
QString VorsatztextGekuerzt(const QString& text, const QFontMetrics& fm, int breite);

// "text" above "hinweis", or the hint alone while the field is empty.
QString TextMitHinweis(const QString& text, const QString& hinweis);

// The lining slot field.
class Vorsatzfeld : public QLineEdit {
    Q_OBJECT
  public:
    Vorsatzfeld(const QString& hinweis, QWidget* eltern);

    // The slot text; the tooltip follows it.
    void setVorsatztext(const QString& text);
    // What the field shows of its text.
    QString sichtbarerText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect Textrechteck() const;
    QString hinweis_;
};

// The construction description: up to three layer lines, each shortened in its middle when it
// is too long, so that the thickness at its start and the density at its end stay in sight.
class Beschreibungsmemo : public QPlainTextEdit {
    Q_OBJECT
  public:
    Beschreibungsmemo(const QString& hinweis, QWidget* eltern);

    // The description lines; the tooltip follows them.
    void setZeilen(const QStringList& zeilen);
    // What the memo shows of each line.
    QStringList sichtbareZeilen() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int Zeilenbreite() const;
    QString hinweis_;
};

}  // namespace phonikon
