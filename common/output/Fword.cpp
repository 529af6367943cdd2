/*
 * Fills a .docx template with rows of data, saves the result as a new file and opens it. A query
 * or statement is first read into FWordDati; the MakeDOC that takes such data then walks body
 * paragraphs, tables, headers and footers. Their texts go through ParseSeq, which replaces field
 * names in angle brackets, sums and row numbers and hands calls such as FLA( to Izsaukums. Walkers
 * and parser share the row cursors m_rinda and m_rinda2, so a text must be parsed while the cursor
 * stands on the wanted row. DatuTabulas counts the data tables met and decides when the optional
 * second set Dati2 leads.
 */
#include "common/output/Fword.h"
#include "platform/core/Clock.h"
#include "platform/proc/Zip.h"

#include "common/output/Excelexport.h"
#include "common/output/Sumeng.h"
#include "common/output/Sumlat.h"
#include "common/output/Sumrus.h"
#include "common/output/Sumse.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/office/DocxTemplate.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QUrl>
#include <cmath>

using office::DocxTemplate;
using office::XmlNode;

namespace {

bool fwAtvertArNoklusejumu(const QString& cels) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(cels));
}

const QString kFwGroup = QStringLiteral("GROUP<");

// A field name between "<" and ">": no blanks, brackets, parentheses or commas, so "a < b" stays text.
qsizetype fwLaukaBeigas(const QString& s, qsizetype sakums) {
    // Returns the index of ">" for a name of 1 to 64 characters, otherwise -1, on which the parser
    // keeps the characters as text.
    for (qsizetype j = sakums; j < s.size() && j - sakums <= 64; ++j) {
        const QChar c = s[j];
        if (c == QLatin1Char('>')) return j > sakums ? j : -1;
        if (c == QLatin1Char('<') || c == QLatin1Char('(') || c == QLatin1Char(')') ||
            c == QLatin1Char(',') || c.isSpace())
            return -1;
    }
    return -1;
}

// Empty text counts as 0 and succeeds. A comma is read as the decimal point, so "12,5" is 12.5 but
// "1,234.5" fails; the isfinite() test turns away "inf" and "nan".
bool fwLasitSkaitli(const QString& teksts, double* v) {
    QString s = teksts.trimmed();
    if (s.isEmpty()) {
        *v = 0;
        return true;
    }
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    *v = s.toDouble(&ok);
    return ok && std::isfinite(*v);
}

// The "(" is part of each token, so the bare word stays text. A token added here needs its own
// branch in Izsaukums: one without would be handled as FFL(, or as SumSwe( if it starts with
// "Sum".
const char* const kFwIzsaukumi[] = {"FST(",    "FLA(",    "FLS(",    "FLM(",    "FLD(",   "FFL(",
                                    "DatLat(", "SumLat(", "SumEng(", "SumRus(", "SumSwe("};

enum FwStop { FwStopNone = 0, FwStopKomats = 1, FwStopIekava = 2 };

} // namespace

// MakeDOC opens the saved file through this pointer without testing it, so another opener may be
// set here but never null.
bool (*TFWord::AtvertFailu)(const QString&) = fwAtvertArNoklusejumu;

int FWordDati::Lauks(const QString& nosaukums) const {
    for (qsizetype i = 0; i < lauki.size(); ++i)
        if (lauki[i].compare(nosaukums, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

struct TFWord::Konteksts {
    // True for whole document texts (OleAizvietot): all calls work, and a failed one is reported
    // and left as text. False for paragraphs with a "[ ]" block (AizvietotTeksta): only FST(,
    // FLA(, FLS( and FFL( work, and a failure throws.
    bool range = true;
    // Set when "FST(" occurs anywhere in the text; every field value of that text, inside the call
    // or not, then has its commas made semicolons.
    bool komatiUzSemikolu = false;
    bool kluda = false;
};

TFWord::TFWord() {
    const QString dp = QLocale::system().decimalPoint();
    DecimalaAtdalitajs = dp.isEmpty() ? QLatin1Char('.') : dp.at(0);
}

void TFWord::UzstaditDatus(const FWordDati& dati, int rinda) {
    m_dati = dati;
    m_rinda = rinda;
    m_rinda2 = 0;
}

QString TFWord::NomainitKomatus(const QString& teksts) {
    QString s = teksts;
    s.replace(QLatin1Char(','), QLatin1Char(';'));
    return s.trimmed();
}

QString TFWord::Skaitlis(double v) const {
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 reads 0.3. Trailing zeros drop
    // out: 12.50 reads 12.5. From 1e15 on the exponent form appears.
    QString s = QString::number(v, 'g', 15);
    if (DecimalaAtdalitajs != QLatin1Char('.')) s.replace(QLatin1Char('.'), DecimalaAtdalitajs);
    return s;
}

QString TFWord::Teksts(const QVariant& v) const {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Skaitlis(v.toDouble());
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("dd.MM.yyyy"))
                                        : dt.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    }
    default:
        return v.toString();
    }
}

