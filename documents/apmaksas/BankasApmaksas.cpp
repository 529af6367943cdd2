/*
 * Matches bank statement lines to clients and their open documents, then books the lines as
 * payments. SaskanotIzrakstu() writes its findings into each line as two texts of keys closed by a
 * bar, klientuRinda for clients and rekini for documents, with P- in front of an order's key.
 * GramatotIzrakstu() reads those texts back, so both halves depend on that form. It checks line by
 * line for earlier bookings and closed days and lets GramatotRindu() book each remaining line as a
 * unit of its own, so one failing line does not undo the others.
 */
#include "documents/apmaksas/BankasApmaksas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Clock.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"

#include "common/data/Kludas.h"
#include "common/data/Operacijas.h"
#include "common/data/Valodas.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "documents/apmaksas/ApmaksuDati.h"
#include "platform/core/Rounding.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Matching passes over clients for whom another payer is entered, by name or by registration
// number. Null and empty text are tested separately because SQL does not treat them as equal.
const QString bezMaksataja =
    QStringLiteral("(MAKSATAJS IS NULL OR MAKSATAJS = '') AND (MAKSAT_REGNR IS NULL OR MAKSAT_REGNR = '')");

bool piegadatajaRinda(const IzrakstaRinda& r) {
    return r.piegadat == QLatin1String("T");
}

// Opens the query itself, so parameters have to be set before the call. Only the first column is
// read.
QList<int> atslegas(db::Query& q) {
    QList<int> r;
    for (q.open(); !q.eof(); q.next())
        r << q.field(0).asInt();
    return r;
}

// Eligible clients of the line's side meeting one condition, in key order. The few found are sorted:
// ordering by the bare key would walk the whole key index for every lookup.
QList<int> klientiPec(db::Connection& c, bool piegadatajs, const QString& nosacijums, const db::Params& p) {
    // The condition sits in brackets so that an OR inside it could not loosen the payer and side
    // tests. It is program text; values from the statement come in through the parameters.
    db::Query q(c,
                QStringLiteral("SELECT ISN FROM N_KLIENT WHERE %1 AND %2 = 'T' AND (%3) ORDER BY ISN + 0")
                    .arg(bezMaksataja, piegadatajs ? QStringLiteral("PIEGADAT") : QStringLiteral("PIRCEJS"),
                         nosacijums));
    q.setParams(p);
    return atslegas(q);
}

// Two key-ordered lists as one, each key once.
QList<int> apvienot(const QList<int>& a, const QList<int>& b) {
    // set_union needs both lists in ascending order, which holds because both sources are read in
    // key order. {3, 7} and {7, 9} give {3, 7, 9}.
    QList<int> r;
    r.reserve(a.size() + b.size());
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(r));
    return r;
}

// Client keys for IN (...): integers only, so they go in as text.
QString atslegusSaraksts(const QList<int>& keys) {
    return db::keyListSql(std::vector<qint64>(keys.begin(), keys.end()));
}

QString dokumentuTabulaRindai(const IzrakstaRinda& r) {
    return piegadatajaRinda(r) ? QStringLiteral("O_PAVADZ") : QStringLiteral("O_PAVOUT");
}

// Document matching by the numbers written in the details.
QString rekiniPecNumura(db::Connection& c, const IzrakstaRinda& r, const QList<int>& kandidati) {
    // Each number in the text is looked up among the candidates' documents, lowest key first, and
    // the keys found are strung together as 12|15|. The number is cut to 15 characters before the
    // comparison. Called only with at least one candidate, since the keys go into an IN list.
    const QString k = atslegusSaraksts(kandidati);
    QString rez;
    for (const QString& tok : PavadzimjuTokeni(r.pamats)) {
        if (tok.isEmpty()) continue;
        db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN FROM %1 WHERE NR_PAVADZ = :NR AND ISKLIENT IN (%2) "
                                      "ORDER BY ISN + 0")
                           .arg(dokumentuTabulaRindai(r), k));
        q.setParam(u"NR", tok.left(15));
        q.open();
        if (!q.eof()) rez += QString::number(q.field(0).asInt()) + QLatin1Char('|');
    }
    return rez;
}

// The one open document of the candidates whose total is the line's amount.
QString rekinsPecSummas(db::Connection& c, const IzrakstaRinda& r, const QList<int>& kandidati) {
    // Two rows are enough to tell a single match from an ambiguous one, and an ambiguous amount
    // gives no document. The line is compared with the document's full total, not with what is
    // still open: a document of 100.00 with 40.00 paid matches a line of 100.00. Half a cent of
    // tolerance absorbs rounding.
    const QString k = atslegusSaraksts(kandidati);
    const db::Params p{{"S", core::roundMoney(r.summa)}};
    db::Query q(c, QStringLiteral("SELECT FIRST 2 ISN FROM %1 WHERE ISKLIENT IN (%2) AND "
                                  "KOPSUMMA - COALESCE(APMAKS_SUM, 0) > 0.005 AND ABS(KOPSUMMA - :S) < 0.005 "
                                  "ORDER BY ISN + 0")
                       .arg(dokumentuTabulaRindai(r), k));
    q.setParams(p);
    const QList<int> d = atslegas(q);
    return d.size() == 1 ? QString::number(d.first()) + QLatin1Char('|') : QString();
}

