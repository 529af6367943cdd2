/*
 * Turns the bytes of a bank statement into payment rows, with one reader for each format.
 * LasitIzrakstaFailu loads the file and hands it to LasitIzrakstu, which checks the choices, runs
 * the reader and cuts the rows' fields to length. A refused amount drops its own row and adds a
 * reason to atteiktas, while a reader that throws loses the whole result and leaves a message in
 * kluda. Callers must therefore look at kluda first, and at atteiktas even when rows came back.
 */
#include "documents/apmaksas/BankuLasitaji.h"
#include "documents/apmaksas/CamtLasitajs.h"

#include "common/helpers/Datumi.h"
#include "common/helpers/Teksti.h"
#include "platform/core/CodePage.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/core/FileLimits.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

// A value that ends the reading: the message names the line.
struct LasitajaKluda {
    QString teksts;
};

QString izrakstaSkaitlis(const QString& t) {
    // Makes a decimal comma a point, so "12,50" goes to the number parser as "12.50".
    QString s = t;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s.trimmed();
}

// Lines left out for their data: "N. rindā: reason".
class Atteikumi {
public:
    // Keeps a reference to the caller's list, so the copies passed by value to the readers write
    // to the same one; the list must outlive them.
    explicit Atteikumi(QStringList& saraksts) : m_s(saraksts) {}
    void operator()(int rinda, const QString& iemesls) {
        m_s << QStringLiteral("%1. rindā: %2").arg(rinda).arg(iemesls);
    }

private:
    QStringList& m_s;
};

// The amount of a line, or nullopt with the reason: a bank line pays a positive sum, so a missing,
// unreadable, negative or zero amount is never booked.
std::optional<double> izrakstaSumma(const std::optional<QString>& t, QString& iemesls) {
    const QString s = t ? izrakstaSkaitlis(*t) : QString();
    if (s.isEmpty()) {
        iemesls = QStringLiteral("nav summas");
        return std::nullopt;
    }
    const auto v = core::parseNumber(s);
    if (!v) {
        iemesls = QStringLiteral("summa \"%1\" nav skaitlis").arg(t->trimmed());
        return std::nullopt;
    }
    if (*v < 0) {
        iemesls = QStringLiteral("negatīva summa \"%1\"").arg(t->trimmed());
        return std::nullopt;
    }
    // Rounding decides only whether the amount counts as zero; the value returned below is the
    // unrounded one.
    if (core::roundMoney(*v) == 0) {
        iemesls = QStringLiteral("nulles summa \"%1\"").arg(t->trimmed());
        return std::nullopt;
    }
    return v;
}

// Sets the line's amount; a line without a proper one is refused with its file line instead.
bool arSummu(IzrakstaRinda& r, const std::optional<QString>& t, int rinda, Atteikumi& atteikt) {
    QString iemesls;
    const auto s = izrakstaSumma(t, iemesls);
    if (!s) {
        atteikt(rinda, iemesls);
        return false;
    }
    r.summa = *s;
    return true;
}

QDate izrakstaDatums(const QString& t, int rinda) {
    // Unlike a refused amount, a bad date does not just drop its row: the exception ends the
    // reading and no row of the file is kept.
    const QDate d = core::parseDate(t);
    if (!d.isValid())
        throw LasitajaKluda{QStringLiteral("%1. rindā nepareizs datums \"%2\"").arg(rinda).arg(t)};
    return d;
}

QDate izrakstaISODatums(const QString& t, int rinda) {
    QDate d;
    // The length and both dashes are checked before DatumsNoISO is called, so text like
    // "05.03.2024" leaves d invalid and gets the same message as an impossible day.
    if (t.size() >= 10 && t.at(4) == QLatin1Char('-') && t.at(7) == QLatin1Char('-')) {
        try {
            d = DatumsNoISO(t);
        } catch (const core::Error&) {
            // an impossible day (30 February) is a bad date like any other
        }
    }
    if (!d.isValid())
        throw LasitajaKluda{QStringLiteral("%1. rindā nepareizs datums \"%2\"").arg(rinda).arg(t)};
    return d;
}