const FWordDati& TFWord::TabulasDati() const {
    return DatuTabulas > 1 && Dati2 ? *Dati2 : m_dati;
}

QString TFWord::Lauks(Konteksts& k, const QString& nosaukums) {
    // In a later data table its own rows come first.
    const bool otrie = DatuTabulas > 1 && Dati2 && Dati2->Lauks(nosaukums) >= 0;
    const FWordDati* d = otrie ? &*Dati2 : &m_dati;
    int rinda = otrie ? m_rinda2 : m_rinda;
    int lauks = d->Lauks(nosaukums);
    // Up to the first data table m_dati comes first and Dati2 fills in what it lacks, read at its
    // own cursor.
    if (lauks < 0 && !otrie && Dati2 && Dati2->Lauks(nosaukums) >= 0) {
        d = &*Dati2;
        rinda = m_rinda2;
        lauks = d->Lauks(nosaukums);
    }
    if (lauks < 0) {
        const QString kluda = QStringLiteral("Lauks \"%1\" nav atrasts").arg(nosaukums);
        if (k.range)
            DokumentuIzvade::MyErrorHandle(
                QStringLiteral("TFWord::OleAizvietot"),
                QStringLiteral("Lauks=") + nosaukums + QLatin1Char(' ') +
                    DokumentuIzvade::TranslateLine(QStringLiteral("To_parpav"),
                                                   QStringLiteral("CreateO_PAVADZSQL_M1"),
                                                   QStringLiteral("Kļūda:\n")) +
                    kluda);
        else
            DokumentuIzvade::Zinojums(QStringLiteral("Kļūda! ") + kluda);
        return {};
    }
    if (d->rindas.isEmpty()) return {};
    // After a row loop the cursor stands one past the end; with 3 rows, 3 becomes index 2, so
    // later text shows the last row. The empty check above must stay first, as clamp() needs a
    // valid range.
    rinda = std::clamp(rinda, 0, int(d->rindas.size()) - 1);
    QString v = Teksts(d->rindas[rinda].value(lauks)).trimmed();
    if (k.komatiUzSemikolu) v = NomainitKomatus(v);
    return v;
}

QString TFWord::Summa(const QString& lauks) {
    // Unlike in Lauks, the first set is preferred here even in a later table; Dati2 is summed when
    // the first lacks the column. A column in neither gives 0 without a message.
    const bool otrie = DatuTabulas > 1 && m_dati.Lauks(lauks) < 0 && Dati2;
    const FWordDati& d = otrie ? *Dati2 : m_dati;
    const int l = d.Lauks(lauks);
    double kopa = 0;
    if (l >= 0)
        for (const auto& r : d.rindas) {
            double v = 0;
            const QVariant& x = r.value(l);
            if (x.typeId() == QMetaType::Double || x.typeId() == QMetaType::Int ||
                x.typeId() == QMetaType::LongLong)
                kopa += x.toDouble();
            else if (fwLasitSkaitli(Teksts(x), &v))
                kopa += v;
        }
    // The total leaves the rows at their first.
    (otrie ? m_rinda2 : m_rinda) = 0;
    return Skaitlis(kopa);
}