// Here the order leads to the client, not the other way round: each order found adds its client to
// klientuRinda and its key, marked P-, to rekini. The first order found thus supplies the line's
// first client, which pirmaisKlients() uses later.
void pasutijumiPecNumura(db::Connection& c, IzrakstaRinda& r) {
    for (const QString& tok : PasutijumuTokeni(r.pamats)) {
        if (tok.isEmpty()) continue;
        db::Query q(c,
                    QStringLiteral(
                        "SELECT FIRST 1 ISN, ISKLIENT FROM O_PASPAV WHERE NR_PAVADZ = :NR ORDER BY ISN + 0"));
        q.setParam(u"NR", tok.toUpper().left(15));
        q.open();
        if (q.eof()) continue;
        r.klientuRinda += QString::number(q.field(1).asInt()) + QLatin1Char('|');
        r.rekini += QStringLiteral("P-") + QString::number(q.field(0).asInt()) + QLatin1Char('|');
    }
}

// Cuts one token off the front of `t` at `poz` with a cut of `platums` characters.
QString nogriezt(QString& t, qsizetype poz, qsizetype platums) {
    const QString tok = t.left(poz).trimmed();
    // If the cut lies at or beyond the end, the whole rest was the token; emptying the text is
    // what ends the loop in tokeni().
    t = poz >= t.size() ? QString() : t.mid(poz + platums);
    return tok;
}

} // namespace

// A kind below 2 becomes 1. The four accounts are taken from that kind's row, from the SANEMTS
// columns for a supplier line and the IZRAKSTITS columns otherwise. If the kind has no row, the
// accounts are set to empty, so values entered earlier are lost; with gramatojumi false they are
// left alone.
void IestatitNoklusejumus(db::Connection& c, IzrakstaRinda& r, int veids, bool gramatojumi) {
    r.apmaksasVeids = veids < 2 ? 1 : veids;
    if (!gramatojumi) return;
    const QString p = piegadatajaRinda(r) ? QStringLiteral("SANEMTS") : QStringLiteral("IZRAKSTITS");
    db::Query q(c,
                QStringLiteral("SELECT %1_D, %1_K, %1PVN_D, %1PVN_K FROM O_APMKONTI WHERE ISN = :V").arg(p));
    q.setParam(u"V", r.apmaksasVeids);
    q.open();
    const auto konts = [&q](int i) { return q.eof() ? QString() : q.field(i).asString().left(10); };
    r.debets = konts(0);
    r.kredits = konts(1);
    r.debetsPvn = konts(2);
    r.kreditsPvn = konts(3);
}

// The text 12|15| splits into 12, 15 and an empty piece after the last bar, and that piece is
// dropped. An empty text gives an empty list. Empty pieces in the middle stay, and reading them as
// a key then fails.
QStringList AtslegasNoSaraksta(const QString& saraksts) {
    QStringList r = saraksts.split(QLatin1Char('|'));
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}

namespace {

// Cuts tokens off the text at the first blank or separator; the rest is the last token once the text
// holds neither them nor `vards`. `vieta` may move the cut earlier and widen it.
QStringList tokeni(const QString& teksts, const QList<QChar>& zimes, const QString& vards,
                   const std::function<void(const QString&, qsizetype&, qsizetype&)>& vieta) {
    QStringList r;
    QString t = teksts;
    while (!t.isEmpty()) {
        // `vards` is tested too, because it can mark a cut in a text that has no blank or
        // separator left; without it that text would be taken as the last token.
        bool ir = t.contains(QLatin1Char(' ')) || t.contains(vards);
        for (QChar z : zimes)
            ir = ir || t.contains(z);
        if (!ir) {
            r << t.trimmed();
            break;
        }
        qsizetype poz = t.indexOf(QLatin1Char(' ')), platums = 1;
        // Stands for no separator found. In that case the text holds `vards`, and vieta() supplies
        // the cut. Neighbouring separators give empty tokens, as in "A, B" with A, an empty one
        // and B, which is why the lookups skip them.
        if (poz < 0) poz = 10000;
        for (QChar z : zimes) {
            const qsizetype i = t.indexOf(z);
            if (i >= 0 && i < poz) poz = i;
        }
        vieta(t, poz, platums);
        r << nogriezt(t, poz, platums);
    }
    return r;
}

} // namespace

// The letters INS are cut out as a separator three characters wide: INS123-45 gives an empty
// token, 123 and 45. Only capital letters count here; the lookup raises the tokens to upper case
// afterwards.
QStringList PasutijumuTokeni(const QString& teksts) {
    return tokeni(teksts, {u'.', u',', u';', u':', u'(', u')', u'-', u'_'}, QStringLiteral("INS"),
                  [](const QString& t, qsizetype& poz, qsizetype& platums) {
                      const qsizetype ins = t.indexOf(QLatin1String("INS"));
                      if (ins >= 0 && ins < poz) {
                          poz = ins;
                          platums = 3;
                      }
                  });
}

// PZ.123 is cut at the dot into PZ and 123, since no digit stands before it. In 12.34.56 the first
// dot follows a digit, so the cut moves to the second dot and the tokens are 12.34 and 56. A dot
// that ends the text, as in 12., is simply cut off.
QStringList PavadzimjuTokeni(const QString& teksts) {
    // A dot after a digit belongs to a number: the cut comes after the digits that follow it.
    return tokeni(teksts, {u',', u';', u':'}, QStringLiteral("."),
                  [](const QString& t, qsizetype& poz, qsizetype&) {
                      const qsizetype punkts = t.indexOf(QLatin1Char('.'));
                      if (punkts < 0) return;
                      qsizetype kandidats = punkts;
                      if (punkts > 0 && t.at(punkts - 1).isDigit()) {
                          qsizetype j = punkts + 1;
                          while (j < t.size() && t.at(j).isDigit())
                              ++j;
                          if (j > punkts + 1) kandidats = j;
                      }
                      if (kandidats < poz) poz = kandidats;
                  });
}

PapildkontuKlienti::PapildkontuKlienti(db::Connection& c) : m_c(c) {}