// Splits the file's lines as SadalitXMLRindas does and gives, for each piece, the file line (from 1)
// it starts on, so messages name the line a user finds in the file. The pieces are the file's text
// cut and joined in order, so their lengths add up to their places in it.
QList<int> sadalitArRindam(QStringList& rindas) {
    QList<qsizetype> sakumi;
    qsizetype kopa = 0;
    for (const QString& l : rindas) {
        sakumi << kopa;
        kopa += l.size();
    }
    SadalitXMLRindas(rindas);
    QList<int> nr;
    nr.reserve(rindas.size());
    qsizetype poz = 0;
    for (const QString& g : rindas) {
        // Leading blanks are skipped so that a piece is numbered by its first visible character,
        // which may be on a later line than the blanks.
        qsizetype s = 0;
        while (s < g.size() && g.at(s).isSpace())
            ++s;
        // upper_bound counts the line starts at or before the position. Lines of 5, 0 and 7
        // characters start at 0, 5 and 5; a piece at 5 gives 3, so the empty line is passed over.
        nr << int(std::upper_bound(sakumi.begin(), sakumi.end(), poz + s) - sakumi.begin());
        poz += g.size();
    }
    return nr;
}

// The text after the tag up to the next "<" of the same line; empty when the line lacks the tag.
QString pecTaga(const QString& rinda, const QString& tags) {
    return TekstsPecTaga(rinda, tags, QStringLiteral("<"));
}

QString pedejie10(const QString& t) {
    return t.size() > 10 ? t.right(10) : t;
}

// Values of a file loaded one byte per character, read as the UTF-8 they are.
QString noUtf8(const QString& t) {
    // Going back through code page 1257 restores the file's bytes, which are then decoded as
    // UTF-8; text already decoded by its byte order mark must not come here.
    return QString::fromUtf8(core::toCp1257Total(t));
}

// ---- Swedbank LV CSV ----
QList<IzrakstaRinda> lasitSwedLV(const QStringList& rindas, const IzrakstaIzvele& iz, Atteikumi atteikt) {
    // Cutting at quote, semicolon, quote leaves a lone semicolon inside a field alone; the first
    // piece keeps its opening quote and the last its closing one.
    static const QString sep = QStringLiteral("\";\"");
    QList<IzrakstaRinda> rez;
    for (int nr = 0; nr < rindas.size(); ++nr) {
        const QString& rinda = rindas.at(nr);
        if (rinda.trimmed().isEmpty()) continue;
        const QStringList l = rinda.split(sep);
        const auto lauks = [&l](int n) { return n <= l.size() ? l.at(n - 1) : QString(); };
        const QString tips = lauks(10);
        // These types are dropped under every choice. The next test keeps just INB and IEM unless
        // the choice is 3; it goes by type, not by debit or credit.
        if (tips == QLatin1String("AS") || tips == QLatin1String("K2") || tips == QLatin1String("LS"))
            continue;
        if (iz.atlase != 3 && tips != QLatin1String("INB") && tips != QLatin1String("IEM")) continue;
        IzrakstaRinda r;
        r.piegadat = lauks(8) == QLatin1String("D") ? QStringLiteral("T") : QStringLiteral("F");
        r.tips = tips;
        r.datums = izrakstaDatums(lauks(3), nr + 1);
        r.numurs = lauks(9).mid(8);
        // Field 4 holds several parts joined by "|". A name part "Alfa/ID/401" gives klients
        // "Alfa" and regNr "401"; without "/ID/" the number is part 2 less its first character.
        const QStringList puse = lauks(4).split(QLatin1Char('|'));
        const auto apaks = [&puse](int n) { return n <= puse.size() ? puse.at(n - 1) : QString(); };
        QString vards = apaks(1);
        const qsizetype id = vards.indexOf(QLatin1String("/ID/"));
        if (id >= 0) {
            r.regNr = vards.mid(id + 4, 30);
            vards = vards.left(id);
        } else {
            r.regNr = apaks(2).mid(1);
        }
        r.klients = vards;
        QString konts = apaks(5);
        if (konts.isEmpty()) konts = apaks(4);
        if (konts.isEmpty()) konts = apaks(3);
        r.konts = konts.mid(1);
        // A payment-detail code names the client only as a whole entry: "code|client|project|".
        if (r.klients.isEmpty() && !tips.isEmpty() && iz.klientaNosaukums) {
            const QStringList ieraksti = iz.kodejumi.split(QLatin1Char('\n'));
            for (const QString& ier : ieraksti) {
                // The row's type serves as the code looked up, so "INB" finds "INB|12||" and the
                // name of client 12 is asked for; the first match wins.
                if (!ier.startsWith(tips + QLatin1Char('|'))) continue;
                const int klients =
                    int(core::toNumber(izrakstaSkaitlis(ier.section(QLatin1Char('|'), 1, 1)), 0));
                r.klients = iz.klientaNosaukums(klients);
                break;
            }
        }
        r.pamats = lauks(5);
        if (arSummu(r, lauks(6), nr + 1, atteikt)) rez << r;
    }
    return rez;
}