QString TFWord::Izsaukums(Konteksts& k, const QString& zime, const QString& a1, bool komats,
                          const QString& a2) {
    const QString avots = zime + (komats ? a1 + QLatin1Char(',') : QString()) + a2 + QLatin1Char(')');
    const bool tekstaRezims = zime == QLatin1String("FST(") || zime == QLatin1String("FLA(") ||
                              zime == QLatin1String("FLS(") || zime == QLatin1String("FFL(");
    if (k.kluda || (!k.range && !tekstaRezims)) return avots;
    // The exception ends in MakeDOC, which reports it and saves nothing.
    auto kluda = [&](const QString& iemesls) {
        if (k.range) {
            k.kluda = true;
            DokumentuIzvade::Zinojums(QStringLiteral("Kļūda-OleAizvietot (2)!!!\n") + iemesls);
            return avots;
        }
        throw core::Error(QStringLiteral("Kļūda! ") + iemesls);
    };
    double a = 0, b = 0;
    if (zime == QLatin1String("FST(")) {
        // FST(abcdef,2.9) gives "ab" in range mode, where a fraction is cut off, and is an error
        // otherwise. A negative or empty count gives an empty text.
        if (!fwLasitSkaitli(a2, &b) || (!k.range && b != std::floor(b)))
            return kluda(QStringLiteral("\"%1\" nav vesels skaitlis").arg(a2.trimmed()));
        const qsizetype n = qsizetype(std::max(0.0, std::trunc(b)));
        return a1.left(n);
    }
    // Takes a2 because ParseSeq stores a lone argument there.
    if (zime == QLatin1String("DatLat(")) return DatLat(a2);
    if (zime.startsWith(QLatin1String("Sum"))) {
        if (!fwLasitSkaitli(a1, &a)) return kluda(QStringLiteral("\"%1\" nav skaitlis").arg(a1.trimmed()));
        QString valuta = a2.trimmed();
        if (valuta.isEmpty()) valuta = QStringLiteral("EUR");
        if (zime == QLatin1String("SumLat(")) return SumLat(a, valuta, QString());
        if (zime == QLatin1String("SumEng(")) return SumEng(a, valuta, QString());
        if (zime == QLatin1String("SumRus(")) return SumRus(a, valuta, QString());
        return SumSE(a, valuta, QString());
    }
    if (!fwLasitSkaitli(a1, &a)) return kluda(QStringLiteral("\"%1\" nav skaitlis").arg(a1.trimmed()));
    if (!fwLasitSkaitli(a2, &b)) return kluda(QStringLiteral("\"%1\" nav skaitlis").arg(a2.trimmed()));
    if (zime == QLatin1String("FLA(")) return Skaitlis(a + b);
    if (zime == QLatin1String("FLS(")) return Skaitlis(a - b);
    if (zime == QLatin1String("FLM(")) return Skaitlis(a * b);
    // An empty divisor counts as 0 too, since fwLasitSkaitli reads it so.
    if (zime == QLatin1String("FLD(")) return b == 0 ? QStringLiteral("0.00") : Skaitlis(a / b);
    // FFL(: the mask "0." and n zeros on the full value; single precision lost cents of large
    // amounts (1234567.89 read 1234567.88). Two decimals follow the money rule.
    if (b != std::floor(b) && !k.range)
        return kluda(QStringLiteral("\"%1\" nav vesels skaitlis").arg(a2.trimmed()));
    const int n = std::clamp(int(std::trunc(b)), 0, 15);
    return core::formatFloat(QStringLiteral("0.") + QString(n, QLatin1Char('0')), a, DecimalaAtdalitajs);
}

