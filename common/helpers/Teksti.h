#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

class QJsonObject;
class QJsonValue;

// 1-based position of the n-th occurrence of part in text (occurrences may overlap); 0 when fewer.
int PozicijaNtais(const QString& dala, const QString& teksts, int n);
// Number of positions of text where part starts (overlapping occurrences count).
int ApakstekstaSkaits(const QString& teksts, const QString& dala);
// Every character of `no` becomes the character at the same position of `uz`.
QString AizvietotBurtus(const QString& teksts, const QString& no, const QString& uz);
// The first `platums` characters, padded on the left with `aizpilde` (QChar() = blank).
QString IzlidzinatPaLabi(const QString& teksts, int platums, QChar aizpilde = QChar());
// The first line of a text broken to lines of `platums` characters, the rest in `atlikums`: a text
// that fits is the line whole; a longer one breaks at its last blank before character `platums`
// (the blank dropped), or after character `platums` when it has none there. The rest may itself be
// longer than `platums`.
QString DalitTekstu(const QString& teksts, int platums, QString& atlikums);
// 2 * n blanks, for indenting.
QString Atstarpes(int n);
// The n-th field of a separated line (";" when the separator is empty).
// Kind 1: the field as text; kind 2: the field as a number ("," read as ".", 0 when no number);
// any other kind: an empty variant.
QVariant DalaNoTeksta(const QString& teksts, int n, int veids, const QString& atdalitajs);
// Latvian and Cyrillic letters replaced by Latin ones, "/" by "-".
QString Transliteret(const QString& teksts);

// Byte tables of the 22 Latvian letters: code page 1257 <-> the legacy byte table of bank, scale
// and DBF files, and code page 1257 -> the scales' character table. Other bytes are copied.
QByteArray ParkodetNo1257(const QByteArray& teksts);
QByteArray Parkodet1257(const QByteArray& teksts);
QByteArray ParkodetSvaruTekstu(const QByteArray& teksts);
// Each byte as a signed 8-bit value plus 6000, followed by ",": "A" gives "6065,".
QString TekstsKodos(const QByteArray& teksts);

// Content of the n-th element with that tag ("Name" or "<Name>"); CDATA markup removed.
QString XMLElementaVertiba(const QString& xml, const QString& tags, int n);
// Rearranges XML text so that every line ends with one closing tag; a line without any closing tag
// is cut after each ">". Opening tags before a closing tag stay on its line.
void SadalitXMLRindas(QStringList& rindas);
// The text after the opening tag of the n-th line holding <elements> up to the next "</"; with a
// sub-element, the m-th line holding <apaksElements> from that line on, before </elements>.
QString XMLElementaTeksts(const QStringList& rindas, const QString& elements, int n,
                          const QString& apaksElements = {}, int m = 1);
// The line's text after the tag up to `lidz` (or the line's end); empty when the line lacks the tag.
QString TekstsPecTaga(const QString& rinda, const QString& tags, const QString& lidz);
// Special characters become blanks, then & < > ' " become entities.
QString XMLAizsargat(const QString& teksts);
// Only the special characters of XMLAizsargat become blanks: for a writer that makes the entities.
QString XMLSpeczimesUzBlankiem(const QString& teksts);
// The first letter of every word upper case, the rest lower case; a word starts after a tab, blank,
// hyphen or full stop, and a word's start waits for its first letter. The length never changes.
QString VarduSakumburtiLieli(const QString& teksts);
// Only & < > ' " become entities.
QString XMLEntitijas(QString teksts);
// The 22 characters that bank payment files refuse become blanks.
QString AizvietotSpeczimes(const QString& teksts);
// Decodes &amp; &lt; &gt;; &quot; and &apos; both become an apostrophe.
QString XMLAtkodet(const QString& teksts);
// The value's JSON text: null gives the empty text, a string loses its quotes but keeps its escape
// sequences. An absent value (Undefined) throws core::Error.
QString JSONVertiba(const QJsonValue& vertiba);
QString JSONVertiba(const QJsonObject& objekts, const QString& nosaukums);