// ---- FiDAViSta XML ----
QList<IzrakstaRinda> lasitFidaVista(const QStringList& rindas, const QList<int>& failaRindas, bool utf8,
                                    const IzrakstaIzvele& iz, Atteikumi atteikt) {
    QList<IzrakstaRinda> rez;
    // Date and number are expected before the debit or credit mark, so they are kept across lines
    // until a mark starts a row.
    QDate datums;
    QString numurs;
    const auto vertiba = [utf8](const QString& t) { return utf8 ? noUtf8(t) : t; };
    for (int i = 0; i < rindas.size(); ++i) {
        const QString& rinda = rindas.at(i);
        // Checked before the side filter, so a bad date ends the reading even in a transaction
        // that would not be chosen.
        if (rinda.contains(QLatin1String("<BookDate>")))
            datums = izrakstaISODatums(pecTaga(rinda, QStringLiteral("<BookDate>")).left(10),
                                       failaRindas.value(i));
        if (rinda.contains(QLatin1String("<BankRef>"))) numurs = pecTaga(rinda, QStringLiteral("<BankRef>"));
        if (rinda.contains(QLatin1String("<DocNo>"))) numurs = pecTaga(rinda, QStringLiteral("<DocNo>"));
        const bool c = rinda.contains(QLatin1String("<CorD>C</CorD>"));
        const bool d = rinda.contains(QLatin1String("<CorD>D</CorD>"));
        if (!(c && IzrakstaPuseIzveleta(iz.atlase, true)) && !(d && IzrakstaPuseIzveleta(iz.atlase, false)))
            continue;
        IzrakstaRinda r;
        r.piegadat = c ? QStringLiteral("F") : QStringLiteral("T");
        r.datums = datums;
        // Keeps the end of a long number: "2024000012345" becomes "4000012345".
        r.numurs = pedejie10(numurs);
        // Remembered now because the inner loop moves i on; a refused amount is reported at the
        // line of the debit or credit mark.
        const int rindasNr = failaRindas.value(i);
        std::optional<QString> summa;
        // Shares i with the outer loop, so the lines read here are not scanned again. Account,
        // details and amount must come before the name, since the name ends the row.
        for (; i < rindas.size(); ++i) {
            const QString& l = rindas.at(i);
            if (l.contains(QLatin1String("</TrxSet>"))) break;
            if (l.contains(QLatin1String("<AccNo>"))) r.konts = pecTaga(l, QStringLiteral("<AccNo>"));
            if (l.contains(QLatin1String("<Name>"))) {
                r.klients = vertiba(pecTaga(l, QStringLiteral("<Name>")));
                // LegalId is looked for only on the line right after the name; if that line lacks
                // it, regNr is empty.
                if (i + 1 < rindas.size()) r.regNr = pecTaga(rindas.at(++i), QStringLiteral("<LegalId>"));
                break;
            }
            if (l.contains(QLatin1String("<PmtInfo>")))
                r.pamats = vertiba(pecTaga(l, QStringLiteral("<PmtInfo>")));
            if (l.contains(QLatin1String("<AccAmt>"))) summa = pecTaga(l, QStringLiteral("<AccAmt>"));
        }
        if (arSummu(r, summa, rindasNr, atteikt)) rez << r;
    }
    return rez;
}