// Recursive: an argument is read by this same function, so calls nest. On return i stands on the
// stop character, not behind it, or at the end of the text. Values go straight to the output and
// are not scanned again, so a comma or "<" inside a field value cannot split arguments. In
// FLM(FLA(1,2),3) the inner call gives 3 and the outer one 9.
QString TFWord::ParseSeq(Konteksts& k, const QString& s, qsizetype& i, int stop) {
    QString out;
    while (i < s.size()) {
        const QChar c = s[i];
        if (((stop & FwStopKomats) && c == QLatin1Char(',')) ||
            ((stop & FwStopIekava) && c == QLatin1Char(')')))
            return out;
        // The marker names the grouping field for AizpilditTabulas and leaves nothing in the
        // output.
        if (k.range && QStringView(s).mid(i).startsWith(kFwGroup)) {
            const qsizetype e = fwLaukaBeigas(s, i + kFwGroup.size());
            if (e > 0) {
                i = e + 1;
                continue;
            }
        }
        if (QStringView(s).mid(i).startsWith(QLatin1String("SUM<"))) {
            const qsizetype e = fwLaukaBeigas(s, i + 4);
            if (e > 0) {
                out += Summa(s.mid(i + 4, e - i - 4));
                i = e + 1;
                continue;
            }
        }
        if (c == QLatin1Char('<')) {
            const qsizetype e = fwLaukaBeigas(s, i + 1);
            if (e > 0) {
                out += Lauks(k, s.mid(i + 1, e - i - 1));
                i = e + 1;
                continue;
            }
        }
        if (QStringView(s).mid(i).startsWith(QLatin1String("###"))) {
            const FWordDati& d = DatuTabulas > 1 ? TabulasDati() : m_dati;
            const int r = DatuTabulas > 1 && Dati2 ? m_rinda2 : m_rinda;
            // Counts from 1, and gives 0 when there are no rows. With 3 rows a cursor of 1 gives
            // 2, and a cursor left at 3 after the loop gives 3.
            out += QString::number(d.rindas.isEmpty() ? 0 : std::min(r, int(d.rindas.size()) - 1) + 1);
            i += 3;
            continue;
        }
        bool izsaukums = false;
        for (const char* z : kFwIzsaukumi) {
            const QLatin1String zime(z);
            if (!QStringView(s).mid(i).startsWith(zime)) continue;
            // Without a ")" further on it is plain text; nothing inside gets read twice.
            if (s.indexOf(QLatin1Char(')'), i + zime.size()) < 0) break;
            qsizetype j = i + zime.size();
            // Kept because reading the arguments may set the flag, and that must be undone if the
            // token proves to be plain text.
            const bool kluda = k.kluda;
            QString a1 = ParseSeq(k, s, j, FwStopKomats | FwStopIekava);
            bool komats = false;
            QString a2;
            if (j < s.size() && s[j] == QLatin1Char(',')) {
                komats = true;
                ++j;
                // Only ")" ends the second argument, so further commas belong to it: FST(a,b,c)
                // has "b,c" there.
                a2 = ParseSeq(k, s, j, FwStopIekava);
            } else {
                a2 = a1;
                a1.clear();
            }
            // Happens when the ")" seen ahead belonged to an inner call: in "FLA(FST(abc,1)" the
            // inner call uses it up, so "FLA(" is copied as text and "FST(" is then read anew.
            if (j >= s.size()) {
                // No closing parenthesis: not a call; the token stays as text.
                k.kluda = kluda;
                break;
            }
            out += Izsaukums(k, QString(zime), a1, komats, a2);
            i = j + 1;
            izsaukums = true;
            break;
        }
        if (izsaukums) continue;
        out += c;
        ++i;
    }
    return out;
}

QString TFWord::Aizvietot(const QString& teksts, bool range) {
    Konteksts k;
    k.range = range;
    k.komatiUzSemikolu = teksts.contains(QLatin1String("FST("));
    qsizetype i = 0;
    return ParseSeq(k, teksts, i, FwStopNone);
}

QString TFWord::OleAizvietot(const QString& teksts) {
    return Aizvietot(teksts, true);
}
QString TFWord::AizvietotTeksta(const QString& teksts) {
    return Aizvietot(teksts, false);
}

namespace {

QString fwSunasTeksts(const XmlNode* tc) {
    QStringList l;
    for (const XmlNode* p : tc->descendants(QStringLiteral("w:p")))
        l.append(DocxTemplate::paragraphText(p));
    return l.join(QLatin1Char('\r'));
}

QVector<XmlNode*> fwVisasRindkopas(XmlNode* n) {
    QVector<XmlNode*> out;
    // Paragraphs of nested tables too, but never a paragraph inside another.
    for (XmlNode* p : n->descendants(QStringLiteral("w:p")))
        out.append(p);
    return out;
}

void fwNonemtIekavas(XmlNode* rinda) {
    for (XmlNode* p : fwVisasRindkopas(rinda)) {
        QString t = DocxTemplate::paragraphText(p);
        if (t.contains(QLatin1Char('[')) || t.contains(QLatin1Char(']'))) {
            t.remove(QLatin1Char('['));
            t.remove(QLatin1Char(']'));
            DocxTemplate::setParagraphText(p, t);
        }
    }
}

} // namespace

void TFWord::AizvietotVisur(XmlNode* n) {
    for (XmlNode* p : fwVisasRindkopas(n)) {
        const QString t = DocxTemplate::paragraphText(p);
        const QString r = OleAizvietot(t);
        if (r != t) DocxTemplate::setParagraphText(p, r);
    }
}