// The clients with further accounts are read once and then searched in memory, instead of scanning
// the table for every line. Accounts added to the database later are not seen by the same object.
// The result is in key order because the rows were read that way, and apvienot() needs this order.
QList<int> PapildkontuKlienti::ar(const QString& konts, bool piegadatajs) {
    if (!m_nolasits) {
        db::Query q(m_c,
                    QStringLiteral("SELECT ISN, PAPILDKONTI, IIF(PIRCEJS = 'T', 1, 0), "
                                   "IIF(PIEGADAT = 'T', 1, 0) FROM N_KLIENT WHERE PAPILDKONTI IS NOT NULL "
                                   "AND %1 AND (PIRCEJS = 'T' OR PIEGADAT = 'T') ORDER BY ISN")
                        .arg(bezMaksataja));
        for (q.open(); !q.eof(); q.next()) {
            // upper case once here, as the database's CONTAINING ignores letter case
            const QString t = q.field(1).asString().toUpper();
            if (!t.isEmpty())
                m_klienti.push_back(
                    {q.field(0).asInt(), q.field(2).asInt() == 1, q.field(3).asInt() == 1, t});
        }
        m_nolasits = true;
    }
    QList<int> r;
    const QString k = konts.toUpper();
    // The account may stand anywhere in the stored text. An empty account would be contained in
    // every text, so callers have to test for it first, as KlientuKandidati() does.
    for (const Klients& kl : m_klienti)
        if ((piegadatajs ? kl.piegadatajs : kl.pircejs) && kl.konti.contains(k)) r << kl.isn;
    return r;
}

// Tries one identification after another, from the account through the registration number and the
// tax code to the name, and stops at the first that finds a client; later steps run only while the
// list is empty. The account steps are used only with klientuPazit 0. Several clients may come
// back, in key order.
QList<int> KlientuKandidati(db::Connection& c, const IzrakstaRinda& r, int klientuPazit,
                            PapildkontuKlienti& papildkonti) {
    const bool pieg = piegadatajaRinda(r);
    const auto konts = [&](const QString& k) {
        return apvienot(klientiPec(c, pieg, QStringLiteral("KONTS = :K"), {{"K", k}}),
                        papildkonti.ar(k, pieg));
    };
    QList<int> k;
    if (klientuPazit == 0 && !r.konts.isEmpty()) {
        k = konts(r.konts);
        // Tries the account without its first 8, 9 and 10 characters, for clients stored with the
        // short form: AA11BBBB1234567 is looked up as 1234567, then 234567, then 34567.
        for (int no = 8; k.isEmpty() && no <= 10; ++no)
            if (!r.konts.mid(no).isEmpty()) k = konts(r.konts.mid(no));
        // The reverse case: the line has the short form, and the client's stored account is the
        // longer one that contains it.
        if (k.isEmpty())
            k = klientiPec(c, pieg, QStringLiteral("KONTS CONTAINING :K AND KONTS STARTING WITH 'EE'"),
                           {{"K", r.konts}});
    }
    const auto regNr = [&](const QString& v) {
        return klientiPec(c, pieg, QStringLiteral("REGNR = :R"), {{"R", v}});
    };
    const QString& rn = r.regNr;
    if (k.isEmpty() && !rn.isEmpty()) k = regNr(rn);
    // Drops the first and the last character, so a number written as [123456] is looked up as
    // 123456.
    if (k.isEmpty() && !rn.isEmpty()) k = regNr(rn.mid(1, rn.size() - 2));
    // Puts in the dash that the stored number may have after its sixth character: 12345612345
    // becomes 123456-12345.
    if (k.isEmpty() && !rn.isEmpty() && !rn.contains(QLatin1Char('-')))
        k = regNr(rn.left(6) + QLatin1Char('-') + rn.mid(6));
    // For a number of nine characters a digit is tried in front and one behind: 123456789 is
    // looked up as 01234567890 and so on up to 91234567899. A line with no match costs a hundred
    // queries here; both loops stop at the first hit.
    if (k.isEmpty() && rn.size() == 9)
        for (int a = 0; a <= 9 && k.isEmpty(); ++a)
            for (int b = 0; b <= 9 && k.isEmpty(); ++b)
                k = regNr(QString::number(a) + rn + QString::number(b));
    if (k.isEmpty() && !rn.isEmpty()) k = klientiPec(c, pieg, QStringLiteral("PVNKODS = :R"), {{"R", rn}});
    if (k.isEmpty() && !r.klients.isEmpty())
        k = klientiPec(c, pieg, QStringLiteral("GNOS = :N"), {{"N", r.klients.left(60)}});
    return k;
}

// With klientuPazit 2 a line is matched by order numbers alone; otherwise clients come first and
// documents are sought among them, by number and then by amount. Keys are appended to the line's
// texts, so keys already there stay in front and an old document keeps the amount search from
// running. Returns the rounded total of the lines.
double SaskanotIzrakstu(db::Connection& c, QList<IzrakstaRinda>& rindas, const SaskanosanasVide& v) {
    double kopa = 0;
    PapildkontuKlienti papildkonti(c);
    for (IzrakstaRinda& r : rindas) {
        if (v.klientuPazit == 2) {
            pasutijumiPecNumura(c, r);
        } else {
            const QList<int> kand = KlientuKandidati(c, r, v.klientuPazit, papildkonti);
            for (int k : kand)
                r.klientuRinda += QString::number(k) + QLatin1Char('|');
            if (!kand.isEmpty()) {
                r.rekini += rekiniPecNumura(c, r, kand);
                if (r.rekini.isEmpty()) r.rekini = rekinsPecSummas(c, r, kand);
            }
            // The caller is asked when there are clients but no document, or when two or more
            // clients fit even though documents were found. An answer replaces both texts, leaving
            // one client; without an answer the automatic result stands.
            if (v.pavadzimes && ((r.rekini.isEmpty() && !kand.isEmpty()) || kand.size() >= 2)) {
                if (const auto iz = v.pavadzimes(r)) {
                    r.rekini = iz->rekini;
                    r.klientuRinda = QString::number(iz->klients) + QLatin1Char('|');
                }
            }
        }
        ApgrieztIzrakstaRindu(r);
        kopa += r.summa;
    }
    return core::roundMoney(kopa);
}