// ---- RIB CSV ----
QList<IzrakstaRinda> lasitRIB(const QStringList& rindas, Atteikumi atteikt) {
    static const QString ienakosais = QStringLiteral("Ienākošais pārskaitījums");
    QList<IzrakstaRinda> rez;
    for (int nr = 0; nr < rindas.size(); ++nr) {
        const QString& rinda = rindas.at(nr);
        if (!rinda.contains(ienakosais)) continue;
        IzrakstaRinda r;
        // Skips the first comma and the character after it, then takes ten characters as the date:
        // "05/03/2024" becomes "05.03.2024".
        const QString rest = rinda.mid(rinda.indexOf(QLatin1Char(',')) + 2);
        QString datums = rest.left(10);
        datums.replace(QLatin1Char('/'), QLatin1Char('.'));
        r.datums = izrakstaDatums(datums, nr + 1);
        QString atsauce = DalaNoTeksta(rest, 2, 1, QStringLiteral(",")).toString();
        const qsizetype iek = atsauce.indexOf(QLatin1Char('('));
        if (iek >= 0) {
            const qsizetype beig = atsauce.indexOf(QLatin1Char(')'), iek + 1);
            atsauce = atsauce.mid(iek + 1, beig < 0 ? -1 : beig - iek - 1);
        }
        r.numurs = atsauce.left(15);
        // From here d is consumed from the left: name up to ";", registration number up to a
        // blank, account after its label, then details up to a quote and the amount behind it. The
        // steps must follow the order of the data in the row.
        const qsizetype ap = rest.indexOf(ienakosais);
        QString d = ap < 0 ? QString() : rest.mid(ap + ienakosais.size());
        const qsizetype sk = d.indexOf(QLatin1Char(';'));
        r.klients = d.left(sk).trimmed();
        d = sk < 0 ? QString() : d.mid(sk + 1).trimmed();
        const qsizetype atst = d.indexOf(QLatin1Char(' '));
        r.regNr = d.left(atst);
        d = atst < 0 ? QString() : d.mid(atst + 1).trimmed();
        const qsizetype k = d.indexOf(QLatin1String("Konta Nr."));
        if (k >= 0) {
            // The label has nine characters and a blank is expected after it, hence 10. "Konta Nr.
            // LV12 Rekins 5" gives account "LV12" and leaves "Rekins 5"; text before the label is
            // dropped.
            const qsizetype sak = k + 10;
            const qsizetype beig = d.indexOf(QLatin1Char(' '), sak);
            r.konts = d.mid(sak, beig < 0 ? -1 : beig - sak);
            d = beig < 0 ? QString() : d.mid(beig + 1);
        }
        const qsizetype ped = d.indexOf(QLatin1Char('"'));
        QString info = d.left(ped);
        const qsizetype sw = info.indexOf(QLatin1String("(SWIFT "));
        if (sw >= 0) {
            const qsizetype beig = info.indexOf(QLatin1Char(')'), sw + 7);
            const QString kods = info.mid(sw + 7, beig < 0 ? -1 : beig - sw - 7);
            // Cuts through each occurrence of the bank code: "X (SWIFT AAAA) AAAA Rekins 7" ends
            // as "Rekins 7". An empty code must be kept out, since contains would stay true and
            // the loop would not end.
            while (!kods.isEmpty() && info.contains(kods))
                info = info.mid(info.indexOf(kods) + kods.size()).trimmed();
        }
        r.pamats = info;
        std::optional<QString> summa;
        if (ped >= 0) {
            const QString t = d.mid(ped + 1);
            // The comma and opening quote at the start of t are skipped, and the closing quote
            // before the next comma is left off. For ,"12.50","x" the comma is found at 8, so five
            // characters from 2 give 12.50.
            const qsizetype kom = t.indexOf(QLatin1Char(','), 2);
            summa = t.mid(2, kom < 0 ? -1 : kom - 1 - 2);
        }
        if (arSummu(r, summa, nr + 1, atteikt)) rez << r;
    }
    return rez;
}