// Handles the direct children of the body. Tables are passed over here, those in content controls
// too, and left to AizpilditTabulas.
void TFWord::AizpilditDokumentu(XmlNode* body) {
    for (int i = 0; i < body->childCount(); ++i) {
        XmlNode* p = body->child(i);
        if (p->isElement(QStringLiteral("w:sdt"))) {
            // Content controls of the body: their paragraphs are plain ranges.
            for (XmlNode* t : p->descendants(QStringLiteral("w:sdtContent")))
                if (t->descendants(QStringLiteral("w:tbl")).isEmpty()) AizvietotVisur(t);
            continue;
        }
        if (!p->isElement(QStringLiteral("w:p"))) continue;
        QString teksts = DocxTemplate::paragraphText(p);
        const qsizetype sak = teksts.indexOf(QLatin1Char('['));
        if (sak < 0) {
            const QString r = OleAizvietot(teksts);
            if (r != teksts) DocxTemplate::setParagraphText(p, r);
            continue;
        }
        if (teksts.indexOf(QLatin1Char(']'), sak) < 0) {
            // A block whose "]" stands in a later paragraph: join the paragraphs it spans.
            QVector<XmlNode*> posmi;
            QString kopa = teksts;
            bool atrasts = false;
            for (int j = i + 1; j < body->childCount(); ++j) {
                XmlNode* q = body->child(j);
                // Nodes that are not elements are skipped, but a table or other element before the
                // "]" ends the search, and the "[" is then ordinary text.
                if (q->kind() != XmlNode::Element) continue;
                if (!q->isElement(QStringLiteral("w:p"))) break;
                posmi.append(q);
                kopa += QLatin1Char('\n') + DocxTemplate::paragraphText(q);
                if (DocxTemplate::paragraphText(q).contains(QLatin1Char(']'))) {
                    atrasts = true;
                    break;
                }
            }
            if (!atrasts) {
                const QString r = OleAizvietot(teksts);
                if (r != teksts) DocxTemplate::setParagraphText(p, r);
                continue;
            }
            // Removed only once the "]" is found. They all stand after i, so the index stays
            // right.
            for (XmlNode* q : posmi)
                body->removeChild(q);
            teksts = kopa;
        }
        // Only the first block of a paragraph is repeated. "A [<X>] B" with X 1 and 2 gives "A 1",
        // a line break and "2 B"; without rows the text around the block remains.
        const qsizetype beig = teksts.indexOf(QLatin1Char(']'), sak);
        const QString prefikss = teksts.left(sak);
        const QString rinda = teksts.mid(sak + 1, beig - sak - 1);
        const QString sufikss = teksts.mid(beig + 1);
        QString rez = AizvietotTeksta(prefikss);
        const int n = int(m_dati.rindas.size());
        // The member itself counts, because Lauks and "###" read the current row from it.
        for (m_rinda = 0; m_rinda < n; ++m_rinda) {
            rez += AizvietotTeksta(rinda);
            if (m_rinda < n - 1) rez += QLatin1Char('\n');
        }
        // The text behind the block shows the last row, as Lauks pulls the cursor back, unless a
        // SUM< there resets it.
        m_rinda = n;
        rez += AizvietotTeksta(sufikss);
        DocxTemplate::setParagraphText(p, rez);
    }
}