// Supplies the list for choosing by hand. Unlike the matching, it does not leave out clients with
// another payer.
QList<IzvelesKlients> IzvelesKlienti(db::Connection& c, const QList<int>& kandidati, bool pircejs,
                                     bool visi) {
    QString nosac = pircejs ? QStringLiteral("PIRCEJS = 'T'") : QStringLiteral("PIEGADAT = 'T'");
    // Without candidates the condition 1 = 0 gives an empty list, because IN with nothing in its
    // brackets is not valid SQL.
    if (!visi)
        nosac += kandidati.isEmpty() ? QStringLiteral(" AND 1 = 0")
                                     : QStringLiteral(" AND ISN IN (%1)").arg(atslegusSaraksts(kandidati));
    db::Query q(c, QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT WHERE %1 ORDER BY GNOS, ISN").arg(nosac));
    QList<IzvelesKlients> r;
    for (q.open(); !q.eof(); q.next())
        r << IzvelesKlients{q.field(0).asInt(), q.field(1).asString()};
    return r;
}

// The columns have fixed widths so that rows line up, and the tail carries key and kind: for key
// 42 of kind 1 it is |    42|1|. The width of 6 pads the key with blanks on the left, so whoever
// reads it back has to trim it.
QString IzvelesDokuments::teksts() const {
    return QStringLiteral("%1 %2  %3")
               .arg(QLocale().toString(datums, QLocale::ShortFormat), 10)
               .arg(nr.left(10), 10)
               .arg(kopsumma, 7, 'f', 2) +
           QString(76, QLatin1Char(' ')) + QStringLiteral("|%1|%2|").arg(isn, 6).arg(veids);
}

// Gives the form used in rekini: 42| for an invoice and P-42| for an order, so the results can be
// strung together as they are.
QString IzvelesDokuments::atsauce() const {
    return (veids == 2 ? QStringLiteral("P-") : QString()) + QString::number(isn) + QLatin1Char('|');
}

QList<IzvelesDokuments> IzvelesDokumenti(db::Connection& c, int klients, bool pircejs, int apstiprinajums,
                                         bool pasutijumi) {
    // Written as IS DISTINCT FROM so that documents with a null flag count as approved; a plain
    // comparison with 'T' would drop them.
    const QString apst = apstiprinajums == 1   ? QStringLiteral(" AND NELEGALIZ IS DISTINCT FROM 'T'")
                         : apstiprinajums == 2 ? QStringLiteral(" AND NELEGALIZ = 'T'")
                                               : QString();
    QStringList dalas;
    if (pircejs)
        dalas << QStringLiteral(
                     "SELECT FIRST 1000 ISN, 1, DATUMS, NR_PAVADZ, KOPSUMMA FROM O_PAVOUT WHERE "
                     "ISKLIENT = :K AND KOPSUMMA - COALESCE(APMAKS_SUM, 0) - COALESCE(ATGPRECSUM, 0) "
                     "> 0.005%1 ORDER BY DATUMS DESC")
                     .arg(apst);
    else
        dalas
            << QStringLiteral(
                   "SELECT FIRST 1000 ISN, 1, DAT_PAVADZ, NR_PAVADZ, KOPSUMMA FROM O_PAVADZ WHERE "
                   "ISKLIENT = :K AND KOPSUMMA - COALESCE(APMAKS_SUM, 0) > 0.005%1 ORDER BY DAT_PAVADZ DESC")
                   .arg(apst);
    // Orders come from a query of their own with its own limit, so invoices and orders together
    // can reach 2000 rows.
    if (pasutijumi)
        dalas << QStringLiteral(
                     "SELECT FIRST 1000 ISN, 2, DATUMS, NR_PAVADZ, KOPSUMMA FROM O_PASPAV WHERE "
                     "ISKLIENT = :K AND KOPSUMMA - COALESCE(APMAKS_SUM, 0) > 0.005%1 ORDER BY DATUMS DESC")
                     .arg(apst);
    QList<IzvelesDokuments> r;
    for (const QString& sql : dalas) {
        db::Query q(c, sql);
        q.setParam(u"K", klients);
        for (q.open(); !q.eof(); q.next())
            r << IzvelesDokuments{q.field(0).asInt(), q.field(1).asInt(),
                                  q.field(2).isNull() ? QDate() : q.field(2).asDate(), q.field(3).asString(),
                                  q.field(4).asDouble()};
    }
    // Each query is sorted by itself, so the joined list needs sorting again. The stable sort
    // keeps an invoice ahead of an order of the same day, and documents without a date go to the
    // end because a null QDate is smaller than any valid one.
    std::stable_sort(r.begin(), r.end(), [](const IzvelesDokuments& a, const IzvelesDokuments& b) {
        return a.datums > b.datums;
    });
    return r;
}

// ---- booking

namespace {

// With `ir` false the reference led to no document, and the keys and the amount are left at zero.
struct BankasDokuments {
    bool ir = false;
    int isn = 0, nodala = 0, klients = 0;
    bool pasutijums = false;
    double atverts = 0; // what it still owes
};

// Takes P-42 as order 42 and a plain 42 as a document of the side given by puse. A text that is no
// positive number, or a key without a row, gives `ir` false instead of an error. The open amount
// is read afresh on each call, so during booking it reflects links made earlier in the same unit.
BankasDokuments lasitBankasDokumentu(db::Connection& c, const QString& ats, int puse) {
    BankasDokuments d;
    d.pasutijums = ats.startsWith(QLatin1String("P-"));
    bool ok = false;
    const int isn = (d.pasutijums ? ats.mid(2) : ats).trimmed().toInt(&ok);
    if (!ok || isn <= 0) return d;
    const QString tabula = d.pasutijums ? QStringLiteral("O_PASPAV")
                           : puse == 1  ? QStringLiteral("O_PAVADZ")
                                        : QStringLiteral("O_PAVOUT");
    db::Query q(c, QStringLiteral("SELECT ISNODALA, ISKLIENT, KOPSUMMA - COALESCE(APMAKS_SUM, 0)%2 FROM %1 "
                                  "WHERE ISN = :ISN")
                       .arg(tabula, d.pasutijums ? QString() : QStringLiteral(" - COALESCE(ATGPRECSUM, 0)")));
    q.setParam(u"ISN", isn);
    q.open();
    if (q.eof()) return d;
    d.ir = true;
    d.isn = isn;
    d.nodala = q.field(0).asInt();
    d.klients = q.field(1).asInt();
    d.atverts = q.field(2).asDouble();
    return d;
}

// Turns a reference into what the user knows: series AB and number 123 give AB-123, without a
// series just 123. A reference that cannot be read or found is returned unchanged, so it still
// shows up in the list.
QString dokumentaNumurs(db::Connection& c, const QString& ats, int puse) {
    const bool pasutijums = ats.startsWith(QLatin1String("P-"));
    bool ok = false;
    const int isn = (pasutijums ? ats.mid(2) : ats).trimmed().toInt(&ok);
    if (!ok || isn <= 0) return ats;
    const QString tabula = pasutijums  ? QStringLiteral("O_PASPAV")
                           : puse == 1 ? QStringLiteral("O_PAVADZ")
                                       : QStringLiteral("O_PAVOUT");
    db::Query q(c, QStringLiteral("SELECT PZ_SERIJA, NR_PAVADZ FROM %1 WHERE ISN = :ISN").arg(tabula));
    q.setParam(u"ISN", isn);
    q.open();
    if (q.eof()) return ats;
    const QString serija = q.field(0).asString().trimmed(), numurs = q.field(1).asString().trimmed();
    return serija.isEmpty() ? numurs : serija + QLatin1Char('-') + numurs;
}

// The first key in klientuRinda is the line's main client; 0 means there is none or the text is
// not a number.
int pirmaisKlients(const IzrakstaRinda& r) {
    const QStringList k = AtslegasNoSaraksta(r.klientuRinda);
    return k.isEmpty() ? 0 : k.first().trimmed().toInt();
}

// 1 leads to O_PAVADZ and 2 to O_PAVOUT. An empty mark or F gives 2, and other values give 1.
int rindasPuse(const IzrakstaRinda& r) {
    return r.piegadat.isEmpty() || r.piegadat == QLatin1String("F") ? 2 : 1;
}

bool nodalaIr(db::Connection& c, int nodala) {
    return nodala > 0 && db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_DEPART WHERE ISN = :N"),
                                         {{"N", nodala}}, 0) > 0;
}

// A new account of the line joins the first client's further accounts. One statement that changes
// nothing when the account is known, so booking locks the client's row only to learn an account, and
// two workstations learning accounts of one client each keep theirs.
void maciesKontu(db::Connection& c, const IzrakstaRinda& r) {
    const int klients = pirmaisKlients(r);
    if (r.konts.isEmpty() || klients <= 0) return;
    // Joining text to a null gives null in SQL, hence the COALESCE. The account is stored as
    // |1:account|. Nothing is written when it is the client's main account, or when its text
    // already occurs among the further ones.
    db::Query u(c,
                QStringLiteral("UPDATE N_KLIENT SET PAPILDKONTI = COALESCE(PAPILDKONTI, '') || :P WHERE "
                               "ISN = :K AND KONTS IS DISTINCT FROM :KONTS AND (PAPILDKONTI IS NULL OR NOT "
                               "PAPILDKONTI CONTAINING :KONTS)"));
    u.setParam(u"P", QStringLiteral("|1:") + r.konts + QLatin1Char('|'));
    u.setParam(u"K", klients);
    u.setParam(u"KONTS", r.konts);
    u.exec();
}

// The setting ISILAUTAPMAKSAT = 'T' lifts the lock for all days; a missing settings row leaves the
// lock in force. The stored date is cast to a plain day, so a time part does not hide a closed
// day.
bool dienaSlegta(db::Connection& c, const QDate& d) {
    if (db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 ISILAUTAPMAKSAT FROM N_ISI2"), {}, QString()) ==
        QLatin1String("T"))
        return false;
    return db::scalar<int>(
               c,
               QStringLiteral("SELECT COUNT(*) FROM O_DIENAS WHERE CAST(DATUMS AS DATE) = :D AND FLAG = 'T'"),
               {{"D", d}}, 0) > 0;
}

// The clients the line's booking would make payments for.
QList<int> rindasKlienti(db::Connection& c, const IzrakstaRinda& r) {
    QList<int> k;
    for (const QString& ats : AtslegasNoSaraksta(r.rekini)) {
        const BankasDokuments d = lasitBankasDokumentu(c, ats, rindasPuse(r));
        if (d.ir && d.klients > 0 && !k.contains(d.klients)) k << d.klients;
    }
    const int pirmais = pirmaisKlients(r);
    // Follows the same fallback as GramatotRindu(), where a line without a usable document goes to
    // its first client. The two have to stay alike, or the check for earlier payments would look
    // at other clients than the booking uses.
    if (k.isEmpty() && pirmais > 0) k << pirmais;
    return k;
}

} // namespace