// ---- DNB Estonia CSV ----
QList<IzrakstaRinda> lasitDNB(const QStringList& rindas, Atteikumi atteikt) {
    QList<IzrakstaRinda> rez;
    for (int nr = 0; nr < rindas.size(); ++nr) {
        const QStringList l = rindas.at(nr).split(QLatin1Char(';'));
        const auto lauks = [&l](int n) { return n <= l.size() ? l.at(n - 1) : QString(); };
        if (lauks(8) != QLatin1String("C")) continue;
        IzrakstaRinda r;
        r.datums = izrakstaDatums(lauks(3), nr + 1);
        r.numurs = QString::number(nr);
        r.konts = lauks(4);
        r.klients = lauks(5);
        r.pamats = lauks(12);
        QString summa = lauks(9);
        summa.replace(QLatin1Char(','), QLatin1Char('.'));
        // No-break spaces between digit groups are taken out, so "1 234,50" written with one
        // becomes "1234.50".
        summa.remove(QChar(0x00A0));
        summa.remove(QChar(0x0100));
        // Here an unreadable amount ends the whole reading, so arSummu below is left mainly with
        // negative and zero sums to refuse row by row.
        if (!core::parseNumber(summa))
            throw LasitajaKluda{QStringLiteral("%1. rindā nepareiza summa \"%2\"").arg(nr + 1).arg(lauks(9))};
        if (arSummu(r, summa, nr + 1, atteikt)) rez << r;
    }
    return rez;
}

// ---- Swedbank factoring XML ----
// Each element must stand on one line with its tags; a buyer's name, code and invoices are read inside
// its own Res_Buyer block, up to the line holding the block's closing tag (or the next block).
QList<IzrakstaRinda> lasitFaktoringu(const QStringList& rindas, Atteikumi atteikt) {
    QList<IzrakstaRinda> rez;
    const QString numurs = XMLElementaTeksts(rindas, QStringLiteral("PmtNr"), 1);
    // An unreadable payment date leaves the empty date, as the bank's own service does.
    const QDate datums = core::parseDate(XMLElementaTeksts(rindas, QStringLiteral("PmtDate"), 1));
    QList<qsizetype> bloki;
    for (qsizetype i = 0; i < rindas.size(); ++i)
        if (rindas.at(i).contains(QLatin1String("<Res_Buyer>"))) bloki << i;
    const auto vertiba = [](const QString& l, const QString& tags) {
        const QString atv = QLatin1Char('<') + tags + QLatin1Char('>');
        // A missing tag gives nullopt and an empty element an empty text; the difference lets an
        // empty element still take its place in the lists below.
        return l.contains(atv) ? std::optional<QString>(TekstsPecTaga(l, atv, QStringLiteral("</")))
                               : std::nullopt;
    };
    for (qsizetype b = 0; b < bloki.size(); ++b) {
        const qsizetype beigas = b + 1 < bloki.size() ? bloki.at(b + 1) : rindas.size();
        QString vards, regNr;
        QStringList summas, numuri, datumi;
        QList<int> summuRindas;
        for (qsizetype i = bloki.at(b); i < beigas; ++i) {
            const QString& l = rindas.at(i);
            if (l.contains(QLatin1String("</Res_Buyer>"))) break;
            if (const auto v = vertiba(l, QStringLiteral("InvBuyerName")); v && vards.isEmpty()) vards = *v;
            if (const auto v = vertiba(l, QStringLiteral("BUYER_REG_NO")); v && regNr.isEmpty()) regNr = *v;
            if (const auto v = vertiba(l, QStringLiteral("InvAmtPaid"))) {
                // Each amount is stored with its line number at the same index, because it is
                // checked only after the block has been read.
                summas << *v;
                summuRindas << int(i + 1);
            }
            if (const auto v = vertiba(l, QStringLiteral("InvNo"))) numuri << *v;
            if (const auto v = vertiba(l, QStringLiteral("InvDate"))) datumi << *v;
        }
        // A block without a buyer's name ends the reading of all further blocks too; rows made so
        // far are kept.
        if (vards.isEmpty()) break;
        // An empty amount ends this buyer's invoices; m pairs the amounts with numuri and datumi
        // by their order in the block.
        for (qsizetype m = 0; m < summas.size() && !summas.at(m).isEmpty(); ++m) {
            // an invoice with nothing paid is no payment; a paid amount that is not one is told
            const auto nulle = core::parseNumber(izrakstaSkaitlis(summas.at(m)));
            if (nulle && core::roundMoney(*nulle) == 0) continue;
            QString iemesls;
            const auto summa = izrakstaSumma(summas.at(m), iemesls);
            if (!summa) {
                atteikt(summuRindas.at(m), iemesls);
                continue;
            }
            const double s = *summa;
            IzrakstaRinda r;
            r.piegadat = QStringLiteral("F");
            r.datums = datums;
            r.numurs = numurs;
            r.summa = s;
            r.klients = vards;
            r.regNr = regNr;
            r.pamats = numuri.value(m) + QStringLiteral(" - ") + datumi.value(m);
            r.quivoExport = QStringLiteral("T");
            rez << r;
        }
    }
    return rez;
}

} // namespace