void TFWord::AizpilditTabulas(XmlNode* body) {
    m_ieprGrupa.clear();
    for (XmlNode* tbl : body->descendants(QStringLiteral("w:tbl"))) {
        bool datuTabula = false;
        int grupasRinda = -1;
        bool grupasDerigas = true;
        for (int r = 0; r < tbl->childCount(); ++r) {
            XmlNode* tr = tbl->child(r);
            if (!tr->isElement(QStringLiteral("w:tr"))) continue;
            const QVector<XmlNode*> sunas = tr->children(QStringLiteral("w:tc"));
            if (sunas.isEmpty()) continue;
            // The first cell decides: "[" makes a template row, "GROUP<" without it a group row
            // kept for the template below, and other rows are filled at once with the cursor where
            // it stands.
            const QString pirma = fwSunasTeksts(sunas.first());
            if (!pirma.contains(QLatin1Char('['))) {
                if (pirma.contains(kFwGroup))
                    grupasRinda = r;
                else
                    AizvietotVisur(tr);
                continue;
            }
            // A table is counted once however many template rows it has; the count must rise
            // before the row is filled, since it selects the data set.
            if (!datuTabula) {
                datuTabula = true;
                ++DatuTabulas;
            }
            if (!fwSunasTeksts(sunas.last()).contains(QLatin1Char(']'))) continue;

            // A template row: one copy per data row, a group row before each new group text.
            XmlNode* grupa = nullptr;
            int grupasLauks = -1;
            const bool otrie = DatuTabulas > 1 && Dati2;
            const FWordDati& d = otrie ? *Dati2 : m_dati;
            // A reference to the same cursor that Lauks reads, so moving it selects the row for
            // the copies.
            int& kursors = otrie ? m_rinda2 : m_rinda;
            if (grupasDerigas && grupasRinda >= 0) {
                int virs = r - 1;
                while (virs >= 0 && !tbl->child(virs)->isElement(QStringLiteral("w:tr")))
                    --virs;
                if (virs == grupasRinda) {
                    grupa = tbl->child(virs);
                    const QString gt = fwSunasTeksts(grupa->children(QStringLiteral("w:tc")).first());
                    const qsizetype g = gt.indexOf(kFwGroup);
                    const qsizetype e = gt.indexOf(QLatin1Char('>'), g);
                    grupasLauks = e > g ? d.Lauks(gt.mid(g + kFwGroup.size(), e - g - kFwGroup.size())) : -1;
                    // An unknown group field turns grouping off for the rest of this table and
                    // leaves the group row in place.
                    if (grupasLauks < 0) {
                        grupasDerigas = false;
                        grupa = nullptr;
                    }
                }
            }
            auto paraugs = tr->clone();
            fwNonemtIekavas(paraugs.get());
            int vieta = grupa ? tbl->indexOf(grupa) : r;
            const int n = int(d.rindas.size());
            for (kursors = 0; kursors < n; ++kursors) {
                if (grupa) {
                    const QString gv = Teksts(d.rindas[kursors].value(grupasLauks));
                    // Compared with the previous group text alone, so the data should be sorted by
                    // group: A, A, B gives two group rows, A, B, A gives three. As m_ieprGrupa
                    // starts empty, leading rows with an empty group text get none.
                    if (gv != m_ieprGrupa) {
                        m_ieprGrupa = gv;
                        XmlNode* jauna = tbl->insert(vieta++, grupa->clone());
                        AizvietotVisur(jauna);
                    }
                }
                XmlNode* jauna = tbl->insert(vieta++, paraugs->clone());
                AizvietotVisur(jauna);
            }
            kursors = n;
            // Without data rows both pattern rows disappear as well.
            tbl->removeChild(tr);
            if (grupa) tbl->removeChild(grupa);
            // Group at 1, template at 2, three rows in two groups: five inserts move vieta from 1
            // to 6. With both originals gone the next row stands at 6, which r reaches after the
            // loop adds 1.
            r = vieta - 1; // go on below the new rows
        }
    }
}

QString TFWord::MakeDOC(const QString& sablons, const QString& otrs, const FWordDati& dati) {
    Q_UNUSED(otrs);
    UzstaditDatus(dati);
    DatuTabulas = 0;
    const QFileInfo fi(sablons);
    if (sablons.trimmed().isEmpty()) {
        DokumentuIzvade::Zinojums(QStringLiteral("Nav norādīts veidnes fails."));
        return {};
    }
    if (!fi.exists()) {
        DokumentuIzvade::Zinojums(QStringLiteral("Veidnes fails nav atrasts: %1").arg(sablons));
        return {};
    }
    DocxTemplate doc;
    QString kluda;
    // An old binary .doc (or anything else that is not a .docx package) cannot be filled here.
    if (!proc::looksLikeZip(sablons)) {
        DokumentuIzvade::Zinojums(
            QStringLiteral("Veidni \"%1\" nevar aizpildīt: tā ir vecajā Word .doc formātā.\n"
                           "Aizpildīt var tikai .docx veidnes - saglabājiet veidni kā .docx.")
                .arg(fi.fileName()));
        return {};
    }
    if (!doc.open(sablons, &kluda)) {
        DokumentuIzvade::Zinojums(QStringLiteral("Veidni nevar nolasīt: %1").arg(kluda));
        return {};
    }
    try {
        // Paragraphs go first, while DatuTabulas is still 0 and the main set leads. Headers and
        // footers come last, with the cursors wherever the body left them.
        AizpilditDokumentu(doc.body());
        AizpilditTabulas(doc.body());
        for (XmlNode* hf : doc.headersAndFooters())
            AizvietotVisur(hf);
    } catch (const core::Error& e) {
        DokumentuIzvade::Zinojums(e.message());
        return {};
    }
    // A new file each time: an earlier document may still be open.
    const QDir katalogs(DokumentuIzvade::Katalogs());
    const QString pamats =
        fi.completeBaseName() + QLatin1Char('_') + core::now().toString(QStringLiteral("yyyyMMdd_hhmmss"));
    QString cels = katalogs.filePath(pamats + QStringLiteral(".docx"));
    // A second document from the same template within one second gets "_2" at the end, the next
    // one "_3".
    for (int n = 2; QFileInfo::exists(cels); ++n)
        cels = katalogs.filePath(QStringLiteral("%1_%2.docx").arg(pamats).arg(n));
    if (!doc.save(cels, &kluda)) {
        DokumentuIzvade::Zinojums(QStringLiteral("Aizpildīto dokumentu nevar saglabāt: %1").arg(kluda));
        return {};
    }
    AtvertFailu(cels);
    return cels;
}

