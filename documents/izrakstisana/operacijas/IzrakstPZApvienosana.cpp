/*
 * Regroups stored sales waybills and their lines: several waybills into one, lines into single
 * pieces, repeated lines back into one, plus a sum over marked waybills. The waybill merge reads
 * and checks everything first, then asks the user, then moves lines, stock and payments in one
 * unit and logs after the commit. The piece split goes through the shared line save and is rerun
 * as a whole on a lock conflict, whereas the two joining functions write O_PRCOUT directly and
 * have the waybill totals recalculated before they commit.
 */
#include "documents/izrakstisana/operacijas/IzrakstPZApvienosana.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "common/stock/Atlikumi.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "documents/izrakstisana/operacijas/IzrakstVieniba.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include <cmath>

namespace {

// The form name and key are plain Latin-1, but the default text holds Latvian letters and must be
// decoded as UTF-8.
QString apTeksts(const char* logs, const char* atslega, const char* t) {
    return TranslateLine(QString::fromLatin1(logs), QString::fromLatin1(atslega), QString::fromUtf8(t));
}

// A waybill header as the merge needs it, read once before anything is written. The log rows use
// this copy after the merged headers have been deleted.
struct ApGalva {
    RindasGalva G;
    QString PasutNr, Blok;
    bool Eksporteta = false;
    double Apmaksa = 0;
};

// A waybill that is not found comes back with G.Pavadzime 0, and callers test that. The second
// query can read its row without an eof check because the header was found just before.
ApGalva apGalva(db::Connection& c, qint64 isn) {
    ApGalva g;
    g.G = SaglabatasRindasGalva(c, isn);
    if (g.G.Pavadzime == 0) return g;
    db::Query q(c,
                QStringLiteral("SELECT PASUT_NR, PZ_BLOK, D365_ID, D365_SENT, APMAKS_SUM FROM O_PAVOUT WHERE "
                               "ISN=:ISN"));
    q.setParam(u"ISN", isn);
    q.open();
    g.PasutNr = q.field(0).asString().trimmed();
    g.Blok = q.field(1).asString().trimmed();
    g.Eksporteta = IrEksporteta(q.field(3).value(), q.field(2).asString());
    g.Apmaksa = q.field(4).asDouble();
    return g;
}

void apIzpildit(db::Connection& c, const QString& sql, const db::Params& p) {
    db::Query q(c, sql);
    q.setParams(p);
    q.exec();
}

} // namespace