bool IzrakstaPuseIzveleta(int atlase, bool kredits) {
    // Choice 3 takes both sides as choice 2 does; only the camt reader also brings bank commissions.
    if (atlase == 0) return kredits;
    if (atlase == 1) return !kredits;
    return true;
}

void ApgrieztIzrakstaRindu(IzrakstaRinda& r) {
    r.numurs.truncate(20);
    r.konts.truncate(30);
    r.klients.truncate(100);
    r.regNr.truncate(30);
    r.pamats.truncate(200);
    r.tips.truncate(30);
    r.klientuRinda.truncate(200);
    r.rekini.truncate(200);
    for (QString* k : {&r.debets, &r.kredits, &r.debetsPvn, &r.kreditsPvn})
        k->truncate(10);
}

QStringList IzrakstaRindas(const QByteArray& dati, bool* arZimi) {
    QString teksts;
    bool zime = true;
    // A byte order mark decides the decoding, and for UTF-16 also the byte order. Without one the
    // bytes are read as code page 1257, and arZimi set to false tells the caller that they may
    // still be UTF-8.
    if (dati.startsWith("\xEF\xBB\xBF"))
        teksts = QString::fromUtf8(dati.mid(3));
    else if (dati.startsWith("\xFF\xFE") || dati.startsWith("\xFE\xFF"))
        teksts = QStringDecoder(QStringDecoder::Utf16)(dati);
    else {
        teksts = core::fromCp1257Total(dati);
        zime = false;
    }
    if (arZimi) *arZimi = zime;
    teksts.remove(QLatin1Char('\r'));
    QStringList rindas = teksts.split(QLatin1Char('\n'));
    // Only the empty piece after the final line break goes; empty lines inside stay, so index plus
    // 1 remains the file's line number.
    if (!rindas.isEmpty() && rindas.last().isEmpty()) rindas.removeLast();
    return rindas;
}

QString IzrakstaIzvelesKluda(IzrakstaFormats f, const IzrakstaIzvele& iz) {
    // lasitSwedLV selects by row type and not by side, so a choice of debits alone is refused
    // before reading.
    if (f == IzrakstaFormats::SwedLV && iz.atlase == 1)
        return QStringLiteral("Swedbank LV izrakstā izejošās apmaksas atsevišķi neatlasa: izvēlieties "
                              "\"Ienākošās un izejošās\" !!!");
    if (f == IzrakstaFormats::ISO && iz.bezKartem && iz.kartesKonts.trimmed().isEmpty())
        return QStringLiteral("Nav ievadīts ienākošo karšu konts !!!");
    return QString();
}