// A line on side 2 of 05.03.2024 with number 17, account ee12, amount 10.50 and place 1 gives
// 2|20240305|17|EE12|1050|1. The amount is in whole cents, so no decimal formatting can vary. The
// codes are stored in O_BANKAS_RINDAS: if the form changes, lines booked earlier are no longer
// recognised by it.
QString IzrakstaRindasKods(const IzrakstaRinda& r, int reize) {
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(rindasPuse(r))
        .arg(r.datums.toString(QStringLiteral("yyyyMMdd")), r.numurs.trimmed().left(20),
             r.konts.trimmed().toUpper().left(30))
        .arg(std::llround(core::roundMoney(r.summa) * 100))
        .arg(reize);
}

// Books one line inside one save scope and returns the keys of its payments; the list is empty
// when no client could be found. An exception leaves before commit(), so the line's row, the
// learned account, the payments and their links belong together. An empty rindasKods books without
// registering the line. Amounts of zero or less create no payment.
QList<int> GramatotRindu(db::Connection& c, const IzrakstaRinda& r, int nodala, const QString& lietotajs,
                         const QString& rindasKods) {
    const int puse = rindasPuse(r);
    const int pirmais = pirmaisKlients(r);
    QList<Apmaksa> jaunas;
    db::SaveScope save(c);
    // The line's row first: a workstation booking the same line now is stopped here, before it has
    // written anything.
    if (!rindasKods.isEmpty()) {
        db::Query q(c,
                    QStringLiteral("INSERT INTO O_BANKAS_RINDAS (RINDAS_KODS, DATUMS, NUMURS, KONTS, SUMMA, "
                                   "IEVDAT, IEVKODS) VALUES (:K, :D, :NR, :KONTS, :S, :T, :U)"));
        q.setParams({{"K", rindasKods},
                     {"D", r.datums},
                     {"NR", r.numurs.left(20)},
                     {"KONTS", r.konts.left(30)},
                     {"S", core::roundMoney(r.summa)},
                     {"T", core::now()},
                     {"U", lietotajs.left(80)}});
        q.exec();
    }
    maciesKontu(c, r);
    // atlikums is what is left of the line, sadalits what the current payment has given to
    // documents. With 100.00 and links of 60.00 and 30.00 for one client, atlikums goes 40.00,
    // 10.00 and sadalits 60.00, 90.00; the payment ends with 90.00 applied and 10.00 over.
    // Rounding after each step keeps cent errors from adding up.
    double atlikums = core::roundMoney(r.summa), sadalits = 0;
    int atlikumaKlients = 0, atlikumaNodala = 0;
    // The current payment: a new one each time the paid client changes.
    const auto apmaksaKlientam = [&](int klients, int dokNodala) -> Apmaksa& {
        // Only the last payment is compared, so documents of clients A, B, A make three payments.
        // Before a new one starts, the previous one is closed with what it gave out and no
        // remainder.
        if (!jaunas.isEmpty() && jaunas.last().klients == klients) return jaunas.last();
        if (!jaunas.isEmpty()) IestatitApmaksasSummas(c, jaunas.last().isn, sadalits, 0);
        db::Query k(c, QStringLiteral(
                           "SELECT ISKLAGENTS, QUIVOAPMTIPS, QUIVOAPMPAMATS FROM N_KLIENT WHERE ISN = :K"));
        k.setParam(u"K", klients);
        k.open();
        Apmaksa a;
        a.klients = klients;
        // The document's department comes first, then the one passed in if it exists in N_DEPART,
        // then 1. The agent falls back to 1 in the same way when the client has none.
        a.nodala = dokNodala > 0 ? dokNodala : nodalaIr(c, nodala) ? nodala : 1;
        a.agents = !k.eof() && k.field(0).asInt() > 0 ? k.field(0).asInt() : 1;
        if (!k.eof()) {
            a.quivoTips = k.field(1).asString();
            a.quivoPamats = k.field(2).asString();
        }
        a.veids = r.apmaksasVeids;
        a.datums = r.datums;
        a.dok = r.numurs.left(15);
        a.summa = atlikums;
        a.puse = puse;
        a.quivoExport = r.quivoExport;
        a.debets = r.debets;
        a.kredits = r.kredits;
        a.debetsPvn = r.debetsPvn;
        a.kreditsPvn = r.kreditsPvn;
        // The rest of this function relies on the payment having its key after this call, since
        // the copy put into the list is what later supplies it. The amount inserted is the whole
        // rest of the line and is corrected once the links are known.
        IevietotApmaksasRindu(c, a, lietotajs);
        jaunas << a;
        sadalits = 0;
        return jaunas.last();
    };
    for (const QString& ats : AtslegasNoSaraksta(r.rekini)) {
        const BankasDokuments d = lasitBankasDokumentu(c, ats, puse);
        if (!d.ir || d.klients <= 0) continue;
        // Remembered even if this document owes nothing, so that a line for an already paid
        // document still goes to that document's client.
        if (atlikumaKlients == 0) {
            atlikumaKlients = d.klients;
            atlikumaNodala = d.nodala;
        }
        // A document that owes nothing, or a line already spent, gets no link and no payment.
        if (core::roundMoney(d.atverts) <= 0 || atlikums <= 0) continue;
        // Refers into the list, and the next payment appended may move its elements, so it is to
        // be used only within this pass of the loop.
        const Apmaksa& a = apmaksaKlientam(d.klients, d.nodala);
        const Maksajums m{a.isn, r.numurs, r.datums, r.apmaksasVeids, puse, lietotajs};
        const double saite = ApmaksatDokumentu(c, m, d.isn, d.pasutijums, 0, false, atlikums);
        atlikums = core::roundMoney(atlikums - saite);
        sadalits = core::roundMoney(sadalits + saite);
        IestatitApmaksasSummas(c, a.isn, sadalits, 0);
    }
    // The rest stays on the last payment; without one it goes to the first document's client, else
    // to the line's first client.
    if (jaunas.isEmpty() && atlikums > 0) {
        // Reached when no document took money. A line of 100.00 whose only document is already
        // paid becomes one payment with 0 applied and 100.00 over.
        if (atlikumaKlients == 0) atlikumaKlients = pirmais;
        if (atlikumaKlients > 0) apmaksaKlientam(atlikumaKlients, atlikumaNodala);
    }
    if (!jaunas.isEmpty()) IestatitApmaksasSummas(c, jaunas.last().isn, sadalits, atlikums);
    QList<int> atslegas;
    for (const Apmaksa& a : jaunas)
        atslegas << a.isn;
    if (!rindasKods.isEmpty()) {
        // a line that paid nothing is not booked: it may be booked once it has a client
        db::Query q(c,
                    atslegas.isEmpty()
                        ? QStringLiteral("DELETE FROM O_BANKAS_RINDAS WHERE RINDAS_KODS = :K")
                        : QStringLiteral("UPDATE O_BANKAS_RINDAS SET ISAPMAKS = :A WHERE RINDAS_KODS = :K"));
        q.setParam(u"K", rindasKods);
        // A line that was split into several payments keeps the key of the first one only.
        if (!atslegas.isEmpty()) q.setParam(u"A", atslegas.first());
        q.exec();
    }
    // Comes after the final amounts are written and before commit(), so the log call belongs to
    // the same unit as the payments.
    ZurnaletJaunasApmaksas(c, atslegas, lietotajs);
    save.commit();
    return atslegas;
}