// The target may itself be among the marked keys; it is skipped there and checked once as the
// target. With no other waybill found, the question is still asked and the target's own payments
// are still joined per kind, and the result is 0.
int ApvienotPavadzimes(db::Connection& c, TMainFormDati& sesija, qint64 merkis,
                       const std::vector<qint64>& iezimetas,
                       const std::function<bool(const QString&)>& apstiprinat) {
    PrasitTiesibas(sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    const ApGalva t = merkis == 0 ? ApGalva() : apGalva(c, merkis);
    if (t.G.Pavadzime == 0)
        throw core::Error(
            apTeksts("o_parpav", "ApvienotIzemetos1", "Nav izvēlēta pavadzīme, kurā ievietot zovade !!!"));
    const QString dienaZina =
        apTeksts("Pasutijumi", "ApvienotIezimetos1", "Datums ir bloķēts, apvienošanu izdarīt nedrīkst !!!");
    std::vector<ApGalva> citas;
    QString bloketas;
    // Each order number is added with a space in front: "A1" on the target and "B2" on a marked
    // waybill give " A1 B2", 6 characters. These spaces count towards the limit of 100 checked
    // below.
    QString pasutNr = t.PasutNr.isEmpty() ? QString() : QLatin1Char(' ') + t.PasutNr;
    std::vector<ApGalva> visas{t};
    for (const qint64 w : iezimetas)
        if (w != merkis) {
            const ApGalva g = apGalva(c, w);
            // A marked key whose waybill no longer exists is passed over without an error.
            if (g.G.Pavadzime == 0) continue;
            citas.push_back(g);
            visas.push_back(g);
            if (!g.PasutNr.isEmpty()) pasutNr += QLatin1Char(' ') + g.PasutNr;
        }
    // The target goes through the same checks as the others. A locked day or an exported waybill
    // stops at the first one found, while locked waybills are collected so that one message can
    // name them all.
    for (const ApGalva& g : visas) {
        if (!DienaNavBloketa(sesija, g.G.Datums)) throw core::Error(dienaZina);
        if (g.Eksporteta) throw core::Error(EksportetaPavadzimeZina);
        if (g.Blok == QLatin1String("T"))
            bloketas += g.G.Numurs.trimmed() + QStringLiteral(" no ") +
                        g.G.Datums.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\n');
    }
    if (!bloketas.isEmpty())
        throw core::Error(apTeksts("Izrakstisana", "ApvienotIzemetos1",
                                   "Apvienot nedrīkst, jo ir bloķētās pavadzīmes :\n") +
                          QLatin1Char(' ') + bloketas);
    if (pasutNr.size() > 100)
        throw core::Error(apTeksts("Izrakstisana", "ApvienotPasutNr1",
                                   "Pasūtījumu numuri kopā pārsniedz 100 zīmes, apvienot nedrīkst !!!"));
    // An empty callback means no question, and the merge goes ahead. The question comes before the
    // save scope is opened, so no unit of work is held open while the user decides.
    if (apstiprinat && !apstiprinat(apTeksts("TIzrakstisana", "ApvienotIzemetosQ1",
                                             "Vai tiešām vēlaties apvienot iezīmētās pavadzīmes ?")))
        return 0;

    // Starts from the target's own paid sum, since the update further down replaces APMAKS_SUM
    // instead of adding to it.
    double apmaksa = t.Apmaksa;
    {
        db::SaveScope save(c);
        for (const ApGalva& w : citas) {
            apmaksa += w.Apmaksa;
            // the lines leave the merged waybill's stock and enter the target's
            db::Query l(c, QStringLiteral("SELECT ISPRECE, DAUDZUMS FROM O_PRCOUT WHERE ISPAVOUT=:P"));
            l.setParam(u"P", w.G.Pavadzime);
            l.open();
            // The rows are read in full before the loop runs stock statements on the same
            // connection and the lines are moved to the target.
            l.fetchAll();
            for (l.first(); !l.eof(); l.next()) {
                // A line of 5 is booked as +5 with the merged waybill's department, flag and date,
                // then as -5 with the target's. The first call must use the old header's values,
                // or the quantity would return to the wrong place.
                ZovadeKustibaProc(c, l.field(0).asInt(), w.G.Nodala, 1, l.field(1).asDouble(), w.G.Nelegaliz,
                                  w.G.Datums);
                ZovadeKustibaProc(c, l.field(0).asInt(), t.G.Nodala, 1, -l.field(1).asDouble(), t.G.Nelegaliz,
                                  t.G.Datums);
            }
            l.close();
            // The lines and the payment links are moved before the header row is deleted, so that
            // what has moved no longer refers to it.
            apIzpildit(c, QStringLiteral("UPDATE O_PRCOUT SET ISPAVOUT=:T WHERE ISPAVOUT=:W"),
                       {{"T", t.G.Pavadzime}, {"W", w.G.Pavadzime}});
            // Only links to payments with SANEM_IZR 2 made by this waybill's own client are moved.
            // The client is the merged waybill's, which may differ from the target's.
            apIzpildit(c,
                       QStringLiteral(
                           "UPDATE O_APMPAV L SET L.ISPAVADZ=:T WHERE L.ISPAVADZ=:W AND EXISTS (SELECT 1 "
                           "FROM O_APMAKS A WHERE A.ISN = L.ISAPMAKS AND A.SANEM_IZR = 2 AND A.ISKLIENT = "
                           ":K)"),
                       {{"T", t.G.Pavadzime}, {"W", w.G.Pavadzime}, {"K", w.G.Klients}});
            apIzpildit(c, QStringLiteral("DELETE FROM O_PAVOUT WHERE ISN=:W"), {{"W", w.G.Pavadzime}});
        }
        if (!pasutNr.isEmpty() || apmaksa != 0)
            apIzpildit(c, QStringLiteral("UPDATE O_PAVOUT SET PASUT_NR=:N, APMAKS_SUM=:S WHERE ISN=:T"),
                       {{"N", pasutNr.isEmpty() ? db::Value() : db::Value(pasutNr)},
                        {"S", core::roundMoney(apmaksa)},
                        {"T", t.G.Pavadzime}});
        // buyer payments of the target's client paying only the target: one per payment kind
        db::Query a(
            c, QStringLiteral(
                   "SELECT A.ISN, A.ISAPMAKSVEIDS FROM O_APMAKS A WHERE A.SANEM_IZR = 2 AND A.ISKLIENT = :K "
                   "AND EXISTS (SELECT 1 FROM O_APMPAV L WHERE L.ISAPMAKS = A.ISN AND L.ISPAVADZ = :T) AND "
                   "NOT EXISTS (SELECT 1 FROM O_APMPAV L WHERE L.ISAPMAKS = A.ISN AND L.ISPAVADZ <> :T) "
                   "ORDER BY A.ISAPMAKSVEIDS, A.ISN"));
        a.setParam(u"K", t.G.Klients);
        a.setParam(u"T", t.G.Pavadzime);
        a.open();
        a.fetchAll();
        // Pairs of payment kind and payment key. The query sorts them by kind and then key, so
        // payments of one kind stand next to each other, which the grouping loop relies on.
        std::vector<std::pair<int, qint64>> maksajumi;
        for (a.first(); !a.eof(); a.next())
            maksajumi.emplace_back(a.field(1).asInt(), a.field(0).asInt64());
        a.close();
        // One pass handles one run of equal kinds and keeps its lowest key. With (1,10), (1,14),
        // (2,11), the link of 14 moves to 10 and payment 14 is deleted; 11 is alone in its kind
        // and stays.
        for (size_t i = 0; i < maksajumi.size();) {
            const qint64 k = maksajumi[i].second;
            size_t j = i;
            for (; j < maksajumi.size() && maksajumi[j].first == maksajumi[i].first; ++j) {
                // This runs for the kept payment too, because links brought over from merged
                // waybills still need the target's number and date.
                apIzpildit(
                    c,
                    QStringLiteral("UPDATE O_APMPAV SET ISAPMAKS=:K, NR_PAVADZ=:N, DAT_PAVADZ=:D WHERE "
                                   "ISPAVADZ=:T AND ISAPMAKS=:P"),
                    {{"K", k},
                     {"N", t.G.Numurs},
                     {"D", t.G.Datums},
                     {"T", t.G.Pavadzime},
                     {"P", maksajumi[j].second}});
                // Deleting is possible only after the link has moved. The query admitted only
                // payments with no link to another waybill, so no other waybill loses its payment.
                if (maksajumi[j].second != k)
                    apIzpildit(c, QStringLiteral("DELETE FROM O_APMAKS WHERE ISN=:P"),
                               {{"P", maksajumi[j].second}});
            }
            // A run of one keeps its stored sum. For a joined run the sum is taken from the links,
            // which by now all point to the kept payment.
            if (j - i > 1)
                apIzpildit(c,
                           QStringLiteral(
                               "UPDATE O_APMAKS SET APMAKS_SUM=(SELECT COALESCE(SUM(SUMMA), 0) FROM O_APMPAV "
                               "WHERE ISAPMAKS=:K), PARPALIKUM=0 WHERE ISN=:K"),
                           {{"K", k}});
            i = j;
        }
        PavadzimesSummuProc(c, int(t.G.Pavadzime));
        save.commit();
    }
    // Two log rows for each merged waybill, one for the merge and one for the deletion. They are
    // written after the commit, so a merge that fails leaves neither.
    for (const ApGalva& w : citas) {
        InsertOperacija(sesija, QStringLiteral("APVIEN"), w.G.Numurs, QStringLiteral("O_PAVOUT"), w.G.Datums,
                        int(w.G.Pavadzime), QStringLiteral("Apvienots ar ") + QString::number(t.G.Pavadzime));
        InsertOperacija(sesija, QStringLiteral("D PIE APV"), w.G.Numurs, QStringLiteral("O_PAVOUT"),
                        w.G.Datums, int(w.G.Pavadzime), QStringLiteral("Dzēšana pie apvienošanas"));
    }
    return int(citas.size());
}

int SadalitRindasPaGabalam(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l,
                           const FirmasIestatijumi& f, qint64 pavadzime) {
    ParbauditBloku(c, pavadzime, LabosanasBlokaTeksti());
    const RindasGalva g = SaglabatasRindasGalva(c, pavadzime);
    if (g.Pavadzime == 0) return 0;
    // Read once, outside the retried block. The block changes only copies of these values, so a
    // second run starts from the same quantities.
    std::vector<SaglabataRinda> rindas = SaglabatasRindas(c, pavadzime, 1.0);
    if (rindas.empty()) return 0;
    // a lock conflict on a stock row splits every line again from the first
    rakstitaji::SaglabatAtkartojot(c, [&] {
        IzrVieniba save(c);
        for (SaglabataRinda& r : rindas) {
            const double sak = r.Vertibas[QStringLiteral("DAUDZUMS")].toDouble();
            // Halves go to the even number under the default rounding mode: 2.5 gives 2 pieces and
            // 3.5 gives 4. A quantity of 3.4 gives 3, which is the changed line plus two new ones.
            const int n = int(std::nearbyint(sak));
            // the line itself becomes the first piece (the rounding difference goes back to stock),
            // the rest are new lines of 1
            RindasVertibas pirma = r.Vertibas;
            pirma[QStringLiteral("DAUDZUMS")] = 1.0;
            RindasSaglabasana s;
            s.Jauna = false;
            s.Isn = r.Isn;
            s.SakPrece = r.Vertibas[QStringLiteral("ISPRECE")].toInt();
            // The stored quantity from before the split, handed over next to the new quantity of 1
            // so that the line save knows both.
            s.SakDaudzums = sak;
            s.Lietotajs = l.LietotajaVards;
            SaglabatRindu(c, sesija, l, f, pirma, g, s);
            RindasSaglabasana j;
            j.Jauna = true;
            j.KaIr = true;
            j.Lietotajs = l.LietotajaVards;
            for (int i = 1; i < n; ++i) {
                RindasVertibas x = r.Vertibas;
                x[QStringLiteral("DAUDZUMS")] = 1.0;
                // These columns belong to the original row; they are taken out of the copy so that
                // a new piece does not inherit them.
                for (const char* k : {"IEVDAT", "IEVKODS", "EDITDAT", "EDITKODS", "IS3DVIETA", "BONUS_SUM"})
                    x.erase(QString::fromLatin1(k));
                SaglabatRindu(c, sesija, l, f, x, g, j);
            }
        }
        save.commit();
    });
    // Logged outside the retried block, so a repeated run still leaves a single row.
    InsertOperacija(sesija, QStringLiteral("L"), g.Numurs, QStringLiteral("O_PRCOUT"), g.Datums, 0,
                    QStringLiteral("Sadalīt ierakstus uz gabaliem"));
    // Counts the lines that were read, not the pieces they became.
    return int(rindas.size());
}

// No stock call is made here: a joined group keeps its goods, certificate, waybill and total
// quantity.
int ApvienotAtkartojososArtikulus(db::Connection& c, const Lietotajs& l, qint64 pavadzime) {
    PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Labot);
    struct Rinda {
        qint64 Isn = 0;
        int Prece = 0, Sertifikats = 0;
        double Daudzums = 0, Cena = 0, Atlaide = 0, Nodoklis = 0;
    };
    std::vector<Rinda> rindas;
    db::Query q(
        c, QStringLiteral("SELECT ISN, ISPRECE, ISSERTIF, DAUDZUMS, CENA, PIECENOJ, NODOKLIS FROM O_PRCOUT "
                          "WHERE ISPAVOUT=:P ORDER BY ISN"));
    q.setParam(u"P", pavadzime);
    for (q.open(); !q.eof(); q.next()) {
        const int s = q.field(2).asInt();
        // Certificates of 1 or less all become 1, so that "none" compares equal however it is
        // stored. The price is rounded to 6 decimals to make the exact comparison below usable:
        // 1.2500000004 and 1.25 both become 1.25.
        rindas.push_back({q.field(0).asInt64(), q.field(1).asInt(), s <= 1 ? 1 : s, q.field(3).asDouble(),
                          std::round(q.field(4).asDouble() * 1e6) / 1e6, q.field(5).asDouble(),
                          q.field(6).asDouble()});
    }
    q.close();
    // Discount and VAT rate are compared as stored, without rounding, so any difference keeps two
    // lines apart.
    const auto viens = [](const Rinda& a, const Rinda& b) {
        return a.Prece == b.Prece && a.Sertifikats == b.Sertifikats && a.Cena == b.Cena &&
               a.Atlaide == b.Atlaide && a.Nodoklis == b.Nodoklis;
    };
    std::vector<bool> apstradats(rindas.size(), false);
    int dzestas = 0;
    db::SaveScope save(c);
    for (size_t i = 0; i < rindas.size(); ++i) {
        if (apstradats[i]) continue;
        double kopa = rindas[i].Daudzums;
        std::vector<qint64> parejas;
        for (size_t j = i + 1; j < rindas.size(); ++j)
            if (!apstradats[j] && viens(rindas[i], rindas[j])) {
                // Marked before the group's total is known, so lines of a group that is left alone
                // are not grouped again. With quantities -3, 1 and 1 the total is -1 and nothing
                // changes; without the mark the two lines of 1 would then be joined.
                apstradats[j] = true;
                kopa += rindas[j].Daudzums;
                parejas.push_back(rindas[j].Isn);
            }
        // a group adding up to nothing or less stays as it is
        if (parejas.empty() || kopa <= 0) continue;
        // The line with the lowest ISN survives, as the rows were read in that order. Quantities
        // 2, 3 and -1 leave it with 4 and delete the other two.
        apIzpildit(c, QStringLiteral("UPDATE O_PRCOUT SET DAUDZUMS=:D WHERE ISN=:ISN"),
                   {{"D", kopa}, {"ISN", rindas[i].Isn}});
        for (const qint64 p : parejas)
            apIzpildit(c, QStringLiteral("DELETE FROM O_PRCOUT WHERE ISN=:ISN"), {{"ISN", p}});
        dzestas += int(parejas.size());
    }
    if (dzestas > 0) PavadzimesSummuProc(c, int(pavadzime));
    save.commit();
    return dzestas;
}

// The check for an empty list also keeps an empty IN () out of the SQL. A key marked twice counts
// once, and keys without a waybill add nothing.
double SummetIezimetas(db::Connection& c, const std::vector<qint64>& iezimetas) {
    if (iezimetas.empty())
        throw core::Error(apTeksts("o_pavadz", "btSummetClick", "Nav iezīmēti ieraksti summēšanai !!!"));
    return db::scalar<double>(
        c,
        QStringLiteral("SELECT COALESCE(SUM(KOPSUMMA), 0) FROM O_PAVOUT WHERE ISN IN (%1)")
            .arg(AtslegasTeksts(iezimetas)),
        {}, 0.0);
}