IzrakstaNolasijums LasitIzrakstu(IzrakstaFormats f, const QByteArray& dati, const IzrakstaIzvele& iz,
                                 const QString& fails) {
    IzrakstaNolasijums rez;
    rez.kluda = IzrakstaIzvelesKluda(f, iz);
    if (!rez.kluda.isEmpty()) return rez;
    bool arZimi = false;
    // the XML reader decodes the file itself
    QStringList rindas = f == IzrakstaFormats::ISO ? QStringList() : IzrakstaRindas(dati, &arZimi);
    const Atteikumi atteikt(rez.atteiktas);
    try {
        switch (f) {
        case IzrakstaFormats::SwedLV:
            rez.rindas = lasitSwedLV(rindas, iz, atteikt);
            break;
        case IzrakstaFormats::FidaVista: {
            // Must be worked out before sadalitArRindam recuts the list in place. It is true only
            // for a file without a mark whose first line names UTF-8, as marked text is already
            // decoded.
            const bool utf8 =
                !arZimi && !rindas.isEmpty() && rindas.first().toUpper().contains(QLatin1String("UTF-8"));
            const QList<int> nr = sadalitArRindam(rindas);
            rez.rindas = lasitFidaVista(rindas, nr, utf8, iz, atteikt);
            break;
        }
        case IzrakstaFormats::RIB:
            rez.rindas = lasitRIB(rindas, atteikt);
            break;
        case IzrakstaFormats::DNBIgaunija:
            rez.rindas = lasitDNB(rindas, atteikt);
            break;
        case IzrakstaFormats::ISO:
            LasitCamt(dati, iz, fails, rez);
            break;
        case IzrakstaFormats::SwedFaktorings:
            rez.rindas = lasitFaktoringu(rindas, atteikt);
            break;
        }
    } catch (const core::Error& e) {
        // the kit's messages name the file and the line themselves
        rez.rindas.clear();
        rez.atteiktas.clear();
        rez.neizveletas.clear();
        rez.izraksti.clear();
        rez.kluda = e.message();
        return rez;
    } catch (const LasitajaKluda& k) {
        // LasitajaKluda has no base class, so the std::exception branch would not catch it.
        rez.rindas.clear();
        rez.atteiktas.clear();
        rez.kluda = QStringLiteral("Failu \"%1\" nevar nolasīt: %2 !!!").arg(fails, k.teksts);
        return rez;
    } catch (const std::exception& e) {
        // whatever else a strange file trips over, the window gets a message, not the exception
        rez.rindas.clear();
        rez.atteiktas.clear();
        rez.kluda =
            QStringLiteral("Failu \"%1\" nevar nolasīt: %2 !!!").arg(fails, QString::fromUtf8(e.what()));
        return rez;
    }
    // No rows counts as an error even when the file was readable; refused lines are added to the
    // message, as they may be the reason.
    if (rez.rindas.isEmpty()) {
        rez.kluda = QStringLiteral("Failā \"%1\" nav neviena izvēlētā maksājuma !!!").arg(fails);
        if (!rez.atteiktas.isEmpty()) rez.kluda += QLatin1Char('\n') + IzrakstaAtteikumi(rez, fails);
        return rez;
    }
    for (IzrakstaRinda& r : rez.rindas)
        ApgrieztIzrakstaRindu(r);
    return rez;
}

QString IzrakstaAtteikumi(const IzrakstaNolasijums& n, const QString& fails) {
    if (n.atteiktas.isEmpty()) return QString();
    return QStringLiteral("Failā \"%1\" netiek grāmatotas šīs rindas:\n").arg(fails) +
           n.atteiktas.join(QLatin1Char('\n'));
}

IzrakstaNolasijums LasitIzrakstaFailu(IzrakstaFormats f, const QString& cels, const IzrakstaIzvele& iz) {
    const QString vards = QFileInfo(cels).fileName();
    QByteArray dati;
    try {
        // A failure to load comes back in kluda like a reading error, so callers have one place to
        // look.
        dati = core::readOuterFile(
            cels, core::OuterFile::BankStatement,
            QStringLiteral("Failu \"%1\" nevar atvērt !!!").arg(cels.isEmpty() ? vards : cels));
    } catch (const core::Error& e) {
        IzrakstaNolasijums rez;
        rez.kluda = e.message();
        return rez;
    }
    return LasitIzrakstu(f, dati, iz, vards);
}