namespace {

// NULL and kinds not listed become an invalid QVariant, which Teksts prints as empty text.
// Integers stay numeric, so Summa adds them without going through text; bytes are taken as UTF-8
// text.
QVariant fwVertiba(const db::Value& v) {
    if (v.isInt()) return QVariant(qlonglong(v.toInt64()));
    if (v.isDouble()) return v.toDouble();
    if (v.isDateTime()) return v.toDateTime();
    if (v.isBytes()) return QString::fromUtf8(v.toBytes());
    if (v.isString()) return v.toString();
    return {};
}

FWordDati fwNolasit(db::Query& q) {
    FWordDati d;
    // Closed first so that the statement runs again and starts at its first row, even if the
    // caller had it open. The whole result is held in memory.
    q.close();
    q.open();
    for (int i = 0; i < q.fieldCount(); ++i)
        d.lauki.append(q.fieldName(i));
    for (; !q.eof(); q.next()) {
        QVector<QVariant> r;
        for (const db::Value& v : q.rowValues())
            r.append(fwVertiba(v));
        d.rindas.append(r);
    }
    q.close();
    return d;
}

void fwVaicajumaKluda(const QString& kluda) {
    DokumentuIzvade::Zinojums(DokumentuIzvade::TranslateLine(QStringLiteral("FWord"),
                                                             QStringLiteral("MakeDOC1"),
                                                             QStringLiteral("Nevar izpildīt vaicājumu!!!")) +
                              QLatin1Char(' ') + kluda);
}

} // namespace

FWordDati FWordNolasit(db::Query& q) {
    return fwNolasit(q);
}

FWordDati FWordNolasit(db::DataSet& ds) {
    FWordDati d;
    for (int i = 0; i < ds.fieldCount(); ++i)
        d.lauki.append(ds.fieldDef(i).name);
    // The data set is neither opened nor closed here; it is rewound first and stands at its end
    // afterwards.
    for (ds.first(); !ds.eof(); ds.next()) {
        QVector<QVariant> r;
        for (int i = 0; i < ds.fieldCount(); ++i)
            r.append(fwVertiba(ds.field(i).value()));
        d.rindas.append(r);
    }
    return d;
}

QString TFWord::MakeDOC(const QString& sablons, const QString& otrs, db::Query& dati) {
    FWordDati d;
    try {
        d = fwNolasit(dati);
    } catch (const std::exception& e) {
        const auto* ce = dynamic_cast<const core::Error*>(&e);
        fwVaicajumaKluda(ce ? ce->message() : QString::fromLocal8Bit(e.what()));
        return {};
    }
    return MakeDOC(sablons, otrs, d);
}

QString TFWord::MakeDOC(db::Connection& c, const QString& sablons, const QString& otrs, const QString& sql) {
    try {
        // The construction is guarded as well, as it runs before the handler of the called
        // overload is in force.
        db::Query q(c, sql);
        return MakeDOC(sablons, otrs, q);
    } catch (const std::exception& e) {
        const auto* ce = dynamic_cast<const core::Error*>(&e);
        fwVaicajumaKluda(ce ? ce->message() : QString::fromLocal8Bit(e.what()));
        return {};
    }
}