namespace {

// Whether the line's row is committed: another workstation booked it.
bool rindaGramatota(db::Connection& c, const QString& kods) {
    return db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_BANKAS_RINDAS WHERE RINDAS_KODS = :K"),
                           {{"K", kods}}, 0) > 0;
}

// Books the line; while another workstation books the same line (or holds a row it needs) the unit
// is undone and tried again after the writers' random conflict pause, and a line the other one
// booked first is skipped. nullopt: booked already. Each line is its own outermost unit (the
// statement is booked line by line), so by the pause its undone unit holds no lock.
std::optional<QList<int>> gramatotVienreiz(db::Connection& c, const IzrakstaRinda& r, int nodala,
                                           const QString& lietotajs, const QString& kods) {
    // The clock is consulted only after a conflict: attempts go on for about a minute, then the
    // last error is passed on. A single attempt is not cut short by it.
    QElapsedTimer laiks;
    laiks.start();
    for (int konflikti = 1;; ++konflikti) {
        try {
            return GramatotRindu(c, r, nodala, lietotajs, kods);
        } catch (const db::Error& e) {
            if (!e.isDuplicateKey() && !e.isLockConflict()) throw;
            // Asked after the failed attempt has been undone. If the other booking is not visible
            // yet, or was itself undone, the count is zero and the line is tried again.
            if (rindaGramatota(c, kods)) return std::nullopt;
            if (laiks.elapsed() > 60000) throw;
            rakstitaji::KonfliktaPauze(konflikti);
        }
    }
}

} // namespace

// Takes a line through its checks in order: positive amount, known line code, equal earlier
// payments, a similar payment to be confirmed by the user, closed day. Only then is it booked.
// Without the right to create payments nothing is touched and just the refusal text is returned.
// Both callbacks may be missing: messages are then dropped, and an unanswered question counts as
// no.
GramatosanasRezultats GramatotIzrakstu(db::Connection& c, TMainFormDati& sesija,
                                       const QList<IzrakstaRinda>& rindas, const GramatosanasVide& v) {
    GramatosanasRezultats rez;
    if (!VarRakstit(sesija.LietotajaDati(), RakstitajaVeids::Apmaksas, Darbiba::Jauns)) {
        rez.atteikums = AtteikumaZina(RakstitajaVeids::Apmaksas, Darbiba::Jauns);
        return rez;
    }
    // Payments booked in this pass are no duplicates: equal lines of one statement are all booked.
    const int pirmsTam =
        db::scalar<int>(c, QStringLiteral("SELECT COALESCE(MAX(ISN), 0) FROM O_APMAKS"), {}, 0);
    // Equal lines of one statement are told apart by their place among them.
    QHash<QString, int> reizes;
    int nePozitivas = 0, bezKlienta = 0;
    for (const IzrakstaRinda& r : rindas) {
        // The code with place 0 serves as the counting key, and the place itself starts at 1: two
        // equal lines get codes ending in 1 and 2. Counting happens before any check, so skipped
        // lines count too and the same statement read again yields the same codes.
        const QString kods = IzrakstaRindasKods(r, ++reizes[IzrakstaRindasKods(r, 0)]);
        // A line that is not booked still teaches the client's account. It needs a scope of its
        // own, because the one in GramatotRindu() is not entered for such a line.
        const auto macitiesVienu = [&] {
            db::SaveScope s(c);
            maciesKontu(c, r);
            s.commit();
        };
        try {
            if (core::roundMoney(r.summa) <= 0) {
                ++nePozitivas;
                ++rez.atteiktas;
                continue;
            }
            // A line booked before, here or on another workstation.
            if (rindaGramatota(c, kods)) {
                ++rez.dublikati;
                macitiesVienu();
                continue;
            }
            // The same statement booked before the lines kept their rows: its payments carry its
            // date, number and clients.
            const QList<int> klienti = rindasKlienti(c, r);
            if (!klienti.isEmpty()) {
                // the clients as parameters: a statement's lines have clients of their own, and one text
                // per client count is prepared once for the statement instead of once per line
                db::Query q(c, QStringLiteral("SELECT SUM(COALESCE(APMAKS_SUM, 0) + COALESCE(PARPALIKUM, 0)) "
                                              "FROM O_APMAKS WHERE ISN <= :M AND APMAKS_DAT = :D AND "
                                              "APMAKS_DOK = :DOK AND ISKLIENT IN (%1)")
                                   .arg(db::boundKeysSql(klienti.size())));
                q.setParams({{"D", r.datums}, {"DOK", r.numurs.left(15)}, {"M", pirmsTam}});
                db::bindKeys(q, klienti, 0, klienti.size());
                q.open();
                const double jau = q.eof() ? 0 : q.field(0).asDouble();
                // The sum over the clients is compared because one line may have been split:
                // earlier payments of 60.00 and 40.00 to two clients of the line together mark a
                // line of 100.00 as booked.
                if (core::sameMoney(jau, r.summa)) {
                    ++rez.dublikati;
                    macitiesVienu();
                    continue;
                }
            }
            const int pirmais = pirmaisKlients(r);
            // A weaker test than the one before: one payment of the first client on that day with
            // the same amount, or for type KOM with the same document number. A hit does not
            // settle the matter but leads to the question below.
            if (pirmais > 0) {
                const bool kom = r.tips == QLatin1String("KOM");
                db::Params p{{"D", r.datums}, {"K", pirmais}, {"M", pirmsTam}};
                // Only the parameter named in the chosen condition is set, DOK or S, so the
                // parameters fit the text of the query.
                p.set(kom ? QStringLiteral("DOK") : QStringLiteral("S"),
                      kom ? db::Value(r.numurs.left(15)) : db::Value(core::roundMoney(r.summa)));
                const int lidzigas = db::scalar<int>(
                    c,
                    QStringLiteral("SELECT COUNT(*) FROM O_APMAKS WHERE ISN <= :M AND APMAKS_DAT = :D AND "
                                   "ISKLIENT = :K AND %1")
                        .arg(
                            kom ? QStringLiteral("APMAKS_DOK = :DOK")
                                : QStringLiteral(
                                      "ABS(COALESCE(APMAKS_SUM, 0) + COALESCE(PARPALIKUM, 0) - :S) < 0.005")),
                    p, 0);
                if (lidzigas > 0) {
                    const QString q =
                        TranslateLine(QStringLiteral("TApmaksaNoBankam"), QStringLiteral("btApmaksatQ1"),
                                      QStringLiteral("Šāda apmaksa jau ir ievadīta :\nKlients :")) +
                        QLatin1Char(' ') + r.klients + QStringLiteral(" Datums: ") +
                        QLocale().toString(r.datums, QLocale::ShortFormat) + QStringLiteral(" Numurs: ") +
                        r.numurs +
                        TranslateLine(QStringLiteral("TApmaksaNoBankam"), QStringLiteral("btApmaksatQ2"),
                                      QStringLiteral("\nVai tiešām vēlaties dublēt ?"));
                    // A refusal is counted under atteiktas, not under dublikati, so it does not
                    // appear in the closing message about lines already booked.
                    if (!v.jautat || !v.jautat(q)) {
                        ++rez.atteiktas;
                        macitiesVienu();
                        continue;
                    }
                }
            }
            if (dienaSlegta(c, r.datums)) {
                if (v.pazinot)
                    v.pazinot(TranslateLine(
                        QStringLiteral("ApmaksatPasutijumu"), QStringLiteral("btApmaksatClick1"),
                        QStringLiteral("Datums ir bloķēts, apmaksu izdarīt nedrīkst !!!")));
                ++rez.atteiktas;
                macitiesVienu();
                continue;
            }
            // Three outcomes: no value means another workstation booked the line first, an empty
            // list means it had no client and stays open for a later booking, and keys mean it was
            // booked.
            const auto apmaksas = gramatotVienreiz(c, r, v.nodala, v.lietotajs, kods);
            if (!apmaksas) {
                ++rez.dublikati;
                macitiesVienu();
            } else if (apmaksas->isEmpty()) {
                ++bezKlienta;
                ++rez.atteiktas;
            } else {
                rez.apmaksas << *apmaksas;
                ++rez.gramatotas;
            }
        } catch (const std::exception& e) {
            // The error ends this line only: it is counted and reported, and the loop goes on with
            // the next line. Lines booked before it stay booked, having been committed separately.
            ++rez.kludas;
            MyErrorHandle(sesija, QStringLiteral("TApmaksasNoBankuFailiem::ApmaksatPZ"),
                          TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("MakeO_PAVADZSQL_M1"),
                                        QStringLiteral("Kļūda:\n")) +
                              QString::fromUtf8(e.what()));
        }
    }
    if (rez.dublikati > 0 && v.pazinot)
        v.pazinot(QStringLiteral("Jau iegrāmatotas rindas izlaistas: %1").arg(rez.dublikati));
    if (nePozitivas > 0 && v.pazinot)
        v.pazinot(QStringLiteral("Rindas, kuru summa nav pozitīva, netika grāmatotas: %1").arg(nePozitivas));
    if (bezKlienta > 0 && v.pazinot)
        v.pazinot(QStringLiteral("Rindas bez klienta netika grāmatotas: %1").arg(bezKlienta));
    return rez;
}

// Makes the stored references readable: 17|P-42| becomes the two document numbers separated by a
// comma, in the order in which booking pays them.
QString RindasDokumentuNumuri(db::Connection& c, const IzrakstaRinda& r) {
    QStringList n;
    for (const QString& ats : AtslegasNoSaraksta(r.rekini))
        n << dokumentaNumurs(c, ats, rindasPuse(r));
    return n.join(QStringLiteral(", "));
}
